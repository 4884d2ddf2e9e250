#pragma once
// One mission-target row: the target as a sentence ("Collect 2500 gold"), the progress figure
// and a state icon. On the mission map (no mission running) the figure is empty and the icon
// reads "not yet"; in a mission UpdateProgress shows how far the realm has come.
//
//   Row
//     Text, Text_Progress, Image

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
    engine::Ref<engine::ui::Text> text;
    engine::Ref<engine::ui::Text> textProgress;
    engine::Ref<engine::ui::Image> image;
    engine::ui::SpriteRef Progress, Susses, Failed;  // Failed is never shown

    ShowMissionInfo* SetMissionInfo(const MissionTarget& target);
    void UpdateProgress();
    void UpdateMissionInfo();
    void UpdateImage(bool succes);
    static std::string ParseMissionText(const MissionTarget& target);

    void Awake() override;
};
