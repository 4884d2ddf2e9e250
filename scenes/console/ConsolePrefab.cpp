/*
 * Builds the developer overlay as two persistent root objects, an on-screen log and a console, and
 * wires their components together. EnsureDebugTools drives it: the helpers each build one subtree,
 * and it then fills in the references that cross between them. Buttons and tabs hold no logic of
 * their own; their listeners pass the tap to a component, which for both Close buttons and both
 * back handlers is the shared ConsoleReach. The window, the pin pad and the hidden buttons are
 * handed over switched off, while the console's root stays active.
 */
#include "scenes/console/ConsolePrefab.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/BackHandler.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "persistence/GameSettings.h"
#include "scenes/console/ConsolePanels.h"
#include "scenes/console/ConsoleWidgets.h"
#include "scenes/kit/Layout.h"
#include "scenes/kit/Tabs.h"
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

// Makes a top-level canvas that outlives scene changes. `order` decides what it covers: the
// console's 32000 puts it above the log's 31500.
GameObject* Root(const std::string& name, int order) {
    GameObject* go = GameObject::Create(name);
    auto* canvas = go->AddComponent<ui::Canvas>();
    canvas->scaleMode = ui::Canvas::ScaleMode::Expand;
    canvas->sortingOrder = order;
    RectTransform::Ensure(go);
    GameObject::DontDestroyOnLoad(go);
    return go;
}

// A child inset to the safe area. Backdrops go on the parent, so they still reach the screen's
// edges while text and controls stay inside.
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
    // The backing covers the whole screen, so as a raycast target it would swallow the taps meant
    // for the game below.
    backing->raycastTarget = false;
    Text* label = Label(Safe(shown), "Text", "", 30, TextAnchor::LowerLeft);
    // Anchored at the lower left and allowed to overflow, text taller than the screen spills out
    // at the top and its last lines stay in view.
    label->overflow = Text::Overflow::Overflow;
    auto* instance = root->AddComponent<DebugLoggerInstance>();
    instance->_label = label;
    auto* manager = root->AddComponent<DebugManager>();
    // Switches the "Log" child, not the root: the logger and the manager sit on the root and must
    // stay active for the log to be turned on again.
    manager->enebleEvent.AddListener([ref = Ref<GameObject>(shown)](bool on) {
        if (GameObject* go = ref.get()) go->SetActive(on);
    });
}

// Invisible steps along the top band (kept free of controls by every screen): left, right,
// then the middle.
GameObject* HiddenButtons(GameObject* root) {
    GameObject* holder = Fill(root, "OpenDebuger");
    // One anchor per step, in tap order, with y growing downwards. Raising kSequenceLength without
    // adding anchors would leave the new ones at {0, 0}, on top of the first button.
    const Vec2 anchors[kSequenceLength] = {{0, 0}, {1, 0}, {0.5f, 0}};
    for (int i = 0; i < kSequenceLength; ++i) {
        GameObject* b = Box(holder, "OpenDebugerButton_" + std::to_string(i), anchors[i], {0, 0}, {192, 96});
        // Fully clear, yet still the graphic that gives the button an area to tap.
        b->AddComponent<Image>()->color = Color::Clear();
        auto* step = b->AddComponent<OpenDebugerButton>();
        step->index = i;
        b->AddComponent<ui::Button>()->onClick.AddListener([ref = Ref<OpenDebugerButton>(step)] {
            if (OpenDebugerButton* s = ref.get()) s->ClickAction();
        });
    }
    return holder;
}

// Builds the pad with its checker on the pad's own object, where EnsureDebugTools looks it up to
// set the window it opens.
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
        // Three columns 200 apart and rows 152 apart, which leaves gaps of 16 around keys of 184 x
        // 136. "0" is i = 10: column 1, row 3, so x = 0 and y = 288 + 456 = 744.
        const Vec2 pos{-200.0f + 200.0f * static_cast<float>(i % 3), 288.0f + 152.0f * static_cast<float>(i / 3)};
        std::function<void()> press;
        if (key == "Clear") {
            press = [ref] { if (auto* c = ref.get()) c->ClearPin(); };
        } else if (key == "Enter") {
            press = [ref] { if (auto* c = ref.get()) c->CheckPinCode(); };
        } else {
            // `key` is captured by value because the string ends with this pass of the loop.
            press = [ref, key] { if (auto* c = ref.get()) c->AddItem(key); };
        }
        ui::Button* b = Button(panel, "Key_" + key, key, std::move(press), key == "Enter");
        RectTransform::Of(b->gameObject())->Place({0.5f, 0}, pos, {184, 136});
        // With the pivot at the top centre, y is the key's top edge. The last row ends at 744 +
        // 136 = 880, clear of Close, which starts at 1112 - 32 - 104 = 976.
        RectTransform::Of(b->gameObject())->pivot = {0.5f, 0};
        // Only the digits are one character long; "Clear" and "Enter" keep the smaller button size
        // so that they fit.
        if (key.size() == 1) b->GetComponentInChildren<Text>()->fontSize = 52;
    }
    ui::Button* close = Button(panel, "Close", "Close", [r = Ref<ConsoleReach>(reach)] {
        if (auto* c = r.get()) c->ClosePad();
    });
    RectTransform::Of(close->gameObject())->Place({0.5f, 1}, {0, -32}, {584, 104});
    RectTransform::Of(close->gameObject())->pivot = {0.5f, 1};
    pad->AddComponent<BackHandler>()->onBack.AddListener([r = Ref<ConsoleReach>(reach)] {
        if (auto* c = r.get()) c->ClosePad();
    });
    return pad;
}

