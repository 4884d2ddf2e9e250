// Writes pictures of the screens between missions, to look at, at the three phone shapes:
//   cards-WxH.png      the card screen with a card selected (its upgrade button showing)
//   boosts-WxH.png     the boost store with units in the cart
//   chests-WxH.png     the chest list: a waiting, an unlocking and a ready chest
//   opennow-WxH.png    the open-now offer over the chest list
//   reward-WxH.png     a reward card of the chest opening
// for 540x960 (9:16), 1080x2340 (9:19.5) and 1536x2048 (3:4).
// Usage: between_pictures OUT_DIR

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "bench/Support.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Offscreen.h"
#include "engine/ui/Canvas.h"
#include "progression/screens/BoostStore.h"
#include "progression/screens/BoostStoreSlot.h"
#include "progression/cards/CardManager.h"
#include "progression/screens/CardUi.h"
#include "progression/play/ChestManager.h"
#include "progression/screens/ImprovementCardList.h"
#include "progression/records/PlayerDataSO.h"
#include "progression/records/UtcClock.h"
#include "scenes/between/Between.h"
#include "scenes/kit/Kit.h"
#include "services/analytics/Analytics.h"
#include "services/analytics/FakeAnalytics.h"
#include "ui/ShowPopup.h"

namespace {

using namespace engine;
using namespace engine::ui;
namespace kit = scenes::kit;
namespace between = scenes::between;

void SamplePlayer() {
    PlayerDataSO& p = PlayerDataSO::Shared();
    p = PlayerDataSO{};
    p.diamonds(120);
    p.userCardData = {{ArmiesType::VILLAGER, 3, 1}, {ArmiesType::SWORDMAN, 1, 0}, {ArmiesType::ARCHERS, 5, 3},
                      {ArmiesType::BERSERK, 2, 0}};
    CardManager::RepairPlayerData(p);
    (*CardManager::instance->GetPlayerArmiesHeaps(0)) = {ArmiesType::VILLAGER, ArmiesType::SWORDMAN, ArmiesType::NONE,
                                                        ArmiesType::NONE, ArmiesType::NONE};
    using namespace std::chrono;
    const auto now = progression::UtcClock::Now();
    ChestData unlocking{ChestType::STEEL, {}};
    unlocking.openTime(now + seconds{2 * 3600 + 17 * 60 + 5});
    ChestData ready{ChestType::CRYSTAL, {}};
    ready.openTime(now - seconds{5});
    p.userChestData = {{ChestType::IRON, {}}, unlocking, ready};
}

// The menu's frame for an overlay screen: a title over a dusk panel.
GameObject* MenuFrame(const std::string& title) {
    GameObject* content = kit::Screen(nullptr, "Menu");
    kit::ColumnOn(content, kit::Theme::gap);
    kit::Title(content, "Text_Title", title);
    Image* panel = kit::Panel(content, "Frame", kit::PanelStyle::Dusk);
    kit::Flexible(panel->gameObject(), 1, 1);
    GameObject* inner = kit::Fill(panel->gameObject(), "Inner", kit::Theme::padding);
    return inner;
}

bool Picture(const std::string& dir, const std::string& what, Vec2Int s, const std::function<void()>& build) {
    Canvas::SetScreenSize(s.x, s.y);
    render::Offscreen target(s.x, s.y);
    between::BuildChestPopups();  // the managers first, so the sample deck can be set
    SamplePlayer();
    build();
    bench::Ticks(30);
    const bool ok = bench::SavePicture(target, dir + "/" + what + "-" + bench::ShapeName(s) + ".png");
    Engine::Shutdown();
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: between_pictures OUT_DIR\n");
        return 2;
    }
    const std::string dir = argv[1];
    std::filesystem::create_directories(dir);
    services::Analytics::Emplace<services::FakeAnalytics>();
    std::string error;
    if (!bench::StartDrawing(error, bench::Art::Loaded)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    bool ok = true;
    for (Vec2Int s : bench::kPhoneShapes) {
        ok = Picture(dir, "cards", s, [] {
                 between::BuildArmiesScreen(MenuFrame("Armies"));
                 auto* list = ImprovementCardList::instance;
                 list->CardClick(list->list->GetChild(1)->GetComponent<CardUi>());
             }) && ok;
        ok = Picture(dir, "boosts", s, [] {
                 between::BuildBoostScreen(MenuFrame("Boosts"));
                 auto rows = BoostStore::instance->content->children();
                 rows[0]->GetComponent<BoostStoreSlot>()->Add();
                 rows[2]->GetComponent<BoostStoreSlot>()->Add();
             }) && ok;
        ok = Picture(dir, "chests", s, [] {
                 GameObject* content = kit::Screen(nullptr, "Menu");
                 between::BuildChestList(content);
             }) && ok;
        ok = Picture(dir, "opennow", s, [] {
                 GameObject* content = kit::Screen(nullptr, "Menu");
                 between::BuildChestList(content);
                 ShowPopup::OpenChestNow(PlayerDataSO::Shared().userChestData[1]);
             }) && ok;
        ok = Picture(dir, "reward", s, [] {
                 GameObject* content = kit::Screen(nullptr, "Menu");
                 between::BuildChestList(content);
                 ShowPopup::Reward(CardData{ArmiesType::VILLAGER, 2, 0}, false);
             }) && ok;
    }
    return ok ? 0 : 1;
}
