#include <gtest/gtest.h>

#include "balance/BalanceManager.h"
#include "campaign/GameData.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "startup/SceneLoader.h"
#include "tests/support/GameTest.h"

using namespace engine;

namespace {
std::vector<std::string> g_log;

// Stands in for a campaign component: reads its balance when told to.
struct ConfigReader : Component {
    void Awake() override { BalanceManager::E_UpdateConfig.Add(this, &ConfigReader::OnConfig); }
    void OnDestroy() override { BalanceManager::E_UpdateConfig.Remove(this, &ConfigReader::OnConfig); }
    void OnConfig() {
        ++configured;
        g_log.push_back("config:" + SceneManager::GetActiveScene()->name() + (destroyed() ? ":dead" : ""));
    }
    int configured = 0;
};

// Asks for a reload from inside a frame, the way the pause menu's restart button does.
struct ReloadInUpdate : Component {
    bool armed = false;
    void Update() override {
        if (!armed) return;
        armed = false;
        SceneLoader::instance->ReloadScene();
    }
};

class SceneLoaderTest : public test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        g_log.clear();
        SceneManager::Register("MainMenu", [](Scene&) { GameObject::Create("Menu"); });
        SceneManager::Register("GameMap", [](Scene&) { GameObject::Create("Map")->AddComponent<ConfigReader>(); });
        auto* host = GameObject::Create("SceneLoader");
        GameObject::DontDestroyOnLoad(host);
        loader = host->AddComponent<SceneLoader>();
        auto* screen = GameObject::Create("LoadingScreen", host);
        loader->LoadingScreen = screen;
        loader->progressText = GameObject::Create("Text", screen)->AddComponent<ui::Text>();
        screen->SetActive(false);
        SceneLoader::E_LoadScene.Add(this, [] { g_log.push_back("loaded"); });
        BalanceManager::E_BoostActivation.Add(this, [] { g_log.push_back("boosts"); });
    }
    // Runs frames until the loader is idle, collecting the loading texts seen.
    std::vector<std::string> RunLoad() {
        std::vector<std::string> texts;
        for (int i = 0; i < 20 && loader->loading(); ++i) {
            texts.push_back(loader->progressText->text);
            Engine::Tick(0.016f);
        }
        return texts;
    }
    SceneLoader* loader = nullptr;
};
}  // namespace

TEST_F(SceneLoaderTest, LoadShowsPercentagesThenReadsTheBalanceOnceBeforeLoadScene) {
    GameData::Gold(500);
    loader->LoadScene("GameMap");
    EXPECT_TRUE(loader->LoadingScreen->activeSelf());
    EXPECT_EQ(GameData::Gold(), 0);  // the mission state is reset before the change
    const auto texts = RunLoad();
    ASSERT_FALSE(texts.empty());
    for (const auto& t : texts) EXPECT_TRUE(t.rfind("Loading... ", 0) == 0 && t.back() == '%') << t;
    EXPECT_EQ(loader->progressText->text, "Loading... 100%");
    EXPECT_FALSE(loader->LoadingScreen->activeSelf());
    EXPECT_EQ(g_log, (std::vector<std::string>{"config:GameMap", "boosts", "loaded"}));
}

TEST_F(SceneLoaderTest, OtherScenesDoNotReadTheBalanceAndASecondRequestIsIgnored) {
    loader->LoadScene("MainMenu");
    loader->LoadScene("GameMap");  // arrives while the first load runs
    RunLoad();
    Engine::Tick(0.016f);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "MainMenu");
    EXPECT_EQ(g_log, (std::vector<std::string>{"loaded"}));
}

// The configuration must reach the rebuilt scene's components, not the outgoing ones, whether
// the reload is asked between frames (a script, a service completion) or inside one (a button).
TEST_F(SceneLoaderTest, ReloadConfiguresTheRebuiltCampaignWhenAskedBetweenOrInsideFrames) {
    for (const bool insideFrame : {false, true}) {
        SCOPED_TRACE(insideFrame ? "inside a frame" : "between frames");
        loader->LoadScene("GameMap");
        RunLoad();
        ConfigReader* old = GameObject::Find("Map")->GetComponent<ConfigReader>();
        ASSERT_EQ(old->configured, 1);
        const Ref<ConfigReader> oldRef = old;
        g_log.clear();
        if (insideFrame) {
            loader->gameObject()->AddComponent<ReloadInUpdate>()->armed = true;
            Engine::Tick(0.016f);
        } else {
            loader->ReloadScene();
        }
        RunLoad();
        EXPECT_FALSE(oldRef);  // the outgoing scene is gone
        GameObject* map = GameObject::Find("Map");
        ASSERT_NE(map, nullptr);
        EXPECT_EQ(map->GetComponent<ConfigReader>()->configured, 1);
        EXPECT_EQ(g_log, (std::vector<std::string>{"config:GameMap", "boosts", "loaded"}));
        EXPECT_FALSE(loader->LoadingScreen->activeSelf());
        if (auto* asker = loader->gameObject()->GetComponent<ReloadInUpdate>()) GameObject::DestroyImmediate(asker);
    }
}
