#include "scenes/console/ConsolePanels.h"

#include <string>

#include "balance/ChestConfig.h"
#include "engine/core/GameObject.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "progression/CheatManager.h"
#include "progression/Debug_AddChest.h"
#include "progression/EnumNames.h"
#include "scenes/console/ConsoleWidgets.h"
#include "tools/console/FilterButtonScript.h"
#include "tools/console/LogController.h"
#include "tools/console/ProfilePanel.h"
#include "tools/console/StatePanel.h"

namespace scenes::console {

using namespace engine;
using namespace engine::ui;

namespace {

constexpr float kWidth = 984;  // the safe area's width on the reference canvas
constexpr float kGap = 16;

// A button's rect with its top-left at `pos`.
ui::Button* At(GameObject* parent, const std::string& name, const std::string& label, Vec2 pos, Vec2 size,
               std::function<void()> onClick, bool primary = false) {
    ui::Button* b = Button(parent, name, label, {0, 0}, pos, size, std::move(onClick), primary);
    RectTransform::Of(b->gameObject())->pivot = {0, 0};
    return b;
}

GameObject* TopBox(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size) {
    GameObject* go = Box(parent, name, {0, 0}, pos, size);
    RectTransform::Of(go)->pivot = {0, 0};
    return go;
}

// One row of the log list.
LogSlot* LogRow(GameObject* content) {
    GameObject* row = GameObject::Create("LogSlot", content);
    RectTransform::Ensure(row);
    auto* back = row->AddComponent<Image>();
    back->color = content->childCount() % 2 ? palette::kNight2 : palette::kNight;
    GameObject* mark = Box(row, "Icon", {0, 0.5f}, {20, 0}, {12, 56});
    RectTransform::Of(mark)->pivot = {0, 0.5f};
    auto* icon = mark->AddComponent<Image>();
    icon->raycastTarget = false;
    icon->cornerRadius = 6;
    Text* message = Label(row, "Text", "", kCaption, TextAnchor::MiddleLeft);
    RectTransform::Of(message->gameObject())->Stretch(52, 0, 120, 0);
    message->wrap = false;
    message->richText = false;
    message->overflow = Text::Overflow::Ellipsis;
    Text* count = Label(row, "Count", "", kCaption, TextAnchor::MiddleRight, palette::kGold);
    RectTransform::Of(count->gameObject())->Stretch(0, 0, 24, 0);
    count->tabularDigits = true;
    auto* slot = row->AddComponent<LogSlot>();
    slot->message = message;
    slot->countText = count;
    slot->icon = icon;
    row->AddComponent<ui::Button>()->onClick.AddListener([ref = Ref<LogSlot>(slot)] {
        if (LogSlot* s = ref.get()) s->ClickAction();
    });
    return slot;
}

// A filter button: its name on top, its counter under it (placed by hand, so the kit's
// label row is taken off).
Text* Filter(GameObject* parent, const std::string& name, const std::string& label, float x, LogType type) {
    ui::Button* b = At(parent, name, label, {x, 0}, {184, 120}, {});
    if (auto* row = b->GetComponent<LayoutGroup>()) GameObject::DestroyImmediate(row);
    auto* labelText = b->GetComponentInChildren<Text>();
    RectTransform::Of(labelText->gameObject())->Stretch(8, 4, 8, 68);
    labelText->fontSize = kCaption;
    Text* count = Label(b->gameObject(), "Count", "0", kCaption, TextAnchor::MiddleCenter, palette::kGold);
    RectTransform::Of(count->gameObject())->Stretch(8, 52, 8, 24);
    count->tabularDigits = true;
    // The filter's lamp: white while the type shows, gray while it is hidden.
    GameObject* mark = Fill(b->gameObject(), "Mark", 40, 104, 40, 8);
    auto* lamp = mark->AddComponent<Image>();
    lamp->cornerRadius = 4;
    lamp->raycastTarget = false;
    auto* filter = b->gameObject()->AddComponent<FilterButtonScript>();
    filter->type = type;
    filter->image = lamp;
    b->onClick.AddListener([ref = Ref<FilterButtonScript>(filter)] { if (auto* f = ref.get()) f->ClickAction(); });
    return count;
}

Text* TextPanel(GameObject* panel) {
    PanelLook(panel);
    Text* text = Label(panel, "Text", "", kCaption, TextAnchor::UpperLeft);
    RectTransform::Of(text->gameObject())->Stretch(32, 32, 32, 32);
    text->overflow = Text::Overflow::Shrink;
    return text;
}

Text* Caption(GameObject* parent, const std::string& name, const std::string& text, float y) {
    GameObject* box = TopBox(parent, name, {8, y}, {kWidth - 16, 48});
    return Label(box, "Text", text, kCaption, TextAnchor::MiddleLeft, palette::kGold);
}

}  // namespace

GameObject* LogPanel(GameObject* parent, LogController* log) {
    GameObject* panel = Fill(parent, "Panel_Log");
    Ref<LogController> ref(log);
    GameObject* filters = TopBox(panel, "Filters", {0, 0}, {kWidth, 120});
    log->LogCountText = Filter(filters, "Filter_Log", "Log", 0, LogType::Log);
    log->WarningCountText = Filter(filters, "Filter_Warning", "Warning", 200, LogType::Warning);
    log->ErrorCountText = Filter(filters, "Filter_Error", "Error", 400, LogType::Error);
    At(filters, "Collapse", "Collapse", {600, 0}, {184, 120}, [ref] { if (auto* l = ref.get()) l->ColapseClick(); });
    At(filters, "Clear", "Clear", {800, 0}, {184, 120}, [ref] { if (auto* l = ref.get()) l->ClearClick(); });

    GameObject* list = Fill(panel, "List", 0, 136, 0, 456);
    PanelLook(list, palette::kNight);
    GameObject* viewport = Fill(list, "Viewport", 8, 8, 8, 8);
    GameObject* content = GameObject::Create("Content", viewport);
    RectTransform::Ensure(content);
    auto* scroll = list->AddComponent<ScrollView>();
    scroll->viewport = RectTransform::Of(viewport);
    scroll->content = RectTransform::Of(content);
    log->logContent = content;
    log->slotPrefab = LogRow;

    GameObject* trace = Fill(panel, "Trace");
    RectTransform::Of(trace)->SetAnchors({0, 1}, {1, 1});
    RectTransform::Of(trace)->pivot = {0.5f, 1};
    RectTransform::Of(trace)->sizeDelta = {0, 440};
    Text* traceText = TextPanel(trace);
    traceText->richText = false;
    traceText->overflow = Text::Overflow::Clip;
    log->traceText = traceText;
    return panel;
}

GameObject* ProfilePanelObject(GameObject* parent) {
    GameObject* panel = Fill(parent, "Panel_Profile");
    panel->AddComponent<ProfilePanel>()->text = TextPanel(panel);
    return panel;
}

GameObject* StatePanelObject(GameObject* parent) {
    GameObject* panel = Fill(parent, "Panel_State");
    panel->AddComponent<StatePanel>()->text = TextPanel(panel);
    return panel;
}

GameObject* CheatsPanel(GameObject* parent) {
    GameObject* panel = Fill(parent, "Panel_Cheats");
    PanelLook(panel);
    GameObject* body = Fill(panel, "Body", 24, 24, 24, 24);
    auto* cheats = panel->AddComponent<CheatManager>();
    Ref<CheatManager> ref(cheats);
    const float inner = kWidth - 48;
    float y = 0;

    Caption(body, "Caption_Diamonds", "Diamonds", y);
    y += 56;
    const int amounts[4] = {100, 1000, -100, -1000};
    const float quarter = (inner - 3 * kGap) / 4;
    for (int i = 0; i < 4; ++i) {
        const int n = amounts[i];
        At(body, "Button_AddGems_" + std::to_string(n), (n > 0 ? "+" : "") + std::to_string(n),
           {(quarter + kGap) * static_cast<float>(i), y}, {quarter, 104}, [ref, n] { if (auto* c = ref.get()) c->AddGems(n); });
    }
    y += 104 + 24;

    const float half = (inner - kGap) / 2;
    Caption(body, "Caption_Level", "Frontier level", y);
    y += 56;
    cheats->levelInputField = Field(body, "Field_Level", "Level", {0, 0}, {0, y}, {half, 104},
                                    InputField::ContentType::IntegerNumber);
    RectTransform::Of(cheats->levelInputField->gameObject())->pivot = {0, 0};
    At(body, "Button_SetLevel", "Set level", {half + kGap, y}, {half, 104}, [ref] { if (auto* c = ref.get()) c->SetLevel(); });
    y += 104 + 24;

    Caption(body, "Caption_Chest", "Chest by type number (1 to 5)", y);
    y += 56;
    cheats->addChestInputField = Field(body, "Field_Chest", "Chest type", {0, 0}, {0, y}, {half, 104},
                                       InputField::ContentType::IntegerNumber);
    RectTransform::Of(cheats->addChestInputField->gameObject())->pivot = {0, 0};
    At(body, "Button_AddChest", "Add chest", {half + kGap, y}, {half, 104}, [ref] { if (auto* c = ref.get()) c->AddChest(); });
    y += 104 + kGap;
    const ChestType types[5] = {ChestType::IRON, ChestType::STEEL, ChestType::NEFRIT, ChestType::CRYSTAL, ChestType::SPIKED};
    const float fifth = (inner - 4 * kGap) / 5;
    for (int i = 0; i < 5; ++i) {
        const std::string name = progression::ChestTypeName(types[i]);
        std::string label = name.substr(0, 1) + name.substr(1);
        for (size_t k = 1; k < label.size(); ++k) label[k] = static_cast<char>(std::tolower(label[k]));
        ui::Button* b = At(body, "Debug_AddChest_" + name, label, {(fifth + kGap) * static_cast<float>(i), y},
                           {fifth, 104}, {});
        auto* add = b->gameObject()->AddComponent<Debug_AddChest>();
        add->chestType = types[i];
        b->onClick.AddListener([r = Ref<Debug_AddChest>(add)] { if (auto* a = r.get()) a->AddChest(); });
    }
    y += 104 + 24;

    Caption(body, "Caption_Progress", "Progress", y);
    y += 56;
    At(body, "Button_ClearBoostInv", "Clear boosts", {0, y}, {half, 104}, [ref] { if (auto* c = ref.get()) c->ClearBoostInv(); });
    At(body, "Button_ClearCardData", "Clear cards", {half + kGap, y}, {half, 104},
       [ref] { if (auto* c = ref.get()) c->ClearCardData(); });
    y += 104 + kGap;
    At(body, "Button_ClearPlayerData", "Clear player data", {0, y}, {half, 104},
       [ref] { if (auto* c = ref.get()) c->ClearPlayerData(); });
    At(body, "Button_SaveToRemoute", "Save to cloud", {half + kGap, y}, {half, 104},
       [ref] { if (auto* c = ref.get()) c->SaveToRemoute(); }, true);
    return panel;
}

}  // namespace scenes::console
