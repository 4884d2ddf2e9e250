// The year result panel and the level result screen.

#include "engine/ui/BackHandler.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/SpriteAssets.h"
#include "progression/ChestManager.h"
#include "scenes/campaign/CampaignScreen.h"
#include "scenes/kit/Kit.h"
#include "ui/ShowLevelRezult.h"
#include "ui/ShowYearRezult.h"

namespace scenes::campaign {

using namespace engine;
using namespace engine::ui;

namespace {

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
    Text* figure = kit::Figure(row, "Text", "0");
    figure->alignment = TextAnchor::MiddleRight;
    figure->tabularDigits = true;
    return figure;
}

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

void YearResult() {
    GameObject* root = OverlayCanvas("Canvas_YearResult", kResultLayer);
    GameObject* menu = kit::Centered(root, "Panel_YearResult", {kYearWidth, kYearTall});
    kit::StylePanel(menu->AddComponent<Image>(), kit::PanelStyle::Dusk);
    kit::ColumnOn(menu, kit::Theme::gap, kit::Pad(kit::Theme::padding));
    OpensWithMotion(menu);
    kit::Heading(menu, "Text_Title", "The year is over");
    auto* result = root->AddComponent<ShowYearRezult>();
    result->menu = menu;
    result->gold = YearFigure(menu, "Gold", "resource-gold", "Gold");
    result->wood = YearFigure(menu, "Wood", "resource-wood", "Wood");
    result->iron = YearFigure(menu, "Iron", "resource-iron", "Iron");
    result->food = YearFigure(menu, "Food", "resource-food", "Food to spare");
    result->died = YearFigure(menu, "Population", "resource-population", "Population");

    GameObject* event = kit::Row(menu, "EventHint", kit::Theme::gap)->gameObject();
    kit::Size(event, -1, 264);
    GameObject* picture = GameObject::Create("Image_Event", event);
    RectTransform::Ensure(picture);
    kit::Size(picture, 160, 160);
    result->eventIcon = picture->AddComponent<Image>();
    result->eventIcon->preserveAspect = true;
    result->eventIcon->raycastTarget = false;
    result->eventText = kit::Body(event, "Text_Event", "");
    result->eventText->overflow = Text::Overflow::Shrink;
    kit::Flexible(result->eventText->gameObject(), 1, 1);
    kit::Spacer(menu);
    Button* close = kit::PrimaryButton(menu, "Button_Continue", "Continue");
    OnTap(close, [ref = Ref<ShowYearRezult>(result)] {
        if (ref) ref->HideRezult();
    });
    menu->AddComponent<BackHandler>()->onBack.AddListener([ref = Ref<ShowYearRezult>(result)] {
        if (ref) ref->HideRezult();
    });
    result->smallSize = kYearShort;
    menu->SetActive(false);
}

void LevelResult() {
    GameObject* keeper = GameObject::Create("LevelResult");
    auto* result = keeper->AddComponent<ShowLevelRezult>();
    GameObject* content = kit::Screen(keeper, "Canvas_LevelResult", kResultLayer + 10);
    result->canvas = content->parent();
    GameObject* page = kit::ColumnOn(content, kit::Theme::gap * 2, {0, 0, 96, 0})->gameObject();
    OpensWithMotion(page);
    result->victoryTitle = kit::Title(page, "Text_Victory", "Victory", kit::Theme::gold)->gameObject();
    result->defeatTitle = kit::Title(page, "Text_Defeat", "Defeat", kit::Theme::bad)->gameObject();
    for (const auto& title : {result->victoryTitle, result->defeatTitle})
        title->GetComponent<Text>()->alignment = TextAnchor::MiddleCenter;

    GameObject* gems = kit::Row(page, "GemZone", kit::Theme::gap)->gameObject();
    kit::Size(gems, -1, 120);
    kit::Spacer(gems);
    kit::Icon(gems, "Icon", "resource-diamonds", 96);
    result->gemText = kit::Figure(gems, "Text", "", kit::Theme::gold);
    result->gemText->fontSize = kit::Theme::title;
    result->gemText->wrap = false;
    kit::Spacer(gems);
    result->gemZone = gems;

    Image* card = kit::Panel(page, "Panel_Reward", kit::PanelStyle::Parchment);
    kit::Size(card->gameObject(), -1, 480);
    GameObject* chest = kit::Column(card->gameObject(), "ChestReward", kit::Theme::gap, kit::Pad(kit::Theme::padding))->gameObject();
    GameObject* chestPicture = GameObject::Create("Image_Chest", chest);
    RectTransform::Ensure(chestPicture);
    kit::Size(chestPicture, -1, 280);
    result->chestIcon = chestPicture->AddComponent<Image>();
    result->chestIcon->preserveAspect = true;
    result->chestIcon->raycastTarget = false;
    Text* chestText = kit::Heading(chest, "Text_Chest", "A chest for your treasury", kit::Theme::ink);
    chestText->alignment = TextAnchor::MiddleCenter;
    chest->SetActive(false);
    result->chestReward = chest;

    GameObject* gemReward = kit::Column(card->gameObject(), "GemReward", kit::Theme::gap, kit::Pad(kit::Theme::padding))->gameObject();
    kit::Icon(gemReward, "Icon", "resource-diamonds", 200);
    GameObject* small = kit::Row(gemReward, "GemSmallReward", 0)->gameObject();
    kit::Size(small, -1, 96);
    result->gemSmallText = kit::Title(small, "Text", "", kit::Theme::ink);
    result->gemSmallText->alignment = TextAnchor::MiddleCenter;
    result->gemSmallReward = small;
    result->gemReward = gemReward;

    kit::Spacer(page);
    Button* again = kit::SecondaryButton(page, "Button_Reload", "Play again");
    Button* next = kit::PrimaryButton(page, "Button_Continue", "Continue");
    OnTap(again, [ref = Ref<ShowLevelRezult>(result)] {
        if (ref) ref->Reload();
    });
    OnTap(next, [ref = Ref<ShowLevelRezult>(result)] {
        if (ref) ref->Continue();
    });
    // The chest manager says which chest the mission gave; the art names its icon.
    result->lastChest = [] { return ChestManager::lastAdd; };
    result->chestIconOf = [](ChestType type) {
        const std::string art = ChestArt(type);
        return art.empty() ? SpriteRef{} : SpriteAssets::Load(kit::IconPath(art), 280, 280);
    };
    result->canvas->SetActive(false);
    for (const char* layer : {"Canvas_Hud", "Canvas_RegionHint", "Canvas_YearResult"})
        if (GameObject* go = GameObject::Find(layer)) result->canvases.push_back(go);
}

}  // namespace

void Results() {
    YearResult();
    LevelResult();
}

}  // namespace scenes::campaign
