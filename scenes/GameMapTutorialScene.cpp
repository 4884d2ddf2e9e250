// "GameMap_Tutorial": the tutorial mission. The campaign screen of "GameMap" on the lesson's
// own map and balance, with the lesson's hints over it (scenes/tutorial/TutorialLesson.cpp).
// No random event strikes and no mission target is checked: the lesson ends when its last
// march is done, with the tutorial's own result.

#include <string>

#include "campaign/AiController.h"
#include "campaign/ArmiesManager.h"
#include "campaign/ProgressController.h"
#include "campaign/UpdateController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "progression/play/ChestManager.h"
#include "scenes/CampaignCore.h"
#include "scenes/MapGround.h"
#include "scenes/MapPrefab.h"
#include "scenes/Scenes.h"
#include "scenes/tutorial/TutorialLesson.h"
#include "scenes/tutorial/TutorialOverlay.h"
#include "tutorial/SetRegionColor.h"
#include "tutorial/TutorialBalance.h"
#include "tutorial/TutorialLevelRezult.h"
#include "ui/campaign_screen/UpdateUiInfo.h"

namespace scenes {

using namespace engine;
using Stage = GameTutorialStageType;

namespace {

template <class T>
T* Make(const std::string& name, GameObject* parent = nullptr) {
    return GameObject::Create(name, parent)->AddComponent<T>();
}

// The map's region pictures, in the order of the lesson map's regions (placed by the time the
// player reads the first notes).
void CollectRegions(SetRegionColor& colors) {
    colors.regions.clear();
    for (int id = 1;; ++id) {
        GameObject* go = GameObject::Find("Region_" + std::to_string(id));
        if (!go) break;
        colors.regions.emplace_back(go->GetComponent<ui::Image>());
    }
}

}  // namespace

void BuildGameMapTutorial(Scene& /*scene*/) {
    // The campaign's components as on "GameMap", in the same order, less the random events,
    // the mission's targets and the boosts.
    auto* progress = BuildCampaignCore();
    Make<AiController>("AiController_1");
    Make<AiController>("AiController_2");
    PlaceCardService();
    Make<ArmiesManager>("ArmiesManager");
    Make<UpdateController>("UpdateController")->gameObject()->AddComponent<UpdateUiInfo>();
    if (!ChestManager::instance) Make<ChestManager>("ChestManager");

    BuildCampaignScreen();
    // The lesson's steps follow one another: nothing is taken back, and the skip control
    // stands where the year row's undo button would.
    if (GameObject* undo = GameObject::Find("Button_Undo")) undo->SetActive(false);

    auto* result = Make<TutorialLevelRezult>("TutorialLevelRezult");
    auto* colors = Make<SetRegionColor>("SetRegionColor");
    colors->playerColor = Tint(PlayerColor());
    colors->enemyColor = Tint(RivalColors().front());

    const Ref<ProgressController> year(progress);
    const Ref<TutorialLevelRezult> end(result);
    const Ref<SetRegionColor> paint(colors);
    GameObject* overlay = tutorial::Overlay();
    const Ref<GameObject> skipControl(tutorial::SkipControl(overlay, [end] {
        if (end) end->SkipTutorial();
    }));
    tutorial::BuildLesson(overlay, {
        {Stage::FIRST_STEPS, {[paint] {
             if (!paint) return;
             CollectRegions(*paint);
             paint->SetPlayerRegion(tutorial::LessonRegions::home);
             paint->SetEnemyRegion(tutorial::LessonRegions::toBuy);
         }}},
        // The first year always shows its result, which the lesson explains; the later ones
        // never do, so no panel lands between the player and the next march.
        {Stage::SELECT_TARGET, {[year] {
             if (year) year->showYearRezult = true;
         }}},
        {Stage::CLOSE_YEARD_RESULT, {[year] {
             if (year) year->showYearRezult = false;
         }}},
        {Stage::BY_REGION_SET_HIGHT_PRISE_BUY, {[paint] {
             if (paint) paint->SetPlayerRegion(tutorial::LessonRegions::toBuy);
         }}},
        // The lesson is over: nothing left to skip.
        {Stage::GRAB_REGION_ENDYEAR_4, {[end, skipControl] {
             if (skipControl) skipControl->SetActive(false);
             if (end) end->ShowTutorialResult();
         }}},
    });
    // The skip control draws over the hints built after it.
    if (skipControl) skipControl->parent()->SetAsLastSibling();

    // Last: its start reads the lesson's balance once every component above is awake.
    Make<TutorialBalance>("TutorialBalance");
}

}  // namespace scenes
