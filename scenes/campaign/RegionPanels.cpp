// The region hint (the action panel over the tapped region and the information box under the
// top bar), the purchase canvas a rival's region leads to, and the army list an own region
// leads to.

#include "audio/GameSounds.h"
#include "audio/SoundBank.h"
#include "campaign/ArmiesManager.h"
#include "campaign/ArmiesSlot.h"
#include "campaign/CampaignRules.h"
#include "campaign/FillArmiesList.h"
#include "campaign/GameData.h"
#include "campaign/ProgressController.h"
#include "campaign/Region.h"
#include "ui/campaign_screen/RegionAction.h"
#include "ui/campaign_screen/RegionBuyBtn.h"
#include "campaign/RegionController.h"
#include "engine/i18n/Format.h"
#include "engine/i18n/Tr.h"
#include "engine/ui/BackHandler.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/Slider.h"
#include "scenes/campaign/CampaignScreen.h"
#include "scenes/campaign/CommandButton.h"
#include "scenes/campaign/Metrics.h"
#include "scenes/kit/Kit.h"
#include "ui/campaign_screen/ButtonHideRegionActionHint.h"
#include "ui/campaign_screen/RegionInteractionUI.h"
#include "ui/ShowPopup.h"
#include "ui/campaign_screen/ShowRegionHint.h"
#include "ui/PanelMotion.h"

