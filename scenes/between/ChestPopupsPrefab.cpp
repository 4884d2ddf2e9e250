// The chest popups over one tint: the open-now offer, the opened chest and the reward card.
// They are shown and hidden by the popup service (ShowPopup); a tap on the tint, on the
// opened chest or on a reward goes to the service as a background tap, which moves the chest
// sequence on.

#include "engine/core/GameObject.h"
#include "engine/i18n/Format.h"
#include "engine/i18n/Tr.h"
#include "engine/ui/Animator.h"
#include "engine/ui/BackHandler.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tween.h"
#include "monetization/ChestTimeSubtractAdsButton.h"
#include "progression/screens/ChestRewardsLink.h"
#include "progression/screens/DiamondCardUi.h"
#include "progression/screens/OpenChestNowPopup.h"
#include "progression/screens/OpenChestPopup.h"
#include "progression/screens/RewardPopup.h"
#include "scenes/between/Between.h"
#include "scenes/between/ProgressionArt.h"
#include "scenes/kit/Kit.h"
#include "ui/ShowPopup.h"

namespace scenes::between {

using namespace engine;
using namespace engine::ui;
using engine::i18n::Tr;

namespace {

// Plays the house opening motion each time the popup is shown.
class OpenMotion : public Component {
public:
    void OnEnable() override { Tweener::Play(gameObject(), Tween::PanelOpen()); }
};

// Escape (or the phone's Back) on a popup does what a tap on the background does.
void BackIsBackgroundTap(GameObject* go) {
    go->AddComponent<BackHandler>()->onBack.AddListener([] {
        if (ShowPopup::instance) ShowPopup::instance->TintClickAction();
    });
}

void TapIsBackgroundTap(GameObject* go, Graphic* target) {
    auto* button = go->AddComponent<Button>();
    button->targetGraphic = target;
    button->pressedSink = {0, 0};
    button->pressedTint = Color::White();
    button->onClick.AddListener([] {
        if (ShowPopup::instance) ShowPopup::instance->TintClickAction();
    });
}

// A centred dusk frame whose column grows with its content; starts hidden.
GameObject* Frame(GameObject* parent, const std::string& name, float width) {
    GameObject* go = GameObject::Create(name, parent);
    RectTransform::Ensure(go)->Place({0.5f, 0.5f}, {0, 0}, {width, 400});
    Image* panel = go->AddComponent<Image>();
    kit::StylePanel(panel, kit::PanelStyle::Dusk);
    panel->color.a = 1;  // solid over the menu, so its labels never show through
    LinearLayoutGroup* column = kit::ColumnOn(go, 24, kit::Pad(kit::Theme::padding + 16));
    column->childAlignment = TextAnchor::UpperCenter;
    column->fitHeight = true;
    go->AddComponent<OpenMotion>();
    go->SetActive(false);
    return go;
}

Text* Centred(Text* text) {
    text->alignment = TextAnchor::MiddleCenter;
    return text;
}

GameObject* OpenNowPopup(GameObject* parent) {
    GameObject* go = Frame(parent, "OpenChestNowPopup", 760);
    auto* popup = go->AddComponent<OpenChestNowPopup>();
    Centred(kit::Heading(go, "Text_Title", Tr("Open now")));
    popup->icon = kit::Icon(go, "Icon", "chest-iron", 240);
    popup->time = Centred(kit::Figure(go, "Text_Time", engine::i18n::Clock(0)));
    popup->time->tabularDigits = true;

    // TRANSLATORS: the button reads "Open for", then a diamond and the price.
    Button* open = kit::PrimaryButton(go, "Button_Open", Tr("Open for"));
    kit::Icon(open->gameObject(), "Icon_Diamond", "resource-diamonds", 56);
    popup->diamonds = kit::Figure(open->gameObject(), "Text_Diamonds", engine::i18n::Number(0LL), kit::Theme::ink);
    popup->diamonds->wrap = false;
    Ref<OpenChestNowPopup> self = popup;
    open->onClick.AddListener([self] {
        if (OpenChestNowPopup* p = self.get()) p->OpenAction();
    });
    // Greyed while the diamonds fall short; a tap still asks, since the chest may have become
    // ready (and free) since the popup's last tick.
    open->onDisabledClick.AddListener([self] {
        if (OpenChestNowPopup* p = self.get()) p->OpenAction();
    });
    popup->openButton = open;
    popup->openReason = Centred(kit::Caption(go, "Text_Reason", "", kit::Theme::neutral));

    Button* video = kit::SecondaryButton(go, "Button_Video",
                                         Tr("{minutes} min off", {{"minutes", ChestTimeSubtractAdsButton::kMinutes}}));
    kit::Icon(video->gameObject(), "Icon_Video", "ui-video", 56)->gameObject()->SetSiblingIndex(0);
    auto* ads = video->gameObject()->AddComponent<ChestTimeSubtractAdsButton>();
    Ref<ChestTimeSubtractAdsButton> adsRef = ads;
    video->onClick.AddListener([adsRef] {
        if (ChestTimeSubtractAdsButton* a = adsRef.get()) a->ClickAction();
    });
    popup->adsButton = ads;
    BackIsBackgroundTap(go);
    return go;
}

GameObject* OpenChestFrame(GameObject* parent) {
    GameObject* go = Frame(parent, "OpenChestPopup", 760);
    auto* popup = go->AddComponent<OpenChestPopup>();
    popup->name = Centred(kit::Heading(go, "Text_Name", Tr("OPEN CHEST")));
    popup->icon = kit::Icon(go, "Icon", "chest-iron-open", 360);
    Centred(kit::Caption(go, "Text_Hint", Tr("Tap to see your rewards")));
    TapIsBackgroundTap(go, go->GetComponent<Image>());
    BackIsBackgroundTap(go);
    return go;
}

GameObject* DiamondCardPrefab(GameObject* parent) {
    GameObject* go = GameObject::Create("DiamondCard", parent);
    RectTransform::Ensure(go)->Stretch();
    auto* face = go->AddComponent<Image>();
    kit::StylePanel(face, kit::PanelStyle::Parchment);
    auto* card = go->AddComponent<DiamondCardUi>();
    GameObject* icon = kit::Icon(go, "Icon", "resource-diamonds", 128)->gameObject();
    RectTransform::Ensure(icon)->Place({0.5f, 0.5f}, {0, -40}, {128, 128});
    Text* text = kit::Label(go, "Text_Diamonds", "", kit::Theme::title, kit::Theme::sansFace, kit::Theme::ink);
    RectTransform::Ensure(text->gameObject())->Place({0.5f, 0.5f}, {0, 80}, {160, 80});
    text->bold = true;
    text->alignment = TextAnchor::MiddleCenter;
    text->wrap = false;
    text->overflow = Text::Overflow::Shrink;
    card->diamondText = text;
    return go;
}

void AuthorShowCard(Animator* animator) {
    Tween in = Tween::PanelOpen();
    in.duration = 0.2f;
    in.ease = Ease::BackOut;
    in.scaleFrom = {0.6f, 0.6f};
    animator->unscaledTime = true;
    animator->AddParameter("ShowCard", Animator::ParamType::Trigger);
    animator->AddState({"HideCardState", {}, {}, {}, {}});
    animator->AddState({"ShowCardState", in, {}, {}, {}});
    animator->AddTransition("", "ShowCardState", {{"ShowCard"}});
}

GameObject* RewardFrame(GameObject* parent) {
    // No frame of its own: the card stands alone on the tint, at the size of a reward.
    GameObject* go = GameObject::Create("RewardPopup", parent);
    RectTransform::Ensure(go)->Place({0.5f, 0.5f}, {0, 0}, {440, 720});
    auto* popup = go->AddComponent<RewardPopup>();
    GameObject* slot = GameObject::Create("CardSlot", go);
    RectTransform::Ensure(slot)->Place({0.5f, 0}, {0, 0}, {352, 576});
    RectTransform::Of(slot)->pivot = {0.5f, 0};
    RectTransform::Of(slot)->scale = {1, 1};
    popup->cardSlot = slot;
    // A card of the list's prefab drawn twice as large: its parts keep their places.
    popup->cardPrefab = [](GameObject* p) {
        GameObject* card = CardPrefab(p);
        RectTransform* rect = RectTransform::Ensure(card);
        rect->Place({0.5f, 0}, {0, 0}, {168, 288});
        rect->pivot = {0.5f, 0};
        rect->scale = {2, 2};
        return card;
    };
    popup->cardDiamondPrefab = &DiamondCardPrefab;
    popup->animator = slot->AddComponent<Animator>();
    AuthorShowCard(popup->animator);
    // The hint may run wider than the card (Russian is longer): one line on the tint under it.
    Text* hint = kit::Caption(go, "Text_Hint", Tr("Tap to continue"));
    RectTransform::Ensure(hint->gameObject())->Place({0.5f, 1}, {0, 0}, {760, 64});
    hint->alignment = TextAnchor::MiddleCenter;
    auto* hit = go->AddComponent<Image>();
    hit->color = Color::Clear();
    TapIsBackgroundTap(go, hit);
    BackIsBackgroundTap(go);
    go->SetActive(false);
    return go;
}

}  // namespace

GameObject* BuildChestPopups() {
    EnsureProgressionManagers();
    ShowPopup* service = ShowPopup::instance;
    GameObject* layer = nullptr;
    if (!service) {
        AwakeBatch batch;
        layer = GameObject::Create("Popups");
        RectTransform::Ensure(layer);
        auto* canvas = layer->AddComponent<Canvas>();
        canvas->scaleMode = Canvas::ScaleMode::Expand;
        canvas->sortingOrder = 100;
        GameObject* tint = kit::Fill(layer, "Tint");
        auto* dim = tint->AddComponent<Image>();
        dim->color = kit::Theme::tint;
        service = layer->AddComponent<ShowPopup>();
        service->tint = tint;
        auto* tap = tint->AddComponent<Button>();
        tap->pressedSink = {0, 0};
        tap->pressedTint = Color::White();
        tap->onClick.AddListener([] {
            if (ShowPopup::instance) ShowPopup::instance->TintClickAction();
        });
    }
    // The popups draw over the tint: after it, under the same parent.
    GameObject* tint = service->tint;
    layer = tint && tint->parent() ? tint->parent() : service->gameObject();
    AwakeBatch batch;
    // Not the kit's safe area: the popups centre on the whole screen like the tint.
    service->openChestNowPopup = OpenNowPopup(layer);
    service->openChestPopup = OpenChestFrame(layer);
    service->rewardPopup = RewardFrame(layer);
    if (!service->gameObject()->GetComponent<ChestRewardsLink>()) service->gameObject()->AddComponent<ChestRewardsLink>();
    return service->gameObject();
}

}  // namespace scenes::between
