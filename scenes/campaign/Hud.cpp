// The HUD of the campaign screen: the year and the four stocks at the top, the end of the year,
// the upgrades and the rewarded video at the bottom; the mission and information panels they
// open.

#include "engine/i18n/Format.h"
#include "engine/i18n/Tr.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "campaign/FoodOutlook.h"
#include "campaign/Commands.h"
#include "campaign/MissionController.h"
#include "campaign/MissionKeeper.h"
#include "campaign/ProgressController.h"
#include "scenes/campaign/CommandButton.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteAssets.h"
#include "monetization/MapRewardAdsButtons.h"
#include "scenes/campaign/CampaignScreen.h"
#include "scenes/campaign/Metrics.h"
#include "scenes/kit/Kit.h"
#include "ui/campaign_screen/EndYearButton.h"
#include "ui/campaign_screen/MissionCanvas.h"
#include "ui/menu/ShowMissionInfo.h"
#include "ui/campaign_screen/UpdateResourceUI.h"
#include "ui/campaign_screen/UpdateUiInfo.h"
#include "ui/PanelMotion.h"

namespace scenes::campaign {

using namespace engine;
using namespace engine::ui;
using engine::i18n::Args;
using engine::i18n::Number;
using engine::i18n::Tr;

namespace {

// One stock: its icon and its animated figure.
Text* Stock(GameObject* row, const std::string& name, const std::string& iconId) {
    GameObject* cell = kit::Row(row, name, kit::Theme::unit)->gameObject();
    kit::Flexible(cell, 1, 0);
    kit::Icon(cell, "Icon", iconId, 48);
    Text* figure = kit::Figure(cell, "Text", "");
    figure->fontSize = 36;
    figure->overflow = Text::Overflow::Shrink;
    // A longer language's name of the stock goes under its figure: the row has room for two lines.
    figure->wrap = true;
    kit::Flexible(figure->gameObject(), 1, 0);
    return figure;
}

GameObject* TargetRow(GameObject* parent) {
    GameObject* row = kit::ListRow(parent, "MissionRow", "", "");
    GameObject* icon = GameObject::Create("Image", row);
    RectTransform::Ensure(icon);
    kit::Size(icon, 64, 64);
    icon->SetSiblingIndex(0);
    auto* image = icon->AddComponent<Image>();
    image->preserveAspect = true;
    image->raycastTarget = false;
    Text* progress = kit::Figure(row->FindChild("Trailing"), "Text_Progress", "");
    progress->overflow = Text::Overflow::Shrink;  // whole at the largest text size
    progress->wrap = false;
    auto* info = row->AddComponent<ShowMissionInfo>();
    info->text = row->FindChild("Texts/Text")->GetComponent<Text>();
    info->textProgress = progress;
    info->image = image;
    info->Progress = SpriteAssets::Load(kit::IconPath("marker-open"), 64, 64);
    info->Susses = SpriteAssets::Load(kit::IconPath("marker-done"), 64, 64);
    return row;
}

// A line over the bottom bar while next year's food falls short of what the people eat: in
// red when even the stock cannot cover the gap and the realm will starve at the year's end.
class FoodWarning : public Component {
public:
    Ref<GameObject> panel;
    Ref<Text> label;
    void LateUpdate() override {
        ProgressController* progress = ProgressController::controller;
        if (!panel || !label || !progress) return;
        const FoodOutlook food = FoodOutlook::Of(*progress);
        const int32_t need = food.need, made = food.made;
        const int state = static_cast<int>(food.state);
        if (state == state_ && need == need_ && made == made_) return;
        state_ = state, need_ = need, made_ = made;
        panel->SetActive(state != 0);
        if (state == 0) return;
        const Args figures = {{"made", Number(made)}, {"need", Number(need)}};
        label->text = state == 2 ? Tr("Famine ahead: {made} made, {need} eaten a year", figures)
                                 : Tr("Food falls short: {made} made, {need} eaten a year", figures);
        label->color = state == 2 ? kit::Theme::bad : kit::Theme::gold;
    }

private:
    int state_ = -1;
    int32_t need_ = -1, made_ = -1;
};

// The target counter reads 0 of the mission's targets until the first year's end counts them.
class CounterAtStart : public Component {
public:
    Ref<MissionController> goals;
    void Start() override {
        auto* text = GetComponent<Text>();
        if (!goals || !text || !text->text.empty()) return;
        text->text = goals->CounterText(0);
    }
};

}  // namespace

void Hud(Layers& layers) {
    GameObject* content = kit::Screen(nullptr, "Canvas_Hud", kHudLayer, false);

    // The top bar: the year with the panels' buttons, and the four stocks under it.
    Image* top = kit::Panel(content, "TopBar");
    RectTransform::Of(top->gameObject())->SetAnchors({0, 0}, {1, 0});
    RectTransform::Of(top->gameObject())->pivot = {0.5f, 0};
    RectTransform::Of(top->gameObject())->sizeDelta = {0, metrics::kTopBar};
    RectTransform::Of(top->gameObject())->anchoredPosition = {0, 0};
    kit::ColumnOn(top->gameObject(), 0, {kit::Theme::gap, kit::Theme::gap, kit::Theme::unit, kit::Theme::unit});
    GameObject* yearRow = kit::Row(top->gameObject(), "YearRow", kit::Theme::gap)->gameObject();
    kit::Size(yearRow, -1, kit::Theme::touchTarget);
    kit::Icon(yearRow, "Icon_Year", "resource-year", 56);
    Text* year = kit::Figure(yearRow, "Text_Year", "");
    year->wrap = false;
    year->overflow = Text::Overflow::Shrink;  // whole at the largest text size
    kit::Spacer(yearRow);
    // Takes back the year's last action; greyed at the year's start, with the reason on a tap.
    // A square control with the arrow turning back: the year row has no room for a word.
    Button* undo = kit::SecondaryButton(yearRow, "Button_Undo", "\xE2\x86\xB6");  // U+21B6
    kit::Size(undo->gameObject(), kit::Theme::touchTarget, -1);
    kit::Flexible(undo->gameObject(), 0, -1);
    if (auto* group = undo->gameObject()->GetComponent<engine::ui::HorizontalLayoutGroup>()) group->padding = {8, 8, 8, 8};
    if (GameObject* glyph = undo->gameObject()->FindChild("Text")) glyph->GetComponent<Text>()->fontSize = 56;
    GuardByCheck(undo, [] { return MissionKeeper::CheckUndo(); });
    OnTap(undo, [] { MissionKeeper::Undo(); });
    // How many of the mission's targets are met, next to the button that lists them.
    // (The lesson has no mission to count.)
    GameObject* goalsKeeper = GameObject::Find("MissionController");
    if (auto* goals = goalsKeeper ? goalsKeeper->GetComponent<MissionController>() : nullptr) {
        Text* counter = kit::Figure(yearRow, "Text_MissionCounter", "", kit::Theme::gold);
        counter->wrap = false;
        counter->overflow = Text::Overflow::Shrink;
        goals->missionCounterText = counter;
        counter->gameObject()->AddComponent<CounterAtStart>()->goals = goals;
    }
    Button* mission = kit::IconButton(yearRow, "Button_Mission", "marker-current");
    Button* info = kit::IconButton(yearRow, "Button_Info", "ui-info");
    Button* pause = kit::IconButton(yearRow, "Button_Pause", "ui-pause");
    GameObject* stocks = kit::Row(top->gameObject(), "Stocks", kit::Theme::unit)->gameObject();
    kit::Flexible(stocks, 1, 1);

    auto* bar = GameObject::Create("Main Camera")->AddComponent<UpdateResourceUI>();
    bar->text_year = year;
    bar->text_gold = Stock(stocks, "Gold", "resource-gold");
    bar->text_wood = Stock(stocks, "Wood", "resource-wood");
    bar->text_iron = Stock(stocks, "Iron", "resource-iron");
    bar->text_food = Stock(stocks, "Food", "resource-food");

    // The bottom bar: upgrades, the video for resources, and the end of the year.
    GameObject* bottom = kit::Dock(content, "BottomBar", kit::Edge::Bottom, metrics::kBottomBar);
    kit::RowOn(bottom, kit::Theme::gap, {0, 0, kit::Theme::unit, kit::Theme::unit});
    // Narrower rims than the kit's, so that three labels of a longer language fit a phone's width.
    const auto slim = [](Button* button) {
        if (auto* group = button->gameObject()->GetComponent<engine::ui::HorizontalLayoutGroup>())
            group->padding = {24, 24, 8, 8};
        return button;
    };
    Button* upgrades = slim(kit::SecondaryButton(bottom, "Button_Upgrades", Tr("Upgrades")));
    Button* video = slim(kit::SecondaryButton(bottom, "Button_Video", Tr("+ Resources")));
    auto* ad = video->gameObject()->AddComponent<MapRewardAdsButtons>();
    ad->inMapReward = {{EFactoryType::GOLD, 100}, {EFactoryType::WOOD, 50}, {EFactoryType::IRON, 50}, {EFactoryType::FOOD, 50}};
    OnTap(video, [ref = Ref<MapRewardAdsButtons>(ad)] {
        if (ref) ref->ClickAction();
    });
    kit::Spacer(bottom);
    // The bot player finds the end of the year by this name.
    Button* endYear = slim(kit::PrimaryButton(bottom, "EndYearButton", Tr("End year")));
    auto* yearEnd = endYear->gameObject()->AddComponent<EndYearButton>();
    yearEnd->button = endYear;
    OnTap(endYear, [ref = Ref<EndYearButton>(yearEnd)] {
        if (ref) ref->Tap();
    });

    GameObject* food = kit::Centered(content, "Panel_FoodWarning", {840, 72});
    RectTransform::Of(food)->SetAnchors({0.5f, 1}, {0.5f, 1});
    RectTransform::Of(food)->pivot = {0.5f, 1};
    RectTransform::Of(food)->anchoredPosition = {0, -(metrics::kBottomBar + kit::Theme::gap)};
    kit::StylePanel(food->AddComponent<Image>(), kit::PanelStyle::Dusk);
    food->GetComponent<Image>()->raycastTarget = false;
    Text* foodText = kit::Body(food, "Text", "");
    foodText->alignment = TextAnchor::MiddleCenter;
    foodText->overflow = Text::Overflow::Shrink;
    foodText->wrap = false;
    RectTransform::Of(foodText->gameObject())->Stretch(16, 0, 16, 0);
    food->SetActive(false);
    auto* warning = content->AddComponent<FoodWarning>();
    warning->panel = food;
    warning->label = foodText;

    // The mission panel: the running mission's targets and how far each has come.
    GameObject* missionRoot = nullptr;
    GameObject* missionBody = BottomSheet("Canvas_Mission", Tr("Mission"), kPanelLayer, &missionRoot);
    missionBody->parent()->name = "Panel_missionInfo";
    auto* missions = missionRoot->AddComponent<MissionCanvas>();
    missions->panel = missionBody->parent();
    missions->content = missionBody;
    missions->slot = TargetRow;
    layers.missionPanel = missionRoot;
    OnTap(mission, [missions = Ref<MissionCanvas>(missions), root = Ref<GameObject>(missionRoot)] {
        if (!root || !missions) return;
        PanelMotion::SetShown(root.get(), true);
        missions->ShowMission();
    });

    // The information panel: population and next year's production.
    GameObject* infoRoot = nullptr;
    GameObject* infoBody = BottomSheet("Canvas_Info", Tr("Realm"), kPanelLayer, &infoRoot);
    layers.infoPanel = infoRoot;
    if (GameObject* keeper = GameObject::Find("UpdateController")) {
        if (auto* panel = keeper->GetComponent<UpdateUiInfo>()) {
            panel->populationText = kit::Figure(infoBody, "Text_Population", "");
            kit::Caption(infoBody, "Text_Income", Tr("Gold, Wood, Iron and Food below are the income of one year, added at the next year's end"));
            panel->textArea = kit::Body(infoBody, "Text_Info", "");
            OnTap(info, [ref = Ref<UpdateUiInfo>(panel), root = Ref<GameObject>(infoRoot)] {
                if (!root || !ref) return;
                PanelMotion::SetShown(root.get(), true);
                ref->UpdateUI();
            });
        }
    }

    // The two sheets take the same place: one opening closes the other, which would lie under
    // it with its lower lines hidden.
    OnTap(mission, [other = Ref<GameObject>(infoRoot)] {
        if (other && PanelMotion::IsShown(other.get())) PanelMotion::SetShown(other.get(), false);
    });
    OnTap(info, [other = Ref<GameObject>(missionRoot)] {
        if (other && PanelMotion::IsShown(other.get())) PanelMotion::SetShown(other.get(), false);
    });

    // Built after the panels it opens.
    OnTap(upgrades, [ref = layers.upgrades] { PanelMotion::SetShown(ref.get(), true); });
    OnTap(pause, [ref = layers.pause] { PanelMotion::SetShown(ref.get(), true); });
}

}  // namespace scenes::campaign
