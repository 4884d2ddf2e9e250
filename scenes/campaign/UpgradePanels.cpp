// The production upgrade screen: a page to choose a resource kind, and one page of upgrade
// buttons per kind, built from the upgrade balance when the screen starts.

#include "audio/GameSounds.h"
#include "audio/SoundBank.h"
#include "campaign/GameData.h"
#include "campaign/ProgressController.h"
#include "campaign/Saturating.h"
#include "campaign/UpdateBtnScript.h"
#include "campaign/UpdateSelectCanvas.h"
#include <climits>

#include "engine/i18n/Format.h"
#include "engine/i18n/Tr.h"
#include "engine/ui/BackHandler.h"
#include "engine/ui/Image.h"
#include "scenes/campaign/CampaignScreen.h"
#include "scenes/campaign/CommandButton.h"
#include "scenes/kit/Kit.h"

namespace scenes::campaign {

using namespace engine;
using namespace engine::ui;
using engine::i18n::Mark;
using engine::i18n::Number;
using engine::i18n::Tr;

namespace {

// What an upgrade adds to next year's production as things stand: "+150 wood a year". Gold's
// share follows the population, and every factory already bought raises what a new one adds,
// so the line follows the realm while the page is open.
class UpgradeYield : public Component {
public:
    Ref<UpdateBtnScript> upgrade;
    Ref<Text> label;
    void LateUpdate() override {
        ProgressController* progress = ProgressController::controller;
        if (!upgrade || !label || !progress) return;
        const int32_t now = progress->CalcNextYearProduction(upgrade->type);
        const int32_t then = progress->CalcNextYearProductionWith(upgrade->type, upgrade->baseProduction, upgrade->addRate);
        const int32_t gain = saturating::Sub(then, now);
        if (gain == shown_) return;
        shown_ = gain;
        label->text = YieldText(upgrade->type, (gain >= 0 ? "+" : "") + Number(gain));
    }

private:
    // One sentence a kind, so that each language can decline the kind's name.
    static std::string YieldText(EFactoryType type, const std::string& gain) {
        switch (type) {
            case EFactoryType::GOLD: return Tr("{gain} gold a year", {{"gain", gain}});
            case EFactoryType::WOOD: return Tr("{gain} wood a year", {{"gain", gain}});
            case EFactoryType::IRON: return Tr("{gain} iron a year", {{"gain", gain}});
            case EFactoryType::FOOD: return Tr("{gain} food a year", {{"gain", gain}});
        }
        return {};
    }
    int32_t shown_ = INT32_MIN;
};

// One upgrade: its caption, what it yields a year and its price (the button writes the caption
// and the price), a tap buys it.
GameObject* UpgradeButton(GameObject* parent) {
    GameObject* row = GameObject::Create("UpgradeButton", parent);
    RectTransform::Ensure(row);
    auto* face = row->AddComponent<Image>();
    face->color = kit::Theme::nightBar;
    face->cornerRadius = 16;
    face->outlineColor = kit::Theme::gold;
    face->outlineWidth = 2;
    kit::ColumnOn(row, 4, {24, 24, 16, 16});
    kit::Body(row, "Text_Name", "");
    Text* yield = kit::Caption(row, "Text_Yield", "", kit::Theme::good);
    kit::Caption(row, "Text_Cost", "", kit::Theme::gold);
    auto* script = row->AddComponent<UpdateBtnScript>();
    auto* yearly = row->AddComponent<UpgradeYield>();
    yearly->upgrade = script;
    yearly->label = yield;
    auto* button = row->AddComponent<Button>();
    button->onClick.AddListener([ref = Ref<UpdateBtnScript>(script)] {
        if (!ref) return;
        const int64_t before = int64_t{GameData::Gold()} + GameData::Wood() + GameData::Iron() + GameData::Food();
        ref->SelectBtn();
        const int64_t after = int64_t{GameData::Gold()} + GameData::Wood() + GameData::Iron() + GameData::Food();
        if (after != before && GameSounds::instance) GameSounds::instance->PlayEffect(SoundBank::kCoin);
    });
    // An upgrade the stocks cannot pay for draws disabled, and a tap on it says what is missing.
    GuardByCheck(button, [ref = Ref<UpdateBtnScript>(script)] { return ref ? ref->Check() : Verdict::Refused(Tr("No such upgrade")); });
    return row;
}

// Pages start hidden and are siblings in the sheet's body, so OpenCanvas decides which one is
// seen.
GameObject* Page(GameObject* body, const std::string& name) {
    GameObject* page = kit::Column(body, name, kit::Theme::gap, {}, true)->gameObject();
    page->SetActive(false);
    return page;
}

}  // namespace

void UpgradePanels(Layers& layers) {
    GameObject* root = nullptr;
    GameObject* body = BottomSheet("Canvas_Upgrades", Tr("Upgrades"), kPanelLayer, &root);
    auto* screen = root->AddComponent<UpdateSelectCanvas>();
    screen->resetLoad = false;
    screen->slot = UpgradeButton;

    GameObject* select = Page(body, "Canvas_Select");
    screen->canvas_Select = select;
    struct Kind {
        const char* page;
        const char* content;
        const char* button;
        const char* label;
        const char* icon;
        const char* key;
    };
    const Kind kinds[] = {
        {"Canvas_Gold", "GoldContent", "Button_Gold", Mark("Gold mines"), "resource-gold", "gold"},
        {"Canvas_Wood", "WoodContent", "Button_Wood", Mark("Sawmills"), "resource-wood", "wood"},
        {"Canvas_Iron", "IronContent", "Button_Iron", Mark("Iron works"), "resource-iron", "iron"},
        {"Canvas_Food", "FoodContent", "Button_Food", Mark("Farms"), "resource-food", "food"},
    };
    Ref<GameObject>* pages[] = {&screen->canvas_Gold, &screen->canvas_Wood, &screen->canvas_Iron, &screen->canvas_Food};
    Ref<GameObject>* contents[] = {&screen->goldContent, &screen->woodContent, &screen->ironContent, &screen->foodContent};
    for (int i = 0; i < 4; ++i) {
        GameObject* choice = kit::ListRow(select, kinds[i].button, kinds[i].icon, Tr(kinds[i].label));
        choice->GetComponent<Image>()->raycastTarget = true;  // the whole row is the button
        auto* tap = choice->AddComponent<Button>();
        tap->onClick.AddListener([ref = Ref<UpdateSelectCanvas>(screen), key = std::string(kinds[i].key)] {
            if (ref) ref->OpenCanvas(key);
        });
        GameObject* page = Page(body, kinds[i].page);
        *pages[i] = page;
        *contents[i] = kit::Column(page, kinds[i].content, kit::Theme::gap, {}, true)->gameObject();
    }
    Button* back = kit::SecondaryButton(body, "Button_Back", Tr("Back"));
    back->gameObject()->SetActive(false);
    screen->button_back = back->gameObject();
    OnTap(back, [ref = Ref<UpdateSelectCanvas>(screen)] {
        if (ref) ref->OpenCanvas("select");
    });
    // Escape (or Back) on a kind's page goes back to the choice, as the button does: the
    // button shows only there, so its layer is on top of the sheet's just while a page is open.
    back->gameObject()->AddComponent<engine::ui::BackHandler>()->onBack.AddListener([ref = Ref<UpdateSelectCanvas>(screen)] {
        if (ref) ref->OpenCanvas("select");
    });

    // Every opening starts from the choice of a kind.
    class StartAtSelect : public Component {
    public:
        void OnEnable() override {
            if (auto* s = GetComponent<UpdateSelectCanvas>()) s->OpenCanvas("select");
        }
    };
    root->AddComponent<StartAtSelect>();
    layers.upgrades = root;
}

}  // namespace scenes::campaign
