// "Title": the start-up screen. Dusk over a realm: a sky gradient with stars, a low sun,
// layered hills with a castle on the middle ridge, the game's name and a loading line.
//
// It also holds the start-up: the analytics and remote configuration start-up, the balance
// loader, the save files, the cloud save and sign-in, the scene loader, the ads and the store,
// and last LoadMainMenu, which opens the next scene once the balance and the cloud save are
// settled. The kept ones survive into every later scene.

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/i18n/Tr.h"
#include "balance/BalanceLoader.h"
#include "balance/RemoteConfigFetch.h"
#include "monetization/InAppManager.h"
#include "monetization/MonetizationManager.h"
#include "persistence/CloudSave.h"
#include "persistence/GameSettings.h"
#include "persistence/GoogleAuth.h"
#include "persistence/PersistantSaveInstance.h"
#include "progression/records/PlayerDataSO.h"
#include "services/analytics/Analytics.h"
#include "services/remote_config/RemoteConfig.h"
#include "startup/FirebaseInit.h"
#include "tools/KeepAcrossScenes.h"
#include "startup/LoadMainMenu.h"
#include "startup/SceneLoader.h"
#include "ui/SettingsSO.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/Art.h"
#include "scenes/Build.h"
#include "scenes/Scenes.h"
#include "scenes/console/ConsolePrefab.h"

