#pragma once
// The shipped balance, the game's scenes registered, a fresh engine and default player data
// for every case; the campaign's log lines are collected instead of echoed.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "balance/BalanceAssets.h"
#include "balance/BalanceManager.h"
#include "campaign/ActiveMissionData.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "progression/records/PlayerDataSO.h"
#include "scenes/Scenes.h"
#include "tests/support/GameTest.h"

namespace sim_test {

class SimTest : public test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        engine::Debug::E_LogMessage.Add(this, [this](const std::string& text, const std::string&, engine::LogType type) {
            if (type == engine::LogType::Error || type == engine::LogType::Exception) errors.push_back(text);
        });
        scenes::RegisterAll();
    }

    std::vector<std::string> errors;
};

}  // namespace sim_test
