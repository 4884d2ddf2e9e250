#include "engine/i18n/Tr.h"
#include "engine/ui/BackHandler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/SpriteAssets.h"
#include <string>

#include "monetization/MenuRewardAdsButton.h"
#include "monetization/MonetizationManager.h"
#include "scenes/between/Between.h"
#include "scenes/kit/Kit.h"
#include "scenes/menu/MenuBuilders.h"
#include "ui/menu/MenuScreenManager.h"
#include "ui/menu/UpdateDiamondUi.h"

namespace scenes::menu {

using namespace engine;
using namespace engine::ui;
using engine::i18n::Mark;
using engine::i18n::Tr;

namespace {
// Bar heights in rp. BuildFrame uses them both for the docks and for the insets of the middle
// area, so the two cannot drift apart.
constexpr float kTopBar = 128;
constexpr float kTabBar = 168;
}  // namespace

// `id` is an icon name, which kit::IconPath turns into a path; the sprite is loaded square,
// `pixels` on each side.
engine::ui::SpriteRef Art(const std::string& id, int pixels) {
    return SpriteAssets::Load(kit::IconPath(id), pixels, pixels);
}

MenuFrame BuildFrame() {
    MenuFrame f;
    f.canvas = kit::Screen(nullptr, "Canvas_Menu");
    f.topBar = kit::Dock(f.canvas, "TopBar", kit::Edge::Top, kTopBar);
    f.tabBar = kit::Dock(f.canvas, "TabBar", kit::Edge::Bottom, kTabBar);
    f.middle = kit::Fill(f.canvas, "Middle");
    RectTransform::Of(f.middle)->Stretch(0, kTopBar + kit::Theme::gap, 0, kTabBar + kit::Theme::gap);
    // The board (chests and map) first among the middle's children, so the screens draw over it.
    LinearLayoutGroup* board = kit::Column(f.middle, "Board", kit::Theme::gap);
    board->childAlignment = TextAnchor::UpperCenter;  // the strip of tiles centred over the map
    f.board = board->gameObject();
    RectTransform::Of(f.board)->Stretch();
    return f;
}

void BuildTopBar(const MenuFrame& frame, MenuScreenManager* screens) {
    Image* bar = kit::Panel(frame.topBar, "Bar", kit::PanelStyle::Dusk);
    GameObject* row = bar->gameObject();
    kit::RowOn(row, kit::Theme::gap, {24, 16, 16, 16})->childAlignment = TextAnchor::MiddleLeft;

    LinearLayoutGroup* diamondRow = kit::Row(row, "Diamonds", 8);
    diamondRow->childAlignment = TextAnchor::MiddleLeft;  // the figure level with its icon
    GameObject* diamonds = diamondRow->gameObject();
    kit::Size(diamonds, 240, -1);
    kit::Icon(diamonds, "Icon", "resource-diamonds", 72);
    Text* count = kit::Figure(diamonds, "Text_Diamonds", "0", kit::Theme::gold);
    count->tabularDigits = true;
    count->gameObject()->AddComponent<UpdateDiamondUi>()->text = count;

    // The video says what it gives: its picture, "Watch +2" and the diamond, one button.
    LinearLayoutGroup* videoRow = kit::Row(row, "Button_Video", 8);
    videoRow->childAlignment = TextAnchor::MiddleCenter;
    GameObject* videoObject = videoRow->gameObject();
    kit::Size(videoObject, 360, kit::Theme::touchTarget);  // its label whole at the largest text size
    kit::Flexible(videoObject, 0, 0);
    auto* videoArea = videoObject->AddComponent<Image>();  // clear, but the whole row takes the tap
    videoArea->color = Color::Clear();
    Image* videoIcon = kit::Icon(videoObject, "Icon", "ui-video", 64);
    const int diamondsForVideo = MonetizationManager::instance ? MonetizationManager::instance->rewardValue : 2;
    Text* videoLabel = kit::Caption(videoObject, "Text", Tr("Watch +{n}", {{"n", diamondsForVideo}}), kit::Theme::gold);
    videoLabel->bold = true;
    videoLabel->wrap = false;
    videoLabel->overflow = Text::Overflow::Shrink;  // a longer language's words, set smaller
    kit::Flexible(videoLabel->gameObject(), 0, 0);  // as wide as its words, the diamond right after
    kit::Icon(videoObject, "Icon_Diamond", "resource-diamonds", 40);
    auto* video = videoObject->AddComponent<Button>();
    video->targetGraphic = videoIcon;
    video->pressedSink = {0, kit::Theme::pressedSink};
    video->disabledAlpha = kit::Theme::disabledAlpha;
    auto* reward = videoObject->AddComponent<MenuRewardAdsButton>();
    video->onClick.AddListener([ref = Ref<MenuRewardAdsButton>(reward)] {
        if (ref) ref->ClickAction();
    });

    // The chest tiles (up to three) are too many for the bar at the house's smallest text:
    // they hang in a strip under it, over the map and under the screens.
    GameObject* chests = kit::Row(row, "ChestList", kit::Theme::gap)->gameObject();
    kit::Flexible(chests, 1, 1);
    scenes::between::BuildChestList(frame.board)->SetSiblingIndex(0);

    Button* settings = kit::IconButton(row, "Button_Settings", "ui-settings", 64);
    settings->onClick.AddListener([ref = Ref<MenuScreenManager>(screens)] {
        if (ref) ref->ShowSettings();
    });
}

void BuildTabBar(const MenuFrame& frame, MenuScreenManager* screens) {
    Image* bar = kit::Panel(frame.tabBar, "Bar", kit::PanelStyle::Night);
    GameObject* row = bar->gameObject();
    kit::RowOn(row, kit::Theme::unit, kit::Pad(12));
    struct TabSpec {
        const char* name;
        const char* label;
        const char* icon;
        void (MenuScreenManager::*open)();
        Ref<GameObject> MenuScreenManager::*field;
    };
    const TabSpec tabs[] = {
        {"Button_Store", Mark("Store"), "ui-store", &MenuScreenManager::ShowStore, &MenuScreenManager::storeButton},
        {"Button_Map", Mark("Map"), "ui-play", &MenuScreenManager::ShowMap, &MenuScreenManager::mapButton},
        {"Button_Armies", Mark("Armies"), "ui-army", &MenuScreenManager::ShowArmies, &MenuScreenManager::armiesButton},
        {"Button_Boost", Mark("Boost"), "ui-boost", &MenuScreenManager::ShowBoost, &MenuScreenManager::boostButton},
    };
    for (const TabSpec& t : tabs) {
        GameObject* tab = GameObject::Create(t.name, row);
        RectTransform::Ensure(tab);
        kit::Flexible(tab, 1, 1);
        auto* hit = tab->AddComponent<Image>();
        hit->color = Color::Clear();
        hit->raycastTarget = true;
        // First child: the highlight of the open tab.
        Image* selected = kit::Panel(tab, "Selected", kit::PanelStyle::Dusk);
        selected->outlineColor = kit::Theme::gold;
        selected->shadowColor = Color::Clear();
        GameObject* face = kit::Fill(tab, "Face");
        kit::ColumnOn(face, 0, {0, 0, 8, 4})->childAlignment = TextAnchor::MiddleCenter;
        kit::Icon(face, "Icon", t.icon, 72);
        Text* label = kit::Caption(face, "Text", Tr(t.label));
        label->alignment = TextAnchor::MiddleCenter;
        // One word under the icon: a longer one is set smaller rather than broken.
        label->wrap = false;
        label->overflow = Text::Overflow::Shrink;
        auto* button = tab->AddComponent<Button>();
        button->targetGraphic = hit;
        button->onClick.AddListener([ref = Ref<MenuScreenManager>(screens), open = t.open] {
            if (ref) (ref.get()->*open)();
        });
        screens->*t.field = tab;
    }
}

GameObject* ScreenFrame(GameObject* screen, const std::string& title, void (MenuScreenManager::*close)()) {
    return ScreenFrame(screen, title, [close] {
        if (MenuScreenManager::instance) (MenuScreenManager::instance->*close)();
    });
}

GameObject* ScrollingColumn(GameObject* parent, const std::string& name) {
    GameObject* view = GameObject::Create(name, parent);
    RectTransform::Ensure(view);
    kit::Flexible(view, 1, 1);
    view->AddComponent<Image>()->color = Color::Clear();  // takes the drags between rows
    auto* scroll = view->AddComponent<ScrollView>();
    GameObject* content = kit::Column(view, "Content", kit::Theme::gap, {}, true)->gameObject();
    RectTransform* contentRect = RectTransform::Ensure(content);
    contentRect->SetAnchors({0, 0}, {1, 0});
    contentRect->pivot = {0.5f, 0};
    scroll->content = contentRect;
    scroll->horizontal = false;
    return content;
}

GameObject* ScreenFrame(GameObject* screen, const std::string& title, std::function<void()> close) {
    Image* panel = kit::Panel(screen, "Panel", kit::PanelStyle::Dusk);
    // A screen covers the mission map; at the map panels' 92 % the markers and badges show
    // through its rows.
    panel->color.a = 1;
    GameObject* column = panel->gameObject();
    kit::ColumnOn(column, kit::Theme::gap, kit::Pad(kit::Theme::padding));
    LinearLayoutGroup* headRow = kit::Row(column, "Head", kit::Theme::gap);
    headRow->childAlignment = TextAnchor::MiddleLeft;
    GameObject* head = headRow->gameObject();
    kit::Size(head, -1, kit::Theme::touchTarget);
    kit::Flexible(head, 1, 0);  // the body takes the room left, not the heading
    Text* heading = kit::Title(head, "Text_Title", title);
    kit::Flexible(heading->gameObject(), 1, 0);
    Button* closeButton = kit::IconButton(head, "Button_Close", "ui-close", 56);
    closeButton->onClick.AddListener(close);
    // Back closes the screen as its cross does, while no popup over it takes the key first.
    screen->AddComponent<BackHandler>()->onBack.AddListener(std::move(close));
    GameObject* body = GameObject::Create("Body", column);
    RectTransform::Ensure(body);
    kit::Flexible(body, 1, 1);
    return body;
}

}  // namespace scenes::menu
