// The year result panel and the level result screen.

#include <cmath>

#include "campaign/FoodOutlook.h"
#include "campaign/MissionController.h"
#include "campaign/ProgressController.h"
#include "engine/i18n/Format.h"
#include "engine/i18n/Tr.h"
#include "engine/ui/BackHandler.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/SpriteAssets.h"
#include "progression/play/ChestManager.h"
#include "scenes/campaign/CampaignScreen.h"
#include "scenes/kit/Kit.h"
#include "ui/campaign_screen/MissionRecap.h"
#include "ui/campaign_screen/ShowLevelRezult.h"
#include "ui/campaign_screen/ShowYearRezult.h"
#include "ui/PanelMotion.h"

namespace scenes::campaign {

using namespace engine;
using namespace engine::ui;
using engine::i18n::Number;
using engine::i18n::Tr;

namespace {

// The panel is built at kYearTall, and kYearShort is its height without the event block. The
// difference, 1064 - 784 = 280, covers the event row's 264 and 16 more, so a change to that row's
// height has to be carried over here.
constexpr float kYearWidth = 888, kYearShort = 784, kYearTall = 1064;

GameObject* OverlayCanvas(const std::string& name, int layer) {
    GameObject* root = GameObject::Create(name);
    RectTransform::Ensure(root)->Stretch();
    auto* canvas = root->AddComponent<Canvas>();
    canvas->scaleMode = Canvas::ScaleMode::Expand;
    canvas->sortingOrder = layer;
    return root;
}

// One figure of the year: the resource's icon, its name and the change.
Text* YearFigure(GameObject* parent, const std::string& name, const std::string& iconId, const std::string& label) {
    GameObject* row = kit::Row(parent, name, kit::Theme::gap)->gameObject();
    kit::Size(row, -1, 72);
    kit::Icon(row, "Icon", iconId, 56);
    kit::Flexible(kit::Body(row, "Label", label)->gameObject(), 1, 0);
    Text* figure = kit::Figure(row, "Text", Number(0));
    figure->alignment = TextAnchor::MiddleRight;
    figure->tabularDigits = true;
    return figure;
}

// A type outside the five gives an empty name, which chestIconOf turns into an empty sprite
// instead of loading a path with no name in it.
std::string ChestArt(ChestType type) {
    switch (type) {
        case ChestType::IRON: return "chest-iron";
        case ChestType::STEEL: return "chest-steel";
        case ChestType::NEFRIT: return "chest-nefrit";
        case ChestType::CRYSTAL: return "chest-crystal";
        case ChestType::SPIKED: return "chest-spiked";
        default: return {};
    }
}

// A line in the year's result while next year's food falls short of what the people eat, with
// both figures: in red when even the stores cannot cover the gap and the realm will starve at
// the next year's end. The panel grows by the line while it shows.
class YearFoodWarning : public Component {
public:
    Ref<ShowYearRezult> result;
    Ref<Text> label;
    // Two lines of body text with 12 added to each. YearResult sizes the label with this and
    // LateUpdate adds it to the panel's height, so both must use the same value.
    static constexpr float kHeight = 2 * (kit::Theme::body + 12);

