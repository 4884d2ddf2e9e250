#pragma once
// One numbered marker of the mission map. It shows the mission's own marker and icon while the
// mission is open (index up to PlayerDataSO::lastLevel) and the locked pair otherwise; a badge
// marks a mission that opens a new map. A locked marker is also faded whole (badge included),
// so the open ones stand out among the badges. A tap on an open marker opens the briefing.
//
//   Slot (Button)
//     LevelMarker (Image: the marker)
//       Image (Image: the mission's icon)
//     Text (the mission's number)
//     NewMap (the new-map badge)

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

class MapSlot : public engine::Component {
public:
    int32_t missionId = -1;  // the level id shown; -1 until a mission is given
    engine::Ref<engine::ui::Image> marker;
    engine::Ref<engine::ui::Image> icon;
    engine::ui::SpriteRef spriteMarker;
    engine::ui::SpriteRef spriteIcon;
    engine::Ref<engine::ui::Text> text;
    engine::Ref<engine::GameObject> newMapIcon;
    // The fade of a locked marker, through a CanvasGroup on the slot when it has one.
    float lockedAlpha = 0.5f;

    void SetData(int32_t missionId, engine::ui::SpriteRef marker, engine::ui::SpriteRef icon, bool newMapOpen);
    // The marker's button.
    void SlotClick();
    // Redraws the locked or open state; the handler of MapController::E_UpdateLastLevel.
    void UpdateLastLevel();

    void Awake() override;
    void OnDestroy() override;

private:
    void FindRenderers();
};
