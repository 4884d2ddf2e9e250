// Production upgrades: the purchase, the pages of the upgrade screen and the button captions.

#include "campaign/UpdateBtnScript.h"
#include "campaign/UpdateController.h"
#include "campaign/UpdateSelectCanvas.h"
#include "engine/i18n/Catalogue.h"
#include "tests/campaign/CampaignFixture.h"

namespace campaign_test {
namespace {

class Upgrading : public CampaignTest {
protected:
    void SetUp() override {
        CampaignTest::SetUp();
        // The name matters: SelectBtn finds the buyer through an object called "UpdateController".
        buyer = Make<UpdateController>("UpdateController");
    }
    static UpdateBtnScript* Button(EFactoryType type, float addRate, int base, std::vector<cost> price) {
        auto* btn = Make<UpdateBtnScript>("Upgrade");
        btn->SetData(UpgradeParams{"Market", base, addRate, std::move(price)}, type);
        return btn;
    }
    UpdateController* buyer = nullptr;
};

TEST_F(Upgrading, APurchaseTakesThePriceRaisesTheRateAndAddsAFactory) {
    struct Case {
        const char* name;
        std::vector<cost> price;
        int gold, wood;
        bool bought;
        int goldAfter, woodAfter;
    };
    const Case cases[] = {
        {"exactly enough gold", {{EFactoryType::GOLD, 100}}, 100, 0, true, 0, 0},
        {"one wood short", {{EFactoryType::GOLD, 100}, {EFactoryType::WOOD, 50}}, 100, 49, false, 100, 49},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first case leaves one iron factory and a rate of 1.5; without this reset the second
        // could not expect 0 and 1.0.
        BalanceManager::ClearGameData();
        GameData::Gold(c.gold);
        GameData::Wood(c.wood);
        UpdateBtnScript* btn = Button(EFactoryType::IRON, 0.5f, 40, c.price);
        buyer->BuyUpdate(btn);
        EXPECT_EQ(GameData::Gold(), c.goldAfter);
        EXPECT_EQ(GameData::Wood(), c.woodAfter);
        EXPECT_EQ(GameData::ironFactory.size(), c.bought ? 1u : 0u);
        EXPECT_FLOAT_EQ(GameData::ironRate, c.bought ? 1.5f : 1.0f);
    }
    EXPECT_TRUE(Logged("Недостаточно ресурсов!"));
}

// Factories and rate steps pile up: the rate goes 1.0 + 0.1 + 0.1 = 1.2, the base production 500 +
// 500 = 1000 with no rate applied, and the gold 1000 - 2 x 100 = 800.
TEST_F(Upgrading, TheSameUpgradeCanBeBoughtAgain) {
    GameData::Gold(1000);
    UpdateBtnScript* btn = Button(EFactoryType::GOLD, 0.1f, 500, {{EFactoryType::GOLD, 100}});
    btn->SelectBtn();  // the tap finds the "UpdateController" object
    btn->SelectBtn();
    EXPECT_FLOAT_EQ(GameData::goldRate, 1.2f);
    EXPECT_EQ(GameData::goldFactory.size(), 2u);
    EXPECT_EQ(ProgressController::GetBaseProduction(EFactoryType::GOLD), 1000);
    EXPECT_EQ(GameData::Gold(), 800);
}

TEST_F(Upgrading, Pages) {
    auto* screen = Make<UpdateSelectCanvas>("Upgrades");
    engine::GameObject* pages[5];
    const char* names[] = {"Select", "Gold", "Wood", "Iron", "Food"};
    for (int i = 0; i < 5; ++i) pages[i] = engine::GameObject::Create(names[i]);
    screen->canvas_Select = pages[0];
    screen->canvas_Gold = pages[1];
    screen->canvas_Wood = pages[2];
    screen->canvas_Iron = pages[3];
    screen->canvas_Food = pages[4];
    screen->button_back = engine::GameObject::Create("Back");
    // The flags follow the order of names, with the back button sixth; the expected lists below
    // rely on it.
    const auto shown = [&] {
        std::vector<bool> v;
        for (auto* p : pages) v.push_back(p->activeSelf());
        v.push_back(screen->button_back->activeSelf());
        return v;
    };
    screen->OpenCanvas("wood");
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, true, false, false, true}));
    screen->OpenCanvas("select");
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false, false, false, false}));
    // A name that matches no page is not ignored: the select page shown just before is hidden too.
    screen->OpenCanvas("market");
    EXPECT_EQ(shown(), (std::vector<bool>(6, false)));
}

