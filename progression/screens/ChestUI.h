#pragma once
// One tile of the chest list: the chest's picture, its timer and its state. A waiting chest
// shows how long it takes to unlock; an unlocking one "Open now" and a live countdown; a ready
// one "Get reward". A tap hands the tile's index to the chest manager, which starts, offers to
// open at once or opens the chest.

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "progression/records/ChestData.h"

namespace engine::ui {
class Animator;
class Image;
class Text;
}  // namespace engine::ui

class ChestUI : public engine::Component {
public:
    engine::Ref<engine::ui::Image> icon;
    engine::Ref<engine::ui::Text> time;
    engine::Ref<engine::ui::Text> title;
    engine::Ref<engine::ui::Text> chestName;  // "Iron chest": which chest this is, in every state
    // Pulses (bool "Ready") once the chest can be opened: the one thing on the menu that calls
    // for action.
    engine::Ref<engine::ui::Animator> readyPulse;
    double remainingTime = -1;  // seconds
    ChestData chestData;
    int32_t id = 0;

    // The name a player reads for a chest type on its tile ("Iron chest"), in the player's language.
    static std::string ChestDisplayName(ChestType type);
    void SetData(const ChestData& data, int32_t index);
    void ClickAction();
    void CheckReadyForOpen();
    engine::Routine TimerTick();

private:
    engine::RoutineHandle timer_;
};
