/*
 * Routes static popup calls to the popup objects held by the current ShowPopup. Each call names
 * its popup by a member pointer, which is resolved on `instance`; without a service or the needed
 * component the call does nothing. Plain notices are shown and hidden through ModalPopup, while
 * chest popups are shown through their content component and hidden through ModalPopup. Awake
 * claims `instance`, so earlier calls have no effect.
 */
#include "ui/ShowPopup.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "ui/ModalPopup.h"
#include "ui/PanelMotion.h"
#include "engine/core/StaticReset.h"

ShowPopup* ShowPopup::instance = nullptr;
engine::Event<> ShowPopup::E_TintClick;
static const engine::StaticReset resetStatics("ShowPopup", [] {
    ShowPopup::instance = nullptr;
    // The event is static and outlives each ShowPopup, so its subscribers have to be dropped
    // separately from the instance.
    ShowPopup::E_TintClick.Clear();
});

namespace {
// The popup behind one of the service's fields, none without a service.
ModalPopup* Popup(engine::Ref<engine::GameObject> ShowPopup::*field) {
    return ShowPopup::instance ? ModalPopup::Of((ShowPopup::instance->*field).get()) : nullptr;
}

// The chest screen's face on one of the service's popups, none without it.
template <class Content>
Content* ContentOf(engine::Ref<engine::GameObject> ShowPopup::*field) {
    // The search is for the abstract content type, so this code needs no concrete chest screen
    // class.
    engine::GameObject* go = ShowPopup::instance ? (ShowPopup::instance->*field).get() : nullptr;
    return go ? go->GetComponent<Content>() : nullptr;
}
}  // namespace

void ShowPopup::DiplomationFail() {
    if (ModalPopup* popup = Popup(&ShowPopup::diplomationFailPopup)) popup->Show();
}

void ShowPopup::HideDiplomationFail() {
    if (ModalPopup* popup = Popup(&ShowPopup::diplomationFailPopup)) popup->Hide();
}

void ShowPopup::Info(const std::string& text) {
    if (ModalPopup* popup = Popup(&ShowPopup::infoPopup)) popup->ShowText(text);
}

void ShowPopup::HideInfo() {
    if (ModalPopup* popup = Popup(&ShowPopup::infoPopup)) popup->Hide();
}

// ---- The chest popups ----

void ShowPopup::OpenChest(ChestType chestType, const std::vector<CardData>& addCardDatas, int32_t diamonds) {
    if (auto* popup = ContentOf<OpenChestContent>(&ShowPopup::openChestPopup))
        popup->Show(chestType, addCardDatas, diamonds);
}

void ShowPopup::HideOpenChest() {
    if (ModalPopup* popup = Popup(&ShowPopup::openChestPopup)) popup->Hide();
}

void ShowPopup::Reward(int32_t diamonds, bool tapHide) {
    if (auto* popup = ContentOf<RewardContent>(&ShowPopup::rewardPopup)) popup->Show(diamonds, tapHide);
}

void ShowPopup::Reward(const CardData& cardData, bool tapHide) {
    if (auto* popup = ContentOf<RewardContent>(&ShowPopup::rewardPopup)) popup->Show(cardData, tapHide);
}

void ShowPopup::HideReward() {
    // Hiding takes the ModalPopup route, so the reward object must be found by ModalPopup::Of as
    // well as carry a RewardContent.
    if (ModalPopup* popup = Popup(&ShowPopup::rewardPopup)) popup->Hide();
}

void ShowPopup::OpenChestNow(const ChestData& chestData) {
    if (auto* popup = ContentOf<OpenChestNowContent>(&ShowPopup::openChestNowPopup)) popup->Show(chestData);
}

void ShowPopup::HideOpenChestNow() {
    if (ModalPopup* popup = Popup(&ShowPopup::openChestNowPopup)) popup->Hide();
}

void ShowPopup::HideAllActivePopups() {
    if (!instance) return;
    PanelMotion::SetShown(instance->tint.get(), false);
    // The loop walks a copy, so a change to activePopups while a panel is being hidden cannot
    // invalidate the iteration.
    for (const auto& popup : std::vector(instance->activePopups)) PanelMotion::SetShown(popup.get(), false);
}

// ---- end of the chest popups ----

void ShowPopup::TintClickAction() { E_TintClick.Invoke(); }

void ShowPopup::Awake() {
    // The first instance wins. A duplicate returns before touching `instance` or its tint, and the
    // check in OnDestroy keeps its destruction from clearing the first one's pointer.
    if (instance && instance != this) {
        engine::Debug::LogError("[ShowPopup] Show popup instance in set. Destroy dublicate " + gameObject()->name);
        engine::GameObject::Destroy(gameObject());
        return;
    }
    instance = this;
    PanelMotion::SetShown(tint.get(), false);
}

void ShowPopup::OnDestroy() {
    if (instance == this) instance = nullptr;
}
