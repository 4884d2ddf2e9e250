// The card screen: the deck's five slots, the cards below, the upgrade button at the bottom.

#include "engine/core/GameObject.h"
#include "engine/i18n/Format.h"
#include "engine/i18n/Tr.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "progression/cards/CardManager.h"
#include "progression/screens/CardUpgradeNotice.h"
#include "progression/screens/ImprovementCardList.h"
#include "scenes/between/Between.h"
#include "scenes/between/ProgressionArt.h"
#include "scenes/kit/Kit.h"

namespace scenes::between {

using namespace engine;
using namespace engine::ui;
using engine::i18n::Tr;

namespace {

// Builds the card screen's object tree under a frame, then puts ImprovementCardList and
// CardUpgradeNotice on its root. The deck is docked at the top and the upgrade area at the bottom,
// and the scrolling grid fills the height their two constants leave. Taps go back to the list
// component: deck slots find it through its static instance, the upgrade button through a captured
// Ref. The parts must exist before the component is added, because its fields point at them when
// it wakes.
constexpr Vec2 kCard{168, 288};  // five across the narrowest frame (920 rp)
// Five cards and four gaps take 5 x 168 + 4 x 16 = 904, just inside the 920 frame, so a larger gap
// or card soon breaks the row.
constexpr float kCardGap = 16;

// The five deck slots: an empty slot is a dim frame that takes the selected card.
std::vector<Ref<GameObject>> DeckSlots(GameObject* parent) {
    LinearLayoutGroup* row = kit::Row(parent, "ActiveSlots", kCardGap);
    row->childAlignment = TextAnchor::MiddleCenter;
    kit::Size(row->gameObject(), -1, kCard.y);
    kit::Flexible(row->gameObject(), 1, 0);
    std::vector<Ref<GameObject>> slots;
    for (int i = 0; i < CardManager::MAX_ACTIVE_CARD_SLOTS; ++i) {
        GameObject* slot = GameObject::Create("ActiveSlot_" + std::to_string(i), row->gameObject());
        kit::Size(slot, kCard.x, kCard.y);
        kit::Flexible(slot, 0, 0);
        auto* frame = slot->AddComponent<Image>();
        frame->color = kit::Theme::nightBar;
        frame->cornerRadius = kit::Theme::cornerRadius;
        frame->outlineColor = kit::Theme::parchmentRim;
        frame->outlineWidth = kit::Theme::rim;
        auto* button = slot->AddComponent<Button>();
        button->pressedSink = {0, 0};
        // The index is captured by value, so a slot keeps its own number after the loop ends. The
        // list is looked up at click time because it is added only after the slots are built.
        button->onClick.AddListener([i] {
            if (ImprovementCardList::instance) ImprovementCardList::instance->SlotClick(i);
        });
        slots.push_back(slot);
    }
    return slots;
}

}  // namespace

GameObject* BuildArmiesScreen(GameObject* frame) {
    EnsureProgressionManagers();
    GameObject* root = kit::Fill(frame, "ImprovementCardList");

    // The deck on top, the upgrade button at the bottom, the cards scrolling between them.
    // The hint above the deck takes two lines of captions: what the deck is and how to fill it.
    // Three lines of captions at the largest text size: a language longer than English needs
    // the third.
    constexpr float kHintHeight = 3 * 1.2f * kit::Theme::caption * 1.3f + 4;
    constexpr float kDeckHeight = kHintHeight + 16 + kCard.y + 16 + 64;
    constexpr float kUpgradeHeight = kit::Theme::buttonHeight + 8 + 48;
    GameObject* deck = kit::Dock(root, "Deck", kit::Edge::Top, kDeckHeight);
    kit::ColumnOn(deck, 16)->childAlignment = TextAnchor::UpperCenter;
    Text* hint = kit::Caption(deck, "Text_DeckHint",
                              Tr("Your deck: the kinds you can raise. To change it, tap a card, then a slot."));
    kit::Size(hint->gameObject(), -1, kHintHeight);
    std::vector<Ref<GameObject>> slots = DeckSlots(deck);
    kit::Heading(deck, "Text_Cards", Tr("Cards"));

    GameObject* view = GameObject::Create("Scroll_Cards", root);
    RectTransform::Ensure(view)->Stretch(0, kDeckHeight, 0, kUpgradeHeight);
    view->AddComponent<Image>()->color = Color::Clear();  // takes the drags between cards
    auto* scroll = view->AddComponent<ScrollView>();
    GameObject* list = GameObject::Create("List", view);
    RectTransform* listRect = RectTransform::Ensure(list);
    listRect->SetAnchors({0, 0}, {1, 0});
    listRect->pivot = {0.5f, 0};
    auto* grid = list->AddComponent<GridLayoutGroup>();
    grid->cellSize = kCard;
    grid->spacing = {kCardGap, kCardGap};
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 5;
    grid->childAlignment = TextAnchor::UpperCenter;
    grid->padding = {0, 0, 12, 12};  // room for a selected card's lift
    grid->fitHeight = true;
    scroll->content = listRect;
    scroll->horizontal = false;

    GameObject* bottom = kit::Dock(root, "Upgrade", kit::Edge::Bottom, kUpgradeHeight);
    kit::ColumnOn(bottom, 8)->childAlignment = TextAnchor::LowerCenter;
    Button* update = kit::PrimaryButton(bottom, "Button_Update", Tr("Upgrade"));
    kit::Flexible(update->gameObject(), 0, 0);
    kit::Icon(update->gameObject(), "Icon_Diamond", "resource-diamonds", 56);
    Text* cost = kit::Figure(update->gameObject(), "Text_Cost", engine::i18n::Number(0LL), kit::Theme::ink);
    cost->wrap = false;
    Text* notice = kit::Caption(bottom, "Text_Notice", "", kit::Theme::bad);
    notice->alignment = TextAnchor::MiddleCenter;

    // Fields first, then the component wakes (and builds the cards) with them in place.
    AwakeBatch batch;
    auto* screen = root->AddComponent<ImprovementCardList>();
    screen->activeSlots = slots;
    screen->list = list;
    screen->updateButton = update->gameObject();
    screen->updateCostText = cost;
    screen->cardPrefab = &CardPrefab;
    Ref<ImprovementCardList> self = screen;
    update->onClick.AddListener([self] {
        if (ImprovementCardList* s = self.get()) s->ClickUpdateButton();
    });
    // Greyed for too few diamonds: the tap still asks, and the notice below says why.
    update->onDisabledClick.AddListener([self] {
        if (ImprovementCardList* s = self.get()) s->ClickUpdateButton();
    });
    root->AddComponent<CardUpgradeNotice>()->text = notice;
    return root;
}

}  // namespace scenes::between
