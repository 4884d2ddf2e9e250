/*
 * Puts a yes-or-no question on the screen and hands the answer to a callback. Open tries the
 * installed face first and falls back to the plain panel that Create builds. A button press goes
 * through Answer, while destruction without a press goes through OnDestroy. Both check and set
 * `answered_`, so the callback runs at most once.
 */
#include "services/purchasing/ConfirmPopup.h"

#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/i18n/Tr.h"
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
    popup->confirm = overlay::Button(panel, "Confirm", engine::i18n::Tr("Confirm"), {0.70f, 0.82f}, {320, 130}, Color{0.20f, 0.55f, 0.30f, 1.0f}, 20, 50);
    popup->cancel = overlay::Button(panel, "Cancel", engine::i18n::Tr("Cancel"), {0.30f, 0.82f}, {320, 130}, Color{0.45f, 0.22f, 0.22f, 1.0f}, 20, 50);
    // Must follow the two assignments above, because WireButtons skips a null button.
    popup->WireButtons();
    GameObject::DontDestroyOnLoad(root);
    return popup;
}

namespace {
// The function-local static is constructed on first use, so it is ready whenever other start-up
// code asks for it.
ConfirmPopup::Face& InstalledFace() {
    static ConfirmPopup::Face face;
    return face;
}

// The main menu installs the face each time it is built.
const engine::StaticReset resetFace("services.ConfirmPopup", [] { InstalledFace() = nullptr; });

}  // namespace

void ConfirmPopup::InstallFace(Face face) { InstalledFace() = std::move(face); }

ConfirmPopup* ConfirmPopup::Open(const std::string& productId, const std::string& fallbackText, int sortingOrder,
                                 std::function<void(bool)> onAnswer) {
    if (const Face& face = InstalledFace()) {
        // A face may return null to decline. `onAnswer` is moved only once a popup exists, so it
        // is still intact for Create below.
        if (ConfirmPopup* popup = face(productId, sortingOrder)) {
            popup->onAnswer = std::move(onAnswer);
            GameObject::DontDestroyOnLoad(popup->gameObject());
            return popup;
        }
    }
    return Create(fallbackText, sortingOrder, std::move(onAnswer));
}

void ConfirmPopup::WireButtons() {
    // The listeners hold a Ref rather than `this`, and a click does nothing once the popup is
    // gone.
    const Ref<ConfirmPopup> ref(this);
    if (confirm) confirm->onClick.AddListener([ref] { if (ConfirmPopup* p = ref.get()) p->Answer(true); });
    if (cancel) cancel->onClick.AddListener([ref] { if (ConfirmPopup* p = ref.get()) p->Answer(false); });
}

void ConfirmPopup::Answer(bool confirmed) {
    if (answered_) return;
    // Set before Destroy and the callback, so a second click or the later OnDestroy cannot answer
    // again.
    answered_ = true;
    // Moved into a local, so the call below does not depend on the popup's member.
    auto done = std::exchange(onAnswer, nullptr);
    GameObject::Destroy(gameObject());
    if (done) done(confirmed);
}

// A popup destroyed unanswered counts as a refusal, so the caller still hears false instead of
// waiting forever.
void ConfirmPopup::OnDestroy() {
    if (answered_) return;
    answered_ = true;
    if (auto done = std::exchange(onAnswer, nullptr)) done(false);
}

}  // namespace services
