#pragma once
// Replaces the balance lists with the documents of the remote configuration, one document per
// asset, after a successful fetch. A document's list replaces the asset's list as a whole when
// it holds at least one record; an empty text, or an empty or missing list, keeps what the
// asset holds. A document that is not JSON, or has a member of the wrong type, ends the load at
// its key: the assets before it keep their new lists, it and those after it keep theirs, and
// one error line names the key.
// Values outside the ranges the rules need (negative prices and rates, chances above 1) read as
// the nearest bound with one warning line each, and a document with a list past its bound is
// refused with one error line, the asset keeping what it holds (BalanceRanges).

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "balance/AiConfigSO.h"
#include "balance/ArmiesConfigSO.h"
#include "balance/BoostConfigSO.h"
#include "balance/CardConfigSO.h"
#include "balance/ChestConfigSO.h"
#include "balance/EventsConfigSO.h"
#include "balance/MapConfigSO.h"
#include "balance/MissionListSO.h"
#include "balance/UpgradeConfigSO.h"
#include "engine/core/Component.h"
#include "engine/json/Fields.h"

class BalanceLoader : public engine::Component {
public:
    // The shared assets it writes (scene settings; the process-wide assets by default).
    ::MissionListSO* missionListSO = &::MissionListSO::Shared();
    ::AiConfigSO* AiConfigSO = &::AiConfigSO::Shared();
    ::MapConfigSO* MapConfigSO = &::MapConfigSO::Shared();
    ::EventsConfigSO* EventConfigSO = &::EventsConfigSO::Shared();
    ::UpgradeConfigSO* UpgradeConfig = &::UpgradeConfigSO::Shared();
    ::BoostConfigSO* BoostConfig = &::BoostConfigSO::Shared();
    ::ArmiesConfigSO* ArmiesConfig = &::ArmiesConfigSO::Shared();
    ::CardConfigSO* CardConfig = &::CardConfigSO::Shared();
    ::ChestConfigSO* ChestConfig = &::ChestConfigSO::Shared();

    // The remote configuration's value of a key as text; a key it does not hold reads as "".
    // Set by the start-up scene to the remote configuration client; unset, every key is "".
    std::function<std::string(const std::string& key)> remoteValue;

    // The documents' containers: the JSON objects of the remote keys.
    struct MissionConfWrapper { std::vector<Mission> mission; };
    struct AiConfWraper { std::vector<::AiConfig> aiConfigs; };
    struct MapConfWraper { std::vector<::MapConfig> mapConfig; };
    struct EventConfWraper { std::vector<EventConfig> events; };
    struct UpgradeConfWrapper { std::vector<Upgrades> upgrades; };
    struct BoostConfWrapper { std::vector<Boost> boosts; int32_t maxActiveBoost = 0; };
    struct ArmiesConfWrapper { std::vector<::ArmiesConfig> armiesConfigs; };
    struct CardConfigWrapper { std::vector<::CardConfig> cardConfig; };
    struct ChestConfigWrapper { std::vector<::ChestConfig> chestConfigs; std::vector<ChestDropConfig> chestDropConfigs; };

    void Awake() override;

    // Reads the nine documents in the order "MissionConfig", "AiConfig", "MapConfig",
    // "EventConfig", "UpgradeConfig", "BoostConfig", "ArmiesConfig", "CardConfig", "ChestConfig".
    void LoadConfigs();

    // One document each. A faulty document raises engine::json::JsonError and changes nothing.
    void LoadMissionConfigFromJson(const std::string& json);
    void LoadAiConfigFromJson(const std::string& json);
    void LoadMapConfigFromJson(const std::string& json);
    void LoadEventConfigFromJson(const std::string& json);
    void LoadUpgradeConfigFromJson(const std::string& json);
    // maxActiveBoost is taken from every non-empty document, a missing member reading as 0.
    void LoadBoostConfigFromJson(const std::string& json);
    void LoadArmiesConfigFromJson(const std::string& json);
    void LoadCardConfigFromJson(const std::string& json);
    // Only a non-empty "chestConfigs" replaces anything, and then both lists as they stand.
    void LoadChestConfigFromJson(const std::string& json);

    // Whether the game's version text is among the given ones.
    static bool IsValideVersion(const std::vector<std::string>& avableVersions);
};

REALMS_KEYED_FIELDS(BalanceLoader::MissionConfWrapper, (mission, "mission"));
REALMS_KEYED_FIELDS(BalanceLoader::AiConfWraper, (aiConfigs, "aiConfigs"));
REALMS_KEYED_FIELDS(BalanceLoader::MapConfWraper, (mapConfig, "mapConfig"));
REALMS_KEYED_FIELDS(BalanceLoader::EventConfWraper, (events, "events"));
REALMS_KEYED_FIELDS(BalanceLoader::UpgradeConfWrapper, (upgrades, "upgrades"));
REALMS_KEYED_FIELDS(BalanceLoader::BoostConfWrapper, (boosts, "boosts"), (maxActiveBoost, "maxActiveBoost"));
REALMS_KEYED_FIELDS(BalanceLoader::ArmiesConfWrapper, (armiesConfigs, "armiesConfigs"));
REALMS_KEYED_FIELDS(BalanceLoader::CardConfigWrapper, (cardConfig, "cardConfig"));
REALMS_KEYED_FIELDS(BalanceLoader::ChestConfigWrapper, (chestConfigs, "chestConfigs"),
                    (chestDropConfigs, "chestDropConfigs"));
