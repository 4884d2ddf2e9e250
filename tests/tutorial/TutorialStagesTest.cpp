// The lesson's stage machine: only the current stage's control moves it on, each completion
// runs its entry (hide, show, callbacks) and "Tutorial_Start" goes out once.

#include <string>
#include <vector>

#include "campaign/Commands.h"
#include "engine/ui/Button.h"
#include "tests/progression/ProgressionFixture.h"
#include "tutorial/CompleteTutorialStage.h"
#include "tutorial/TutorialController_GameMap.h"

namespace progression_test {
namespace {

using Stage = GameTutorialStageType;
using engine::GameObject;

// Builds one controller with a three-entry stage table and keeps the hint objects and the `fired`
// list, so a test can complete a stage by a button or by a direct call and then read what changed.
class TutorialStages : public ProgressionTest {
protected:
    void SetUp() override {
        ProgressionTest::SetUp();
        controller = Make<TutorialController_GameMap>("TutorialController");
        hintCreate = GameObject::Create("Hint_CreateArmy");
        hintMove = GameObject::Create("Hint_MoveArmy");
        hintMove->SetActive(false);
        GameObject* gone = GameObject::Create("Gone");
        // Destroyed before the table below takes it, so the hide list of CREATE_ARMY holds a dead
        // object after a live one, while its show list starts with a null. A completion has to
        // pass over both and still reach the other entries.
        engine::GameObject::DestroyImmediate(gone);
        // WELCOME -> FIRST_STEPS -> CREATE_ARMY -> SELECT_MOVE_ARMY_REGION, as a scene would chain them.
        controller->tutorialStages = {
            {Stage::WELCOME, Stage::FIRST_STEPS, {}, {}, {[this] { fired.push_back("welcome"); }}},
            {Stage::FIRST_STEPS, Stage::CREATE_ARMY, {}, {}, {}},
            {Stage::CREATE_ARMY, Stage::SELECT_MOVE_ARMY_REGION, {hintCreate, gone}, {nullptr, hintMove},
             {[this] { fired.push_back("create"); }, nullptr}},
        };
    }
    // A button completing `stage`, as the scene places one on a control.
    engine::ui::Button* ControlFor(Stage stage) {
        GameObject* go = GameObject::Create("Button_" + ToString(stage));
        auto* button = go->AddComponent<engine::ui::Button>();
        go->AddComponent<CompleteTutorialStage>()->stageType = stage;
        return button;
    }
    // Counts exact name matches; the comparison adds 0 or 1, so a test can tell one event from
    // two.
    int Sent(const std::string& name) const {
        int n = 0;
        for (const auto& e : Events()) n += e == name;
        return n;
    }

