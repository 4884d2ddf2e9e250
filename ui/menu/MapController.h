#pragma once
// The mission map: every mission of the campaign as a numbered marker on a chain of segments
// of fifteen markers each. Missions up to the player's frontier (PlayerDataSO::lastLevel) are
// open; a tap on one opens the briefing and refreshes the boost list; later ones are locked.
//
// The map is built once per load of the menu: the segment placed in the scene is the first,
// further ones come from the `mapSegment` template under `content`.

#include <cstdint>
#include <vector>

#include "balance/MissionListSO.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/ui/Sprite.h"
#include "progression/records/PlayerDataSO.h"
#include "ui/menu/MapSegment.h"

class MapController : public engine::Component {
public:
    static MapController* instance;

    std::vector<engine::ui::SpriteRef> markers;  // entry 0: the locked marker
    std::vector<engine::ui::SpriteRef> icons;    // entry 0: the locked icon
    // The balance manager's own mission list, so the stored level id picks the same mission
    // in the campaign.
    MissionListSO* missionsSO = &MissionListSO::Shared();
    PlayerDataSO* playerDataSO = &PlayerDataSO::Shared();
    engine::Ref<engine::GameObject> content;
    engine::Prefab mapSegment;
    engine::Ref<MapSegment> firstSegment;
    std::vector<engine::Ref<MapSegment>> segments;
    int32_t missionPerMapSegment = 15;

    // Asks every marker to redraw its locked or open state.
    static engine::Event<> E_UpdateLastLevel;

    void LoadMap();
    // Entry `id` of the list; an id of 0 or less is entry 0, an id past the end none.
    engine::ui::SpriteRef GetMarker(int32_t id) const;
    engine::ui::SpriteRef GetIcon(int32_t id) const;
    void SlotClickAction(int32_t missionId);
    void OpenLevel(int32_t missionId);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};
