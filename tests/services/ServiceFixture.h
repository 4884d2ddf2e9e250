#pragma once
// A scratch data folder, a quiet and captured log, and a frame pump that waits for service
// completions with a bounded wait. Every service goes back to its stand-in after each test.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/MainThread.h"
#include "engine/ui/Canvas.h"
#include "services/LocalServices.h"
#include "tests/support/GameTest.h"

namespace services::testing {

class ServiceTest : public test::GameTest {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override {
        GameTest::SetUp();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dataDir = std::filesystem::temp_directory_path() /
                  ("realms-services-" + std::string(info->test_suite_name()) + "-" + info->name() + "-" +
                   std::to_string(::getpid()));
        std::filesystem::remove_all(dataDir);
        engine::Application::persistentDataPath(dataDir.string());
        engine::Debug::E_LogMessage.Add(this, [this](const std::string& text, const std::string&, engine::LogType type) {
            log.push_back({type, text});
        });
    }

    void TearDown() override {
        GameTest::TearDown();
        std::error_code ignored;
        std::filesystem::remove_all(dataDir, ignored);
    }

    // Runs frames until `done` holds or `limit` of real time has passed.
    static bool PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(5)) {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < end) {
            engine::Engine::Tick(kFrame);
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    }
    // Runs a few frames so that everything already posted is delivered.
    static void Frames(int n = 2) {
        for (int i = 0; i < n; ++i) engine::Engine::Tick(kFrame);
    }

    bool Logged(engine::LogType type, const std::string& part) const {
        for (const auto& [t, text] : log)
            if (t == type && text.find(part) != std::string::npos) return true;
        return false;
    }

    std::filesystem::path dataDir;
    std::vector<std::pair<engine::LogType, std::string>> log;
};

}  // namespace services::testing