    TutorialController_GameMap* controller = nullptr;
    GameObject* hintCreate = nullptr;
    GameObject* hintMove = nullptr;
    std::vector<std::string> fired;
};

TEST_F(TutorialStages, AControlOfAnotherStageDoesNothing) {
    // Starts in the middle of the lesson; the flag set next marks the first completion as already
    // past.
    controller->currentStage = Stage::CREATE_ARMY;
    controller->firstStageComplete = true;
    ControlFor(Stage::SELECT_MOVE_ARMY_REGION)->onClick.Invoke();  // stage 5 while 4 is current
    ControlFor(Stage::WELCOME)->onClick.Invoke();                  // an earlier stage
    EXPECT_EQ(controller->currentStage, Stage::CREATE_ARMY);
    EXPECT_TRUE(hintCreate->activeSelf());
    EXPECT_FALSE(hintMove->activeSelf());
    EXPECT_TRUE(fired.empty());
    EXPECT_TRUE(Logged("CompleteTutorialStage SELECT_MOVE_ARMY_REGION")) << "the tap is logged all the same";

    ControlFor(Stage::CREATE_ARMY)->onClick.Invoke();
    EXPECT_TRUE(Logged("CompleteTutorialStage CREATE_ARMY"));
    EXPECT_EQ(controller->currentStage, Stage::SELECT_MOVE_ARMY_REGION);
    EXPECT_FALSE(hintCreate->activeSelf()) << "hidden, the destroyed entry skipped";
    EXPECT_TRUE(hintMove->activeSelf()) << "shown, the empty entry skipped";
    // Exactly one name: the two refused taps left nothing behind, and the null callback after
    // "create" was passed over.
    EXPECT_EQ(fired, std::vector<std::string>{"create"});
}

// A stage that asks for an action completes when the command is given (here refused: no army
// can be raised in this scene), not at the tap on its control, and only for its own command.
TEST_F(TutorialStages, AnActionStageCompletesOnItsCommand) {
    controller->currentStage = Stage::CREATE_ARMY;
    controller->firstStageComplete = true;
    engine::ui::Button* control = ControlFor(Stage::CREATE_ARMY);
    control->GetComponent<CompleteTutorialStage>()->action = CommandKind::RaiseArmy;
    control->onClick.Invoke();
    commands::Execute(commands::EndYear{});
    EXPECT_EQ(controller->currentStage, Stage::CREATE_ARMY);
    commands::Execute(commands::RaiseArmy{1, 1, ArmiesType::VILLAGER});
    EXPECT_EQ(controller->currentStage, Stage::SELECT_MOVE_ARMY_REGION);
    EXPECT_EQ(fired, std::vector<std::string>{"create"});
}

TEST_F(TutorialStages, TheFirstCompletionAloneLogsTutorialStart) {
    auto* welcome = ControlFor(Stage::WELCOME);
    ControlFor(Stage::FIRST_STEPS)->onClick.Invoke();  // out of order: not a start
    EXPECT_EQ(Sent("Tutorial_Start"), 0);
    EXPECT_FALSE(controller->firstStageComplete);

    welcome->onClick.Invoke();
    // FIRST_STEPS is current by now, so this tap is refused like one for a wrong stage. Without
    // that check "welcome" would stand twice in `fired`.
    welcome->onClick.Invoke();  // a second tap of a finished stage
    // The last two stages are completed by direct calls, without a button. FIRST_STEPS has an
    // entry but no callbacks, so three completions leave two names in `fired`.
    controller->StageComplete(Stage::FIRST_STEPS);
    controller->StageComplete(Stage::CREATE_ARMY);
    EXPECT_EQ(Sent("Tutorial_Start"), 1);
    EXPECT_EQ(fired, (std::vector<std::string>{"welcome", "create"}));
    EXPECT_EQ(controller->currentStage, Stage::SELECT_MOVE_ARMY_REGION);
}

TEST_F(TutorialStages, AStageWithoutEntryStopsTheLessonAndASecondControllerGoes) {
    // The stage asked for is the current one, so it is not refused as a mismatch, but the table
    // has no entry for it: the controller logs that and stays where it is.
    controller->currentStage = Stage::FOOD_INFO;
    controller->StageComplete(Stage::FOOD_INFO);
    EXPECT_EQ(controller->currentStage, Stage::FOOD_INFO);
    EXPECT_TRUE(Logged("[TutorialController_GameMap] No stage configured for FOOD_INFO"));

    GameObject* second = GameObject::Create("Second");
    // The first controller already holds `instance`; the newcomer logs the name of its own object
    // and must not take the place over.
    second->AddComponent<TutorialController_GameMap>();
    EXPECT_TRUE(Logged("TutorialController_GameMap instance in set. Destroy dublicate Second"));
    EXPECT_EQ(TutorialController_GameMap::instance, controller);
}

TEST(TutorialStageNames, EveryStageHasItsName) {
    EXPECT_EQ(ToString(Stage::WELCOME), "WELCOME");
    EXPECT_EQ(ToString(Stage::CLOSE_YEARD_RESULT), "CLOSE_YEARD_RESULT");
    EXPECT_EQ(ToString(Stage::BY_REGION_SET_HIGHT_PRISE_BUY), "BY_REGION_SET_HIGHT_PRISE_BUY");
    EXPECT_EQ(ToString(Stage::GRAB_REGION_ENDYEAR_4), "GRAB_REGION_ENDYEAR_4");
    // A value without a name comes back as its decimal number.
    EXPECT_EQ(ToString(static_cast<Stage>(35)), "35");
}

}  // namespace
}  // namespace progression_test
