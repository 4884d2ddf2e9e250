/*
 * Drives a slider, input fields, a toggle and two layout groups with simulated touches and keys,
 * then compares the values, texts, carets and rectangles they end up with. Events are fed first
 * and a frame is run after them where the widget reads its input per frame, as the input fields
 * do. Listeners write into vectors owned by the test body, so the order and number of
 * notifications can be checked as well as the final state. Positions are in canvas units.
 */
#include <gtest/gtest.h>

#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::ui::testing {
namespace {

using WidgetsTest = UiTest;

TEST_F(WidgetsTest, ASliderFollowsTheFingerInWholeSteps) {
    // The track runs from x = 40 to 1040. A press at 240 is (240 - 40) / 1000 = 0.2 of it, so 2 of
    // 10; 770 is 0.73, and 7.3 becomes 7.
    GameObject* go = Box(canvasObject, "Music", 40, 500, 1000, 60);
    go->AddComponent<Image>();
    auto* slider = go->AddComponent<Slider>();
    slider->maxValue = 10;
    slider->wholeNumbers = true;
    slider->fillRect = RectTransform::Ensure(GameObject::Create("Fill", go));
    std::vector<float> seen;
    slider->onValueChanged.AddListener([&](float v) { seen.push_back(v); });

    // Press at 20% and drag to 73% of the track: 2, then up to 7 in whole numbers.
    EventSystem::Drag({240, 530}, {770, 530}, 4);
    EXPECT_FLOAT_EQ(slider->value(), 7);
    ASSERT_FALSE(seen.empty());
    EXPECT_FLOAT_EQ(seen.front(), 2);
    EXPECT_FLOAT_EQ(seen.back(), 7);
    // The cast to int drops any fraction, so the comparison holds for whole numbers alone.
    for (float v : seen) EXPECT_EQ(v, static_cast<float>(static_cast<int>(v)));
    // The fill is sized by its right anchor, value / maxValue = 7 / 10.
    EXPECT_FLOAT_EQ(slider->fillRect->anchorMax.x, 0.7f);

    // Dragging past the end clamps; setting the same value again raises nothing.
    EventSystem::Drag({770, 530}, {2000, 530}, 2);
    EXPECT_FLOAT_EQ(slider->value(), 10);
    const size_t count = seen.size();
    // The value is already 10 from the drag, so the count of notifications must stay as it was.
    slider->value(10);
    EXPECT_EQ(seen.size(), count);
    slider->value(-3);
    EXPECT_FLOAT_EQ(slider->value(), 0);
}

// The pointers refer to scene objects. The vectors stay empty until a test adds listeners, which
// capture its own Field by reference; MakeField returns by value and so leaves them to the caller.
struct Field {
    InputField* field;
    Text* label;
    std::vector<std::string> changes, ends;
};

// Builds a 600 x 100 field with a label stretched over it. The label is handed over through
// textComponent, where the field writes what it shows.
Field MakeField(GameObject* parent, float y) {
    Field f{};
    GameObject* go = GameObject::Create("Field", parent);
    RectTransform::Ensure(go)->Place({0, 0}, {100, y}, {600, 100});
    go->AddComponent<Image>();
    f.field = go->AddComponent<InputField>();
    GameObject* label = GameObject::Create("Text", go);
    RectTransform::Ensure(label)->Stretch();
    f.label = label->AddComponent<Text>();
    f.field->textComponent = f.label;
    return f;
}

TEST_F(WidgetsTest, AnInputFieldTakesTypingUpToItsLimitInCodePoints) {
    Field f = MakeField(canvasObject, 300);
    // The limit counts characters, not bytes: "Привет!" is 7 code points in 13 bytes, and the
    // first 5 code points (10 bytes) are kept.
    f.field->characterLimit = 5;
    f.field->caretBlinkPeriod = 0;  // caret always shown while focused
    f.field->onValueChanged.AddListener([&](const std::string& s) { f.changes.push_back(s); });
    f.field->onEndEdit.AddListener([&](const std::string& s) { f.ends.push_back(s); });
    Frame();

    Input::TextInput("ignored");  // typing before focus goes nowhere
    Frame();
    EXPECT_EQ(f.field->text(), "");

    EventSystem::Tap(f.field->gameObject());
    ASSERT_TRUE(f.field->isFocused());
    EXPECT_EQ(InputField::focused(), f.field);
    Input::TextInput("Привет!");
    Frame();
    EXPECT_EQ(f.field->text(), "Приве");
    // The caret is drawn over the label, never typed into it.
    EXPECT_EQ(f.label->text, "Приве");
    // The caret index is in code points too: 5 here, though the text before it takes 10 bytes.
    EXPECT_EQ(f.label->caretIndex, 5);
    Input::KeyDown(KeyCode::Backspace);
    Frame();
    Input::KeyUp(KeyCode::Backspace);
    EXPECT_EQ(f.field->text(), "Прив");
    // Both events fall in one frame, and the text is handled first: the letter goes in at 4, the
    // caret moves to 5, then Left takes it to 4. The other order would give "Приыв".
    Input::KeyDown(KeyCode::Left);
    Input::TextInput("ы");
    Frame();
    EXPECT_EQ(f.field->text(), "Привы");  // typed at the caret, then it moved left
    EXPECT_EQ(f.label->text, "Привы");
    EXPECT_EQ(f.label->caretIndex, 4);
    // A held key repeats; a repeat without the key held is noise.
    Input::KeyUp(KeyCode::Left);
    Input::KeyDown(KeyCode::Left);
    Frame();
    Input::KeyRepeat(KeyCode::Left);
    Frame();
    // From 4, the press moves the caret to 3 and the repeat to 2.
    EXPECT_EQ(f.field->caretPosition(), 2);
    Input::KeyUp(KeyCode::Left);
    Input::KeyRepeat(KeyCode::Left);
    Frame();
    EXPECT_EQ(f.field->caretPosition(), 2);
    Input::KeyDown(KeyCode::Right);
    Frame();
    Input::KeyRepeat(KeyCode::Right);
    Frame();
    Input::KeyUp(KeyCode::Right);
    EXPECT_EQ(f.field->caretPosition(), 4);
    // One entry per change of text: the cut input, the Backspace and the inserted letter. Caret
    // moves add none.
    EXPECT_EQ(f.changes, (std::vector<std::string>{"Приве", "Прив", "Привы"}));

    Input::KeyDown(KeyCode::Return);
    Frame();
    EXPECT_FALSE(f.field->isFocused());
    EXPECT_EQ(f.ends, (std::vector<std::string>{"Привы"}));
    EXPECT_EQ(f.label->text, "Привы");
    // An index of -1 means the label draws no caret.
    EXPECT_EQ(f.label->caretIndex, -1);
}

TEST_F(WidgetsTest, ContentTypesFilterWhatIsTypedAndATapElsewhereEndsTheEdit) {
    Field number = MakeField(canvasObject, 100);
    number.field->contentType = InputField::ContentType::IntegerNumber;
    Field pin = MakeField(canvasObject, 400);
    pin.field->contentType = InputField::ContentType::Pin;
    pin.field->caretBlinkPeriod = 0;
    number.field->onEndEdit.AddListener([&](const std::string& s) { number.ends.push_back(s); });

    // Text set from code passes the same filter: the letter and the second minus are dropped.
    number.field->text("-12a3-4");
    EXPECT_EQ(number.field->text(), "-1234");
    EventSystem::Tap(number.field->gameObject());
    // The caret is at the end, so the minus is out of place and x is no digit; just the 5 goes in.
    Input::TextInput("-5x");
    Frame();
    EXPECT_EQ(number.field->text(), "-12345");
    // Nothing goes in front of the minus sign.
    for (int i = 0; i < 6; ++i) {
        Input::KeyDown(KeyCode::Left);
        Frame();
        Input::KeyUp(KeyCode::Left);
    }
    ASSERT_EQ(number.field->caretPosition(), 0);
    // At position 0 the 7 would stand before the sign and the minus would double it, so both are
    // refused.
    Input::TextInput("7-");
    Frame();
    EXPECT_EQ(number.field->text(), "-12345");

    EventSystem::Tap(pin.field->gameObject());  // ends the number's edit
    EXPECT_EQ(number.ends, (std::vector<std::string>{"-12345"}));
    Input::TextInput("4a2");
    Frame();
    EXPECT_EQ(pin.field->text(), "42");
    // The label masks the digits with one star apiece, while text() keeps the real ones.
    EXPECT_EQ(pin.label->text, "**");
    EXPECT_EQ(pin.label->caretIndex, 2);

    EventSystem::Tap(Vec2{1000, 1800});  // on nothing at all
    EXPECT_FALSE(pin.field->isFocused());
    EXPECT_EQ(InputField::focused(), nullptr);
}

TEST_F(WidgetsTest, ATapFlipsAToggleAndItsCheckmark) {
    GameObject* go = Box(canvasObject, "Sound", 0, 0, 100, 100);
    go->AddComponent<Image>();
    auto* toggle = go->AddComponent<Toggle>();
    Image* check = ImageBox(go, "Checkmark", 10, 10, 80, 80);
    // The checkmark covers 10 to 90 of the box, its centre included, so it is taken out of hit
    // testing to leave the tap to the toggle.
    check->raycastTarget = false;
    toggle->graphic = check;
    std::vector<bool> seen;
    toggle->onValueChanged.AddListener([&](bool on) { seen.push_back(on); });
    Frame();
    EXPECT_FALSE(check->enabled());
    EventSystem::Tap(go);
    EventSystem::Tap(go);
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
    // Setting the state from code updates the checkmark at once, with no frame in between.
    toggle->isOn(true);
    EXPECT_TRUE(check->enabled());
}

TEST_F(WidgetsTest, LayoutGroupsPlaceActiveChildrenWithPaddingSpacingAndAlignment) {
    GameObject* row = Box(canvasObject, "Row", 0, 0, 1000, 200);
    auto* h = row->AddComponent<HorizontalLayoutGroup>();
    h->padding = {10, 10, 20, 20};
    h->spacing = 30;
    h->childAlignment = TextAnchor::MiddleCenter;
    std::vector<GameObject*> items;
    for (int i = 0; i < 3; ++i) items.push_back(Box(row, "item", 0, 0, 100, 60 + 20.0f * static_cast<float>(i)));
    items[1]->SetActive(false);  // hidden children take no room
    h->Rebuild();
    // Two items of 100 and a gap of 30 centred in 980: they start at 10 + 375.
    EXPECT_EQ(RectTransform::Of(items[0])->WorldRect(), (Rect{385, 70, 100, 60}));
    // The second visible item starts at 385 + 100 + 30 = 515. Vertically the padding leaves 20 to
    // 180, centred on 100, so a height of 100 starts at 50 and the first item's 60 at 70.
    EXPECT_EQ(RectTransform::Of(items[2])->WorldRect(), (Rect{515, 50, 100, 100}));

    GameObject* grid = Box(canvasObject, "Grid", 0, 300, 350, 0);
    auto* g = grid->AddComponent<GridLayoutGroup>();
    g->cellSize = {100, 50};
    g->spacing = {20, 10};
    g->fitHeight = true;
    std::vector<GameObject*> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(Box(grid, "cell", 0, 0, 1, 1));
    Frame();  // groups lay out in LateUpdate
    EXPECT_EQ(g->ColumnsFor(5, 350), 3);  // 3 * 100 + 2 * 20 = 340 fits in 350
    // Cell 4 is in column 1 of row 1: x = 1 * (100 + 20) = 120, y = 300 + 1 * (50 + 10) = 360. Its
    // size comes from cellSize, not from the 1 x 1 it was made with.
    EXPECT_EQ(RectTransform::Of(cells[4])->WorldRect(), (Rect{120, 360, 100, 50}));
    // Five cells in three columns make two rows: 2 * 50 + 10 = 110, which fitHeight writes over
    // the initial 0.
    EXPECT_FLOAT_EQ(RectTransform::Of(grid)->WorldRect().height, 110);
}

}  // namespace
}  // namespace engine::ui::testing
