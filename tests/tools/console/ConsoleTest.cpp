// The console through its own prefab: the tap sequence, the pin pad, the log list and the
// cheats panel's buttons.

#include "balance/ChestConfigSO.h"
#include "persistence/GPGS_Manager.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollView.h"
#include "progression/play/ChestManager.h"
#include "tests/tools/console/ConsoleFixture.h"
#include "tools/console/CanvasSwitcher.h"
#include "tools/console/FilterButtonScript.h"
#include "tools/console/LogController.h"
#include "tools/console/OpenDebuger.h"
#include "tools/console/PinCodeChecker.h"

namespace console_test {
namespace {

using engine::LogType;

// Drives the hidden buttons through right and wrong orders. The pad and the analytics event must
// agree in each case, so a wrong order may neither open the pad nor be counted as an opening.
TEST_F(ConsoleTest, OnlyTheStepsInOrderOpenThePad) {
    struct Case {
        std::vector<int> presses;
        bool opens;
    };
    const Case cases[] = {
        {{0, 1, 2}, true},
        {{0, 1, 0, 1, 2}, true},  // pressing 0 again restarts at step 1
        {{0, 2}, false},
        {{0, 2, 1, 2}, false},  // the reset at 2 needs a new 0
        {{1, 2}, false},
        {{0, 1, 1, 2}, false},
        {{0, 1, 7, 2}, false},  // outside the sequence: starts over
    };
    for (const Case& c : cases) {
        // The cases share one console, so each starts with no step taken and the pad shut. The
        // frame is needed too: the hidden buttons rest while the pad is up and must be back before
        // they can be pressed.
        OpenDebuger::instance->ClearChecks();
        Part("PinPad")->SetActive(false);
        Frame();
        analytics->calls.clear();
        for (int i : c.presses) {
            // Buttons exist only for the steps of the sequence. The 7 in the last case has none,
            // so it goes straight to SetCheck.
            if (i < scenes::console::kSequenceLength) {
                ASSERT_TRUE(Press("OpenDebuger/OpenDebugerButton_" + std::to_string(i)));
            } else {
                OpenDebuger::instance->SetCheck(i);
            }
        }
        EXPECT_EQ(Active("PinPad"), c.opens) << ::testing::PrintToString(c.presses);
        EXPECT_EQ(EventCount("Debuger_Open"), c.opens ? 1 : 0);
        // A success starts the sequence over.
        EXPECT_FALSE(OpenDebuger::instance->Check());
    }
}

// Follows the whole way in: the taps, a wrong code, Clear, then the right code. The wrong code
// must leave the pad open and count nothing, so that the single event at the end belongs to the
// right one.
TEST_F(ConsoleTest, TheRightPinOpensTheConsoleAndAWrongOneChangesNothing) {
    const std::string pin = GameSettings::Current().debugPin;
    ASSERT_FALSE(pin.empty());
    for (int i = 0; i < scenes::console::kSequenceLength; ++i) Press("OpenDebuger/OpenDebugerButton_" + std::to_string(i));
    ASSERT_TRUE(Active("PinPad"));
    Frame();
    EXPECT_FALSE(Active("OpenDebuger"));  // the hidden steps rest while the pad is up

    // Same length as the PIN and different only in the last digit: 4729 would give 4721, and a PIN
    // ending in 1 gets a 2 there. A check that stopped early or compared only lengths would let it
    // through.
    const std::string wrong = pin.substr(0, pin.size() - 1) + (pin.back() == '1' ? "2" : "1");
    for (char d : wrong) ASSERT_TRUE(Press(std::string("PinPad/Panel/Key_") + d));
    Press("PinPad/Panel/Key_Enter");
    EXPECT_TRUE(Active("PinPad"));
    EXPECT_FALSE(Active("Console"));
    // The display shows one X for each digit typed, not the digits themselves.
    EXPECT_EQ(Part("PinPad/Panel/Display/Text")->GetComponent<engine::ui::Text>()->text, std::string(wrong.size(), 'X'));
    EXPECT_EQ(EventCount("Debuger_enterValidePincode"), 0);

    Press("PinPad/Panel/Key_Clear");
    EXPECT_EQ(Part("PinPad/Panel/Display/Text")->GetComponent<engine::ui::Text>()->text, "");
    for (char d : pin) Press(std::string("PinPad/Panel/Key_") + d);
    Press("PinPad/Panel/Key_Enter");
    EXPECT_TRUE(Active("Console"));
    EXPECT_FALSE(Active("PinPad"));
    EXPECT_EQ(EventCount("Debuger_enterValidePincode"), 1);
    EXPECT_TRUE(Part("PinPad")->GetComponent<PinCodeChecker>()->enterCode.empty());
    // Each entry in logs holds a message and its trace, collected since SetUp, so the PIN may
    // appear in neither.
    for (const std::string& line : logs) EXPECT_EQ(line.find(pin), std::string::npos) << line;
}

TEST_F(ConsoleTest, AnEmptyPinOpensNothing) {
    auto* checker = Part("PinPad")->GetComponent<PinCodeChecker>();
    // With no PIN set and nothing typed the two codes are equal, so a plain comparison would open
    // the console.
    checker->pincode.clear();
    Part("PinPad")->SetActive(true);
    Press("PinPad/Panel/Key_Enter");
    EXPECT_FALSE(Active("Console"));
    EXPECT_TRUE(PinCodeChecker::SameCode("4729", "4729"));
    // One digit short, one too many, the last digit wrong, and nothing at all.
    for (const char* other : {"472", "47290", "4728", ""}) EXPECT_FALSE(PinCodeChecker::SameCode(other, "4729")) << other;
}

// Adds an open console whose list holds six known entries, fed directly to HandleLog. Rows and
// Counters turn what is on screen into plain values to compare.
class LogList : public ConsoleTest {
protected:
    void SetUp() override {
        ConsoleTest::SetUp();
        Part("Console")->SetActive(true);
        Frame();  // the console laid out: the list knows its view
        log = LogController::instance;
        // Drops whatever was logged while the tools were being built, so that rows and counters
        // start from zero.
        log->ClearClick();
        // A fixed list: two equal errors, a warning, a log, the same error again, an exception.
        log->HandleLog("boom", "at a", LogType::Error);
        log->HandleLog("boom", "at a", LogType::Error);
        log->HandleLog("careful", "at w", LogType::Warning);
        log->HandleLog("hello", "", LogType::Log);
        log->HandleLog("boom", "at a", LogType::Error);
        log->HandleLog("thrown", "at x", LogType::Exception);
    }
    // Gives each row as its message, with " x3" added when its count label is filled. The list
    // makes objects only for rows in view, so a row without one ends the walk and returns a text
    // naming its index, which fails the comparison readably.
    std::vector<std::string> Rows() const {
        std::vector<std::string> out;
        for (size_t i = 0; i < log->slots.size(); ++i) {
            const LogSlot* slot = log->SlotAt(i);
            if (!slot) return {"row " + std::to_string(i) + " has no object"};
            std::string row = slot->message->text;
            if (!slot->countText->text.empty()) row += " x" + slot->countText->text;
            out.push_back(row);
        }
        return out;
    }
    // In the order logs, warnings, errors.
    std::string Counters() const {
        return log->LogCountText->text + "/" + log->WarningCountText->text + "/" + log->ErrorCountText->text;
    }
    LogController* log = nullptr;
};

// The presses build on each other: each filter stays as the last press left it, so the order of
// the steps matters.
TEST_F(LogList, FiltersAndCollapseRebuildTheRowsButNeverTheCounters) {
    using Rows_ = std::vector<std::string>;
    EXPECT_EQ(Rows(), (Rows_{"boom", "boom", "careful", "hello", "boom", "thrown"}));
    // The four errors are three times "boom" and the exception, which counts as an error.
    EXPECT_EQ(Counters(), "1/1/4");

    ASSERT_TRUE(Press("Console/Safe/Panels/Panel_Log/Filters/Collapse"));
    // The third "boom" joins the first two although other entries lie between, and the row keeps
    // the place of the first.
    EXPECT_EQ(Rows(), (Rows_{"boom x3", "careful", "hello", "thrown"}));

    ASSERT_TRUE(Press("Console/Safe/Panels/Panel_Log/Filters/Filter_Warning"));
    // A press on a filter that is on hides its type. The counters below stay, since they count
    // what was logged and not what is shown.
    EXPECT_EQ(Rows(), (Rows_{"boom x3", "hello", "thrown"}));
    EXPECT_EQ(Counters(), "1/1/4");
    EXPECT_EQ(Part("Console/Safe/Panels/Panel_Log/Filters/Filter_Warning/Mark")->GetComponent<engine::ui::Image>()->color,
              FilterButtonScript::kOff);

    ASSERT_TRUE(Press("Console/Safe/Panels/Panel_Log/Filters/Filter_Error"));  // error, assert and exception
    EXPECT_EQ(Rows(), (Rows_{"hello"}));
    ASSERT_TRUE(Press("Console/Safe/Panels/Panel_Log/Filters/Collapse"));
    ASSERT_TRUE(Press("Console/Safe/Panels/Panel_Log/Filters/Filter_Error"));
    // Errors are back and the rows are single again, but the warning filter is still off, so
    // "careful" is missing and "thrown" is at index 4.
    EXPECT_EQ(Rows(), (Rows_{"boom", "boom", "hello", "boom", "thrown"}));

    // A tapped row shows its message and trace; the rows stack one under another.
    ASSERT_TRUE(log->SlotAt(4)->gameObject()->GetComponent<engine::ui::Button>()->Click());
    EXPECT_EQ(log->traceText->text, "thrown\n\nat x");
    // Rows have no gap between them: index 4 begins four row heights down.
    EXPECT_EQ(engine::ui::RectTransform::Of(log->SlotAt(4)->gameObject())->anchoredPosition.y, 4 * log->rowHeight);

    ASSERT_TRUE(Press("Console/Safe/Panels/Panel_Log/Filters/Clear"));
    EXPECT_TRUE(Rows().empty());
    EXPECT_EQ(Counters(), "0/0/0");
    EXPECT_EQ(log->traceText->text, "");
}

TEST_F(LogList, EntriesWhileClosedShowWhenItOpensAgain) {
    Part("Console")->SetActive(false);
    log->HandleLog("while closed", "", LogType::Log);
    // The six fixed entries and the new one. The entry is kept and counted at once; only its row
    // object waits for the console to open.
    ASSERT_EQ(log->slots.size(), 7u);
    EXPECT_EQ(log->SlotAt(6), nullptr);  // no row objects made off screen
    EXPECT_EQ(log->LogCountText->text, "2");
    Part("Console")->SetActive(true);
    Frame();
    ASSERT_NE(log->SlotAt(6), nullptr);
    EXPECT_EQ(log->SlotAt(6)->message->text, "while closed");
    // The list hears the engine's log itself.
    engine::Debug::LogWarning("from the engine");
    // No frame runs between the warning and these checks: an open list must add the row at once.
    ASSERT_EQ(log->slots.size(), 8u);
    ASSERT_NE(log->SlotAt(7), nullptr);
    EXPECT_EQ(log->SlotAt(7)->message->text, "from the engine");
}

// A long game: thousands of lines cost a screenful of row objects, and the rows at the far
// end of the list show, count and open their own lines.
TEST_F(LogList, ALongLogKeepsOnlyTheRowsInViewAsObjects) {
    for (int i = 0; i < 3000; ++i) log->HandleLog("line " + std::to_string(i), "at " + std::to_string(i), LogType::Log);
    Frame();
    // The 3000 lines follow the fixture's six entries, so line n has index n + 6.
    ASSERT_EQ(log->slots.size(), 3006u);
    auto* rows = log->logContent->GetComponent<engine::ui::RecyclingList>();
    ASSERT_NE(rows, nullptr);
    const size_t made = rows->madeRows();
    // The bounds are loose on purpose, as the number depends on the view's height; what matters is
    // that it does not grow with the 3006 entries.
    EXPECT_GT(made, 5u);
    EXPECT_LT(made, 40u);
    EXPECT_EQ(log->logContent->childCount(), static_cast<int>(made));

    auto* scroll = Part("Console/Safe/Panels/Panel_Log/List")->GetComponent<engine::ui::ScrollView>();
    scroll->verticalNormalizedPosition(0);  // the newest lines
    Frame();
    ASSERT_NE(log->SlotAt(3005), nullptr);
    EXPECT_EQ(log->SlotAt(3005)->message->text, "line 2999");
    // The first row has left the view, so it no longer has an object.
    EXPECT_EQ(log->SlotAt(0), nullptr);
    ASSERT_TRUE(log->SlotAt(3004)->gameObject()->GetComponent<engine::ui::Button>()->Click());
    EXPECT_EQ(log->traceText->text, "line 2998\n\nat 2998");

    // Collapsed, a repeat of a line in view raises the count its row shows.
    ASSERT_TRUE(Press("Console/Safe/Panels/Panel_Log/Filters/Collapse"));
    // Collapsing changed the number of rows: the six fixed entries become four, which makes 3004
    // in all. The list is moved to its end again so that the last row has an object.
    scroll->verticalNormalizedPosition(0);
    Frame();
    const size_t last = log->slots.size() - 1;
    ASSERT_NE(log->SlotAt(last), nullptr);
    // Text and trace both equal those of the last row, so the entry joins it: no slot is added,
    // the count goes from blank to 2 and no further row object is made.
    log->HandleLog("line 2999", "at 2999", LogType::Log);
    EXPECT_EQ(log->slots.size(), last + 1);
    EXPECT_EQ(log->SlotAt(last)->countText->text, "2");
    EXPECT_EQ(rows->madeRows(), made);
}

// Runs every kind of cheat on one shared player, so later steps rely on what earlier ones left,
// such as the two chests that the card clearing removes.
TEST_F(ConsoleTest, EachCheatButtonReachesItsOperationOnce) {
    PlayerDataSO& player = PlayerDataSO::Shared();
    // Replaces the configured chests with one plain entry per type, so the result does not hang on
    // the shipped balance.
    ChestConfigSO::Shared().chestConfigs.clear();
    for (ChestType t : {ChestType::IRON, ChestType::STEEL, ChestType::NEFRIT, ChestType::CRYSTAL, ChestType::SPIKED}) {
        ChestConfig c;
        c.chestType = t;
        ChestConfigSO::Shared().chestConfigs.push_back(c);
    }
    engine::GameObject::Create("ChestManager")->AddComponent<ChestManager>();
    Part("Console")->SetActive(true);
    Part("Console/Safe/Tabs/Tab_Cheats")->GetComponent<engine::ui::Toggle>()->isOn(true);
    ASSERT_TRUE(Active("Console/Safe/Panels/Panel_Cheats"));
    EXPECT_FALSE(Active("Console/Safe/Panels/Panel_Log"));
    const std::string cheats = "Console/Safe/Panels/Panel_Cheats/Body/";

    struct Gems {
        const char* button;
        int32_t after;
    };
    player.diamonds(500);
    // The amounts run on from one button to the next: 500 + 100 = 600, + 1000 = 1600, - 100 =
    // 1500, - 1000 = 500.
    for (const Gems& g : {Gems{"Row_Gems/Button_AddGems_100", 600}, Gems{"Row_Gems/Button_AddGems_1000", 1600},
                          Gems{"Row_Gems/Button_AddGems_-100", 1500}, Gems{"Row_Gems/Button_AddGems_-1000", 500}}) {
        ASSERT_TRUE(Press(cheats + g.button)) << g.button;
        EXPECT_EQ(player.diamonds(), g.after) << g.button;
    }

    Part(cheats + "Row_Level/Field_Level")->GetComponent<engine::ui::InputField>()->text("7");
    ASSERT_TRUE(Press(cheats + "Row_Level/Button_SetLevel"));
    EXPECT_EQ(player.lastLevel(), 7);

    Part(cheats + "Row_Chest/Field_Chest")->GetComponent<engine::ui::InputField>()->text("3");
    ASSERT_TRUE(Press(cheats + "Row_Chest/Button_AddChest"));
    ASSERT_EQ(player.userChestData.size(), 1u);
    // The typed 3 gives the third type of the list above. The field is emptied afterwards, so a
    // second press does not repeat the chest unasked.
    EXPECT_EQ(player.userChestData[0].chestType, ChestType::NEFRIT);
    EXPECT_EQ(Part(cheats + "Row_Chest/Field_Chest")->GetComponent<engine::ui::InputField>()->text(), "");
    ASSERT_TRUE(Press(cheats + "Row_Chests/Debug_AddChest_SPIKED"));
    ASSERT_EQ(player.userChestData.size(), 2u);
    EXPECT_EQ(player.userChestData[1].chestType, ChestType::SPIKED);

    player.boostInventory.resize(2);
    ASSERT_TRUE(Press(cheats + "Row_Clear/Button_ClearBoostInv"));
    EXPECT_TRUE(player.boostInventory.empty());

    player.userCardData.resize(1);
    // One boost is put back so that the check can tell clearing the cards from clearing
    // everything.
    player.boostInventory.resize(1);
    ASSERT_TRUE(Press(cheats + "Row_Clear/Button_ClearCardData"));
    EXPECT_TRUE(player.userCardData.empty() && player.userChestData.empty() && player.userArmiesHeaps.empty());
    EXPECT_EQ(player.boostInventory.size(), 1u);  // cards only

    // Set to true beforehand, because the sign-in choice must survive a clearing that takes
    // diamonds from 500 and the level from 7 to 0.
    player.useGoogleAuth = true;
    ASSERT_TRUE(Press(cheats + "Row_Data/Button_ClearPlayerData"));
    EXPECT_TRUE(player.boostInventory.empty());
    EXPECT_EQ(player.diamonds(), 0);
    EXPECT_EQ(player.lastLevel(), 0);
    EXPECT_TRUE(player.useGoogleAuth);

    games->signedIn = true;
    GPGS_Manager::savedGameClient = &services::GameServices::Instance();
    // Only lines logged by this press may be counted.
    logs.clear();
    ASSERT_TRUE(Press(cheats + "Row_Data/Button_SaveToRemoute"));
    int uploads = 0;
    // rfind from position 0 finds the text only at the very start of a line, and each such line
    // adds one.
    for (const std::string& line : logs) uploads += line.rfind("[CloudSave] Save length", 0) == 0;
    EXPECT_EQ(uploads, 1);
    // savedGameClient is static and points at the double that TearDown takes out, so it has to be
    // reset here.
    GPGS_Manager::ResetForTests();
}

}  // namespace
}  // namespace console_test
