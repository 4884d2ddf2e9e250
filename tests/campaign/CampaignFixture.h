#pragma once
// A campaign scene built by hand: the controllers on their named objects, regions with their
// stand points, armies in chosen slots, and the log lines written meanwhile. The nine balance
// assets start empty for every case, so each case states the balance it needs.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "balance/AiConfigSO.h"
#include "balance/ArmiesConfigSO.h"
#include "balance/BalanceManager.h"
#include "balance/CardConfigSO.h"
#include "balance/EventsConfigSO.h"
#include "balance/MapConfigSO.h"
#include "balance/MissionListSO.h"
#include "balance/UpgradeConfigSO.h"
#include "campaign/ActiveMissionData.h"
#include "campaign/AiController.h"
#include "campaign/Army.h"
#include "campaign/EventManager.h"
#include "campaign/GameData.h"
#include "campaign/MissionController.h"
#include "campaign/ProgressController.h"
#include "campaign/Region.h"
#include "campaign/RegionController.h"
#include "campaign/WarsController.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "balance/BoostConfigSO.h"
#include "balance/ChestConfigSO.h"
#include "progression/records/PlayerDataSO.h"
#include "tests/support/GameTest.h"

namespace campaign_test {

class CampaignTest : public test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        ClearBalance();
        engine::Random::InitState(12345);
    }

    static void ClearBalance() {
        MissionListSO::Shared() = {};
        AiConfigSO::Shared() = {};
        MapConfigSO::Shared() = {};
        EventsConfigSO::Shared() = {};
        UpgradeConfigSO::Shared() = {};
        BoostConfigSO::Shared() = {};
        ArmiesConfigSO::Shared() = {};
        CardConfigSO::Shared() = {};
        ChestConfigSO::Shared() = {};
    }

    template <class T, class... A>
    static T* Make(const std::string& name, A&&... args) {
        return engine::GameObject::Create(name)->AddComponent<T>(std::forward<A>(args)...);
    }

    // The year cycle, the map keeper and the battles, as a campaign scene has them.
    void MakeCore() {
        progress = Make<ProgressController>("ProgressController");
        controller = Make<RegionController>("RegionController");
        wars = Make<WarsController>("WarsController");
    }

    // A rival; its id comes from its object's name.
    static AiController* MakeAi(int id) { return Make<AiController>("AiController_" + std::to_string(id)); }

    static Region* MakeRegion(int id, int owner, int population) {
        engine::GameObject* go = engine::GameObject::Create("Region_" + std::to_string(id));
        engine::GameObject::Create("Text", go);
        for (int k = 1; k <= 3; ++k) engine::GameObject::Create("Army_Poz_" + std::to_string(k), go);
        auto* r = go->AddComponent<Region>();
        r->regionId = id;
        r->regionName = "R" + std::to_string(id);
        r->_ownerId = owner;
        r->regionPopulation = population;
        return r;
    }

    static void Link(Region* a, Region* b) {
        a->neigborRegions.emplace_back(b);
        b->neigborRegions.emplace_back(a);
    }

    // An army of `owner` with `power` standing in slot `slot` of `region` (no conquest).
    static Army* Place(Region* region, int slot, int owner, int power) {
        auto* army = engine::GameObject::Create("Army", region->gameObject())->AddComponent<Army>();
        region->SetArmySlot(slot, army);
        army->ownerId(owner);
        army->armyPower(power);
        return army;
    }

    static void Frame() { engine::Engine::Tick(0.02f); }

    static size_t Count(const std::vector<engine::Ref<Region>>& list, Region* r) {
        size_t n = 0;
        for (const auto& x : list) n += x == r;
        return n;
    }

    static Mission OneMission(std::vector<MissionTarget> targets, int yearsLimit = 50) {
        Mission m;
        m.yearsLimit = yearsLimit;
        m.missions = std::move(targets);
        return m;
    }

    ProgressController* progress = nullptr;
    RegionController* controller = nullptr;
    WarsController* wars = nullptr;
};

}  // namespace campaign_test
