// The army card: parchment with the kind's stripe on top, its picture, name and power, and a
// bar of the cards held against the cards the next level needs.

#include "engine/core/GameObject.h"
#include "engine/i18n/Tr.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "progression/screens/CardUi.h"
#include "scenes/between/Between.h"
#include "scenes/kit/Kit.h"

namespace scenes::between {

using namespace engine;
using namespace engine::ui;

namespace {

Text* CardText(GameObject* parent, const std::string& name, int size, bool bold, Vec2 anchor, Vec2 pos, Vec2 box,
               Color color = kit::Theme::ink, const char* face = kit::Theme::sansFace) {
    Text* text = kit::Label(parent, name, "", size, face, color);
    RectTransform::Ensure(text->gameObject())->Place(anchor, pos, box);
    text->bold = bold;
    text->alignment = TextAnchor::MiddleCenter;
    text->wrap = false;
    text->overflow = Text::Overflow::Shrink;
    text->tabularDigits = true;
    return text;
}

// Select has an empty source state, so it is not tied to one state, while Unselect leads only out
// of SelectedState. UnselectedState plays the shrink and then moves on to BaseState, which has the
// same rim and no tween.
void AuthorSelection(Animator* animator, Image* face) {
    Ref<Image> look = face;
    // Returns an action for the state to run instead of changing the rim now. It holds a Ref, so
    // it does nothing if the image has gone.
    auto rim = [look](Color color, float width) {
        return [look, color, width] {
            if (Image* image = look.get()) {
                image->outlineColor = color;
                image->outlineWidth = width;
            }
        };
    };
    Tween lift;
    lift.duration = kit::Theme::panelOpen;
    lift.ease = Ease::EaseOut;
    lift.animateScale = true;
    lift.scaleFrom = {1, 1};
    lift.scaleTo = {1.06f, 1.06f};
    // Copied once lift is complete, so the ease and the scale flag carry over. Starting from
    // lift's end scale avoids a jump: 1 to 1.06 on the way out, 1.06 to 1 on the way back.
    Tween settle = lift;
    settle.duration = kit::Theme::panelClose;
    settle.scaleFrom = lift.scaleTo;
    settle.scaleTo = {1, 1};
    // Runs on unscaled time, so selection still animates when game time is slowed or stopped.
    animator->unscaledTime = true;
    animator->AddParameter("Select", Animator::ParamType::Trigger);
    animator->AddParameter("Unselect", Animator::ParamType::Trigger);
    animator->AddState({"BaseState", {}, rim(kit::Theme::parchmentRim, kit::Theme::rim), {}, {}});
    animator->AddState({"SelectedState", lift, rim(kit::Theme::gold, 10), {}, {}});
    animator->AddState({"UnselectedState", settle, rim(kit::Theme::parchmentRim, kit::Theme::rim), "BaseState", {}});
    animator->AddTransition("", "SelectedState", {{"Select"}});
    animator->AddTransition("SelectedState", "UnselectedState", {{"Unselect"}});
}

}  // namespace

GameObject* CardPrefab(GameObject* parent) {
    constexpr int kLongNameFontSize = 24;
    // Laid out on a 168 x 288 card; the parts keep their places when the slot differs a little.
    GameObject* go = GameObject::Create("Card", parent);
    RectTransform::Ensure(go)->Stretch();
    auto* face = go->AddComponent<Image>();
    kit::StylePanel(face, kit::PanelStyle::Parchment);
    face->shadowColor = Color::Clear();  // cards sit packed on a panel: no shadow of their own
    auto* card = go->AddComponent<CardUi>();
    card->inactiveColor = kit::Hex("#8a8172");

    GameObject* line = GameObject::Create("ColorLine", go);
    RectTransform* lineRect = RectTransform::Ensure(line);
    lineRect->SetAnchors({0, 0}, {1, 0});
    lineRect->pivot = {0.5f, 0};
    lineRect->offsetMin({14, 10});
    lineRect->offsetMax({-14, 26});
    auto* lineImage = line->AddComponent<Image>();
    lineImage->cornerRadius = 8;
    lineImage->raycastTarget = false;
    card->colorLine = lineImage;

    GameObject* icon = GameObject::Create("Icon", go);
    RectTransform::Ensure(icon)->Place({0.5f, 0}, {0, 34}, {100, 100});
    RectTransform::Ensure(icon)->pivot = {0.5f, 0};
    auto* iconImage = icon->AddComponent<Image>();
    iconImage->preserveAspect = true;
    iconImage->raycastTarget = false;
    card->icon = iconImage;

    // The kind's name in the book face of names, regular weight: the longest names ("Swordman",
    // and in Russian «Бомбардиры») fit the card at the largest text size, where the sans would
    // run past its edges.
    card->cardName = CardText(go, "Text_Name", kit::Theme::caption, false, {0.5f, 0}, {0, 138}, {164, 40},
                              kit::Theme::ink, kit::Theme::bookFace);
    // A language whose names run longer than Russian's sets them smaller than the house's
    // smallest text rather than cut them: five cards across leave no wider place for a name.
    card->cardName->minFontSize = kLongNameFontSize;
    card->cardPower = CardText(go, "Text_Power", kit::Theme::figure, true, {0.5f, 0}, {0, 180}, {156, 44});

    // The bar: a track with the fill anchored at its left, the counts over both.
    GameObject* track = GameObject::Create("ProgressBar", go);
    RectTransform::Ensure(track)->Place({0.5f, 1}, {0, -14}, {144, 40});
    auto* trackImage = track->AddComponent<Image>();
    trackImage->color = kit::Theme::parchmentRim;
    trackImage->cornerRadius = 12;
    trackImage->raycastTarget = false;
    GameObject* fill = GameObject::Create("Fill", track);
    RectTransform* fillRect = RectTransform::Ensure(fill);
    fillRect->anchorMin = fillRect->anchorMax = {0, 0.5f};
    fillRect->pivot = {0, 0.5f};
    fillRect->sizeDelta = {144, 40};
    auto* fillImage = fill->AddComponent<Image>();
    fillImage->color = kit::Theme::good;  // enough cards for the next level
    fillImage->cornerRadius = 12;
    fillImage->raycastTarget = false;
    card->progressBarImage = fillImage;
    card->noFullProgressBar = {nullptr, kit::Hex("#7fb2d9")};
    card->maxLevelProgressBar = {nullptr, kit::Theme::gold};

    card->cardCount = CardText(track, "Text_Count", kit::Theme::caption, true, {0.5f, 0.5f}, {-34, 0}, {60, 40});
    card->cardCountSlesh = CardText(track, "Text_Slesh", kit::Theme::caption, true, {0.5f, 0.5f}, {0, 0}, {16, 40});
    card->cardCountSlesh->text = "/";
    card->cardMaxCount = CardText(track, "Text_MaxCount", kit::Theme::caption, true, {0.5f, 0.5f}, {34, 0}, {60, 40});
    card->maxLevelText = CardText(track, "Text_MaxLevel", kit::Theme::caption, true, {0.5f, 0.5f}, {0, 0}, {140, 40});
    card->maxLevelText->text = engine::i18n::TrCtx("card", "MAX");
    card->maxLevelText->gameObject()->SetActive(false);

    // The cards just received, above the card: only the reward popup shows them, over its tint.
    Text* added = CardText(go, "Text_AddCount", kit::Theme::figure, true, {0.5f, 0}, {0, -60}, {176, 48}, kit::Theme::good);
    card->addCardCount = added;
    added->gameObject()->SetActive(false);

    // Enough cards for the next level: a gold mark over the stripe, as the full bar alone
    // does not say an upgrade waits.
    kit::Badge(go, "Ready", engine::i18n::TrCtx("card", "Ready"), kit::Theme::gold);
    GameObject* ready = go->FindChild("Ready");
    // Narrow sides, so a longer word («Готова») at the largest text size stays about as wide
    // as the card.
    if (auto* pill = ready->GetComponent<HorizontalLayoutGroup>()) pill->padding = {8, 8, 0, 0};
    auto* readyRect = RectTransform::Of(ready);
    readyRect->SetAnchors({0.5f, 0}, {0.5f, 0});
    readyRect->anchoredPosition = {0, 24};
    ready->SetActive(false);
    card->readyMark = ready;

    auto* animator = go->AddComponent<Animator>();
    AuthorSelection(animator, face);
    card->animator = animator;

    auto* button = go->AddComponent<Button>();
    button->targetGraphic = face;
    button->pressedSink = {0, kit::Theme::pressedSink};
    Ref<CardUi> self = card;
    button->onClick.AddListener([self] {
        if (CardUi* c = self.get()) c->CardClick();
    });
    return go;
}

}  // namespace scenes::between