namespace scenes {

using namespace engine;
using namespace engine::ui;

namespace {

constexpr float kWidth = 1080;       // the reference width
constexpr float kLandHeight = 1100;  // the landscape band, anchored to the bottom

Color Rgb(int r, int g, int b, float a = 1) { return {r / 255.0f, g / 255.0f, b / 255.0f, a}; }

// Breathes the loading line's alpha, so the screen never looks frozen.
class LoadingPulse : public Component {
public:
    void Update() override {
        auto* text = GetComponent<Text>();
        if (!text) return;
        const float t = static_cast<float>(Time::time());
        text->color.a = 0.6f + 0.4f * (0.5f + 0.5f * std::sin(t * 3.0f));
    }
};

void Sky(GameObject* canvas) {
    Image* sky = build::FullImage(canvas, "Sky", Color::White());
    sky->sprite = art::VerticalGradient("TitleSky",
                                        {{0.00f, Rgb(18, 20, 56)},
                                         {0.35f, Rgb(58, 45, 110)},
                                         {0.60f, Rgb(150, 78, 128)},
                                         {0.78f, Rgb(236, 133, 102)},
                                         {0.90f, Rgb(255, 196, 128)},
                                         {1.00f, Rgb(255, 221, 160)}},
                                        480);

    // Stars in the upper sky, fewer and fainter towards the horizon.
    GameObject* stars = build::Panel(canvas, "Stars");
    RandomSource rng(7);
    for (int i = 0; i < 46; ++i) {
        const float y = 30 + 760 * rng.Value() * rng.Value();
        const float size = rng.Range(4.0f, 9.0f);
        const float alpha = (0.35f + 0.65f * rng.Value()) * (1 - y / 1000);
        Image* star = build::CenteredImage(stars, "Star", {0, 0}, {rng.Range(10.0f, kWidth - 10), y}, {size, size},
                                         Rgb(255, 246, 220, alpha));
        star->cornerRadius = size / 2;
    }
}

void Landscape(GameObject* canvas) {
    GameObject* land = GameObject::Create("Landscape", canvas);
    auto* rt = RectTransform::Ensure(land);
    rt->SetAnchors({0, 1}, {1, 1});
    rt->pivot = {0.5f, 1};
    rt->anchoredPosition = {0, 0};
    rt->sizeDelta = {0, kLandHeight};

    // The sun sits low behind the far range, with a warm glow around it.
    const Vec2 sun{760, 430};
    Image* glow = build::CenteredImage(land, "SunGlow", {0, 0}, sun, {900, 900}, Rgb(255, 176, 112, 0.8f));
    glow->sprite = art::RadialGlow("SunGlow", 128, Color::White());
    build::Polygon(land, "Sun", art::Circle(sun, 115, 64), Rgb(255, 226, 160));

    build::Polygon(land, "DistantPeaks", art::Ridge(kWidth, 540, kLandHeight, 260, 0.9f, 3), Rgb(182, 104, 127));
    build::Polygon(land, "FarRange", art::Ridge(kWidth, 600, kLandHeight, 300, 0.75f, 11), Rgb(112, 78, 128));
    const auto mid = art::Ridge(kWidth, 705, kLandHeight, 170, 0.3f, 23);
    build::Polygon(land, "MidHills", mid, Rgb(72, 56, 104));

    // The castle on the middle ridge, with lit windows.
    const float cx = 300, k = 0.78f;
    const float ground = art::RidgeHeightAt(mid, cx) + 26;
    build::Polygon(land, "Castle", art::Castle(cx, ground, k), Rgb(44, 36, 76));
    const Vec2 windows[] = {{-28, 200}, {28, 200}, {0, 150}, {-170, 150}, {170, 170}};
    for (const Vec2& w : windows)
        build::CenteredImage(land, "Window", {0, 0}, {cx + w.x * k, ground - w.y * k}, {12 * k, 22 * k},
                           Rgb(255, 206, 120));

    const auto near = art::Ridge(kWidth, 880, kLandHeight, 120, 0.12f, 37);
    build::Polygon(land, "NearHills", near, Rgb(43, 35, 70));

    // Pines on the near hills: three stacked tiers each.
    RandomSource rng(5);
    for (float x : {620.0f, 668.0f, 705.0f, 905.0f, 950.0f, 90.0f, 140.0f}) {
        const float h = rng.Range(80.0f, 130.0f), w = h * 0.42f;
        const float base = art::RidgeHeightAt(near, x) + 12;
        // Outline: trunk, then the tiers' edges up the right side and down the left.
        const float t = w * 0.12f;
        std::vector<Vec2> pine = {{x - t, base},
                {x + t, base},
                {x + t, base - h * 0.12f},
                {x + w, base - h * 0.12f},
                {x + w * 0.45f, base - h * 0.45f},
                {x + w * 0.75f, base - h * 0.45f},
                {x + w * 0.32f, base - h * 0.72f},
                {x + w * 0.52f, base - h * 0.72f},
                {x, base - h},
                {x - w * 0.52f, base - h * 0.72f},
                {x - w * 0.32f, base - h * 0.72f},
                {x - w * 0.75f, base - h * 0.45f},
                {x - w * 0.45f, base - h * 0.45f},
                {x - w, base - h * 0.12f},
                                   {x - t, base - h * 0.12f}};
        build::Polygon(land, "Pine", std::move(pine), Rgb(30, 25, 52));
    }

    build::Polygon(land, "Foreground", art::Ridge(kWidth, 1015, kLandHeight, 60, 0.05f, 41), Rgb(22, 18, 40));
}

void Heading(GameObject* canvas) {
    // The name's centre sits at 30% of the screen's height whatever the phone's shape.
    const Vec2 anchor{0.5f, 0.3f};
    const Vec2 size{1000, 300};
    auto centred = [](Component* c) {
        RectTransform::Of(c->gameObject())->pivot = {0.5f, 0.5f};
        return c;
    };
    Text* shadow = build::Label(canvas, "TitleShadow", "Realms", 230, anchor, {7, 9}, size, Rgb(14, 10, 36, 0.55f));
    shadow->bold = true;
    centred(shadow);
    Text* title = build::Label(canvas, "Title", "Realms", 230, anchor, {0, 0}, size, Rgb(255, 241, 210));
    title->bold = true;
    centred(title);

    // A gold rule under the name: two lines and a diamond.
    const Color gold = Rgb(233, 199, 123);
    const float ruleY = 170;
    build::CenteredImage(canvas, "RuleLeft", anchor, {-165, ruleY}, {250, 5}, gold);
    build::CenteredImage(canvas, "RuleRight", anchor, {165, ruleY}, {250, 5}, gold);
    GameObject* gem = build::Panel(canvas, "RuleGem");
    auto* gemRt = RectTransform::Ensure(gem);
    gemRt->Place(anchor, {0, ruleY}, {40, 40});
    gemRt->pivot = {0.5f, 0.5f};
    auto* gemImage = gem->AddComponent<Image>();
    gemImage->polygon = art::Diamond({20, 20}, 17, 17);
    gemImage->color = gold;
    gemImage->raycastTarget = false;
}

void Loading(GameObject* canvas) {
    Text* loading = build::Label(canvas, "Loading", engine::i18n::Tr("Loading..."), 48, {0.5f, 1}, {0, -110}, {1000, 80},
                                 Rgb(236, 230, 250));
    loading->gameObject()->AddComponent<LoadingPulse>();
}

using Quarn::Utils::Components::SceneManagment::KeepAcrossScenes;

// An object that lives for the whole process from the start-up on.
GameObject* Kept(const std::string& name) {
    GameObject* go = GameObject::Create(name);
    go->AddComponent<KeepAcrossScenes>();
    return go;
}

// The scene loader with its loading screen, over every scene.
void SceneLoaderObject() {
    GameObject* host = build::Canvas("SceneLoader", 100);
    host->AddComponent<KeepAcrossScenes>();
    auto* loader = host->AddComponent<::SceneLoader>();
    GameObject* screen = build::Panel(host, "LoadingScreen");
    build::FullImage(screen, "Dim", Rgb(18, 20, 56, 0.92f));
    loader->progressText = build::Label(screen, "Text", engine::i18n::Tr("Loading... {progress}%", {{"progress", 0}}), 56, {0.5f, 0.5f}, {0, 0}, {1000, 80},
                                        Rgb(236, 230, 250));
    loader->LoadingScreen = screen;
    screen->SetActive(false);
}

void Startup() {
    const GameSettings& settings = GameSettings::Current();

    GameObject::Create("FirebaseInit")->AddComponent<FirebaseInit>();
    GameObject::Create("FirebaseRemouteConfigInit")->AddComponent<RemouteConfig::FirebaseRemouteConfigInit>();
    auto* balance = GameObject::Create("BalanceLoader")->AddComponent<BalanceLoader>();
    balance->remoteValue = [](const std::string& key) { return services::RemoteConfig::Instance().GetValue(key).stringValue; };

    auto* save = Kept("PersistantSave")->AddComponent<Quarn::Utils::PersistantSave::PersistantSaveInstance>();
    save->_hashSalt = settings.hashSalt;
    save->_encryptKey = settings.encryptKey;
    save->_objectsToPersist = {&PlayerDataSO::Shared(), &SettingsSO::Shared()};

    GameObject* cloud = Kept("GoogleAuth");
    cloud->AddComponent<GoogleAuth>()->playerData = &PlayerDataSO::Shared();
    cloud->AddComponent<CloudSave>()->playerData = &PlayerDataSO::Shared();

    SceneLoaderObject();
    console::EnsureDebugTools();

    GameObject* shop = Kept("Monetization");
    shop->AddComponent<MonetizationManager>()->gameId = settings.adsGameId;
    auto* store = shop->AddComponent<InAppManager>();
    store->playerData = &PlayerDataSO::Shared();
    store->receiptPublicKey = settings.receiptPublicKey;

    // Last: it asks the sign-in and the scene loader as it wakes.
    GameObject::Create("LoadMainMenu")->AddComponent<LoadMainMenu>()->playerData = &PlayerDataSO::Shared();
}

}  // namespace

void BuildTitle(Scene& /*scene*/) {
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    GameObject* canvas = build::Canvas("Canvas");
    Sky(canvas);
    Landscape(canvas);
    Heading(canvas);
    Loading(canvas);
    // The start-up runs on the platform services. Without them (a screenshot of the title) the
    // scene is its art only: above all, the save files must not be written from the empty
    // progress of a process that never loaded them.
    if (services::Analytics::IsInstalled()) Startup();
}

}  // namespace scenes
