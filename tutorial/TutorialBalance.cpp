/*
 * Lends the lesson's own missions and maps to the BalanceManager and gives the earlier ones back
 * at the end. Awake loads the files and swaps the pointers, Start announces the change, and
 * OnDestroy restores what was there.
 */
#include "tutorial/TutorialBalance.h"

#include <fstream>
#include <sstream>
#include <string>

#include "balance/AssetsFolder.h"
#include "balance/BalanceManager.h"
#include "campaign/ActiveMissionData.h"
#include "engine/core/Debug.h"

namespace {

bool Read(const std::filesystem::path& file, engine::DataAsset& asset) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        engine::Debug::LogError("[TutorialBalance] Cannot read " + file.string());
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    // A parse failure is logged with the file's path and becomes false, so no std::exception
    // leaves here.
    try {
        asset.FromJsonOverwrite(text.str());
    } catch (const std::exception& e) {
        engine::Debug::LogError("[TutorialBalance] " + file.string() + ": " + e.what());
        return false;
    }
    return true;
}

}  // namespace

std::filesystem::path TutorialBalance::ShippedFolder() { return AssetsFolder() / "tutorial"; }

bool TutorialBalance::Load(const std::filesystem::path& folder) {
    // The maps are read only if the missions were. An empty mission list also makes the result
    // false.
    const bool ok = Read(folder / "MissionListSO.json", missions) && Read(folder / "MapConfigSO.json", maps);
    return ok && !missions.mission.empty();
}

void TutorialBalance::Awake() {
    Load(ShippedFolder());
    ActiveMissionData::levelId = 0;
    ActiveMissionData::boosts.clear();
    if (!BalanceManager::instance) {
        engine::Debug::LogError("[TutorialBalance] BalanceManager not set!!!");
        return;
    }
    // The old pointers must be saved before the swap. The manager then points at members of this
    // component, so they must not stay there after it is destroyed.
    previousMissions_ = BalanceManager::instance->MissionList;
    previousMaps_ = BalanceManager::instance->MapConfig;
    BalanceManager::instance->MissionList = &missions;
    BalanceManager::instance->MapConfig = &maps;
    lent_ = true;
}

void TutorialBalance::Start() { BalanceManager::UpdateConfigInvoke(); }

void TutorialBalance::OnDestroy() {
    // The manager outlives the lesson: it reads the campaign's assets again.
    if (!lent_ || !BalanceManager::instance) return;
    BalanceManager::instance->MissionList = previousMissions_;
    BalanceManager::instance->MapConfig = previousMaps_;
}
