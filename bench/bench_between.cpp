// The card screen's tap, as the player feels it: a card moved into the deck rebuilds the whole
// screen (every card view destroyed and made again from the player data), then the frame is
// ticked and drawn with SDL's software renderer at 540 x 960. Target: one frame, under 16 ms.
// Also the rebuild on its own, and the chest list's redraw with three tiles.

#include <benchmark/benchmark.h>

#include "bench/Support.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Offscreen.h"
#include "progression/cards/CardManager.h"
#include "progression/screens/ChestList.h"
#include "progression/play/ChestManager.h"
#include "progression/screens/ImprovementCardList.h"
#include "progression/records/PlayerDataSO.h"
#include "scenes/between/Between.h"
#include "scenes/kit/Kit.h"
#include "services/analytics/Analytics.h"
#include "services/analytics/FakeAnalytics.h"

namespace {

bool Ready(benchmark::State& state) {
    services::Analytics::Emplace<services::FakeAnalytics>();
    return bench::Ready(state, bench::Art::Loaded);
}

// A player with every kind owned, three in the deck.
void CardScreen() {
    PlayerDataSO& p = PlayerDataSO::Shared();
    p = PlayerDataSO{};
    for (int k = 1; k <= 8; ++k) p.userCardData.push_back({static_cast<ArmiesType>(k), 3, 0});
    engine::GameObject* content = scenes::kit::Screen(nullptr, "Menu");
    scenes::between::BuildArmiesScreen(content);
    engine::Engine::Tick(bench::kFrame);
    auto& deck = *CardManager::instance->GetPlayerArmiesHeaps(0);
    deck = {ArmiesType::VILLAGER, ArmiesType::SWORDMAN, ArmiesType::ARCHERS, ArmiesType::NONE, ArmiesType::NONE};
}

void BM_CardScreenRebuild(benchmark::State& state) {
    if (!Ready(state)) return;
    CardScreen();
    for (auto _ : state) {
        ImprovementCardList::instance->UpdateUi();
        engine::Engine::Tick(bench::kFrame);  // the views taken out are destroyed at the frame's end
        benchmark::ClobberMemory();
    }
    engine::Engine::Shutdown();
}
BENCHMARK(BM_CardScreenRebuild)->Unit(benchmark::kMillisecond);

void BM_CardMovedIntoTheDeckFrame540x960(benchmark::State& state) {
    if (!Ready(state)) return;
    CardScreen();
    engine::render::Offscreen target(540, 960);
    if (!bench::Warm(state, target)) return;
    int slot = 3;
    for (auto _ : state) {
        // Alternate two kinds in slot 3 so every tap changes the deck.
        CardManager::instance->SetArmiesToActive(slot == 3 ? ArmiesType::BERSERK : ArmiesType::MAGE, 3);
        slot = slot == 3 ? 4 : 3;
        bench::Frame(target);
    }
    engine::Engine::Shutdown();
}
BENCHMARK(BM_CardMovedIntoTheDeckFrame540x960)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

void BM_ChestListRedrawThreeTiles(benchmark::State& state) {
    if (!Ready(state)) return;
    PlayerDataSO& p = PlayerDataSO::Shared();
    p = PlayerDataSO{};
    engine::GameObject* content = scenes::kit::Screen(nullptr, "Menu");
    scenes::between::BuildChestList(content);
    engine::Engine::Tick(bench::kFrame);
    p.userChestData = {{ChestType::IRON, {}}, {ChestType::STEEL, {}}, {ChestType::CRYSTAL, {}}};
    for (auto _ : state) {
        ChestList::instance->UpdateUI();
        engine::Engine::Tick(bench::kFrame);
        benchmark::ClobberMemory();
    }
    engine::Engine::Shutdown();
}
BENCHMARK(BM_ChestListRedrawThreeTiles)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
