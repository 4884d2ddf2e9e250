#pragma once
// The player's progress on its own: fresh player data and empty card, chest and boost balance
// for every case, analytics and game services replaced by their doubles, the UTC clock pinned,
// the log collected.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "balance/BoostConfigSO.h"
#include "balance/CardConfigSO.h"
#include "balance/ChestConfigSO.h"
#include "campaign/ActiveMissionData.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "progression/records/PlayerDataSO.h"
#include "progression/records/UtcClock.h"
#include "services/analytics/Analytics.h"
#include "services/analytics/FakeAnalytics.h"
#include "services/game_services/FakeGameServices.h"
#include "services/game_services/GameServices.h"
#include "tests/support/GameTest.h"

namespace progression_test {

// 2024-05-01 12:00:00 UTC.
inline progression::UtcTime Noon() {
    using namespace std::chrono;
    return sys_days{year{2024} / May / 1} + hours{12};
}

class ProgressionTest : public test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        analytics = &services::Analytics::Emplace<services::FakeAnalytics>();
        games = &services::GameServices::Emplace<services::FakeGameServices>();
        CardConfigSO::Shared() = {};
        ChestConfigSO::Shared() = {};
        BoostConfigSO::Shared() = {};
        progression::UtcClock::Set(Noon());
        engine::Random::InitState(4242);
    }

    template <class T, class... A>
    static T* Make(const std::string& name, A&&... args) {
        return engine::GameObject::Create(name)->AddComponent<T>(std::forward<A>(args)...);
    }
    static PlayerDataSO& player() { return PlayerDataSO::Shared(); }
    static void Frame() { engine::Engine::Tick(0.02f); }

    // The events logged with their text parameter, as "name type=VALUE" or just "name".
    std::vector<std::string> Events() const {
        std::vector<std::string> out;
        for (const auto& c : analytics->calls) {
            if (c.kind != services::FakeAnalytics::Call::Kind::Event) continue;
            std::string e = c.name;
            if (c.textValue) e += " " + c.parameter + "=" + *c.textValue;
            if (c.intValue) e += " " + c.parameter + "=" + std::to_string(*c.intValue);
            out.push_back(e);
        }
        return out;
    }

    services::FakeAnalytics* analytics = nullptr;
    services::FakeGameServices* games = nullptr;
};

}  // namespace progression_test
