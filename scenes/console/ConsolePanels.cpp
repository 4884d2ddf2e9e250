/*
 * Builds the console's panels in code: the log with its filters, list and trace, two panels of
 * plain text, and the cheats. Each builder makes a panel under the given parent, hands the
 * component behind it the texts, fields or lamps it works with, and returns the panel. LogPanel
 * connects a LogController made elsewhere, while the other builders add their own component to the
 * panel. Button listeners hold a Ref and check it at each tap, so a tap after the component is
 * gone does nothing.
 */
#include "scenes/console/ConsolePanels.h"

#include <cctype>
#include <string>

#include "balance/ChestConfig.h"
#include "engine/core/GameObject.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "progression/play/CheatManager.h"
#include "progression/play/Debug_AddChest.h"
#include "progression/cards/EnumNames.h"
#include "scenes/console/ConsoleWidgets.h"
#include "scenes/kit/Field.h"
#include "scenes/kit/Layout.h"
#include "tools/console/FilterButtonScript.h"
#include "tools/console/LogController.h"
#include "tools/console/ProfilePanel.h"
#include "tools/console/StatePanel.h"

namespace scenes::console {

using namespace engine;
using namespace engine::ui;

namespace {

constexpr float kGap = kit::Theme::gap;
// The insets in BarButtonOf are worked out for this height, so the two must change together.
constexpr float kFilterHeight = 120;
constexpr float kTraceHeight = 440;

// A panel of the switcher: stretched over the panels' area, its content in a column.
GameObject* PanelRoot(GameObject* parent, const std::string& name, float spacing = kGap,
                      Padding padding = {}) {
    GameObject* panel = Fill(parent, name);
    kit::ColumnOn(panel, spacing, padding);
    return panel;
}

// One row of the log list.
LogSlot* LogRow(GameObject* content) {
    GameObject* row = GameObject::Create("LogSlot", content);
    RectTransform::Ensure(row);
    row->AddComponent<Image>()->color = palette::kNight;  // striped by RowStripe
    GameObject* mark = Box(row, "Icon", {0, 0.5f}, {20, 0}, {12, 56});
    // With the pivot on its left edge, the mark spans 20 to 32 from the row's left, clear of the
    // message, which starts at 52.
    RectTransform::Of(mark)->pivot = {0, 0.5f};
    auto* icon = mark->AddComponent<Image>();
    icon->raycastTarget = false;
    icon->cornerRadius = 6;
    Text* message = Label(row, "Text", "", kCaption, TextAnchor::MiddleLeft);
    // The 120 on the right is kept free for the count, which is laid over the whole row and ends
    // 24 from the edge.
    RectTransform::Of(message->gameObject())->Stretch(52, 0, 120, 0);
    message->wrap = false;
    // Log text is shown as it came: markup in it stays plain characters.
    message->richText = false;
    message->overflow = Text::Overflow::Ellipsis;
    Text* count = Label(row, "Count", "", kCaption, TextAnchor::MiddleRight, palette::kGold);
    RectTransform::Of(count->gameObject())->Stretch(0, 0, 24, 0);
    count->tabularDigits = true;
    auto* slot = row->AddComponent<LogSlot>();
    slot->message = message;
    slot->countText = count;
    slot->icon = icon;
    // The listener is bound to the slot and not to a log line, as a row is handed other lines
    // while the list scrolls.
    row->AddComponent<ui::Button>()->onClick.AddListener([ref = Ref<LogSlot>(slot)] {
        if (LogSlot* s = ref.get()) s->ClickAction();
    });
    return slot;
}

// The log list's rows alternate their background, counted from the top.
void RowStripe(LogSlot* slot, size_t row) {
    // Goes by the row's place in the list, since a reused row would otherwise keep the colour of
    // its last place: row 0 gets kNight2, row 1 kNight, row 2 kNight2 again.
    if (auto* back = slot->gameObject()->GetComponent<Image>()) back->color = row % 2 == 0 ? palette::kNight2 : palette::kNight;
}

// A button of the filter bar: its name on top, a line for a figure under it and a lamp along
// the bottom (placed inside the button by hand, so the kit's label row is taken off).
struct BarButton {
    ui::Button* button;
    Text* figure;
    Image* lamp;
};

BarButton BarButtonOf(GameObject* bar, const std::string& name, const std::string& label, std::function<void()> onClick) {
    ui::Button* b = Button(bar, name, label, std::move(onClick));
    Even(b->gameObject(), kFilterHeight);
    // Destroyed at once, before the label is placed: a layout group still there would lay the
    // children out again and undo the insets set below.
    if (auto* row = b->GetComponent<LayoutGroup>()) GameObject::DestroyImmediate(row);
    auto* labelText = b->GetComponentInChildren<Text>();
    // Insets run left, top, right, bottom. Of the 120 height the name takes 4 to 52, the figure 52
    // to 96 and the lamp 104 to 112, so none overlap.
    RectTransform::Of(labelText->gameObject())->Stretch(8, 4, 8, 68);
    labelText->fontSize = kCaption;
    Text* figure = Label(b->gameObject(), "Count", "", kCaption, TextAnchor::MiddleCenter, palette::kGold);
    RectTransform::Of(figure->gameObject())->Stretch(8, 52, 8, 24);
    figure->tabularDigits = true;
    GameObject* mark = Fill(b->gameObject(), "Mark", 40, 104, 40, 8);
    auto* lamp = mark->AddComponent<Image>();
    lamp->cornerRadius = 4;
    lamp->raycastTarget = false;
    return {b, figure, lamp};
}

// A type filter: its counter, and its lamp white while the type shows, gray while it is hidden.
Text* Filter(GameObject* bar, const std::string& name, const std::string& label, LogType type) {
    // The button is made without an action and gets its listener later, because the listener needs
    // the filter component, which itself sits on the button.
    BarButton b = BarButtonOf(bar, name, label, {});
    auto* filter = b.button->gameObject()->AddComponent<FilterButtonScript>();
    filter->type = type;
    filter->image = b.lamp;
    b.button->onClick.AddListener([ref = Ref<FilterButtonScript>(filter)] { if (auto* f = ref.get()) f->ClickAction(); });
    b.figure->text = "0";
    return b.figure;
}

// A panel of text, as high as its column leaves it.
Text* TextPanel(GameObject* panel) {
    PanelLook(panel);
    Text* text = Label(panel, "Text", "", kCaption, TextAnchor::UpperLeft);
    RectTransform::Of(text->gameObject())->Stretch(32, 32, 32, 32);
    // The space is fixed by the panel, so a long text shrinks to stay inside the margins of 32.
    text->overflow = Text::Overflow::Shrink;
    return text;
}

void Caption(GameObject* column, const std::string& name, const std::string& text) {
    Text* caption = Label(column, name, text, kCaption, TextAnchor::MiddleLeft, palette::kGold);
    kit::Size(caption->gameObject(), -1, kCaptionHeight);
    kit::Flexible(caption->gameObject(), 1, 0);
}

}  // namespace

// The log must not be null, as it is used directly while building. Its rowHeight is read once
// here, so a later change does not reach the list. Filling in its count texts, content, row
// functions and trace text is what connects the controller to this panel.
GameObject* LogPanel(GameObject* parent, LogController* log) {
    GameObject* panel = PanelRoot(parent, "Panel_Log");
    Ref<LogController> ref(log);
    GameObject* filters = ButtonRow(panel, "Filters", kFilterHeight);
    log->LogCountText = Filter(filters, "Filter_Log", "Log", LogType::Log);
    log->WarningCountText = Filter(filters, "Filter_Warning", "Warning", LogType::Warning);
    log->ErrorCountText = Filter(filters, "Filter_Error", "Error", LogType::Error);
    // Collapse shows its mode on a lamp as the filters do: white while equal entries share a row.
    BarButton collapse = BarButtonOf(filters, "Collapse", "Collapse", {});
    // Takes the mode the controller already has, so the lamp is right before the first tap.
    collapse.lamp->color = log->colapse() ? FilterButtonScript::kOn : FilterButtonScript::kOff;
    collapse.button->onClick.AddListener([ref, lamp = Ref<Image>(collapse.lamp)] {
        LogController* l = ref.get();
        if (!l) return;
        // The click goes first, so the lamp below shows the mode it leaves behind.
        l->ColapseClick();
        if (Image* i = lamp.get()) i->color = l->colapse() ? FilterButtonScript::kOn : FilterButtonScript::kOff;
    });
    ui::Button* clear = Button(filters, "Clear", "Clear", [ref] { if (auto* l = ref.get()) l->ClearClick(); });
    Even(clear->gameObject(), kFilterHeight);
    clear->GetComponentInChildren<Text>()->fontSize = kCaption;

    GameObject* list = Fill(panel, "List");
    kit::Flexible(list, 1, 1);
    PanelLook(list, palette::kNight);
    GameObject* viewport = Fill(list, "Viewport", 8, 8, 8, 8);
    GameObject* content = GameObject::Create("Content", viewport);
    RectTransform::Ensure(content);
    auto* scroll = list->AddComponent<ScrollView>();
    scroll->viewport = RectTransform::Of(viewport);
    scroll->content = RectTransform::Of(content);
    // Only the rows in view exist; they are handed other lines as the list scrolls.
    auto* rows = content->AddComponent<RecyclingList>();
    rows->rowHeight = log->rowHeight;
    rows->scroll(scroll);
    log->logContent = content;
    // The controller gets two functions and not ready rows: LogRow makes a row, and RowStripe
    // colours it for the place it is given.
    log->slotPrefab = LogRow;
    log->slotShown = RowStripe;

    // The trace of the tapped row, under a caption that says what fills it.
    GameObject* trace = Fill(panel, "Trace");
    kit::Size(trace, -1, kTraceHeight);
    kit::Flexible(trace, 1, 0);
    PanelLook(trace);
    Text* heading = Label(trace, "Caption", "Trace of the tapped line", kCaption, TextAnchor::UpperLeft, palette::kGold);
    // The bottom inset of 440 - 72 = 368 leaves the caption 24 to 72 from the top, so the trace
    // text can start at 80.
    RectTransform::Of(heading->gameObject())->Stretch(32, 24, 32, kTraceHeight - 72);
    Text* traceText = Label(trace, "Text", "", kCaption, TextAnchor::UpperLeft);
    RectTransform::Of(traceText->gameObject())->Stretch(32, 80, 32, 24);
    traceText->richText = false;
    // A long trace is cut at the edge and keeps its type size, where TextPanel shrinks its text
    // instead.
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
    GameObject* body = Fill(panel, "Body");
    kit::ColumnOn(body, kGap, kit::Pad(24));
    auto* cheats = panel->AddComponent<CheatManager>();
    Ref<CheatManager> ref(cheats);

    Caption(body, "Caption_Diamonds", "Diamonds");
    GameObject* gems = ButtonRow(body, "Row_Gems");
    // The number's own text already has the minus, so only the plus is added: 100 reads +100 and
    // -100 stays -100.
    for (const int n : {100, 1000, -100, -1000}) {
        Button(gems, "Button_AddGems_" + std::to_string(n), (n > 0 ? "+" : "") + std::to_string(n),
               [ref, n] { if (auto* c = ref.get()) c->AddGems(n); });
    }

    Caption(body, "Caption_Level", "Frontier level");
    GameObject* level = ButtonRow(body, "Row_Level");
    // The field is stored on the CheatManager because SetLevel takes no argument; the button
    // beside it only makes the call. The chest field below works the same way.
    cheats->levelInputField = kit::Field(level, "Field_Level", "Level", InputField::ContentType::IntegerNumber, 9);
    Even(cheats->levelInputField->gameObject(), kRowHeight);
    Button(level, "Button_SetLevel", "Set level", [ref] { if (auto* c = ref.get()) c->SetLevel(); });

    Caption(body, "Caption_Chest", "Chest by type number (1 to 5)");
    GameObject* chest = ButtonRow(body, "Row_Chest");
    cheats->addChestInputField = kit::Field(chest, "Field_Chest", "Chest type", InputField::ContentType::IntegerNumber, 9);
    Even(cheats->addChestInputField->gameObject(), kRowHeight);
    Button(chest, "Button_AddChest", "Add chest", [ref] { if (auto* c = ref.get()) c->AddChest(); });
    GameObject* chests = ButtonRow(body, "Row_Chests");
    for (ChestType type : {ChestType::IRON, ChestType::STEEL, ChestType::NEFRIT, ChestType::CRYSTAL, ChestType::SPIKED}) {
        const std::string name = progression::ChestTypeName(type);
        std::string label = name;
        // Starts at 1 to keep the first letter as it is: IRON becomes Iron. The button object's
        // name uses the unchanged name.
        for (size_t k = 1; k < label.size(); ++k) label[k] = static_cast<char>(std::tolower(label[k]));
        ui::Button* b = Button(chests, "Debug_AddChest_" + name, label, {});
        auto* add = b->gameObject()->AddComponent<Debug_AddChest>();
        // The type is kept on the button's own component, so these buttons work without the number
        // field above.
        add->chestType = type;
        b->onClick.AddListener([r = Ref<Debug_AddChest>(add)] { if (auto* a = r.get()) a->AddChest(); });
    }

    Caption(body, "Caption_Progress", "Progress");
    GameObject* clears = ButtonRow(body, "Row_Clear");
    Button(clears, "Button_ClearBoostInv", "Clear boosts", [ref] { if (auto* c = ref.get()) c->ClearBoostInv(); });
    Button(clears, "Button_ClearCardData", "Clear cards", [ref] { if (auto* c = ref.get()) c->ClearCardData(); });
    GameObject* data = ButtonRow(body, "Row_Data");
    Button(data, "Button_ClearPlayerData", "Clear player data", [ref] { if (auto* c = ref.get()) c->ClearPlayerData(); });
    Button(data, "Button_SaveToRemoute", "Save to cloud", [ref] { if (auto* c = ref.get()) c->SaveToRemoute(); }, true);
    kit::Spacer(body);  // the rows stay packed at the top on a tall screen
    return panel;
}

}  // namespace scenes::console