GameObject* ConsoleWindow(GameObject* root, ConsoleReach* reach, LogController* log) {
    GameObject* window = Fill(root, "Console");
    window->AddComponent<Image>()->color = palette::kNight;
    GameObject* safe = Safe(window);
    kit::ColumnOn(safe, kit::Theme::gap);

    // The tabs share the bar evenly, so every label is set at the same size; Close ends it.
    ToggleGroup* bar = kit::TabBar(safe, "Tabs");
    const struct {
        const char* name;
        const char* label;
        ECanvasType type;
    } tabList[] = {{"Tab_Log", "Log", ECanvasType::LOGER},
                   {"Tab_Profile", "Profile", ECanvasType::PROFILE},
                   {"Tab_Cheats", "Cheats", ECanvasType::CHEATS},
                   {"Tab_State", "State", ECanvasType::STATE}};
    for (const auto& entry : tabList) {
        Toggle* toggle = kit::Tab(bar, entry.name, entry.label);
        auto* tab = toggle->gameObject()->AddComponent<PanelButton>();
        tab->type = entry.type;
        // The event also fires for the tab being switched off, so only the one turning on may act;
        // otherwise the old tab would ask for its panel too.
        toggle->onValueChanged.AddListener([ref = Ref<PanelButton>(tab)](bool on) {
            if (PanelButton* t = ref.get(); t && on) t->ClickAction();
        });
    }
    ui::Button* close = Button(bar->gameObject(), "Close", "Close",
                               [r = Ref<ConsoleReach>(reach)] { if (auto* c = r.get()) c->CloseConsole(); }, true);
    kit::Size(close->gameObject(), 200, kit::Theme::touchTarget);
    // No flexible share: Close stays 200 wide and the tabs divide the rest of the bar.
    kit::Flexible(close->gameObject(), 0, 0);

    GameObject* panels = Fill(safe, "Panels");
    kit::Flexible(panels, 1, 1);
    // On the root rather than the window, so it is not deactivated along with the window.
    auto* switcher = root->AddComponent<CanvasSwitcher>();
    switcher->canvases = {
        {ECanvasType::LOGER, LogPanel(panels, log)},
        {ECanvasType::PROFILE, ProfilePanelObject(panels)},
        {ECanvasType::CHEATS, CheatsPanel(panels)},
        {ECanvasType::STATE, StatePanelObject(panels)},
    };

    window->AddComponent<BackHandler>()->onBack.AddListener([r = Ref<ConsoleReach>(reach)] {
        if (auto* c = r.get()) c->CloseConsole();
    });
    // Must follow the filling of `canvases`, which it picks from. The log is also the first tab.
    switcher->OpenCanvas(ECanvasType::LOGER);
    return window;
}

}  // namespace

GameObject* EnsureDebugTools() {
    // The console's root stands for both tools. The on-screen log may have removed itself, so
    // looking for that one could build everything twice.
    if (GameObject* existing = GameObject::Find("DebugConsole")) return existing;
    AwakeBatch batch;  // every field is set before anything wakes
    DebugLog();

    GameObject* root = Root("DebugConsole", kConsoleOrder);
    auto* reach = root->AddComponent<ConsoleReach>();
    auto* log = root->AddComponent<LogController>();
    auto* opener = root->AddComponent<OpenDebuger>();
    // One flag per hidden button, matching the indices 0 to kSequenceLength - 1 given in
    // HiddenButtons.
    opener->checks.assign(kSequenceLength, false);

    GameObject* window = ConsoleWindow(root, reach, log);
    GameObject* pad = PinPad(root, reach);
    GameObject* hidden = HiddenButtons(root);
    // These links join separate subtrees, so they can be set only once all three are built.
    pad->GetComponent<PinCodeChecker>()->canvas = window;
    opener->passwordCanvas = pad;
    reach->hiddenButtons = hidden;
    reach->pinPad = pad;
    reach->console = window;
    // Hidden last, after the wiring. The hidden buttons start off as well, so the tap sequence
    // cannot be entered until something activates them.
    window->SetActive(false);
    pad->SetActive(false);
    hidden->SetActive(false);
    return root;
}

}  // namespace scenes::console
