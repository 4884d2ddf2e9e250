/*
 * Turns the texts of the remote configuration into live balance data. Awake subscribes LoadConfigs
 * to the fetch event; LoadConfigs walks a fixed table of keys, gets each text through remoteValue
 * and hands it to the loader of that key. A loader parses into a temporary wrapper, lets
 * BalanceRanges correct it where a Clamp exists for its records, and then moves the list into the
 * asset. Parsing comes before the first write, which is why a document that throws leaves its
 * asset untouched.
 */
#include "balance/BalanceLoader.h"

#include <algorithm>
#include <utility>

#include "balance/BalanceRanges.h"
#include "balance/RemoteConfigFetch.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/json/Serializer.h"

using engine::json::FromJson;

void BalanceLoader::Awake() {
    // Every successful fetch brings new documents; the subscription ends with the component.
    RemouteConfig::FirebaseRemouteConfigInit::E_FetchRemouteConfig_Success.Add(this, &BalanceLoader::LoadConfigs);
    engine::Debug::Log("Game version " + engine::Application::version());
}

void BalanceLoader::LoadConfigs() {
    struct Step {
        const char* key;
        void (BalanceLoader::*load)(const std::string&);
    };
    // The order decides what survives a faulty document. If "EventConfig" fails, the missions,
    // rivals and maps are already new, while the six assets from events to chests keep what they
    // had.
    static constexpr Step steps[] = {
        {"MissionConfig", &BalanceLoader::LoadMissionConfigFromJson},
        {"AiConfig", &BalanceLoader::LoadAiConfigFromJson},
        {"MapConfig", &BalanceLoader::LoadMapConfigFromJson},
        {"EventConfig", &BalanceLoader::LoadEventConfigFromJson},
        {"UpgradeConfig", &BalanceLoader::LoadUpgradeConfigFromJson},
        {"BoostConfig", &BalanceLoader::LoadBoostConfigFromJson},
        {"ArmiesConfig", &BalanceLoader::LoadArmiesConfigFromJson},
        {"CardConfig", &BalanceLoader::LoadCardConfigFromJson},
        {"ChestConfig", &BalanceLoader::LoadChestConfigFromJson},
    };
    for (const Step& step : steps) {
        // Calling an unset std::function would throw std::bad_function_call, so it is tested
        // first. The empty text then makes the loader return at once.
        const std::string text = remoteValue ? remoteValue(step.key) : std::string();
        try {
            (this->*step.load)(text);
        } catch (const engine::json::JsonError& e) {
            engine::Debug::LogError(std::string("[BalanceLoader] Document \"") + step.key +
                                    "\" skipped, and the documents after it: " + e.what());
            return;
        }
    }
}

// Missions and maps are stored as parsed, since BalanceRanges has no Clamp for their records.
void BalanceLoader::LoadMissionConfigFromJson(const std::string& json) {
    if (json.empty()) return;
    auto doc = FromJson<MissionConfWrapper>(json);
    // Pointers obtained earlier from BalanceManager::GetMissionConfig point into the old list and
    // must not be used after this.
    if (!doc.mission.empty()) missionListSO->mission = std::move(doc.mission);
}

void BalanceLoader::LoadAiConfigFromJson(const std::string& json) {
    if (json.empty()) return;
    auto doc = FromJson<AiConfWraper>(json);
    BalanceRanges::Clamp(doc.aiConfigs, "AiConfig");
    // AiConfigSO is the pointer member here; inside the class it hides the type of the same name.
    // Missions name rivals by position, so the order of the new list matters.
    if (!doc.aiConfigs.empty()) AiConfigSO->aiConfigs = std::move(doc.aiConfigs);
}

void BalanceLoader::LoadMapConfigFromJson(const std::string& json) {
    if (json.empty()) return;
    auto doc = FromJson<MapConfWraper>(json);
    // A mission's mapConfigId is a position in this list, so reordered records change which map a
    // mission gets.
    if (!doc.mapConfig.empty()) MapConfigSO->mapConfig = std::move(doc.mapConfig);
}

void BalanceLoader::LoadEventConfigFromJson(const std::string& json) {
    if (json.empty()) return;
    auto doc = FromJson<EventConfWraper>(json);
    BalanceRanges::Clamp(doc.events, "EventConfig");
    if (!doc.events.empty()) EventConfigSO->events = std::move(doc.events);
}

void BalanceLoader::LoadUpgradeConfigFromJson(const std::string& json) {
    if (json.empty()) return;
    auto doc = FromJson<UpgradeConfWrapper>(json);
    BalanceRanges::Clamp(doc.upgrades, "UpgradeConfig");
    if (!doc.upgrades.empty()) UpgradeConfig->upgrades = std::move(doc.upgrades);
}

void BalanceLoader::LoadBoostConfigFromJson(const std::string& json) {
    if (json.empty()) return;
    auto doc = FromJson<BoostConfWrapper>(json);
    BalanceRanges::Clamp(doc.boosts, "BoostConfig");
    if (!doc.boosts.empty()) BoostConfig->boosts = std::move(doc.boosts);
    // Stands outside the list test: a document with only maxActiveBoost 3 keeps the boosts and
    // sets the limit to 3, while one with only boosts sets the limit to 0.
    BoostConfig->maxActiveBoost = doc.maxActiveBoost;
}

void BalanceLoader::LoadArmiesConfigFromJson(const std::string& json) {
    if (json.empty()) return;
    auto doc = FromJson<ArmiesConfWrapper>(json);
    BalanceRanges::Clamp(doc.armiesConfigs, "ArmiesConfig");
    if (!doc.armiesConfigs.empty()) ArmiesConfig->armiesConfigs = std::move(doc.armiesConfigs);
}

void BalanceLoader::LoadCardConfigFromJson(const std::string& json) {
    if (json.empty()) return;
    auto doc = FromJson<CardConfigWrapper>(json);
    BalanceRanges::Clamp(doc.cardConfig, "CardConfig");
    if (!doc.cardConfig.empty()) CardConfig->cardConfig = std::move(doc.cardConfig);
}

void BalanceLoader::LoadChestConfigFromJson(const std::string& json) {
    if (json.empty()) return;
    auto doc = FromJson<ChestConfigWrapper>(json);
    BalanceRanges::Clamp(doc.chestConfigs, "ChestConfig");
    // Leaving here keeps the two lists from the same document. With two chests and no
    // "chestDropConfigs", the move below empties the asset's drop list.
    if (doc.chestConfigs.empty()) return;
    ChestConfig->chestConfigs = std::move(doc.chestConfigs);
    ChestConfig->chestDropConfigs = std::move(doc.chestDropConfigs);
}

// Compares whole texts, so "1.2" does not match "1.2.0", and an empty list gives false.
bool BalanceLoader::IsValideVersion(const std::vector<std::string>& avableVersions) {
    return std::find(avableVersions.begin(), avableVersions.end(), engine::Application::version()) !=
           avableVersions.end();
}
