// The campaign screen's parts on small fixtures: the animated counters, the region hint's slot
// buttons, the year result's figures and event block, the target rows' sentences, the
// information panel's rate, the level result's recap, and the popups' tint.

#include <gtest/gtest.h>

#include <vector>

#include "campaign/Army.h"
#include "campaign/BaseEvent.h"
#include "campaign/events/Event_Thief.h"
#include "campaign/EventManager.h"
#include "campaign/GameData.h"
#include "campaign/MissionController.h"
#include "ui/campaign_screen/RegionAction.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/campaign/CampaignFixture.h"
#include "ui/campaign_screen/RegionInteractionUI.h"
#include "ui/campaign_screen/ShowLevelRezult.h"
#include "ui/menu/ShowMissionInfo.h"
#include "ui/ModalPopup.h"
#include "ui/ShowPopup.h"
#include "ui/campaign_screen/MissionRecap.h"
#include "ui/campaign_screen/ShowYearRezult.h"
#include "ui/campaign_screen/UpdateResourceUI.h"
#include "ui/campaign_screen/UpdateUiInfo.h"

namespace {

using engine::GameObject;
using engine::ui::Text;

// Drives the campaign screen's components one at a time on hand-built objects and compares their
// texts, active flags and sizes with figures worked out in advance. A test creates the labels and
// panels its component writes to, wires them into public fields and then calls the component or
// runs a frame. Game state such as gold, the year and the regions is shared rather than passed in,
// so it has to be set before the call or frame that reads it. Several tests build on their own
// earlier steps, which makes the order of the blocks inside them matter.
class ScreenParts : public campaign_test::CampaignTest {
protected:
    // Without a parent the label stands on its own in the scene; the Text is returned so it can be
    // assigned straight to a component's field.
    static Text* Label(const std::string& name, GameObject* parent = nullptr) {
        return GameObject::Create(name, parent)->AddComponent<Text>();
    }
};

TEST_F(ScreenParts, CountersCloseAFifthOfTheGapAndSnapBelowTen) {
    std::vector<int32_t> up, down;
    // The loop ends only when Step lands exactly on the target, so it also checks that the counter
    // arrives. The target itself is not pushed inside the loop and is added after it.
    for (int32_t d = 0; d != 1000; d = UpdateResourceUI::Step(d, 1000)) up.push_back(d);
    up.push_back(1000);
    // Each step adds a fifth of what is left: 1000/5 = 200, then 800/5 = 160 gives 360, then 640/5
    // = 128 gives 488.
    EXPECT_EQ(std::vector<int32_t>(up.begin(), up.begin() + 4), (std::vector<int32_t>{0, 200, 360, 488}));
    // The value before the last is the final one short of the target; its gap must lie between 1
    // and 9, the range that is closed in one step.
    EXPECT_GT(1000 - up[up.size() - 2], 0);
    EXPECT_LT(1000 - up[up.size() - 2], 10) << "the last step snaps a gap below 10";
    // Falling works the same way with a negative gap: 1000 - 200 = 800, then 800 - 160 = 640.
    for (int32_t d = 1000; d != 0; d = UpdateResourceUI::Step(d, 0)) down.push_back(d);
    EXPECT_EQ(std::vector<int32_t>(down.begin(), down.begin() + 3), (std::vector<int32_t>{1000, 800, 640}));

    // On the bar: every label is written on the first frame, and nothing once it has caught up.
    GameData::Gold(1000);
    auto* bar = Make<UpdateResourceUI>("Main Camera");
    bar->text_gold = Label("Gold");
    bar->text_year = Label("Year");
    Frame();
    EXPECT_EQ(bar->text_gold->text, "1000 gold");
    EXPECT_EQ(bar->text_year->text, "1/0 year");
    GameData::Gold(0);
    // One frame makes one step, so the label reads 800 and not 0, unlike the first frame, which
    // wrote the full 1000 at once.
    Frame();
    EXPECT_EQ(bar->text_gold->text, "800 gold");
    GameData::currenYear(3);
    Frame();
    EXPECT_EQ(bar->text_year->text, "3/0 year") << "the bar follows the year";
}

TEST_F(ScreenParts, SlotButtonsShowPowersAndOnlyThePlayersArmyMoves) {
    MakeCore();
    Region* home = MakeRegion(1, 0, 100);
    Frame();
    // Slot 1 holds the player's army of 12 and slot 3 one of owner 1 with 7; slot 2 stays empty,
    // which gives the three cases checked below.
    Place(home, 1, 0, 12);
    Place(home, 3, 1, 7);
    auto* action = Make<RegionAction>("Canvas_RegionAction");
    // SelectArmy is given a slot number and no region, so the region is made the active one
    // beforehand.
    action->activeRegion = home;
    GameObject* panel = GameObject::Create("Panel");
    GameObject* row = GameObject::Create("Slots", panel);
    // No label is handed to the component, so it has to reach them through the hierarchy under the
    // panel; the object names and nesting here matter.
    for (int k = 1; k <= 3; ++k) Label("Text", GameObject::Create("Button_Army_" + std::to_string(k), row));
    auto* ui = panel->AddComponent<RegionInteractionUI>();
    ui->SetArmySlots(home);
    auto text = [&](int k) { return panel->FindChild("Slots/Button_Army_" + std::to_string(k) + "/Text")->GetComponent<Text>(); };
    EXPECT_EQ(text(1)->text, "12");
    EXPECT_EQ(text(1)->color, engine::Color::White());
    EXPECT_EQ(text(2)->text, "");
    EXPECT_EQ(text(3)->text, "7");
    EXPECT_EQ(text(3)->color, (engine::Color{1, 0, 0, 1})) << "a rival's army in the player's region is red";

    // The empty slot and the rival's slot are tried first, because a successful choice sets
    // isMoveArmy and would hide a wrong one after it.
    for (int k : {2, 3}) {
        ui->SelectArmy(k);
        EXPECT_FALSE(RegionController::controller->isMoveArmy) << "slot " << k;
    }
    ui->SelectArmy(1);
    EXPECT_TRUE(RegionController::controller->isMoveArmy);
    EXPECT_EQ(RegionController::controller->armyId, 1);
}

TEST_F(ScreenParts, YearResultWritesSignedFiguresAndShowsTheEventBlockOnlyForAnActiveEvent) {
    GameObject* menu = GameObject::Create("Menu");
    // The height must be set before the first frame, since the component takes its baseSize from
    // the menu when it starts.
    engine::ui::RectTransform::Ensure(menu)->sizeDelta = {800, 1000};
    auto* result = Make<ShowYearRezult>("YearResult");
    result->menu = menu;
    result->eventHint = GameObject::Create("Event", menu);
    result->eventText = Label("EventText", result->eventHint.get());
    result->smallSize = 700;
    Text* labels[5];
    for (int i = 0; i < 5; ++i) labels[i] = Label("Figure");
    result->gold = labels[0], result->wood = labels[1], result->iron = labels[2], result->food = labels[3], result->died = labels[4];
    Frame();
    EXPECT_EQ(result->baseSize, 1000);

    // The arguments run gold, wood, iron, food, died. A gain gets a plus sign, a loss keeps its
    // minus and zero has no sign; the dead are written as a plain positive figure, so 7 becomes
    // +7.
    result->ShowRezult(120, 0, -30, 0, 7);
    EXPECT_EQ(labels[0]->text + " " + labels[1]->text + " " + labels[2]->text + " " + labels[3]->text + " " + labels[4]->text,
              "+120 0 -30 0 +7");
    EXPECT_TRUE(menu->activeSelf());

    // An index of -1 stands for a year without an event: the block is hidden and the menu shrinks
    // from 1000 to smallSize, 700.
    result->ShowEventData(-1);
    EXPECT_FALSE(result->eventHint->activeSelf());
    EXPECT_EQ(engine::ui::RectTransform::Of(menu)->sizeDelta.y, 700);

    GameObject* pool = GameObject::Create("EventManager");
    auto* events = pool->AddComponent<EventManager>();
    auto* ev = GameObject::Create("Event_Thief", pool)->AddComponent<Event_Thief>(8);
    ev->isActive = true;
    ev->text = "Thieves took <color=red>50</color> gold";
    // ShowEventData takes an index into this list, so 0 below means this event. Its text reaches
    // the label with the colour markup untouched.
    events->AvableEvents = {ev};
    result->ShowEventData(0);
    EXPECT_TRUE(result->eventHint->activeSelf());
    EXPECT_EQ(result->eventText->text, "Thieves took <color=red>50</color> gold");
    EXPECT_EQ(engine::ui::RectTransform::Of(menu)->sizeDelta.y, 1000);
    // The index stays valid here, so only the isActive flag can be what hides the block.
    ev->isActive = false;
    result->ShowEventData(0);
    EXPECT_FALSE(result->eventHint->activeSelf()) << "a switched-off event shows no block";
}

TEST_F(ScreenParts, LevelResultShowsTitleDiamondsAndTheChestWon) {
    auto* result = Make<ShowLevelRezult>("LevelResult");
    auto box = [](const char* name) { return GameObject::Create(name); };
    result->canvas = box("Canvas");
    result->canvases = {box("Hud")};
    result->gemZone = box("GemZone");
    result->gemSmallReward = box("GemSmall");
    result->gemText = Label("GemText");
    result->chestReward = box("ChestReward");
    result->gemReward = box("GemReward");
    result->chestIcon = box("ChestIcon")->AddComponent<engine::ui::Image>();
    result->victoryTitle = box("Victory");
    result->defeatTitle = box("Defeat");
    // Hidden beforehand, so that finding it active at the end shows that the chest won turned it
    // on.
    result->chestReward->SetActive(false);
    ChestType chest = ChestType::NONE;
    const auto sprite = std::make_shared<engine::ui::Sprite>("chest", 4, 4);
    // Both callbacks capture locals of the test by reference: a later change to chest is seen by
    // the next ShowRezult, and they must not be called once the test has returned.
    result->lastChest = [&] { return chest; };
    result->chestIconOf = [&](ChestType type) { return type == ChestType::STEEL ? sprite : nullptr; };

    result->ShowRezult(false, 0);
    EXPECT_TRUE(result->canvas->activeSelf());
    EXPECT_FALSE(result->canvases[0]->activeSelf());
    EXPECT_TRUE(result->defeatTitle->activeSelf());
    EXPECT_FALSE(result->victoryTitle->activeSelf());
    EXPECT_FALSE(result->gemZone->activeSelf());
    EXPECT_TRUE(result->gemReward->activeSelf()) << "a defeat leaves the reward blocks as they were";

    result->ShowRezult(true, 0);  // a replayed mission: no diamonds, no chest
    EXPECT_FALSE(result->gemZone->activeSelf());
    EXPECT_FALSE(result->chestReward->activeSelf());

    chest = ChestType::STEEL;
    // With a chest to show, the chest block takes the place of gemReward, while the diamonds are
    // still written in gemZone.
    result->ShowRezult(true, 25);
    EXPECT_TRUE(result->gemZone->activeSelf());
    EXPECT_EQ(result->gemText->text, "+25");
    EXPECT_TRUE(result->chestReward->activeSelf());
    EXPECT_FALSE(result->gemReward->activeSelf());
    EXPECT_EQ(result->chestIcon->sprite, sprite);
}

// Under the level result's title: what a victory met and how fast, what a defeat lacked.
TEST_F(ScreenParts, TheResultsRecapSaysWhatWasMetOrWhyTheMissionWasLost) {
    MakeCore();
    auto* missions = Make<MissionController>("MissionController");
    MakeAi(1);
    // The player, owner 0, holds one region of three, which leaves the "2 regions still to take"
    // in the recap.
    Region* home = MakeRegion(1, 0, 1000);
    MakeRegion(2, 1, 1000);
    MakeRegion(3, 3, 1000);
    Frame();
    Mission m;
    m.yearsLimit = 10;
    m.missions = {{MissionType::CollectGold, 2500}, {MissionType::TakeOverContinent, 1}, {MissionType::HoldOutForYears, 12}};
    missions->mission = m;
    // Short of the 2500 target by 670, the figure the recap must print.
    GameData::Gold(1830);
    GameData::currenYear(11);  // the year end that passed the limit

    // The player still has a region and year 11 is past the limit of 10, so the recap blames the
    // limit and lists the unmet targets in mission order.
    EXPECT_EQ(mission_recap::Recap(*missions, false),
              "The 10-year limit has passed. Still needed:\n"
              "Collect 2500 gold: 670 more needed\n"
              "Take over continent: 2 regions still to take\n"
              "Hold out 12 years: reached year 11 of 12");
    GameData::Gold(2500);
    EXPECT_EQ(mission_recap::Recap(*missions, false).find("Collect 2500 gold"), std::string::npos) << "a met target is not listed";

    // Giving away the only region leaves the player with none. That reason replaces the target
    // list, and the year named is the one before the current: 5 - 1 = 4.
    home->ownerId(1);
    GameData::currenYear(5);
    EXPECT_EQ(mission_recap::Recap(*missions, false), "Your realm lost its last region in year 4.");

    home->ownerId(0);
    missions->mission->missions = {{MissionType::CollectGold, 2500}, {MissionType::StatePopulation, 1000}};
    // Years played are the current year less one, as the running year is not counted: 8 - 1 = 7. A
    // victory lists its targets without progress figures.
    GameData::currenYear(8);
    EXPECT_EQ(mission_recap::Recap(*missions, true), "Every target met in 7 years of 10:\nCollect 2500 gold\nState population 1000");
    // 2 - 1 = 1 checks the singular; the first 29 characters end just after "of", so "1 years"
    // would not match.
    GameData::currenYear(2);
    EXPECT_EQ(mission_recap::Recap(*missions, true).substr(0, 29), "Every target met in 1 year of");

    // On the screen, under the headline.
    auto* result = Make<ShowLevelRezult>("LevelResult");
    result->recapText = Label("Recap");
    // The screen gets its recap through a callback that is told only whether it was a victory; the
    // mission is supplied by the capture.
    result->recapOf = [&](bool victory) { return mission_recap::Recap(*missions, victory); };
    result->ShowRezult(true, 0);
    EXPECT_EQ(result->recapText->text, mission_recap::Recap(*missions, true));
}

TEST_F(ScreenParts, TargetRowsSayWhatEachTargetAsks) {
    const struct {
        MissionType type;
        const char* text;
    } cases[] = {
        {MissionType::CollectGold, "Collect 500 gold"},
        {MissionType::CollectFood, "Collect 500 food"},
        {MissionType::AnnualGrowthIron, "Annual increase in iron 500"},
        {MissionType::StatePopulation, "State population 500"},
        {MissionType::TakeOverContinent, "Take over continent"},
        {MissionType::HoldOutForYears, "Hold out 500 years"},
        {MissionType{4242}, ""},
    };
    // Each type is given the same value, 500. The continent target leaves it out of its sentence,
    // and a type outside the known ones gives an empty text instead of failing.
    for (const auto& c : cases) EXPECT_EQ(ShowMissionInfo::ParseMissionText({c.type, 500}), c.text);
}

TEST_F(ScreenParts, InformationPanelPrintsTheGoldRateInGeneralFormat) {
    MakeCore();
    // With 10 people in the one region and 4 people to a gold piece, the rate is 10 / 4 = 2.5,
    // which an integer division would cut to 2.
    progress->populationForOneGoldRate = 4;
    MakeRegion(1, 0, 10);
    Frame();
    auto* info = Make<UpdateUiInfo>("UpdateController");
    info->populationText = Label("Population");
    info->textArea = Label("Info");
    info->UpdateUI();
    EXPECT_EQ(info->populationText->text, "Population: 10");
    // The line breaks on both sides are part of the search, so 2.5 must be the whole figure and
    // not the start of a longer one such as 2.50.
    EXPECT_NE(info->textArea->text.find("\nGold production rate: 2.5\n"), std::string::npos) << info->textArea->text;
    // General format keeps seven significant digits and drops trailing zeros, so a third is cut
    // here while 2.5 stays short.
    EXPECT_EQ(UpdateUiInfo::General(1.0f / 3), "0.3333333");
}

TEST_F(ScreenParts, EveryHideHidesTheTintAndTheListKeepsWhatIsStillOpen) {
    GameObject* owner = GameObject::Create("ShowPopup");
    // The owner is inactive while the fields are filled, so the component starts only at
    // SetActive(true), with its tint and popups in place.
    owner->SetActive(false);
    auto* popups = owner->AddComponent<ShowPopup>();
    popups->tint = GameObject::Create("Tint");
    popups->diplomationFailPopup = GameObject::Create("Refused");
    popups->infoPopup = GameObject::Create("Info");
    Label("Text", popups->infoPopup.get());
    owner->SetActive(true);
    EXPECT_FALSE(popups->tint->activeSelf());

    ShowPopup::DiplomationFail();
    ShowPopup::Info("");
    EXPECT_TRUE(popups->infoPopup->activeSelf());
    // Two popups are open here. Closing one takes it off the list and leaves the other showing,
    // yet the tint goes with it.
    ShowPopup::HideInfo();
    EXPECT_FALSE(popups->tint->activeSelf()) << "a hide hides the tint, whatever else is open";
    EXPECT_TRUE(popups->diplomationFailPopup->activeSelf());
    ASSERT_EQ(popups->activePopups.size(), 1u);

    ShowPopup::Info("Not enough gold");
    EXPECT_EQ(popups->infoPopup->FindChild("Text")->GetComponent<Text>()->text, "Not enough gold");
    ShowPopup::HideAllActivePopups();
    EXPECT_FALSE(popups->diplomationFailPopup->activeSelf());
    EXPECT_FALSE(popups->infoPopup->activeSelf());
    // Refused was still listed and Info joined it again, which makes 2. Hiding them all switches
    // the objects off without removing the entries, unlike a single hide.
    EXPECT_EQ(popups->activePopups.size(), 2u) << "hiding them all keeps the list";
    popups->TintClickAction();  // no one listens: nothing happens
}

TEST_F(ScreenParts, APopupShowsAndHidesItselfAndTheServiceOnlyFindsIt) {
    GameObject* loose = GameObject::Create("Loose");
    // The first call adds the behaviour and later calls return the same one; a null object gives
    // null back.
    ModalPopup* alone = ModalPopup::Of(loose);
    ASSERT_EQ(ModalPopup::Of(loose), alone) << "one popup behaviour per object";
    EXPECT_EQ(ModalPopup::Of(nullptr), nullptr);
    // This part has to come before the ShowPopup object is made, because it checks a popup with no
    // service around.
    alone->Show();
    EXPECT_TRUE(loose->activeSelf()) << "without a popup service it still shows, with no tint";
    alone->Hide();
    EXPECT_FALSE(loose->activeSelf());

    GameObject* owner = GameObject::Create("ShowPopup");
    owner->SetActive(false);
    auto* popups = owner->AddComponent<ShowPopup>();
    popups->tint = GameObject::Create("Tint");
    popups->infoPopup = GameObject::Create("Info");
    Label("Text", popups->infoPopup.get());
    owner->SetActive(true);

    ShowPopup::Info("Offer refused");
    // The test never added a ModalPopup to this object, so finding one shows that ShowPopup::Info
    // created it on the way.
    ModalPopup* info = popups->infoPopup->GetComponent<ModalPopup>();
    ASSERT_NE(info, nullptr) << "the wrapper went through the popup's own show";
    EXPECT_TRUE(popups->tint->activeSelf());
    EXPECT_EQ(popups->infoPopup->FindChild("Text")->GetComponent<Text>()->text, "Offer refused");
    info->Hide();  // the popup's own hide does what the wrapper's does
    EXPECT_FALSE(popups->infoPopup->activeSelf());
    EXPECT_FALSE(popups->tint->activeSelf());
    // Hiding through the popup itself also removes it from the service's list, so the two ways of
    // closing leave the same state.
    EXPECT_TRUE(popups->activePopups.empty());
}

}  // namespace
