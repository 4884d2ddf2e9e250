// "MainMenu": the mission map under the top bar and the tab bar, the briefing over it, and
// the store, armies, boost and settings screens (scenes/menu/ builds each part).

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/EventSystem.h"
#include "scenes/NoticePrefab.h"
#include "scenes/Scenes.h"
#include "scenes/between/Between.h"
#include "scenes/ToastPrefab.h"
#include "scenes/PurchaseDialogPrefab.h"
#include "scenes/ServicesPrefab.h"
#include "scenes/SoundPrefab.h"
#include "scenes/menu/MenuBuilders.h"
#include "ui/menu/MenuScreenManager.h"

namespace scenes {

void BuildMainMenu(engine::Scene&) {
    EnsureServices();
    engine::GameObject::Create("EventSystem")->AddComponent<engine::ui::EventSystem>();
    PlaceSound();
    InstallPurchaseDialog();

    menu::MenuFrame frame = menu::BuildFrame();
    auto* screens = engine::GameObject::Create("MenuScreenManager")->AddComponent<MenuScreenManager>();
    menu::BuildMissionMap(frame);
    menu::BuildContinue(frame);
    menu::BuildScreens(frame, screens);
    menu::BuildTopBar(frame, screens);
    menu::BuildTabBar(frame, screens);
    menu::BuildBriefing(frame);
    between::BuildChestPopups();
    BuildToast(menu::kToastBottom);
    PlaceNotices();  // last: over the scene's other popups
}

}  // namespace scenes
