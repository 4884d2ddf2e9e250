#include "scenes/console/ConsolePrefab.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/BackHandler.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"
#include "persistence/GameSettings.h"
#include "scenes/console/ConsolePanels.h"
#include "scenes/console/ConsoleWidgets.h"
#include "tools/console/CanvasSwitcher.h"
#include "tools/console/ConsoleReach.h"
#include "tools/console/DebugLoggerInstance.h"
#include "tools/console/DebugManager.h"
#include "tools/console/LogController.h"
#include "tools/console/OpenDebuger.h"
#include "tools/console/OpenDebugerButton.h"
#include "tools/console/PanelButton.h"
#include "tools/console/PinCodeChecker.h"

namespace scenes::console {

using namespace engine;
using namespace engine::ui;
using Quarn::Utils::Components::Debug::DebugLoggerInstance;
using Quarn::Utils::Components::Debug::DebugManager;

namespace {

GameObject* Root(const std::string& name, int order) {
    GameObject* go = GameObject::Create(name);
    auto* canvas = go->AddComponent<ui::Canvas>();
    canvas->scaleMode = ui::Canvas::ScaleMode::Expand;
    canvas->sortingOrder = order;
    RectTransform::Ensure(go);
    GameObject::DontDestroyOnLoad(go);
    return go;
}

GameObject* Safe(GameObject* parent) {
    GameObject* safe = Fill(parent, "Safe");
    safe->AddComponent<SafeArea>()->Apply();
    return safe;
}

// The on-screen log: the newest lines along the bottom, over the game, taking no taps.
void DebugLog() {
    GameObject* root = Root("DebugLog", kDebugLogOrder);
    GameObject* shown = Fill(root, "Log");
    Image* backing = shown->AddComponent<Image>();
    backing->color = Color{0.07f, 0.06f, 0.14f, 0.55f};
    backing->raycastTarget = false;
    Text* label = Label(Safe(shown), "Text", "", 30, TextAnchor::LowerLeft);
    label->overflow = Text::Overflow::Overflow;
    auto* instance = root->AddComponent<DebugLoggerInstance>();
    instance->_label = label;
    auto* manager = root->AddComponent<DebugManager>();
    manager->enebleEvent.AddListener([ref = Ref<GameObject>(shown)](bool on) {
        if (GameObject* go = ref.get()) go->SetActive(on);
    });
}

// Invisible steps along the top band (kept free of controls by every screen): left, right,
// then the middle.
GameObject* HiddenButtons(GameObject* root) {
    GameObject* holder = Fill(root, "OpenDebuger");
    const Vec2 anchors[kSequenceLength] = {{0, 0}, {1, 0}, {0.5f, 0}};
    for (int i = 0; i < kSequenceLength; ++i) {
        GameObject* b = Box(holder, "OpenDebugerButton_" + std::to_string(i), anchors[i], {0, 0}, {192, 96});
        b->AddComponent<Image>()->color = Color::Clear();
        auto* step = b->AddComponent<OpenDebugerButton>();
        step->index = i;
        b->AddComponent<ui::Button>()->onClick.AddListener([ref = Ref<OpenDebugerButton>(step)] {
            if (OpenDebugerButton* s = ref.get()) s->ClickAction();
        });
    }
    return holder;
}

GameObject* PinPad(GameObject* root, ConsoleReach* reach) {
    GameObject* pad = Fill(root, "PinPad");
    pad->AddComponent<Image>()->color = Color{0.05f, 0.04f, 0.12f, 0.85f};
    GameObject* panel = Box(pad, "Panel", {0.5f, 0.5f}, {0, 0}, {696, 1112});
    PanelLook(panel);
    GameObject* title = Box(panel, "Title", {0.5f, 0}, {0, 32}, {600, 72});
    Label(title, "Text", "Pin code", 52)->font = Text::kBookFace;

    GameObject* display = Box(panel, "Display", {0.5f, 0}, {0, 128}, {600, 112});
    PanelLook(display, palette::kNight)->shadowColor = Color::Clear();
    Text* masked = Label(display, "Text", "", 52);
    masked->tabularDigits = true;

    auto* checker = pad->AddComponent<PinCodeChecker>();
    checker->pincode = GameSettings::Current().debugPin;
    checker->text = masked;
    Ref<PinCodeChecker> ref(checker);
    const char* keys[12] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "Clear", "0", "Enter"};
    for (int i = 0; i < 12; ++i) {
        const std::string key = keys[i];
        const Vec2 pos{-200.0f + 200.0f * static_cast<float>(i % 3), 288.0f + 152.0f * static_cast<float>(i / 3)};
        std::function<void()> press;
        if (key == "Clear") {
            press = [ref] { if (auto* c = ref.get()) c->ClearPin(); };
        } else if (key == "Enter") {
            press = [ref] { if (auto* c = ref.get()) c->CheckPinCode(); };
        } else {
            press = [ref, key] { if (auto* c = ref.get()) c->AddItem(key); };
        }
        ui::Button* b = Button(panel, "Key_" + key, key, {0.5f, 0}, pos, {184, 136}, std::move(press), key == "Enter");
        RectTransform::Of(b->gameObject())->pivot = {0.5f, 0};
        if (key.size() == 1) b->GetComponentInChildren<Text>()->fontSize = 52;
    }
    ui::Button* close = Button(panel, "Close", "Close", {0.5f, 1}, {0, -32}, {584, 104},
                               [r = Ref<ConsoleReach>(reach)] { if (auto* c = r.get()) c->ClosePad(); });
    RectTransform::Of(close->gameObject())->pivot = {0.5f, 1};
    pad->AddComponent<BackHandler>()->onBack.AddListener([r = Ref<ConsoleReach>(reach)] {
        if (auto* c = r.get()) c->ClosePad();
    });
    return pad;
}

GameObject* ConsoleWindow(GameObject* root, ConsoleReach* reach, LogController* log) {
    GameObject* window = Fill(root, "Console");
    window->AddComponent<Image>()->color = Color{palette::kNight.r, palette::kNight.g, palette::kNight.b, 0.97f};
    GameObject* safe = Safe(window);

    auto* switcher = root->AddComponent<CanvasSwitcher>();
    GameObject* panels = Fill(safe, "Panels", 0, 120, 0, 0);
    switcher->canvases = {
        {ECanvasType::LOGER, LogPanel(panels, log)},
        {ECanvasType::PROFILE, ProfilePanelObject(panels)},
        {ECanvasType::CHEATS, CheatsPanel(panels)},
        {ECanvasType::STATE, StatePanelObject(panels)},
    };

    GameObject* tabs = Fill(safe, "Tabs");
    RectTransform::Of(tabs)->SetAnchors({0, 0}, {1, 0});
    RectTransform::Of(tabs)->sizeDelta = {0, 104};
    RectTransform::Of(tabs)->pivot = {0.5f, 0};
    const struct {
        const char* name;
        const char* label;
        ECanvasType type;
    } tabList[] = {{"Tab_Log", "Log", ECanvasType::LOGER},
                   {"Tab_Profile", "Profile", ECanvasType::PROFILE},
                   {"Tab_Cheats", "Cheats", ECanvasType::CHEATS},
                   {"Tab_State", "State", ECanvasType::STATE}};
    const float w = (984 - 4 * 16) / 5.0f;
    for (int i = 0; i < 4; ++i) {
        ui::Button* b = Button(tabs, tabList[i].name, tabList[i].label, {0, 0}, {(w + 16) * static_cast<float>(i), 0},
                               {w, 104}, {});
        RectTransform::Of(b->gameObject())->pivot = {0, 0};
        auto* tab = b->gameObject()->AddComponent<PanelButton>();
        tab->type = tabList[i].type;
        b->onClick.AddListener([ref = Ref<PanelButton>(tab)] { if (auto* t = ref.get()) t->ClickAction(); });
    }
    ui::Button* close = Button(tabs, "Close", "Close", {1, 0}, {0, 0}, {w, 104},
                               [r = Ref<ConsoleReach>(reach)] { if (auto* c = r.get()) c->CloseConsole(); }, true);
    RectTransform::Of(close->gameObject())->pivot = {1, 0};

    window->AddComponent<BackHandler>()->onBack.AddListener([r = Ref<ConsoleReach>(reach)] {
        if (auto* c = r.get()) c->CloseConsole();
    });
    switcher->OpenCanvas(ECanvasType::LOGER);
    return window;
}

}  // namespace

GameObject* EnsureDebugTools() {
    if (GameObject* existing = GameObject::Find("DebugConsole")) return existing;
    AwakeBatch batch;  // every field is set before anything wakes
    DebugLog();

    GameObject* root = Root("DebugConsole", kConsoleOrder);
    auto* reach = root->AddComponent<ConsoleReach>();
    auto* log = root->AddComponent<LogController>();
    auto* opener = root->AddComponent<OpenDebuger>();
    opener->checks.assign(kSequenceLength, false);

    GameObject* window = ConsoleWindow(root, reach, log);
    GameObject* pad = PinPad(root, reach);
    GameObject* hidden = HiddenButtons(root);
    pad->GetComponent<PinCodeChecker>()->canvas = window;
    opener->passwordCanvas = pad;
    reach->hiddenButtons = hidden;
    reach->pinPad = pad;
    reach->console = window;
    window->SetActive(false);
    pad->SetActive(false);
    hidden->SetActive(false);
    return root;
}

}  // namespace scenes::console
