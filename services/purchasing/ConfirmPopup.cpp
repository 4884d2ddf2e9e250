/*
 * Builds a modal yes-or-no popup in code and reports the answer through a callback. Create
 * assembles the objects and wires both buttons to Answer. Answer and OnDestroy share the answered_
 * flag, so whichever runs first takes the callback and the other returns at once.
 */
#include "services/purchasing/ConfirmPopup.h"

#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "services/common/Overlay.h"

namespace services {

using namespace engine;
using namespace engine::ui;


ConfirmPopup* ConfirmPopup::Create(const std::string& messageText, int sortingOrder, std::function<void(bool)> onAnswer) {
    AwakeBatch batch;  // every field is set before anything wakes
    GameObject* root = overlay::Screen(kObjectName, sortingOrder, Color{0, 0, 0, 0.6f});

    GameObject* panel = GameObject::Create("Panel", root);
    RectTransform::Ensure(panel)->Place({0.5f, 0.5f}, {0, 0}, {900, 640});
    auto* panelImage = panel->AddComponent<Image>();
    panelImage->color = Color{0.16f, 0.18f, 0.24f, 1.0f};
    panelImage->cornerRadius = 32;

    GameObject* messageBox = GameObject::Create("MessageBox", panel);
    RectTransform::Ensure(messageBox)->Place({0.5f, 0.35f}, {0, 0}, {840, 320});
    Text* text = overlay::Label(messageBox, "Message", messageText, 48, 24);

    auto* popup = root->AddComponent<ConfirmPopup>();
    popup->onAnswer = std::move(onAnswer);
    popup->message = text;
    popup->confirm = overlay::Button(panel, "Confirm", "Confirm", {0.27f, 0.82f}, {320, 130}, Color{0.20f, 0.55f, 0.30f, 1.0f}, 20, 50);
    popup->cancel = overlay::Button(panel, "Cancel", "Cancel", {0.73f, 0.82f}, {320, 130}, Color{0.45f, 0.22f, 0.22f, 1.0f}, 20, 50);
    // The button listeners keep a Ref and test it on each click, so they do not depend on a raw
    // pointer outliving the popup.
    const Ref<ConfirmPopup> ref(popup);
    popup->confirm->onClick.AddListener([ref] { if (ConfirmPopup* p = ref.get()) p->Answer(true); });
    popup->cancel->onClick.AddListener([ref] { if (ConfirmPopup* p = ref.get()) p->Answer(false); });
    GameObject::DontDestroyOnLoad(root);
    return popup;
}

// The flag is set before Destroy so that the OnDestroy it leads to does not report a cancel as
// well. The callback is moved into a local first and called last, so it no longer depends on the
// popup's fields and may itself open another popup.
void ConfirmPopup::Answer(bool confirmed) {
    if (answered_) return;
    answered_ = true;
    auto done = std::exchange(onAnswer, nullptr);
    GameObject::Destroy(gameObject());
    if (done) done(confirmed);
}

// Reached unanswered when something other than a button removes the popup; the waiting caller then
// hears a cancel instead of nothing.
void ConfirmPopup::OnDestroy() {
    if (answered_) return;
    answered_ = true;
    if (auto done = std::exchange(onAnswer, nullptr)) done(false);
}

}  // namespace services
