// The lesson as the tutorial scene configures it: every stage in order with one hint each,
// and the binder that puts the stage controls on the screen's controls.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "scenes/tutorial/TutorialLesson.h"
#include "scenes/tutorial/TutorialOverlay.h"
#include "tests/support/GameTest.h"
#include "tutorial/CompleteTutorialStage.h"
#include "tutorial/TutorialController_GameMap.h"
#include "tutorial/TutorialStageBinder.h"

namespace {

using engine::GameObject;
using Stage = GameTutorialStageType;

// Only the screen size is set here. Each test builds its own controller, since one needs the whole
// lesson and the other just two hand-made stages.
class TutorialLessonTest : public test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        engine::ui::Canvas::SetScreenSize(540, 960);
    }
};

TEST_F(TutorialLessonTest, EveryStageFromWelcomeToTheFourthMarchIsConfiguredInOrder) {
    auto* controller = scenes::tutorial::BuildLesson(scenes::tutorial::Overlay(), {});
    ASSERT_EQ(controller->tutorialStages.size(), static_cast<size_t>(kTutorialStageCount));
    Stage at = Stage::WELCOME;
    // Two orders are checked at once: the entry's index must equal its stage's enum value, and the
    // stage must be the one the previous entry named as next. Moving a stage in the enum alone, or
    // in the lesson alone, fails here.
    for (int i = 0; i < kTutorialStageCount; ++i) {
        const auto& entry = controller->tutorialStages[static_cast<size_t>(i)];
        EXPECT_EQ(entry.tutorialStage, static_cast<Stage>(i));
        EXPECT_EQ(entry.tutorialStage, at) << "each entry leads to the next";
        at = entry.nextTutorialStage;
        // An assertion rather than an expectation, because the next line reads hide[0] and must
        // not run on an empty list.
        ASSERT_EQ(entry.hide.size(), 1u);
        EXPECT_EQ(entry.hide[0]->name, "Hint_" + ToString(entry.tutorialStage));
    }
    EXPECT_TRUE(GameObject::Find("Hint_WELCOME")) << "the welcome is up from the start";
    // The loop has already seen this hint in its stage's hide list, so it does exist; Find gives
    // nothing for it because it is not active yet.
    EXPECT_FALSE(GameObject::Find("Hint_FIRST_STEPS"));
}

TEST_F(TutorialLessonTest, TheBinderFindsHiddenControlsByPathAndControlsThatComeLater) {
    GameObject* panel = GameObject::Create("Canvas_YearResult");
    GameObject* inner = GameObject::Create("Panel", panel);
    GameObject::Create("Button_Continue", inner)->AddComponent<engine::ui::Button>();
    GameObject* other = GameObject::Create("Canvas_LevelResult");
    GameObject::Create("Button_Continue", other)->AddComponent<engine::ui::Button>();
    // Hidden before the binder runs, so the first binding can succeed only if the lookup also
    // reaches inactive objects.
    panel->SetActive(false);

    auto* controller = GameObject::Create("Tutorial")->AddComponent<TutorialController_GameMap>();
    controller->currentStage = Stage::CLOSE_YEARD_RESULT;
    controller->tutorialStages = {{Stage::CLOSE_YEARD_RESULT, Stage::GO_TO_UPDATE, {}, {}, {}},
                                  {Stage::BY_REGION_SET_HIGHT_PRISE, Stage::BY_REGION_SET_HIGHT_PRISE_BUY, {}, {}, {}}};
    auto* binder = GameObject::Create("Binder")->AddComponent<TutorialStageBinder>();
    // Both canvases hold a Button_Continue, so the path has to include the canvas to pick one. The
    // slider's binding adds a test on the value: above 0.5 completes the stage.
    binder->bindings = {{Stage::CLOSE_YEARD_RESULT, "Canvas_YearResult/Button_Continue", {}},
                        {Stage::BY_REGION_SET_HIGHT_PRISE, "Slider", [](float v) { return v > 0.5f; }}};
    // False means that some binding still waits for its control. The button is bound by this same
    // call, as the click below shows, so one missing control does not hold up the others.
    EXPECT_FALSE(binder->BindPending()) << "no slider yet";
    EXPECT_EQ(other->FindChild("Button_Continue")->GetComponent<CompleteTutorialStage>(), nullptr);

    panel->SetActive(true);
    inner->FindChild("Button_Continue")->GetComponent<engine::ui::Button>()->onClick.Invoke();
    EXPECT_EQ(controller->currentStage, Stage::GO_TO_UPDATE);

    auto* slider = GameObject::Create("Slider")->AddComponent<engine::ui::Slider>();
    EXPECT_TRUE(binder->BindPending());
    // Set by hand because the controller has no entry leading from GO_TO_UPDATE to the slider's
    // stage.
    controller->currentStage = Stage::BY_REGION_SET_HIGHT_PRISE;
    slider->value(0.3f);
    EXPECT_EQ(controller->currentStage, Stage::BY_REGION_SET_HIGHT_PRISE) << "a value the stage does not take";
    slider->value(0.8f);
    EXPECT_EQ(controller->currentStage, Stage::BY_REGION_SET_HIGHT_PRISE_BUY);
}

}  // namespace
