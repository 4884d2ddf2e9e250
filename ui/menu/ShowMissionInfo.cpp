/*
 * Fills a target row in two steps: SetMissionInfo stores the target and writes its sentence, and
 * UpdateProgress adds the figure and the icon from the mission controller. Without a controller
 * SetMissionInfo gives the row its unreached look itself and UpdateProgress does nothing. With
 * one, the figure and icon stay as they were until UpdateProgress is called.
 */
#include "ui/menu/ShowMissionInfo.h"

#include "campaign/MissionController.h"
#include "engine/core/GameObject.h"
#include "engine/i18n/Tr.h"

namespace {
template <class T>
T* Child(engine::GameObject* go, const char* name) {
    engine::GameObject* child = go->FindChild(name);
    return child ? child->GetComponent<T>() : nullptr;
}
}  // namespace

void ShowMissionInfo::Awake() {
    // References that are already set are kept; the search by child name fills the gaps. A child
    // that is not found leaves a null, which the methods below check for before writing.
    if (!text) text = Child<engine::ui::Text>(gameObject(), "Text");
    if (!textProgress) textProgress = Child<engine::ui::Text>(gameObject(), "Text_Progress");
    if (!image) image = Child<engine::ui::Image>(gameObject(), "Image");
}

ShowMissionInfo* ShowMissionInfo::SetMissionInfo(const MissionTarget& target) {
    mission = target;
    UpdateMissionInfo();
    if (!MissionController::controller) {
        if (textProgress) textProgress->text.clear();
        UpdateImage(false);
    }
    return this;
}

void ShowMissionInfo::UpdateMissionInfo() {
    if (text) text->text = ParseMissionText(mission);
}

void ShowMissionInfo::UpdateProgress() {
    if (!MissionController::controller) return;
    const int32_t progress = MissionController::controller->GetMissionProgress(mission);
    if (textProgress) textProgress->text = engine::i18n::Tr("{progress} / {target}", {{"progress", progress}, {"target", mission.target}});
    // Reaching the target exactly counts: a progress of 2500 for a target of 2500 shows the Susses
    // sprite, 2499 the Progress one.
    UpdateImage(progress >= mission.target);
}

void ShowMissionInfo::UpdateImage(bool succes) {
    if (image) image->sprite = succes ? Susses : Progress;
}

std::string ShowMissionInfo::ParseMissionText(const MissionTarget& target) {
    using engine::i18n::Tr;
    using engine::i18n::TrN;
    const engine::i18n::Args n = {{"n", target.target}};
    switch (target.types) {
        case MissionType::CollectGold: return Tr("Collect {n} gold", n);
        case MissionType::CollectWood: return Tr("Collect {n} wood", n);
        case MissionType::CollectIron: return Tr("Collect {n} iron", n);
        case MissionType::CollectFood: return Tr("Collect {n} food", n);
        case MissionType::AnnualGrowthGold: return Tr("Annual increase in gold {n}", n);
        case MissionType::AnnualGrowthWood: return Tr("Annual increase in wood {n}", n);
        case MissionType::AnnualGrowthIron: return Tr("Annual increase in iron {n}", n);
        case MissionType::AnnualGrowthFood: return Tr("Annual increase in food {n}", n);
        case MissionType::StatePopulation: return Tr("State population {n}", n);
        case MissionType::TakeOverContinent: return Tr("Take over continent");
        // The count goes in as a number of its own, not through n, because it also chooses between
        // the singular and the plural sentence.
        case MissionType::HoldOutForYears: return TrN("Hold out {n} year", "Hold out {n} years", target.target);
    }
    // Reached for a type value outside the cases above, which leaves the row's sentence empty.
    // Having no default case lets a compiler warn when a new type is added to the enum and not
    // here.
    return {};
}
