/*
 * Builds a modal purchase dialog for one product and hands the builder to ConfirmPopup, which
 * calls it with a product id and a sorting order. The id is matched against the packs of
 * InAppManager before anything is created, so an unknown product leaves no half-built object
 * behind. For a known pack the canvas, tint, panel and buttons are made first, then tied to a
 * ConfirmPopup component that receives the player's answer.
 */
#include "scenes/PurchaseDialogPrefab.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/i18n/Tr.h"
#include "engine/ui/BackHandler.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "monetization/BuyStoreSlot.h"
#include "monetization/InAppManager.h"
#include "scenes/kit/Kit.h"
#include "services/purchasing/ConfirmPopup.h"
#include "ui/PanelMotion.h"

namespace scenes {

using namespace engine;
using namespace engine::ui;

namespace {

// The result points into the manager's own list, so use it at once and don't keep it. With no
// manager, every product counts as unknown.
const Purchase* PackOf(const std::string& productId) {
    if (!InAppManager::instance) return nullptr;
    for (const Purchase& p : InAppManager::instance->purchases)
        if (p.key == productId) return &p;
    return nullptr;
}

services::ConfirmPopup* Build(const std::string& productId, int sortingOrder) {
    const Purchase* pack = PackOf(productId);
    if (!pack) return nullptr;  // not one of our packs: the store's plain popup names it

    AwakeBatch batch;
    GameObject* root = GameObject::Create(services::ConfirmPopup::kObjectName);
    RectTransform::Ensure(root)->Stretch();
    auto* canvas = root->AddComponent<Canvas>();
    canvas->scaleMode = Canvas::ScaleMode::Expand;
    canvas->sortingOrder = sortingOrder;

    GameObject* tint = kit::Fill(root, "Tint");
    tint->AddComponent<Image>()->color = kit::Theme::tint;  // takes every tap meant for the store

    // The height of 0 is only a start: fitHeight on the column below sizes the panel to its
    // contents.
    GameObject* panel = kit::Centered(root, "Panel", {888, 0});
    kit::StylePanel(panel->AddComponent<Image>(), kit::PanelStyle::Dusk);
    panel->GetComponent<Image>()->color.a = 1;
    kit::ColumnOn(panel, kit::Theme::gap, kit::Pad(kit::Theme::padding))->fitHeight = true;
    // The count picks the form as well as the number: in English, 1 gives "Buy 1 diamond?" and 50
    // gives "Buy 50 diamonds?".
    kit::Heading(panel, "Text_Title", engine::i18n::TrN("Buy {n} diamond?", "Buy {n} diamonds?", pack->count));
    Text* price = kit::Figure(panel, "Text_Price", BuyStoreSlot::PriceText(pack->cost), kit::Theme::gold);
    price->tabularDigits = true;
    Text* note = kit::Caption(panel, "Text_Note", engine::i18n::Tr("Sandbox store: nothing is charged."));

    LinearLayoutGroup* row = kit::Row(panel, "Buttons", kit::Theme::gap);
    kit::Size(row->gameObject(), -1, kit::Theme::touchTarget + 16);
    Button* cancel = kit::SecondaryButton(row->gameObject(), "Cancel", engine::i18n::Tr("Cancel"));
    Button* confirm = kit::PrimaryButton(row->gameObject(), "Confirm", engine::i18n::Tr("Buy"));
    for (Button* b : {cancel, confirm}) {  // two equal halves
        // A base width of 0 with an equal flexible share of 1 splits the row evenly, however long
        // either translated label is.
        kit::Size(b->gameObject(), 0, -1);
        kit::Flexible(b->gameObject(), 1, 1);
    }

    auto* popup = root->AddComponent<services::ConfirmPopup>();
    popup->message = note;
    popup->confirm = confirm;
    popup->cancel = cancel;
    // Comes after the buttons are assigned, since they are what it wires.
    popup->WireButtons();
    const Ref<services::ConfirmPopup> ref(popup);
    // Going back counts as a refusal, the same answer as Cancel. The Ref makes it do nothing if
    // the popup is already gone.
    root->AddComponent<BackHandler>()->onBack.AddListener([ref] {
        if (ref) ref->Answer(false);
    });
    PanelMotion::Add(root, panel);
    return popup;
}

}  // namespace

// Only registers the function. The packs are looked up at each call of Build, so InAppManager need
// not exist yet.
void InstallPurchaseDialog() { services::ConfirmPopup::InstallFace(Build); }

}  // namespace scenes
