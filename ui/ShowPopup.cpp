#include "ui/ShowPopup.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/ui/Text.h"

ShowPopup* ShowPopup::instance = nullptr;
engine::Event<> ShowPopup::E_TintClick;
static const engine::StaticReset resetStatics("ShowPopup", [] {
    ShowPopup::instance = nullptr;
    ShowPopup::E_TintClick.Clear();
});

namespace {
void Show(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
}  // namespace

void ShowPopup::DiplomationFail() {
    if (!instance) return;
    Show(instance->diplomationFailPopup, true);
    Show(instance->tint, true);
    instance->activePopups.push_back(instance->diplomationFailPopup);
}

void ShowPopup::HideDiplomationFail() {
    if (!instance) return;
    Show(instance->diplomationFailPopup, false);
    Show(instance->tint, false);
    auto& list = instance->activePopups;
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

void ShowPopup::HideAllActivePopups() {
    if (!instance) return;
    Show(instance->tint, false);
    for (const auto& popup : instance->activePopups) Show(popup, false);
}

void ShowPopup::TintClickAction() { E_TintClick.Invoke(); }

void ShowPopup::Awake() {
    if (instance && instance != this) {
        engine::Debug::LogError("[ShowPopup] Show popup instance in set. Destroy dublicate " + gameObject()->name);
        engine::GameObject::Destroy(gameObject());
        return;
    }
    instance = this;
    Show(tint, false);
}

void ShowPopup::OnDestroy() {
    if (instance == this) instance = nullptr;
}