namespace scenes::campaign {

using namespace engine;
using namespace engine::ui;
using engine::i18n::Number;
using engine::i18n::Tr;

namespace {

int64_t Stocks() { return int64_t{GameData::Gold()} + GameData::Wood() + GameData::Iron() + GameData::Food(); }

Slider* GoldSlider(GameObject* parent) { return kit::Slider(parent, "Slider"); }

// One button of the army list: the kind's picture and power, and its price.
GameObject* ArmyButton(GameObject* parent) {
    GameObject* row = kit::ListRow(parent, "ArmySlot", "", "", Tr("power"));
    auto* slot = row->AddComponent<ArmiesSlot>();
    GameObject* picture = GameObject::Create("Icon", row);
    RectTransform::Ensure(picture);
    kit::Size(picture, 72, 72);
    picture->SetSiblingIndex(0);
    slot->icon = picture->AddComponent<Image>();
    slot->icon->preserveAspect = true;
    slot->icon->raycastTarget = false;
    slot->textPower = row->FindChild("Texts/Text")->GetComponent<Text>();
    slot->textPower->font = kit::Theme::sansFace;
    slot->textPower->bold = true;
    slot->textPower->fontSize = kit::Theme::figure;
    GameObject* price = row->FindChild("Trailing");
    auto mark = [&](const char* name, const char* iconId, Ref<GameObject>& markRef, Ref<Text>& textRef) {
        GameObject* m = kit::Row(price, name, 4)->gameObject();
        kit::Icon(m, "Icon", iconId, 40);
        textRef = kit::Figure(m, "Text", "");
        markRef = m;
    };
    mark("Gold", "resource-gold", slot->goldIcon, slot->textGold);
    mark("Wood", "resource-wood", slot->woodIcon, slot->textWood);
    mark("Iron", "resource-iron", slot->ironIcon, slot->textIron);
    mark("Food", "resource-food", slot->foodIcon, slot->textFood);
    row->GetComponent<Image>()->raycastTarget = true;  // the whole row is the button
    auto* button = row->AddComponent<Button>();
    button->onClick.AddListener([ref = Ref<ArmiesSlot>(slot)] {
        if (!ref) return;
        const int64_t before = Stocks();
        ref->ClickAction();
        if (Stocks() == before) return;
        // Raised: the list closes, so the new army shows in its slot of the hint.
        if (GameSounds::instance) GameSounds::instance->PlayEffect(SoundBank::kCoin);
        PanelMotion::SetShown(ref->gameObject()->root(), false);
    });
    // An army that cannot be raised now draws disabled, and a tap on it says why.
    GuardByCheck(button, [ref = Ref<ArmiesSlot>(slot)] {
        Region* region = RegionController::controller ? RegionController::controller->activeRegion.get() : nullptr;
        if (!ref || !region) return Verdict::Refused(Tr("Tap one of your regions first"));
        return commands::CheckRaise(region, region->GetFreeArmyPoint(), ref->armiesType);
    });
    return row;
}

// While an army waits for its march order, a line under the top bar says what to tap.
class MoveModeNotice : public Component {
public:
    Ref<GameObject> notice;
    void LateUpdate() override {
        const bool on = RegionController::controller && RegionController::controller->isMoveArmy;
        if (notice && notice->activeSelf() != on) notice->SetActive(on);
    }
};

// The purchase sheet's offer is a share of the gold stock: its figure follows the stock while
// the sheet is open, and the sheet closes at the year's end, when rivals may have taken the
// region and the stock has moved.
class OfferFollowsStock : public Component {
public:
    Ref<RegionAction> action;
    void Awake() override { ProgressController::E_EndYear.Add(this, &OfferFollowsStock::Close); }
    void OnDestroy() override { ProgressController::E_EndYear.Remove(this, &OfferFollowsStock::Close); }
    void LateUpdate() override {
        if (!action || GameData::Gold() == gold_) return;
        gold_ = GameData::Gold();
        action->UpdateGold();
    }

private:
    void Close() {
        if (action && action->gameObject()->activeSelf()) action->HideCanvas();
    }
    int32_t gold_ = -1;
};

// The region hint closes at the year's end too: the year's result opens over it, and the
// region's owner and armies may have changed.
class HintClosesAtYearEnd : public Component {
public:
    void Awake() override { ProgressController::E_EndYear.Add(this, &HintClosesAtYearEnd::Close); }
    void OnDestroy() override { ProgressController::E_EndYear.Remove(this, &HintClosesAtYearEnd::Close); }

private:
    void Close() {
        if (ShowRegionHint::instance) ShowRegionHint::instance->HideRegionHints();
    }
};

}  // namespace

void RegionPanels(Layers& layers) {
    // The purchase canvas: how much of the gold stock to offer for a rival's region.
    GameObject* purchase = nullptr;
    GameObject* purchaseBody = BottomSheet("Canvas_RegionAction", Tr("Buy region"), kPanelLayer, &purchase);
    auto* action = purchase->AddComponent<RegionAction>();
    kit::Caption(purchaseBody, "Text_Hint", Tr("Offer a share of your gold. A rival sells for more than {gold}.",
                                                {{"gold", Number(CampaignRules::kLeastOffer - 1)}}));
    action->text_gold = kit::Figure(purchaseBody, "Text_Gold", Tr("Gold: {n}", {{"n", Number(0)}}), kit::Theme::gold);
    action->slider = GoldSlider(purchaseBody);
    action->slider->onValueChanged.AddListener([ref = Ref<RegionAction>(action)](float) {
        if (ref) ref->UpdateGold();
    });
    purchase->AddComponent<OfferFollowsStock>()->action = action;
    Button* buy = kit::PrimaryButton(purchaseBody, "BuyButton", Tr("Make the offer"));
    auto* buyer = buy->gameObject()->AddComponent<RegionBuyBtn>();
    OnTap(buy, [ref = Ref<RegionBuyBtn>(buyer)] {
        if (!ref) return;
        const int32_t gold = GameData::Gold();
        ref->BuyAction();
        if (GameData::Gold() != gold && GameSounds::instance) GameSounds::instance->PlayEffect(SoundBank::kCoin);
    });
    // An offer no one can take (the region is the player's, or has no rival to sell it) draws
    // disabled; whether the rival takes a possible one, only the offer itself tells.
    GuardByCheck(buy, [ref = Ref<RegionAction>(action)] {
        if (!ref) return Verdict::Refused(Tr("No region to offer for"));
        return commands::CheckOffer(ref->activeRegion.get(), ref->GetGold());
    });

    // The army list: one button per kind of the deck.
    GameObject* armies = nullptr;
    GameObject* armiesBody = BottomSheet("Canvas_ArmyList", Tr("Raise an army"), kPanelLayer, &armies);
    auto* list = armies->AddComponent<FillArmiesList>();
    list->content = armiesBody;
    list->slot = ArmyButton;
    layers.armyList = armies;

    // The hint: the action panel and the information box.
    GameObject* hint = GameObject::Create("Canvas_RegionHint");
    RectTransform::Ensure(hint)->Stretch();
    auto* canvas = hint->AddComponent<Canvas>();
    canvas->scaleMode = Canvas::ScaleMode::Expand;
    canvas->sortingOrder = kHintLayer;
    GameObject* safe = GameObject::Create("Content", hint);
    RectTransform::Ensure(safe)->Stretch();
    safe->AddComponent<SafeArea>();

    // The region's name and owner over its population.
    GameObject* info = kit::Centered(safe, "Panel_RegionInfo", {640, 136});
    RectTransform::Of(info)->SetAnchors({0.5f, 0}, {0.5f, 0});
    RectTransform::Of(info)->pivot = {0.5f, 0};
    RectTransform::Of(info)->anchoredPosition = {0, metrics::kTopBar + kit::Theme::gap};
    kit::StylePanel(info->AddComponent<Image>(), kit::PanelStyle::Dusk);
    info->GetComponent<Image>()->raycastTarget = false;
    Text* nameText = kit::Body(info, "Text_Name", "", kit::Theme::gold);
    nameText->alignment = TextAnchor::MiddleCenter;
    nameText->overflow = Text::Overflow::Shrink;
    nameText->wrap = false;
    RectTransform::Of(nameText->gameObject())->SetAnchors({0, 0}, {1, 0.5f});
    RectTransform::Of(nameText->gameObject())->sizeDelta = {-32, 0};
    RectTransform::Of(nameText->gameObject())->anchoredPosition = {0, 8};
    Text* infoText = kit::Body(info, "Text", "");
    infoText->alignment = TextAnchor::MiddleCenter;
    infoText->overflow = Text::Overflow::Shrink;
    infoText->wrap = false;
    RectTransform::Of(infoText->gameObject())->SetAnchors({0, 0.5f}, {1, 1});
    RectTransform::Of(infoText->gameObject())->sizeDelta = {-32, 0};
    RectTransform::Of(infoText->gameObject())->anchoredPosition = {0, -8};
    PanelMotion::Add(info);  // it goes with the action panel

    // The action panel stands over the tapped region, kept in the room between the bars.
    GameObject* room = kit::Fill(safe, "Room");
    RectTransform::Of(room)->Stretch(0, metrics::kTopBar + kit::Theme::gap, 0, metrics::kBottomBar + kit::Theme::gap);
    GameObject* panel = kit::Centered(room, "Panel_RegionAction", {752, 304 + kit::Theme::caption + 8 + kit::Theme::gap});
    kit::StylePanel(panel->AddComponent<Image>(), kit::PanelStyle::Dusk);
    panel->GetComponent<Image>()->color.a = 1;  // solid over the map's names
    kit::ColumnOn(panel, kit::Theme::gap, kit::Pad(kit::Theme::gap));
    PanelMotion::Add(panel);
    GameObject* actions = kit::Row(panel, "Actions", kit::Theme::gap)->gameObject();
    kit::Size(actions, -1, kit::Theme::buttonHeight);
    Button* diplomation = kit::PrimaryButton(actions, "Button_Diplomation", Tr("Buy region"));
    Button* create = kit::PrimaryButton(actions, "Button_CreateArmy", Tr("Raise army"));
    kit::Flexible(diplomation->gameObject(), 1, 0);
    kit::Flexible(create->gameObject(), 1, 0);
    Button* close = kit::IconButton(actions, "Button_Close", "ui-close");
    auto* hider = close->gameObject()->AddComponent<ButtonHideRegionActionHint>();
    OnTap(close, [ref = Ref<ButtonHideRegionActionHint>(hider)] {
        if (ref) ref->Hide();
    });
    // Escape (or Back) closes the hint before anything under it.
    panel->AddComponent<BackHandler>()->onBack.AddListener([ref = Ref<ButtonHideRegionActionHint>(hider)] {
        if (ref) ref->Hide();
    });
    GameObject* slots = kit::Row(panel, "Slots", kit::Theme::gap)->gameObject();
    // Under the slots, where the lesson's arrow over a slot leaves it in sight.
    Text* slotsLabel = kit::Caption(panel, "Text_Armies", Tr("Armies here: tap yours to march"));
    slotsLabel->wrap = false;
    slotsLabel->overflow = Text::Overflow::Shrink;
    kit::Size(slotsLabel->gameObject(), -1, kit::Theme::caption + 8);
    kit::Size(slots, -1, kit::Theme::buttonHeight);
    auto* ui = panel->AddComponent<RegionInteractionUI>();
    for (int k = 1; k <= 3; ++k) {
        Button* slot = kit::SecondaryButton(slots, "Button_Army_" + std::to_string(k), "");
        // Three equal slots, whatever power each shows.
        kit::Size(slot->gameObject(), 96, -1);
        kit::Flexible(slot->gameObject(), 1, 0);
        if (Text* label = slot->gameObject()->FindChild("Text")->GetComponent<Text>()) {
            label->fontSize = kit::Theme::figure;
            label->bold = true;
            label->tabularDigits = true;
        }
        OnTap(slot, [ref = Ref<RegionInteractionUI>(ui), k] {
            if (ref) ref->SelectArmy(k);
        });
    }

    OnTap(diplomation, [p = Ref<GameObject>(purchase), a = Ref<RegionAction>(action)] {
        if (!p || !a) return;
        PanelMotion::SetShown(p.get(), true);
        a->UpdateGold();
    });
    OnTap(create, [l = Ref<GameObject>(armies)] {
        PanelMotion::SetShown(l.get(), true);
    });

    // The march order's line: what to tap, and a way to call the march off (Escape too).
    GameObject* notice = kit::Centered(safe, "Panel_MoveArmy", {984, kit::Theme::buttonHeight + 2 * kit::Theme::gap});
    RectTransform::Of(notice)->SetAnchors({0.5f, 0}, {0.5f, 0});
    RectTransform::Of(notice)->pivot = {0.5f, 0};
    RectTransform::Of(notice)->anchoredPosition = {0, metrics::kTopBar + kit::Theme::gap};
    kit::StylePanel(notice->AddComponent<Image>(), kit::PanelStyle::Dusk);
    notice->GetComponent<Image>()->color.a = 1;
    // Only its Cancel takes taps: a tap on the strip itself goes on to the map under it, where
    // the march's target may lie.
    notice->GetComponent<Image>()->raycastTarget = false;
    kit::RowOn(notice, kit::Theme::gap, kit::Pad(kit::Theme::gap));
    Text* noticeText = kit::Body(notice, "Text", Tr("Tap a neighbouring region to march there"), kit::Theme::gold);
    noticeText->alignment = TextAnchor::MiddleLeft;
    noticeText->overflow = Text::Overflow::Shrink;
    kit::Flexible(noticeText->gameObject(), 1, 1);
    Button* cancelMarch = kit::SecondaryButton(notice, "Button_CancelMarch", Tr("Cancel"));
    kit::Size(cancelMarch->gameObject(), 272, -1);
    if (auto* group = cancelMarch->gameObject()->GetComponent<HorizontalLayoutGroup>()) group->padding = {24, 24, 8, 8};
    auto callOff = [] {
        if (RegionController::controller && RegionController::controller->isMoveArmy) RegionController::controller->ClearMoveArmy();
    };
    OnTap(cancelMarch, callOff);
    notice->AddComponent<BackHandler>()->onBack.AddListener(callOff);
    notice->SetActive(false);
    hint->AddComponent<MoveModeNotice>()->notice = notice;
    hint->AddComponent<HintClosesAtYearEnd>();

    // The hint wakes with its references set: it shows the purchase canvas so that it registers.
    hint->SetActive(false);
    auto* shower = hint->AddComponent<ShowRegionHint>();
    shower->regionInteractionButtons = panel;
    shower->RegInfo = info;
    shower->canvas_RegionAction = purchase;
    hint->SetActive(true);
}

}  // namespace scenes::campaign
