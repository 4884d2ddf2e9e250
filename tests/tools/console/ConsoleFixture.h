/*
 * Builds the developer tools for one test and takes them down again. SetUp gives the game an empty
 * data folder named after the test, puts in the service doubles, loads an empty "MainMenu" scene
 * and then builds the tools under root. Tests find parts by their path below root, press them
 * through Press, and read the outcome from the parts, from the calls the analytics double recorded
 * and from logs. Settings, services, player data and the scene registry are shared by the whole
 * process, so TearDown resets them for the next test.
 */
#pragma once
// The developer tools as the start-up builds them, on their own: the real console prefab, the
// analytics and game services replaced by their doubles, the settings read from the shipped
// assets and a scratch data folder, the log collected.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "persistence/GameSettings.h"
#include "progression/records/PlayerDataSO.h"
#include "scenes/console/ConsolePrefab.h"
#include "services/analytics/Analytics.h"
#include "services/analytics/FakeAnalytics.h"
#include "services/game_services/FakeGameServices.h"
#include "services/game_services/GameServices.h"
#include "tools/console/DebugLogger.h"

namespace console_test {

class ConsoleTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::SetEchoToStderr(false);
        const auto data = std::filesystem::temp_directory_path() /
                          ("realms-console-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // A run that was cut short may have left this folder behind; old files in it would change
        // what the settings load.
        std::filesystem::remove_all(data);
        std::filesystem::create_directories(data);
        engine::Application::persistentDataPath(data.string());
        GameSettings::Reload();
        // Registered under this, the key TearDown removes it by. The lambda writes into the
        // fixture's logs, so it must not outlive the fixture.
        engine::Debug::E_LogMessage.Add(this, [this](const std::string& text, const std::string& trace, engine::LogType) {
            logs.push_back(text + "\n" + trace);
        });
        analytics = &services::Analytics::Emplace<services::FakeAnalytics>();
        games = &services::GameServices::Emplace<services::FakeGameServices>();
        PlayerDataSO::Shared() = PlayerDataSO{};
        engine::ui::Canvas::SetScreenSize(1080, 1920);
        engine::SceneManager::Register("MainMenu", [](engine::Scene&) {});
        engine::SceneManager::Register("Title", [](engine::Scene&) {});
        engine::SceneManager::LoadSceneImmediate("MainMenu");
        root = scenes::console::EnsureDebugTools();
        Frame();
    }
    void TearDown() override {
        // The engine goes down first, while the log listener and the service doubles its objects
        // may use are still in place.
        engine::Engine::Shutdown();
        engine::SceneManager::ClearRegistry();
        engine::Debug::E_LogMessage.Remove(this);
        Quarn::Utils::Components::Debug::DebugLogger::ResetForTests();
        services::Analytics::Install(nullptr);
        services::GameServices::Install(nullptr);
        PlayerDataSO::Shared() = PlayerDataSO{};
        // The path still names the scratch folder here. The reload comes after the removal, so no
        // setting stored by the test is carried on.
        std::filesystem::remove_all(engine::Application::persistentDataPath());
        GameSettings::Reload();
        engine::Debug::SetEchoToStderr(true);
    }

    static void Frame() { engine::Engine::Tick(1.0f / 60); }

    engine::GameObject* Part(const std::string& path) const { return root->FindChild(path); }
    bool Active(const std::string& path) const {
        engine::GameObject* go = Part(path);
        return go && go->activeInHierarchy();
    }
    // Presses the button at `path` as a tap does; false when it cannot be pressed.
    bool Press(const std::string& path) const {
        engine::GameObject* go = Part(path);
        auto* button = go ? go->GetComponent<engine::ui::Button>() : nullptr;
        // Tests the whole chain first: a missing object, one without a Button, or one hidden by a
        // parent gives false instead of a click.
        return button && go->activeInHierarchy() && button->Click();
    }
    int EventCount(const std::string& name) const {
        int n = 0;
        for (const auto& c : analytics->calls)
            if (c.kind == services::FakeAnalytics::Call::Kind::Event && c.name == name) ++n;
        return n;
    }

    engine::GameObject* root = nullptr;
    services::FakeAnalytics* analytics = nullptr;
    services::FakeGameServices* games = nullptr;
    std::vector<std::string> logs;
};

}  // namespace console_test
