/*
 * Fills the four resource pages with upgrade buttons from the balance and switches between the
 * pages. LoadBalance clears the pages, then gives each new button its figures and its place among
 * its kind's upgrades, which the button later uses to name the upgrade it buys. OpenCanvas hides
 * everything before it shows one page, so two pages are not left open together.
 */
#include "campaign/UpdateSelectCanvas.h"

#include "balance/BalanceManager.h"
#include "campaign/UpdateBtnScript.h"
#include "engine/core/GameObject.h"

namespace {
// A page or button left unset in the scene is passed over.
void Show(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
}  // namespace

void UpdateSelectCanvas::Start() { LoadBalance(); }

void UpdateSelectCanvas::LoadBalance() {
    if (resetLoad) return;
    ClearChildren(goldContent.get());
    ClearChildren(woodContent.get());
    ClearChildren(ironContent.get());
    ClearChildren(foodContent.get());
    // The count runs on across records of the same kind: if one gold record holds three upgrades
    // and a later one two, they get 0 to 2 and 3 to 4.
    int32_t counts[4] = {};  // per kind: the next button's index among its kind's upgrades
    for (const Upgrades& record : BalanceManager::GetUpgrades()) {
        engine::GameObject* content = nullptr;
        switch (record.type) {
            case EFactoryType::GOLD: content = goldContent.get(); break;
            case EFactoryType::WOOD: content = woodContent.get(); break;
            case EFactoryType::IRON: content = ironContent.get(); break;
            case EFactoryType::FOOD: content = foodContent.get(); break;
        }
        // Skips a kind that has no page here, which also keeps the array position below within its
        // four places.
        if (!content) continue;
        // Integer division turns the kind's number into a place: 300 / 100 - 1 gives 2.
        int32_t& next = counts[static_cast<int32_t>(record.type) / 100 - 1];
        for (const UpgradeParams& params : record.updateParams) {
            // Taken before the object is made, so a button that could not be created still uses up
            // its number and the later ones keep matching the balance.
            const int32_t index = next++;
            engine::GameObject* go = slot ? slot(content) : engine::GameObject::Create("UpdateBtn", content);
            if (!go) continue;
            UpdateBtnScript* btn = go->GetComponent<UpdateBtnScript>();
            // The template may already carry the script; a bare object gets one here.
            if (!btn) btn = go->AddComponent<UpdateBtnScript>();
            btn->SetData(params, record.type, index);
        }
    }
}

void UpdateSelectCanvas::OpenCanvas(const std::string& name) {
    HideAll();
    if (name == "select") {
        Show(canvas_Select, true);
        return;
    }
    // Points at the member instead of copying it; null stands for an unknown name. The back button
    // is shown for the four resource pages but not for the selection page.
    const engine::Ref<engine::GameObject>* page = name == "gold"   ? &canvas_Gold
                                                  : name == "wood" ? &canvas_Wood
                                                  : name == "iron" ? &canvas_Iron
                                                  : name == "food" ? &canvas_Food
                                                                   : nullptr;
    if (!page) return;
    Show(*page, true);
    Show(button_back, true);
}

void UpdateSelectCanvas::HideAll() {
    Show(canvas_Select, false);
    Show(canvas_Gold, false);
    Show(canvas_Wood, false);
    Show(canvas_Iron, false);
    Show(canvas_Food, false);
    Show(button_back, false);
}

void UpdateSelectCanvas::ClearChildren(engine::GameObject* content) {
    if (!content) return;
    for (engine::GameObject* child : content->children()) engine::GameObject::Destroy(child);
}
