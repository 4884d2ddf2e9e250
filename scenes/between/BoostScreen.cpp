// The boost store: a row per boost (picture; name, what it does, price and units owned; minus,
// count, plus), then the cart's total and the buy button.

#include "engine/core/GameObject.h"
#include "engine/i18n/Format.h"
#include "engine/i18n/Tr.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "progression/screens/BoostStore.h"
#include "progression/screens/BoostStoreSlot.h"
#include "scenes/between/Between.h"
#include "scenes/between/ProgressionArt.h"
#include "scenes/kit/Kit.h"

namespace scenes::between {

using namespace engine;
using namespace engine::ui;
using engine::i18n::Number;
using engine::i18n::Tr;

namespace {

// Builds one row with its texts still blank and its count at x0, and hands the parts that change
// to the row's BoostStoreSlot. BuildBoostScreen passes this function to the store as its row
// maker, so the signature has to stay parent in, row out.
GameObject* BoostRowPrefab(GameObject* parent) {
    GameObject* row = kit::ListRow(parent, "BoostRow", "", "", " ");
    auto* slot = row->AddComponent<BoostStoreSlot>();
    // Under the name: what the boost does, then its price after the diamond and what is owned.
    GameObject* texts = row->FindChild("Texts");
    // The children are found by name and used at once, so the row has to come from kit::ListRow
    // with Texts, Caption, Text and Trailing in place. Renaming one there breaks this function.
    slot->effect = texts->FindChild("Caption")->GetComponent<Text>();
    LinearLayoutGroup* price = kit::Row(texts, "Price", 8);
    price->childAlignment = TextAnchor::MiddleLeft;
    kit::Icon(price->gameObject(), "Icon_Diamond", "resource-diamonds", 36);
    slot->cost = kit::Caption(price->gameObject(), "Text_Cost", "", kit::Theme::gold);
    slot->cost->bold = true;
    slot->cost->wrap = false;
    // The price takes no share of the row's spare width, which keeps the owned count close behind
    // it.
    kit::Flexible(slot->cost->gameObject(), 0, 0);
    slot->owned = kit::Caption(price->gameObject(), "Text_Owned", "", kit::Theme::good);
    slot->owned->wrap = false;
    // The picture comes from the boost manager, so it is a plain image at the row's start.
    GameObject* icon = GameObject::Create("Icon", row);
    // The row lays its children out in sibling order, and the icon is created after the texts, so
    // it has to be moved to the front.
    icon->SetSiblingIndex(0);
    kit::Size(icon, 72, 72);
    kit::Flexible(icon, 0, 0);
    auto* image = icon->AddComponent<Image>();
    image->preserveAspect = true;
    image->raycastTarget = false;
    slot->icon = image;
    slot->text = row->FindChild("Texts/Text")->GetComponent<Text>();

    GameObject* trailing = row->FindChild("Trailing");
    // The buttons hold a Ref and check it on each tap, so a tap that comes after the slot is gone
    // does nothing.
    Ref<BoostStoreSlot> self = slot;
    kit::IconButton(trailing, "Button_Minus", "ui-minus")->onClick.AddListener([self] {
        if (BoostStoreSlot* s = self.get()) s->Remove();
    });
    Text* count = kit::Figure(trailing, "Text_Count", Tr("x{n}", {{"n", 0}}));
    count->alignment = TextAnchor::MiddleCenter;
    count->wrap = false;
    count->overflow = Text::Overflow::Shrink;  // "x12" in a longer language
    // A fixed width keeps the plus and minus buttons from shifting under the finger as the count
    // gains a digit, from x9 to x10.
    kit::Size(count->gameObject(), 96, -1);
    slot->countText = count;
    kit::IconButton(trailing, "Button_Plus", "ui-plus")->onClick.AddListener([self] {
        if (BoostStoreSlot* s = self.get()) s->Add();
    });
    return row;
}

}  // namespace

GameObject* BuildBoostScreen(GameObject* frame) {
    EnsureProgressionManagers();
    GameObject* root = kit::Fill(frame, "BoostStore");
    LinearLayoutGroup* column = kit::ColumnOn(root, 24);
    column->childAlignment = TextAnchor::UpperCenter;
    kit::Caption(root, "Text_Hint", Tr("Boosts help in one mission: pick them on the mission's briefing"));

    // Twelve rows do not fit a phone: they scroll.
    GameObject* view = GameObject::Create("Scroll_Boosts", root);
    RectTransform::Ensure(view);
    // The list takes the column's spare height, so the total and the Buy button stay on screen
    // below it however many rows there are.
    kit::Flexible(view, 1, 1);
    view->AddComponent<Image>()->color = Color::Clear();  // takes the drags between rows
    auto* scroll = view->AddComponent<ScrollView>();
    GameObject* content = kit::Column(view, "Content", 16, {}, true)->gameObject();
    RectTransform* contentRect = RectTransform::Ensure(content);
    // Pinned to the view's top edge at full width, with the pivot on top, so added rows extend the
    // content downwards.
    contentRect->SetAnchors({0, 0}, {1, 0});
    contentRect->pivot = {0.5f, 0};
    scroll->content = contentRect;
    scroll->horizontal = false;

    LinearLayoutGroup* total = kit::Row(root, "Total", 24);
    total->childAlignment = TextAnchor::MiddleCenter;
    kit::Flexible(total->gameObject(), 1, 0);
    kit::Body(total->gameObject(), "Text_Total", Tr("Total"));
    kit::Icon(total->gameObject(), "Icon_Diamond", "resource-diamonds", 56);
    Text* cost = kit::Figure(total->gameObject(), "Text_Cost", Number(0LL), kit::Theme::gold);
    cost->wrap = false;
    // The row is centred, so a cost that changed width with its digits would move the Buy button.
    kit::Size(cost->gameObject(), 160, -1);
    Button* buy = kit::PrimaryButton(total->gameObject(), "Button_Buy", Tr("Buy"));
    Text* reason = kit::Caption(root, "Text_BuyReason", "", kit::Theme::neutral);
    reason->alignment = TextAnchor::MiddleCenter;

    // Holds back the store's waking until the function returns. Without it the store would wake
    // inside AddComponent, before its content, row maker and texts are set.
    AwakeBatch batch;
    auto* store = root->AddComponent<BoostStore>();
    store->content = content;
    store->slot = &BoostRowPrefab;
    store->text_cost = cost;
    store->buyButton = buy;
    store->buyReason = reason;
    Ref<BoostStore> self = store;
    buy->onClick.AddListener([self] {
        if (BoostStore* s = self.get()) s->BuyCart();
    });
    return root;
}

}  // namespace scenes::between
