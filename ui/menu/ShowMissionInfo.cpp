#include "ui/menu/ShowMissionInfo.h"

#include "campaign/MissionController.h"
#include "engine/core/GameObject.h"

namespace {
template <class T>
T* Child(engine::GameObject* go, const char* name) {
    engine::GameObject* child = go->FindChild(name);
    return child ? child->GetComponent<T>() : nullptr;
}
}  // namespace

void ShowMissionInfo::Awake() {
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
    if (textProgress) textProgress->text = std::to_string(progress) + " / " + std::to_string(mission.target);
    UpdateImage(progress >= mission.target);
}

void ShowMissionInfo::UpdateImage(bool succes) {
    if (image) image->sprite = succes ? Susses : Progress;
}

std::string ShowMissionInfo::ParseMissionText(const MissionTarget& target) {
    const std::string n = std::to_string(target.target);
    switch (target.types) {
        case MissionType::CollectGold: return "Collect " + n + " gold";
        case MissionType::CollectWood: return "Collect " + n + " wood";
        case MissionType::CollectIron: return "Collect " + n + " iron";
        case MissionType::CollectFood: return "Collect " + n + " food";
        case MissionType::AnnualGrowthGold: return "Annual increase in gold " + n;
        case MissionType::AnnualGrowthWood: return "Annual increase in wood " + n;
        case MissionType::AnnualGrowthIron: return "Annual increase in iron " + n;
        case MissionType::AnnualGrowthFood: return "Annual increase in food " + n;
        case MissionType::StatePopulation: return "State population " + n;
        case MissionType::TakeOverContinent: return "Take over continent";
        case MissionType::HoldOutForYears: return "Hold out " + n + " years";
    }
    return {};
}
