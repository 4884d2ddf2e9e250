#pragma once
// One mission target row: the target sentence ("Collect 500 gold"), in a mission the progress
// figure ("120 / 500"), and an icon that tells a reached target from one still open. The
// mission map's briefing and the campaign's mission panel both list these rows.

#include <cstdint>
#include <string>

#include "balance/MissionConfig.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

class ShowMissionInfo : public engine::Component {
public:
    MissionTarget mission;
    engine::Ref<engine::ui::Text> text;          // child "Text"
    engine::Ref<engine::ui::Text> textProgress;  // child "Text_Progress"
    engine::Ref<engine::ui::Image> image;        // child "Image"
    engine::ui::SpriteRef Progress, Susses, Failed;

    ShowMissionInfo* SetMissionInfo(const MissionTarget& target);
    void UpdateProgress();
    void UpdateMissionInfo();
    void UpdateImage(bool succes);
    static std::string ParseMissionText(const MissionTarget& target);

    void Awake() override;
};
