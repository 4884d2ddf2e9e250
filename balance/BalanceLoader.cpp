/*
 * Fetches the remote text of each key, checks and converts it, and moves its lists into the shared
 * assets. Awake ties LoadConfigs to the fetch event, and LoadConfigs walks a fixed table of keys
 * and loaders. The loaders share ReadDocument, which keeps two failures apart: a refused document
 * returns nothing and the walk goes on, while a JsonError climbs to LoadConfigs and ends it.
 * remoteValue has to be set before the event fires, or every text is empty and nothing changes.
 */
#include "balance/BalanceLoader.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "balance/BalanceRanges.h"
#include "balance/RemoteConfigFetch.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/json/Serializer.h"

namespace {

// The document of `key` as its container, after the range table has had its say: nothing when a
// list is past its bound (one line says so and the asset keeps what it holds), otherwise the
// values out of range are read as their bounds. Malformed text raises JsonError.
template <typename Wrapper>
std::optional<Wrapper> ReadDocument(const std::string& text, const char* key) {
    // The ranges are applied to the untyped tree, before conversion, so the loaders receive only
    // values that have been through them.
    engine::json::Json tree = engine::json::Parse(text);
    if (const auto refused = BalanceRanges::Refused(tree, key)) {
        engine::Debug::LogError(std::string("[BalanceLoader] Document \"") + key + "\" refused: " + *refused);
        return std::nullopt;
    }
    // Changes the tree in place, so it must come before FromTree.
    BalanceRanges::Clamp(tree, key);
    return engine::json::FromTree<Wrapper>(tree);
}

}  // namespace

// Nothing is loaded here: until a fetch succeeds, the assets keep what they hold.
void BalanceLoader::Awake() {
    // Every successful fetch brings new documents; the subscription ends with the component.
    RemouteConfig::FirebaseRemouteConfigInit::E_FetchRemouteConfig_Success.Add(this, &BalanceLoader::LoadConfigs);
    engine::Debug::Log("Game version " + engine::Application::version());
}

void BalanceLoader::LoadConfigs() {
    struct Step {
        const char* key;
        // A pointer to member carries no object, so one constant table serves every loader; the
        // call below supplies this.
        void (BalanceLoader::*load)(const std::string&);
    };
    // The order decides what survives a fault: if "EventConfig", the fourth, is malformed, the
    // first three assets have been updated and the last six keep their lists.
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
        // Calling an empty std::function throws, hence the test. An empty text makes the loader
        // return at once.
        const std::string text = remoteValue ? remoteValue(step.key) : std::string();
        try {
            (this->*step.load)(text);
        } catch (const engine::json::JsonError& e) {
            // Only JsonError is caught; any other exception leaves LoadConfigs.
            engine::Debug::LogError(std::string("[BalanceLoader] Document \"") + step.key +
                                    "\" skipped, and the documents after it: " + e.what());
            return;
        }
    }
}

void BalanceLoader::LoadMissionConfigFromJson(const std::string& json) {
    if (json.empty()) return;
    auto doc = ReadDocument<MissionConfWrapper>(json, "MissionConfig");
    if (!doc) return;
    // The move happens after the whole document has converted, so a fault cannot leave half a
    // list. Pointers to the old records, such as GetMissionConfig returns, must be fetched again.
    if (!doc->mission.empty()) missionListSO->mission = std::move(doc->mission);
}

void BalanceLoader::LoadAiConfigFromJson(const std::string& json) {
    if (json.empty()) return;
    auto doc = ReadDocument<AiConfWraper>(json, "AiConfig");
    if (!doc) return;
    // Inside the class this name is the member pointer, not the type, which is why the header
    // writes ::AiConfigSO for the type.
    if (!doc->aiConfigs.empty()) AiConfigSO->aiConfigs = std::move(doc->aiConfigs);
}

void BalanceLoader::LoadMapConfigFromJson(const std::string& json) {
    if (json.empty()) return;
    auto doc = ReadDocument<MapConfWraper>(json, "MapConfig");
    if (!doc) return;
    // Missions pick a map by its position in this list, so its order must agree with their
    // mapConfigId values.
    if (!doc->mapConfig.empty()) MapConfigSO->mapConfig = std::move(doc->mapConfig);
}

void BalanceLoader::LoadEventConfigFromJson(const std::string& json) {
    if (json.empty()) return;
    auto doc = ReadDocument<EventConfWraper>(json, "EventConfig");
    if (!doc) return;
    // Events are looked up by eventId, so order matters only between records sharing an id, where
    // the first wins.
    if (!doc->events.empty()) EventConfigSO->events = std::move(doc->events);
}

void BalanceLoader::LoadUpgradeConfigFromJson(const std::string& json) {
    if (json.empty()) return;
    auto doc = ReadDocument<UpgradeConfWrapper>(json, "UpgradeConfig");
    if (!doc) return;
    if (!doc->upgrades.empty()) UpgradeConfig->upgrades = std::move(doc->upgrades);
}

void BalanceLoader::LoadBoostConfigFromJson(const std::string& json) {
    if (json.empty()) return;
    auto doc = ReadDocument<BoostConfWrapper>(json, "BoostConfig");
    if (!doc) return;
    if (!doc->boosts.empty()) BoostConfig->boosts = std::move(doc->boosts);
    // Outside the test above: an empty "boosts" with maxActiveBoost 3 keeps the old boosts but
    // sets the limit to 3.
    BoostConfig->maxActiveBoost = doc->maxActiveBoost;
}

void BalanceLoader::LoadArmiesConfigFromJson(const std::string& json) {
    if (json.empty()) return;
    auto doc = ReadDocument<ArmiesConfWrapper>(json, "ArmiesConfig");
    if (!doc) return;
    // Nothing is merged by armiesType: a kind absent from the new list loses its price.
    if (!doc->armiesConfigs.empty()) ArmiesConfig->armiesConfigs = std::move(doc->armiesConfigs);
}

void BalanceLoader::LoadCardConfigFromJson(const std::string& json) {
    if (json.empty()) return;
    auto doc = ReadDocument<CardConfigWrapper>(json, "CardConfig");
    if (!doc) return;
    if (!doc->cardConfig.empty()) CardConfig->cardConfig = std::move(doc->cardConfig);
}

void BalanceLoader::LoadChestConfigFromJson(const std::string& json) {
    if (json.empty()) return;
    auto doc = ReadDocument<ChestConfigWrapper>(json, "ChestConfig");
    if (!doc) return;
    if (doc->chestConfigs.empty()) return;
    ChestConfig->chestConfigs = std::move(doc->chestConfigs);
    // Taken even when empty, so chests never run with the drops of an earlier document.
    ChestConfig->chestDropConfigs = std::move(doc->chestDropConfigs);
}

// Compares whole texts: "1.2" does not match "1.2.0", and an empty list gives false.
bool BalanceLoader::IsValideVersion(const std::vector<std::string>& avableVersions) {
    return std::find(avableVersions.begin(), avableVersions.end(), engine::Application::version()) !=
           avableVersions.end();
}
