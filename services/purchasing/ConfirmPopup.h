#pragma once
// The sandbox store's purchase confirmation: a modal popup over everything (its own canvas at
// a high sorting order, kept across scenes while open) naming the product, with "Confirm" and
// "Cancel" buttons. No money changes hands in the sandbox.
//
//   SandboxPurchase (Canvas)
//     Backdrop (Image, takes every tap)
//     Panel (Image) / Message (Text), Confirm (Button) / Text, Cancel (Button) / Text
//
// `onAnswer(true)` on Confirm, `onAnswer(false)` on Cancel or when the popup is destroyed
// unanswered; it runs once.
//
// The game dresses the popup in its own style by installing a face: a builder that makes the
// same objects (SandboxPurchase with a ConfirmPopup whose confirm and cancel are set) and names
// the product as the player knows it. Without a face (a test of the store alone) the plain
// built-in popup names the product by its store id.

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace services {

class ConfirmPopup : public engine::Component {
public:
    std::function<void(bool confirmed)> onAnswer;
    engine::Ref<engine::ui::Text> message;
    engine::Ref<engine::ui::Button> confirm;
    engine::Ref<engine::ui::Button> cancel;

    static constexpr const char* kObjectName = "SandboxPurchase";

    static ConfirmPopup* Create(const std::string& messageText, int sortingOrder, std::function<void(bool)> onAnswer);

    // Builds the popup for `productId`: returns the root's ConfirmPopup, with onAnswer unset.
    using Face = std::function<ConfirmPopup*(const std::string& productId, int sortingOrder)>;
    static void InstallFace(Face face);
    // The installed face's popup for the product, or the plain one with `fallbackText`.
    static ConfirmPopup* Open(const std::string& productId, const std::string& fallbackText, int sortingOrder,
                              std::function<void(bool)> onAnswer);
    // Wires a face's buttons to Answer (a face calls it on the popup it built).
    void WireButtons();

    void Answer(bool confirmed);
    void OnDestroy() override;

private:
    bool answered_ = false;
};

}  // namespace services
