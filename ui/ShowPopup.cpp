/*
 * Opens and closes popups through static calls that act on the registered instance and do nothing
 * without one. Opening shows the popup with the tint, passes on its content if it has any, and
 * appends it to activePopups; closing hides both and takes one entry out. HideAllActivePopups
 * works from that list, so a popup has to be listed to be reached by it.
 */
#include "ui/ShowPopup.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "ui/PanelMotion.h"
#include "engine/core/StaticReset.h"
#include "engine/ui/Text.h"

ShowPopup* ShowPopup::instance = nullptr;
engine::Event<> ShowPopup::E_TintClick;
static const engine::StaticReset resetStatics("ShowPopup", [] {
    ShowPopup::instance = nullptr;
    // The event is static, so its listeners would otherwise outlast the reset.
    ShowPopup::E_TintClick.Clear();
});

namespace {
void Show(const engine::Ref<engine::GameObject>& go, bool on) {
    PanelMotion::SetShown(go.get(), on);
}
}  // namespace

void ShowPopup::DiplomationFail() {
    if (!instance) return;
    Show(instance->diplomationFailPopup, true);
    Show(instance->tint, true);
    // The list gets one entry for each opening: two openings give two entries, and each hide
    // removes the first match.
    instance->activePopups.push_back(instance->diplomationFailPopup);
}

void ShowPopup::HideDiplomationFail() {
    if (!instance) return;
    Show(instance->diplomationFailPopup, false);
    Show(instance->tint, false);
    auto& list = instance->activePopups;
    // The search may find nothing, so hiding a popup that was not open leaves the list unchanged.
    if (auto it = std::find(list.begin(), list.end(), instance->diplomationFailPopup); it != list.end()) list.erase(it);
}

void ShowPopup::Info(const std::string& text) {
    if (!instance) return;
    Show(instance->infoPopup, true);
    Show(instance->tint, true);
    if (instance->infoPopup)
        if (auto* label = instance->infoPopup->GetComponentInChildren<engine::ui::Text>(true)) label->text = text;
    instance->activePopups.push_back(instance->infoPopup);
}

void ShowPopup::HideInfo() {
    if (!instance) return;
    Show(instance->infoPopup, false);
    Show(instance->tint, false);
    auto& list = instance->activePopups;
    if (auto it = std::find(list.begin(), list.end(), instance->infoPopup); it != list.end()) list.erase(it);
}

// ---- The chest popups ----

namespace {
// Erases the first entry for this popup, or nothing if it is not listed. It reads instance without
// a check, so callers must have tested it first, as the hide methods below do.
void Forget(const engine::Ref<engine::GameObject>& popup) {
    auto& list = ShowPopup::instance->activePopups;
    if (auto it = std::find(list.begin(), list.end(), popup); it != list.end()) list.erase(it);
}

// Finds the content component by its interface, so this code needs no knowledge of the concrete
// chest screens. The result is null for an empty reference or an object without that component.
template <class Content>
Content* ContentOf(const engine::Ref<engine::GameObject>& popup) {
    return popup ? popup->GetComponent<Content>() : nullptr;
}
}  // namespace

void ShowPopup::OpenChest(ChestType chestType, const std::vector<CardData>& addCardDatas, int32_t diamonds) {
    if (!instance) return;
    Show(instance->tint, true);
    Show(instance->openChestPopup, true);
    // The popup is shown before Init fills it. Without a matching component it still opens and is
    // listed, with its content untouched.
    if (auto* content = ContentOf<OpenChestContent>(instance->openChestPopup))
        content->Init(chestType, addCardDatas, diamonds);
    instance->activePopups.push_back(instance->openChestPopup);
}

void ShowPopup::HideOpenChest() {
    if (!instance) return;
    Show(instance->openChestPopup, false);
    Show(instance->tint, false);
    Forget(instance->openChestPopup);
}

void ShowPopup::Reward(int32_t diamonds, bool tapHide) {
    if (!instance) return;
    Show(instance->tint, true);
    Show(instance->rewardPopup, true);
    if (auto* content = ContentOf<RewardContent>(instance->rewardPopup)) content->Init(diamonds, tapHide);
    instance->activePopups.push_back(instance->rewardPopup);
}

// Uses the same popup object as the diamond overload, so HideReward closes either kind.
void ShowPopup::Reward(const CardData& cardData, bool tapHide) {
    if (!instance) return;
    Show(instance->tint, true);
    Show(instance->rewardPopup, true);
    if (auto* content = ContentOf<RewardContent>(instance->rewardPopup)) content->Init(cardData, tapHide);
    instance->activePopups.push_back(instance->rewardPopup);
}

void ShowPopup::HideReward() {
    if (!instance) return;
    Show(instance->rewardPopup, false);
    Show(instance->tint, false);
    Forget(instance->rewardPopup);
}

void ShowPopup::OpenChestNow(const ChestData& chestData) {
    if (!instance) return;
    Show(instance->openChestNowPopup, true);
    if (auto* content = ContentOf<OpenChestNowContent>(instance->openChestNowPopup)) content->Init(chestData);
    Show(instance->tint, true);
    instance->activePopups.push_back(instance->openChestNowPopup);
}

void ShowPopup::HideOpenChestNow() {
    if (!instance) return;
    Show(instance->openChestNowPopup, false);
    Show(instance->tint, false);
    Forget(instance->openChestNowPopup);
}

void ShowPopup::HideAllActivePopups() {
    if (!instance) return;
    Show(instance->tint, false);
    // The loop walks a copy, so it stays valid even if hiding a popup leads to a change in
    // activePopups.
    for (const auto& popup : std::vector(instance->activePopups)) Show(popup, false);
}

// ---- end of the chest popups ----

void ShowPopup::TintClickAction() { E_TintClick.Invoke(); }

void ShowPopup::Awake() {
    // The first instance keeps its place. A second one asks for its own object to be destroyed and
    // returns before it touches the pointer or the tint.
    if (instance && instance != this) {
        engine::Debug::LogError("[ShowPopup] Show popup instance in set. Destroy dublicate " + gameObject()->name);
        engine::GameObject::Destroy(gameObject());
        return;
    }
    instance = this;
    Show(tint, false);
}

void ShowPopup::OnDestroy() {
    // A duplicate turned away in Awake also ends here; the check keeps it from unregistering the
    // real instance.
    if (instance == this) instance = nullptr;
}