    // Checks every frame while the result is shown, so the line and the height follow the realm's
    // figures and the event block without anyone calling in. With a reference or the progress
    // controller missing, it leaves everything as it is.
    void LateUpdate() override {
        ProgressController* progress = ProgressController::controller;
        if (!result || !label || !progress || !result->IsShown()) return;
        const FoodOutlook food = FoodOutlook::Of(*progress);
        const int32_t need = food.need, made = food.made;
        // Famine is one of the states other than Enough, so it counts as a shortfall too; it only
        // changes the wording and the colour.
        const bool shortfall = food.state != FoodOutlook::State::Enough, famine = food.state == FoodOutlook::State::Famine;
        if (label->gameObject()->activeSelf() != shortfall) label->gameObject()->SetActive(shortfall);
        if (shortfall) {
            const engine::i18n::Args figures{{"made", made}, {"need", need}};
            label->text = famine ? engine::i18n::Tr("Famine next year: {made} food made against {need} needed, and the stores cannot cover it", figures)
                                 : engine::i18n::Tr("Next year's food falls short: {made} made against {need} needed", figures);
            label->color = famine ? kit::Theme::bad : kit::Theme::gold;
        }
        // The height the panel has without the line (with the event's block or without), plus
        // the line while it shows.
        const bool event = result->eventHint && result->eventHint->activeSelf();
        // A year with no event but a shortfall gives 784 + kHeight + one gap, the gap being the
        // column's spacing for the extra child. Without the shortfall the height is 784.
        const float height = (event ? result->baseSize : result->smallSize) + (shortfall ? kHeight + kit::Theme::gap : 0);
        auto* rt = RectTransform::Of(result->menu.get());
        // Only the height is set and the width is kept. The half-unit tolerance avoids writing the
        // size again each frame over a rounding difference.
        if (rt && std::abs(rt->sizeDelta.y - height) > 0.5f) rt->sizeDelta = {rt->sizeDelta.x, height};
    }
};

// Builds the panel once and leaves it hidden. ShowYearRezult and YearFoodWarning sit on the root
// while only the menu inside it is switched off, so hiding the menu does not switch them off with
// it.
void YearResult() {
    GameObject* root = OverlayCanvas("Canvas_YearResult", kResultLayer);
    GameObject* menu = kit::Centered(root, "Panel_YearResult", {kYearWidth, kYearTall});
    // Solid: the map's names must not show through the figures.
    kit::StylePanel(menu->AddComponent<Image>(), kit::PanelStyle::Dusk);
    menu->GetComponent<Image>()->color.a = 1;
    kit::ColumnOn(menu, kit::Theme::gap, kit::Pad(kit::Theme::padding));
    PanelMotion::Add(menu);
    kit::Heading(menu, "Text_Title", Tr("The year is over"));
    auto* result = root->AddComponent<ShowYearRezult>();
    result->menu = menu;
    result->gold = YearFigure(menu, "Gold", "resource-gold", Tr("Gold"));
    result->wood = YearFigure(menu, "Wood", "resource-wood", Tr("Wood"));
    result->iron = YearFigure(menu, "Iron", "resource-iron", Tr("Iron"));
    result->food = YearFigure(menu, "Food", "resource-food", Tr("Food to spare"));
    result->died = YearFigure(menu, "Population", "resource-population", Tr("Population"));

    GameObject* event = kit::Row(menu, "EventHint", kit::Theme::gap)->gameObject();
    kit::Size(event, -1, 264);
    result->eventHint = event;
    GameObject* picture = GameObject::Create("Image_Event", event);
    RectTransform::Ensure(picture);
    kit::Size(picture, 160, 160);
    // The picture keeps its 160 by 160 and the text beside it takes the rest of the row.
    kit::Flexible(picture, 0, 0);
    result->eventIcon = picture->AddComponent<Image>();
    result->eventIcon->preserveAspect = true;
    result->eventIcon->raycastTarget = false;
    result->eventText = kit::Body(event, "Text_Event", "");
    result->eventText->overflow = Text::Overflow::Shrink;
    kit::Flexible(result->eventText->gameObject(), 1, 1);
    Text* foodWarning = kit::Body(menu, "Text_FoodWarning", "");
    foodWarning->overflow = Text::Overflow::Shrink;
    kit::Size(foodWarning->gameObject(), -1, YearFoodWarning::kHeight);
    // Off until YearFoodWarning finds a shortfall. That component is on the root and not on this
    // label, because a component on an inactive object would get no LateUpdate and could not
    // switch the label back on.
    foodWarning->gameObject()->SetActive(false);
    auto* warning = root->AddComponent<YearFoodWarning>();
    warning->result = result;
    warning->label = foodWarning;
    // Takes the spare height, so Continue stays at the bottom of the panel.
    kit::Spacer(menu);
    Button* close = kit::PrimaryButton(menu, "Button_Continue", Tr("Continue"));
    OnTap(close, [ref = Ref<ShowYearRezult>(result)] {
        if (ref) ref->HideRezult();
    });
    // On the menu rather than the root, so the handler takes Back only while the panel shows.
    menu->AddComponent<BackHandler>()->onBack.AddListener([ref = Ref<ShowYearRezult>(result)] {
        if (ref) ref->HideRezult();
    });
    // YearFoodWarning starts from this height whenever the event block is off.
    result->smallSize = kYearShort;
    menu->SetActive(false);
}

// The reward card shows while one of its blocks does (a defeat leaves both as they were: off).
class RewardCard : public Component {
public:
    Ref<GameObject> chest, gems;
    // Only the image is switched, not the card's object: that would also stop this LateUpdate, and
    // the card could not come back for the next reward. The card therefore keeps its 480 of height
    // in the column even when it shows nothing.
    void LateUpdate() override {
        const bool any = (chest && chest->activeSelf()) || (gems && gems->activeSelf());
        if (auto* image = GetComponent<Image>(); image && image->enabled() != any) {
            image->enabled(any);
            image->raycastTarget = any;
        }
    }
};

// Returns the block that holds both the headline and its line, so that ShowLevelRezult can show or
// hide them as one object.
GameObject* TitleBlock(GameObject* page, const std::string& name, const std::string& title, const std::string& line,
                       Color color) {
    LinearLayoutGroup* block = kit::Column(page, name, kit::Theme::unit, {}, true);
    block->childAlignment = TextAnchor::UpperCenter;
    kit::Title(block->gameObject(), "Title", title, color)->alignment = TextAnchor::MiddleCenter;
    kit::Body(block->gameObject(), "Text", line)->alignment = TextAnchor::MiddleCenter;
    return block->gameObject();
}

void LevelResult() {
    // The component lives on this keeper and not on the canvas below it, so it stays active while
    // the canvas is hidden.
    GameObject* keeper = GameObject::Create("LevelResult");
    auto* result = keeper->AddComponent<ShowLevelRezult>();
    // Ten above the year result's layer, so the level result covers it when both are up.
    GameObject* content = kit::Screen(keeper, "Canvas_LevelResult", kResultLayer + 10);
    // kit::Screen hands back the content object; the canvas to show and hide is taken to be its
    // direct parent.
    result->canvas = content->parent();
    GameObject* page = kit::ColumnOn(content, kit::Theme::padding, {0, 0, 96, 0})->gameObject();
    PanelMotion::Add(result->canvas.get(), page);
    result->victoryTitle = TitleBlock(page, "Victory", Tr("Victory"), Tr("The realm has done all you asked of it."), kit::Theme::gold);
    result->defeatTitle = TitleBlock(page, "Defeat", Tr("Defeat"), Tr("The mission is lost. Try it again?"), kit::Theme::bad);
    // Under the headline: the targets met and the years taken, or why the mission was lost.
    result->recapText = kit::Body(page, "Text_Recap", "");
    result->recapText->alignment = TextAnchor::UpperCenter;
    result->recapText->overflow = Text::Overflow::Shrink;
    kit::Size(result->recapText->gameObject(), -1, 300);
    // Looks the controller up at each call and not while building, so it uses the mission running
    // at that moment. With no controller the recap is empty.
    result->recapOf = [](bool victory) {
        return MissionController::controller ? mission_recap::Recap(*MissionController::controller, victory) : std::string();
    };

    GameObject* gems = kit::Row(page, "GemZone", kit::Theme::gap)->gameObject();
    kit::Size(gems, -1, 120);
    // A spacer on each side, with a figure that does not stretch, keeps the icon and the number
    // together in the middle of the row.
    kit::Spacer(gems);
    kit::Icon(gems, "Icon", "resource-diamonds", 96);
    result->gemText = kit::Figure(gems, "Text", "", kit::Theme::gold);
    result->gemText->fontSize = kit::Theme::title;
    result->gemText->wrap = false;
    kit::Flexible(result->gemText->gameObject(), 0, 0);
    kit::Spacer(gems);
    result->gemZone = gems;

    Image* card = kit::Panel(page, "Panel_Reward", kit::PanelStyle::Parchment);
    kit::Size(card->gameObject(), -1, 480);
    LinearLayoutGroup* chest = kit::Column(card->gameObject(), "ChestReward", kit::Theme::gap, kit::Pad(kit::Theme::padding));
    chest->childAlignment = TextAnchor::MiddleCenter;
    GameObject* chestPicture = GameObject::Create("Image_Chest", chest->gameObject());
    RectTransform::Ensure(chestPicture);
    kit::Size(chestPicture, 280, 280);
    result->chestIcon = chestPicture->AddComponent<Image>();
    result->chestIcon->preserveAspect = true;
    result->chestIcon->raycastTarget = false;
    kit::Heading(chest->gameObject(), "Text_Chest", Tr("A chest for your treasury"), kit::Theme::ink)->alignment =
        TextAnchor::MiddleCenter;
    chest->gameObject()->SetActive(false);
    result->chestReward = chest->gameObject();

    LinearLayoutGroup* gemReward = kit::Column(card->gameObject(), "GemReward", kit::Theme::gap, kit::Pad(kit::Theme::padding));
    gemReward->childAlignment = TextAnchor::MiddleCenter;
    kit::Icon(gemReward->gameObject(), "Icon", "resource-diamonds", 200);
    GameObject* small = kit::Row(gemReward->gameObject(), "GemSmallReward", 0)->gameObject();
    kit::Size(small, -1, 96);
    result->gemSmallText = kit::Figure(small, "Text", "", kit::Theme::ink);
    result->gemSmallText->fontSize = kit::Theme::title;
    result->gemSmallText->alignment = TextAnchor::MiddleCenter;
    // This row sits inside GemReward, so it shows only while that outer block is on too;
    // RewardCard watches the outer one.
    result->gemSmallReward = small;
    // Until a victory shows a reward, the card holds nothing.
    gemReward->gameObject()->SetActive(false);
    result->gemReward = gemReward->gameObject();
    auto* look = card->gameObject()->AddComponent<RewardCard>();
    look->chest = result->chestReward;
    look->gems = result->gemReward;

    kit::Spacer(page);
    GameObject* buttons = kit::Row(page, "Buttons", kit::Theme::gap)->gameObject();
    kit::Size(buttons, -1, kit::Theme::buttonHeight);
    Button* again = kit::SecondaryButton(buttons, "Button_Reload", Tr("Play again"));
    Button* next = kit::PrimaryButton(buttons, "Button_Continue", Tr("Continue"));
    kit::Flexible(again->gameObject(), 1, 0);
    kit::Flexible(next->gameObject(), 1, 0);
    OnTap(again, [ref = Ref<ShowLevelRezult>(result)] {
        if (ref) ref->Reload();
    });
    OnTap(next, [ref = Ref<ShowLevelRezult>(result)] {
        if (ref) ref->Continue();
    });
    // The chest manager says which chest the mission gave; the art names its icon.
    result->lastChest = [] { return ChestManager::lastAdd; };
    // The sprite is loaded at 280 by 280, the size given to the chest picture above.
    result->chestIconOf = [](ChestType type) {
        const std::string art = ChestArt(type);
        return art.empty() ? SpriteRef{} : SpriteAssets::Load(kit::IconPath(art), 280, 280);
    };
    result->canvas->SetActive(false);
    // Collected by name once, here. A canvas that does not exist yet is skipped and not added
    // later, so it has to be built before this runs to be in the list.
    for (const char* layer : {"Canvas_Hud", "Canvas_RegionHint", "Canvas_YearResult"})
        if (GameObject* go = GameObject::Find(layer)) result->canvases.push_back(go);
}

}  // namespace

// The order matters: LevelResult looks up Canvas_YearResult by name, and with the calls swapped
// that canvas would be missing from its list.
void Results() {
    YearResult();
    LevelResult();
}

}  // namespace scenes::campaign