TEST_F(Upgrading, PagesAreBuiltFromTheBalanceUnlessTheyKeepTheirOwnButtons) {
    UpgradeConfigSO::Shared().upgrades = {
        {EFactoryType::WOOD, {{"Sawmill", 60, 0.05f, {}}, {"Lumber yard", 90, 0.1f, {}}}},
        {EFactoryType::FOOD, {{"Farm", 100, 0.05f, {}}}},
    };
    // The content objects and resetLoad must be set before the first frame, because the screen
    // builds its buttons when it starts.
    const auto make = [](bool resetLoad) {
        auto* screen = Make<UpdateSelectCanvas>("Upgrades");
        screen->resetLoad = resetLoad;
        screen->woodContent = engine::GameObject::Create("WoodContent");
        screen->foodContent = engine::GameObject::Create("FoodContent");
        engine::GameObject::Create("Authored", screen->woodContent.get())->AddComponent<UpdateBtnScript>();
        return screen;
    };
    UpdateSelectCanvas* authored = make(true);
    UpdateSelectCanvas* built = make(false);
    Frame();  // the screens start
    Frame();  // the cleared buttons go
    // The balance holds two wood upgrades, so a count of 1 means the authored button stayed and
    // none was added.
    EXPECT_EQ(authored->woodContent->childCount(), 1u);
    // Two, not three: the authored button is gone. ASSERT, because child 1 is dereferenced below.
    ASSERT_EQ(built->woodContent->childCount(), 2u);
    EXPECT_EQ(built->foodContent->childCount(), 1u);
    auto* second = built->woodContent->GetChild(1)->GetComponent<UpdateBtnScript>();
    EXPECT_EQ(second->textName, "Lumber yard");
    EXPECT_EQ(second->type, EFactoryType::WOOD);
}

TEST_F(Upgrading, Caption) {
    EXPECT_EQ(UpdateBtnScript::CostText({{EFactoryType::GOLD, 100}, {EFactoryType::WOOD, 50}}), "GOLD: 100   WOOD: 50   ");
    EXPECT_EQ(UpdateBtnScript::CostText({}), "");
    auto* btn = Make<UpdateBtnScript>("Upgrade");
    // Only the child names tie these labels to the button, so they must exist under it, spelled
    // this way, before the first frame.
    auto* cost = engine::GameObject::Create("Text_Cost", btn->gameObject())->AddComponent<engine::ui::Text>();
    auto* name = engine::GameObject::Create("Text_Name", btn->gameObject())->AddComponent<engine::ui::Text>();
    btn->Value = {{EFactoryType::IRON, 7}};
    Frame();
    EXPECT_EQ(name->text, "Текст кнопки");
    EXPECT_EQ(cost->text, "IRON: 7   ");

    // The price is a list of texts, which no relabelling remakes: the button writes it again
    // once the player has switched language.
    btn->textName = "Market";
    // The catalogue translates the pattern and the number goes in afterwards: "IRON: {n}" becomes
    // "FER : {n}", then "FER : 7". The three trailing spaces are not part of the pattern.
    engine::i18n::Catalogue::Use(engine::i18n::Catalogue::Read(
        "xx", {{"mission.po", "msgid \"IRON: {n}\"\nmsgstr \"FER : {n}\"\n\nmsgid \"Market\"\nmsgstr \"Marché\"\n"}}));
    Frame();
    EXPECT_EQ(cost->text, "FER : 7   ");
    EXPECT_EQ(name->text, "Marché");
    engine::i18n::Catalogue::UseEnglish();
    Frame();
    EXPECT_EQ(cost->text, "IRON: 7   ");
}

}  // namespace
}  // namespace campaign_test
