#include "scenes/tutorial/TutorialOverlay.h"

#include "engine/core/Object.h"
#include "engine/i18n/Tr.h"
#include "engine/ui/BackHandler.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/kit/Kit.h"
#include "tutorial/CompleteTutorialStage.h"
#include "tutorial/TutorialLevelRezult.h"
#include "tutorial/TutorialHint.h"

namespace scenes::tutorial {

using engine::GameObject;
using engine::ui::Image;
using engine::ui::RectTransform;
using engine::i18n::Tr;
using engine::i18n::TrN;

namespace {

constexpr float kPointerSize = 112;
constexpr float kBoxHeight = 296;
constexpr float kNoteBoxHeight = 448;
// The top bar's three round buttons and their gaps take 336 rp from the right; the year's
// figure ends about 380 rp from the left.
constexpr float kSkipFromRight = 336 + 16, kSkipFromTop = 12, kSkipWidth = 296;

RectTransform* ShadePart(GameObject* shade, const char* name) {
    GameObject* go = GameObject::Create(name, shade);
    // Its own rect now: while a scene is built a graphic adds one only once it wakes.
    RectTransform* rect = RectTransform::Ensure(go);
    auto* image = go->AddComponent<Image>();
    image->color = engine::Color(0, 0, 0, 0.55f);
    image->raycastTarget = true;  // a tap off the hole stops here
    return rect;
}

}  // namespace

GameObject* Overlay(int sortingOrder) {
    // The screen's content root sits in the safe area; the hints cover the whole screen, so
    // they hang from the canvas itself.
    GameObject* content = kit::Screen(nullptr, "Canvas_Tutorial", sortingOrder, false);
    return content->parent();
}

GameObject* Hint(GameObject* overlay, const HintSpec& plan) {
    GameObject* root = kit::Fill(overlay, "Hint_" + ToString(plan.stage));
    GameObject* shade = kit::Fill(root, "Shade");
    auto* hint = root->AddComponent<TutorialHint>();
    hint->target = plan.target;
    hint->about = plan.about;
    hint->top = ShadePart(shade, "Top");
    hint->bottom = ShadePart(shade, "Bottom");
    hint->left = ShadePart(shade, "Left");
    hint->right = ShadePart(shade, "Right");
    // The hole's guard: taps in the hole but off the control (a region's neighbours) stop here.
    GameObject* guardObject = GameObject::Create("Guard", shade);
    RectTransform::Ensure(guardObject);
    auto* guard = guardObject->AddComponent<TutorialHoleGuard>();
    guard->color = engine::Color::Clear();
    guard->hint = hint;
    hint->guard = guard;

    Image* pointer = kit::Icon(root, "Pointer", "ui-pointer", kPointerSize);
    hint->pointer = RectTransform::Of(pointer->gameObject());

    const bool note = !plan.target;
    Image* box = kit::Panel(root, "Box", kit::PanelStyle::Parchment);
    auto* boxRect = RectTransform::Of(box->gameObject());
    boxRect->SetAnchors({0, 0.5f}, {1, 0.5f});
    boxRect->sizeDelta = {-2 * kit::Theme::margin, note ? kNoteBoxHeight : kBoxHeight};
    kit::ColumnOn(box->gameObject(), kit::Theme::gap, kit::Pad(kit::Theme::padding));
    engine::ui::Text* text = kit::Body(box->gameObject(), "Text", plan.text, kit::Theme::ink);
    text->alignment = engine::ui::TextAnchor::MiddleCenter;
    // At the largest text size a longer language's note would outgrow the box, which must
    // leave the screen's controls in sight: its letters shrink first.
    text->overflow = engine::ui::Text::Overflow::Shrink;
    kit::Flexible(text->gameObject(), 1, 1);
    if (note) {
        engine::ui::Button* next = kit::PrimaryButton(box->gameObject(), "Button_Next", plan.next);
        next->gameObject()->AddComponent<CompleteTutorialStage>()->stageType = plan.stage;
    }
    hint->box = boxRect;
    // While a hint leads, Escape (or Back) is its own: the pause panel would open under the
    // shade, out of reach. The lesson goes on by the hint's control alone.
    root->AddComponent<engine::ui::BackHandler>()->onBack.AddListener([] {});
    root->SetActive(false);
    return root;
}

GameObject* SkipControl(GameObject* overlay, std::function<void()> skip) {
    kit::Popup* ask = kit::MakePopup(overlay, "Popup_SkipTutorial", Tr("Leave the lesson?"), 888, kOverlayLayer + 10);
    ask->closeOnTint = false;
    kit::Body(ask->frame(), "Text",
              TrN("Your reward is already in your treasury: {n} diamond and an iron chest.",
                  "Your reward is already in your treasury: {n} diamonds and an iron chest.",
                  TutorialLevelRezult::kTutorialDiamonds))
        ->alignment = engine::ui::TextAnchor::MiddleCenter;
    GameObject* row = kit::Row(ask->frame(), "Buttons", kit::Theme::gap)->gameObject();
    kit::Size(row, -1, kit::Theme::buttonHeight);
    engine::Ref<kit::Popup> popup(ask);
    kit::SecondaryButton(row, "Button_Stay", Tr("Keep learning"))->onClick.AddListener([popup] {
        if (popup) popup->Close();
    });
    kit::PrimaryButton(row, "Button_Leave", Tr("Leave"))->onClick.AddListener([skip] { skip(); });

    // In the top bar's free strip, between the year and the mission, information and pause
    // buttons, which the lesson leaves in sight. The skip control draws over the hints, so it
    // is the canvas's last child.
    GameObject* content = overlay->FindChild("Content");
    if (content) content->SetAsLastSibling();
    engine::ui::Button* button = kit::SecondaryButton(content ? content : overlay, "Button_Skip", Tr("Skip tutorial"));
    RectTransform::Of(button->gameObject())->Place({1, 0}, {-kSkipFromRight, kSkipFromTop}, {kSkipWidth, kit::Theme::touchTarget});
    if (GameObject* label = button->gameObject()->FindChild("Text"))
        if (auto* text = label->GetComponent<engine::ui::Text>()) {
            text->fontSize = kit::Theme::caption;
            text->overflow = engine::ui::Text::Overflow::Shrink;
            text->wrap = true;  // a longer language's label takes two lines
        }
    button->onClick.AddListener([skip, popup] {
        skip();
        if (popup) popup->Open();
    });
    return button->gameObject();
}

}  // namespace scenes::tutorial
