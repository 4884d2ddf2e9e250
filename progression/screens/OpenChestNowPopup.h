#pragma once
// The offer to open an unlocking chest at once: the time left and the diamond price (both
// recomputed once a second), the pay button and the video button that takes 60 minutes off.
// A tap on the background closes it. Once the chest is ready the price reads 0 and the video
// button goes.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "progression/records/ChestData.h"
#include "ui/ShowPopup.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui
class ChestTimeSubtractAdsButton;

class OpenChestNowPopup : public engine::Component, public ShowPopup::OpenChestNowContent {
public:
    engine::Ref<engine::ui::Image> icon;
    engine::Ref<engine::ui::Text> time;
    engine::Ref<engine::ui::Text> diamonds;
    engine::Ref<ChestTimeSubtractAdsButton> adsButton;
    // The pay button, greyed with its reason when the payment's check refuses it.
    engine::Ref<engine::ui::Button> openButton;
    engine::Ref<engine::ui::Text> openReason;
    int32_t openCost = 0;
    // The chest shown, looked up again on every use: the list may change under the popup.
    ChestHandle chestData;
    double remainingTime = -1;  // seconds

    // Shows the popup over the tint and fills it (Init).
    void Show(const ChestData& data) override;
    void Hide();
    void Init(const ChestData& data);
    void OpenAction();
    void HideAction();
    void CheckReadyForOpen();
    engine::Routine TimerTick();

    void Awake() override;
    void OnDestroy() override;

private:
    ChestData* Chest() const;
    bool Ready() const;
    void ShowPayable();
    engine::RoutineHandle timer_;
};
