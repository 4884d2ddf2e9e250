#pragma once
// The player's progress on its own: fresh player data and balance for every case, analytics
// and game services replaced by their doubles, the UTC clock pinned, the log collected.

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
#include "progression/PlayerDataSO.h"
#include "progression/UtcClock.h"
#include "services/analytics/Analytics.h"
#include "services/analytics/FakeAnalytics.h"
#include "services/game_services/FakeGameServices.h"
#include "services/game_services/GameServices.h"

namespace progression_test {

// 2024-05-01 12:00:00 UTC.
inline progression::UtcTime Noon() {
    using namespace std::chrono;
    return sys_days{year{2024} / May / 1} + hours{12};
}

class ProgressionTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::SetEchoToStderr(false);
        engine::Debug::E_LogMessage.Add(this, [this](const std::string& text, const std::string&, engine::LogType) {
            logs.push_back(text);
        });
        analytics = &services::Analytics::Emplace<services::FakeAnalytics>();
        games = &services::GameServices::Emplace<services::FakeGameServices>();
        player() = PlayerDataSO{};
        CardConfigSO::Shared() = {};
        ChestConfigSO::Shared() = {};
        BoostConfigSO::Shared() = {};
        ActiveMissionData::levelId = 0;
        ActiveMissionData::boosts.clear();
        progression::UtcClock::Set(Noon());
        engine::Random::InitState(4242);
    }

    void TearDown() override {
        engine::Engine::Shutdown();
        engine::Debug::E_LogMessage.Remove(this);
        progression::UtcClock::Set(std::nullopt);
        services::Analytics::Install(nullptr);
        services::GameServices::Install(nullptr);
        player() = PlayerDataSO{};
    }

    template <class T, class... A>
    static T* Make(const std::string& name, A&&... args) {
        return engine::GameObject::Create(name)->AddComponent<T>(std::forward<A>(args)...);
    }
    static PlayerDataSO& player() { return PlayerDataSO::Shared(); }
    static void Frame() { engine::Engine::Tick(0.02f); }

    bool Logged(const std::string& line) const {
        for (const auto& l : logs)
            if (l == line) return true;
        return false;
    }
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

    std::vector<std::string> logs;
    services::FakeAnalytics* analytics = nullptr;
    services::FakeGameServices* games = nullptr;
};

}  // namespace progression_test
