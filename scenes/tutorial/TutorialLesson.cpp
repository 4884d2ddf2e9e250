/*
 * Turns a fixed script of steps into a running lesson. Steps() lists them in playing order, and
 * BuildLesson walks that list twice. The first pass makes a hidden hint for each step and, where
 * the step names a control, a binding that ties the control to the stage. The second pass chains
 * the stages, so that each entry hides its own hint and shows the one after it. Both passes share
 * one index, so step i, hint i and entry i must stay in line, and moving a step in the list is
 * enough to reorder the lesson.
 */
#include "scenes/tutorial/TutorialLesson.h"

#include "ui/campaign_screen/RegionAction.h"
#include "ui/campaign_screen/ShowRegionHint.h"
#include "engine/core/Object.h"
#include "engine/i18n/Format.h"
#include "engine/i18n/Tr.h"
#include "scenes/tutorial/TutorialOverlay.h"
#include "tutorial/TutorialController_GameMap.h"
#include "tutorial/TutorialHint.h"
#include "tutorial/TutorialStageBinder.h"

namespace scenes::tutorial {

using Stage = GameTutorialStageType;
using engine::i18n::Arg;
using engine::i18n::Number;
using engine::i18n::Tr;

namespace {

// The hint texts and both slider tests read this one figure, so what the player is told and what
// the lesson accepts change together.
constexpr int kRefusedAtMost = 1000;  // a rival never sells for this or less

// Put on the hints that name a region, so the closing happens as such a hint is switched on, at
// the start of its step, and not while the lesson is being built.
class CloseRegionHint : public engine::Component {
public:
    void OnEnable() override {
        if (ShowRegionHint::instance) ShowRegionHint::instance->HideRegionHints();
    }
};

std::vector<LessonStep> Steps() {
    // The two ranges meet without overlap: 1000 still counts as low and 1001 is high. An offer of
    // 0 fits neither, so a slider left at nothing does not complete the low step.
    const auto low = [](int gold) { return gold > 0 && gold <= kRefusedAtMost; };
    const auto high = [](int gold) { return gold > kRefusedAtMost; };
    const Arg most{"gold", Number(kRefusedAtMost)};
    // The map's names ({region}) stay as the map writes them, in every language.
    // One march of the army: its region, the army, the target, the end of the year.
    const auto march = [&](Stage region, Stage army, Stage target, Stage endYear, const char* from, const char* fromName,
                           const char* to, std::string toText) {
        // The fields are filled by position: stage, text, control, next, offer, action, about. The
        // empty braces stand for next and offer, so that the command lands in action. Dropping a
        // pair would shift it into the wrong field.
        return std::vector<LessonStep>{
            {region, Tr("Your army stands in {region}. Tap {region}.", {{"region", fromName}}), from},
            {army, Tr("Tap the army to give it its orders."), "Panel_RegionAction/Button_Army_1"},
            {target, std::move(toText), to, {}, {}, CommandKind::OrderMarch},
            {endYear, Tr("End the year to march."), "EndYearButton", {}, {}, CommandKind::EndYear},
        };
    };

    std::vector<LessonStep> steps = {
        {Stage::WELCOME, Tr("Welcome, my lord! These fields are yours to rule. Let us learn how, one step at a time."), "",
         Tr("Begin")},
        {Stage::FIRST_STEPS,
         Tr("Green land is your realm, red and blue belong to your rivals, brown is free. Every turn is one year."), "",
         Tr("Next")},
        {Stage::SELECT_CREATE_ARMY_REGION, Tr("Tap {region}, your home.", {{"region", "Wolfholt"}}), "Region_6"},
        {Stage::OPEN_CREATE_ARMY, Tr("Armies win land. Tap Raise army."), "Button_CreateArmy"},
        {Stage::CREATE_ARMY, Tr("Pick an army to raise. It is paid from your stocks."), "Canvas_ArmyList/ArmySlot", {}, {},
         CommandKind::RaiseArmy},
        {Stage::SELECT_MOVE_ARMY_REGION, Tr("Your army stands in {region}. Tap {region} again.", {{"region", "Wolfholt"}}),
         "Region_6"},
        {Stage::SELECT_ARMY, Tr("Tap the army to give it its orders."), "Panel_RegionAction/Button_Army_1"},
        {Stage::SELECT_TARGET,
         Tr("Tap {region}, the free land beside you: your army marches there.", {{"region", "Mossbrook"}}), "Region_5",
         {}, {}, CommandKind::OrderMarch},
        {Stage::GRAB_REGION_ENDYEAR, Tr("Orders are carried out when the year ends. Tap End year."), "EndYearButton", {}, {},
         CommandKind::EndYear},
        {Stage::FOOD_INFO,
         Tr("{region} is yours! Each year your people eat food. With food to spare they grow; without it they starve.",
            {{"region", "Mossbrook"}}),
         "", Tr("Next"), {}, {}, "Panel_YearResult"},
        {Stage::CLOSE_YEARD_RESULT, Tr("Here is what the year brought. Tap Continue."), "Canvas_YearResult/Button_Continue"},
        {Stage::GO_TO_UPDATE, Tr("More food feeds more people. Open the upgrades."), "Button_Upgrades"},
        {Stage::GO_TO_FOOD, Tr("Tap Farms."), "Button_Food"},
        {Stage::UPDATE_FOOD, Tr("Build a farm: it adds to the food you make every year."), "Canvas_Food/UpgradeButton", {}, {},
         CommandKind::BuyUpgrade},
        {Stage::RESOURCES_INFO,
         Tr("Your people pay gold, your land gives wood, iron and food. Upgrades raise what each makes."), "", Tr("Next")},
        {Stage::GO_TO_MAP, Tr("Close the upgrades to return to the map."), "Canvas_Upgrades/Button_Close"},
        {Stage::SELECT_DIPL_REGION,
         Tr("{region} belongs to a rival, and gold can buy it. Tap {region}.", {{"region", "Stagworth"}}),
         "Region_7"},
        {Stage::OPEN_DIPLOMATION, Tr("Tap Buy region."), "Button_Diplomation"},
        {Stage::BY_REGION_SET_LOW_PRISE, Tr("Try a small offer first: slide to {gold} gold or less.", {most}),
         "Canvas_RegionAction/Slider", {}, low},
        {Stage::BY_REGION_SET_LOW_PRISE_BUY, Tr("Make the offer."), "Canvas_RegionAction/BuyButton", {}, {},
         CommandKind::MakeOffer},
        {Stage::BY_REGION_CLOSE_POPUP, Tr("Refused: a rival never sells for {gold} gold or less. Tap to close.", {most}),
         "Popup_DiplomationFail/Frame"},
        {Stage::BY_REGION_SET_HIGHT_PRISE, Tr("Now offer more than {gold} gold.", {most}), "Canvas_RegionAction/Slider", {},
         high},
        {Stage::BY_REGION_SET_HIGHT_PRISE_BUY, Tr("Make the offer."), "Canvas_RegionAction/BuyButton", {}, {},
         CommandKind::MakeOffer},
    };
    // The marches form one route, each starting where the last one ended: the opening steps take
    // the army from Region_6 to Region_5, then it goes on to Region_4, Region_2 and Region_1.
    // Changing a target means changing the next march's start as well. The region won in this text
    // is the one bought just before, not one the army took.
    for (auto& s : march(Stage::SELECT_MOVE_ARMY_REGION_2, Stage::SELECT_ARMY_2, Stage::SELECT_TARGET_2,
                         Stage::GRAB_REGION_ENDYEAR_2, "Region_5", "Mossbrook", "Region_4",
                         Tr("{won} is yours! March on to {next}, in the middle of the fields.",
                            {{"won", "Stagworth"}, {"next", "Bramfield"}})))
        steps.push_back(s);
    for (auto& s : march(Stage::SELECT_MOVE_ARMY_REGION_3, Stage::SELECT_ARMY_3, Stage::SELECT_TARGET_3,
                         Stage::GRAB_REGION_ENDYEAR_3, "Region_4", "Bramfield", "Region_2",
                         Tr("On to {region}, in the north.", {{"region", "Silvermoor"}})))
        steps.push_back(s);
    for (auto& s : march(Stage::SELECT_MOVE_ARMY_REGION_4, Stage::SELECT_ARMY_4, Stage::SELECT_TARGET_4,
                         Stage::GRAB_REGION_ENDYEAR_4, "Region_2", "Silvermoor", "Region_1",
                         Tr("{region} belongs to a rival with no army to hold it. Take it!", {{"region", "Coldhaven"}})))
        steps.push_back(s);
    return steps;
}

}  // namespace

std::vector<LessonStep> Lesson() { return Steps(); }

TutorialController_GameMap* BuildLesson(engine::GameObject* overlay,
                                        const std::map<Stage, std::vector<std::function<void()>>>& events) {
    // A local copy that is gone when the function returns, so the lambdas below capture the path
    // and the offer test by value.
    const std::vector<LessonStep> steps = Lesson();
    std::vector<engine::GameObject*> hints;
    auto* binder = engine::GameObject::Create("TutorialStageBinder")->AddComponent<TutorialStageBinder>();
    for (const LessonStep& step : steps) {
        HintSpec plan{step.stage, step.text, {}, step.next};
        if (!step.about.empty()) plan.about = TutorialHint::Named(step.about);
        // A step without a control leaves target empty, and Hint takes an empty target as the sign
        // of a note: it then uses the taller box and adds the button that completes the stage.
        // Such a step gets no binding.
        if (!step.control.empty()) {
            // The control found is kept until it is destroyed (a list filled anew), so the
            // hint does not search the scene every frame.
            plan.target = [path = step.control, found = engine::Ref<engine::GameObject>()]() mutable -> engine::GameObject* {
                // The lambda is mutable because it keeps what it found between calls. A control
                // that exists but is switched off is kept yet reported as null, so it counts as
                // the target only once it is visible in the scene.
                if (!found) found = TutorialStageBinder::FindAnywhere(path);
                return found && found->activeInHierarchy() ? found.get() : nullptr;
            };
            TutorialStageBinder::Binding b{step.stage, step.control, {}, step.action};
            // Only the two slider steps carry an offer test. The float handed in is ignored,
            // because the rule is about gold: the amount is read from the open region panel, and
            // without a panel the answer is no.
            if (step.offer)
                b.accepts = [offer = step.offer](float) {
                    return RegionAction::regionAction && offer(RegionAction::regionAction->GetGold());
                };
            binder->bindings.push_back(std::move(b));
        }
        // Hint returns its root switched off, so making them all here puts nothing on the screen
        // yet.
        engine::GameObject* hint = Hint(overlay, plan);
        // A step that asks for a region closes the region's panel a former step left open,
        // which would lie over the region named.
        if (step.control.rfind("Region_", 0) == 0) hint->AddComponent<CloseRegionHint>();
        hints.push_back(hint);
    }

    auto* controller = engine::GameObject::Create("TutorialController")->AddComponent<TutorialController_GameMap>();
    for (size_t i = 0; i < steps.size(); ++i) {
        TutorialController_GameMap::TutorialStage entry;
        entry.tutorialStage = steps[i].stage;
        // The last step ends the lesson: no stage has a control after it.
        entry.nextTutorialStage = i + 1 < steps.size() ? steps[i + 1].stage : Stage::WELCOME;
        entry.hide = {hints[i]};
        // WELCOME's entry, for example, hides Hint_WELCOME and shows Hint_FIRST_STEPS. The last
        // entry shows nothing, which leaves the overlay without a hint.
        if (i + 1 < steps.size()) entry.show = {hints[i + 1]};
        // Stages missing from the map simply keep an empty event list.
        if (auto it = events.find(steps[i].stage); it != events.end()) entry.events = it->second;
        controller->tutorialStages.push_back(std::move(entry));
    }
    // A hint is otherwise shown by the entry before it, and the first has none, so it is switched
    // on by hand.
    if (!hints.empty()) hints.front()->SetActive(true);
    return controller;
}

}  // namespace scenes::tutorial
