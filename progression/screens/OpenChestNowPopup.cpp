#include "progression/screens/OpenChestNowPopup.h"

#include <chrono>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/i18n/Format.h"
#include "engine/i18n/Tr.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "monetization/ChestTimeSubtractAdsButton.h"
#include "progression/play/ChestManager.h"
#include "progression/screens/TimeSpanText.h"
#include "progression/records/UtcClock.h"
#include "ui/ModalPopup.h"

void OpenChestNowPopup::Awake() { ShowPopup::E_TintClick.Add(this, &OpenChestNowPopup::HideAction); }

void OpenChestNowPopup::OnDestroy() { ShowPopup::E_TintClick.Remove(this, &OpenChestNowPopup::HideAction); }

ChestData* OpenChestNowPopup::Chest() const {
    return ChestManager::instance ? ChestManager::instance->Find(chestData) : nullptr;
}

bool OpenChestNowPopup::Ready() const {
    const ChestData* chest = Chest();
    return chest && chest->IsReady();
}

void OpenChestNowPopup::Show(const ChestData& data) {
    ModalPopup::Of(gameObject())->Show();
    Init(data);
}

void OpenChestNowPopup::Hide() { ModalPopup::Of(gameObject())->Hide(); }

void OpenChestNowPopup::Init(const ChestData& data) {
    chestData = ChestHandle::Of(data);
    if (icon && ChestManager::instance) icon->sprite = ChestManager::instance->GetChestIcon(data.chestType);
    remainingTime = std::chrono::duration<double>(data.openTime() - progression::UtcClock::Exact()).count();
    if (adsButton) {
        adsButton->SetData(data);
        adsButton->gameObject()->SetActive(true);
    }
    if (timer_) StopRoutine(timer_);
    timer_ = StartRoutine(TimerTick());
}

engine::Routine OpenChestNowPopup::TimerTick() {
    while (true) {
        if (remainingTime <= 0) {
            CheckReadyForOpen();
            // Game seconds and the UTC clock may part by a moment: until the clock says ready
            // the popup keeps its last price and looks again each second.
            if (Ready() || !Chest()) co_return;
        } else {
            const ChestData* chest = Chest();
            const ChestConfig* config =
                chest && ChestManager::instance ? ChestManager::instance->GetChestConfig(chest->chestType) : nullptr;
            openCost = chest && config ? ChestManager::OpenNowPrice(*chest, *config) : 0;
            if (diamonds) diamonds->text = engine::i18n::Number(static_cast<long long>(openCost));
            if (time) time->text = progression::TimeSpanText(remainingTime);
            ShowPayable();
        }
        co_await engine::WaitForSeconds{1.0f};
        remainingTime -= 1;
    }
}

void OpenChestNowPopup::CheckReadyForOpen() {
    if (!Ready()) return;
    if (timer_) {
        StopRoutine(timer_);
        timer_ = {};
    }
    if (time) time->text = progression::TimeSpanText(0);
    openCost = 0;
    if (diamonds) diamonds->text = engine::i18n::Number(0LL);
    if (adsButton) adsButton->gameObject()->SetActive(false);
    ShowPayable();
}

void OpenChestNowPopup::ShowPayable() {
    const progression::Check check = ChestManager::instance
                                         ? ChestManager::instance->CanFastOpenChest(Chest(), openCost)
                                         : progression::Check::Refused(engine::i18n::Tr("No chest there"));
    if (openButton) openButton->interactable = check.done();
    if (openReason) openReason->text = check.reason();
}

void OpenChestNowPopup::OpenAction() {
    // The price shown is the one of the last whole second: a chest that became ready since
    // costs nothing, never the stale price.
    CheckReadyForOpen();
    if (ChestManager::instance) ChestManager::instance->FastOpenChest(Chest(), openCost);
    CheckReadyForOpen();
}

void OpenChestNowPopup::HideAction() {
    // The subscription outlives the popup's showing: a background tap under another popup (a
    // chest's rewards) must not close the tint under that one.
    if (!gameObject()->activeInHierarchy()) return;
    Hide();
}
