#pragma once
// Shared test pieces: a scratch data folder, a log recorder and small data assets standing in
// for the player data and the settings.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/json/JsonDataAsset.h"
#include "persistence/PersistantSave.h"
#include "persistence/PersistantSaveInstance.h"
#include "tests/support/GameTest.h"
#include "tools/RandomExt.h"

namespace test {

namespace fs = std::filesystem;

// Stands in for the settings asset.
class Flags : public engine::json::JsonDataAsset<Flags> {
public:
    explicit Flags(std::string name = "SettingsSO") : JsonDataAsset(std::move(name)) {}
    bool music = false;
    bool effect = false;
    bool showYearRezult = false;
    REALMS_FRIEND_FIELDS(Flags, music, effect, showYearRezult);
};

struct Card {
    int32_t armiesType = 0;
    int32_t cardsCount = 0;
    int32_t level = 0;
};
REALMS_FIELDS(Card, armiesType, cardsCount, level);

// Stands in for the player data; counts the on-load calls.
class Progress : public engine::json::JsonDataAsset<Progress> {
public:
    explicit Progress(std::string name = "PlayerDataSO") : JsonDataAsset(std::move(name)) {}
    int32_t _lastLevel = 0;
    int32_t _diamonds = 0;
    std::vector<Card> userCardData;
    std::string note;
    int loadedCalls = 0;
    void OnLoadedFromSave() override { ++loadedCalls; }
    REALMS_FRIEND_FIELDS(Progress, _lastLevel, _diamonds, userCardData, note);
};

inline std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline void WriteAll(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// A load, and the rewrites it hands to the save writer on disk.
inline void LoadAndWait() {
    Quarn::Utils::PersistantSave::PersistantSave::LoadFromPersistant();
    Quarn::Utils::PersistantSave::PersistantSave::WaitForWrites();
}

// A fresh data folder per test, the log recorded, and the process state reset.
class PersistenceTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        root = fs::temp_directory_path() / ("realms_persistence_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        engine::Application::persistentDataPath(root.string());
        Quarn::Utils::MathExt::RandomExt::Random(std::make_shared<engine::RandomSource>(7));
        engine::Debug::E_LogMessage.Add(this, &PersistenceTest::Record);
    }
    void TearDown() override {
        GameTest::TearDown();
        fs::remove_all(root);
    }

    // The save library as a new process finds it, for cases that play several runs of the game.
    static void ResetProcess() {
        Quarn::Utils::PersistantSave::PersistantSave::ResetForTests();
        Quarn::Utils::PersistantSave::PersistantSaveInstance::ResetForTests();
    }

    void Record(const std::string& text, const std::string&, engine::LogType type) { log.push_back({text, type}); }

    // Log lines of one type that start with `prefix`.
    std::vector<std::string> Lines(engine::LogType type, const std::string& prefix = "") const {
        std::vector<std::string> out;
        for (const auto& [text, t] : log)
            if (t == type && text.rfind(prefix, 0) == 0) out.push_back(text);
        return out;
    }

    struct Entry {
        std::string text;
        engine::LogType type;
    };
    fs::path root;
    std::vector<Entry> log;
};

}  // namespace test
