// Layout groups nested in each other, layout elements, and rows that fit their text.

#include <gtest/gtest.h>

#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::ui::testing {
namespace {

using LayoutTest = UiTest;

Rect R(const GameObject* go) { return RectTransform::Of(go)->WorldRect(); }

TEST_F(LayoutTest, OneRebuildGivesTheFinalPositionsOfNestedGroups) {
    // A list that stretches its rows across; each row places two cells from the right.
    GameObject* list = Box(canvasObject, "List", 0, 0, 800, 0);
    auto* v = list->AddComponent<VerticalLayoutGroup>();
    v->childControlWidth = true;
    v->fitHeight = true;
    v->spacing = 10;
    std::vector<GameObject*> cells;
    for (int r = 0; r < 2; ++r) {
        GameObject* row = Box(list, "Row", 0, 0, 100, 50);  // its width comes from the list
        auto* h = row->AddComponent<HorizontalLayoutGroup>();
        h->childAlignment = TextAnchor::UpperRight;
        for (int c = 0; c < 2; ++c) cells.push_back(Box(row, "Cell", 0, 0, 100, 50));
    }
    v->Rebuild();
    EXPECT_EQ(R(cells[1]), (Rect{700, 0, 100, 50}));
    EXPECT_EQ(R(cells[3]), (Rect{700, 60, 100, 50}));
    EXPECT_FLOAT_EQ(R(list).height, 110);
}

TEST_F(LayoutTest, LayoutElementsAskForMinPreferredAndFlexibleSizes) {
    GameObject* row = Box(canvasObject, "Row", 0, 0, 1000, 100);
    auto* h = row->AddComponent<HorizontalLayoutGroup>();
    h->childControlWidth = h->childControlHeight = true;
    h->padding = {10, 10, 0, 0};
    auto item = [&](float minW, float prefW, float flexW) {
        GameObject* go = Box(row, "Item", 0, 0, 1, 1);
        auto* e = go->AddComponent<LayoutElement>();
        e->minWidth = minW;
        e->preferredWidth = prefW;
        e->flexibleWidth = flexW;
        return go;
    };
    GameObject* fixed = item(-1, 200, 0);  // its preferred size and not a unit more
    GameObject* one = item(-1, 100, 1);
    GameObject* three = item(-1, 100, 3);  // takes three shares of what is left
    GameObject* badge = Box(row, "Badge", 5, 5, 40, 40);
    badge->AddComponent<LayoutElement>()->ignoreLayout = true;
    h->Rebuild();
    // 980 inside; 400 preferred; 580 left in shares of 1 and 3.
    EXPECT_EQ(R(fixed), (Rect{10, 0, 200, 100}));
    EXPECT_EQ(R(one), (Rect{210, 0, 245, 100}));
    EXPECT_EQ(R(three), (Rect{455, 0, 535, 100}));
    EXPECT_EQ(R(badge), (Rect{5, 5, 40, 40}));  // left where it was put

    // Too little room: each gives up the same fraction above its minimum.
    fixed->GetComponent<LayoutElement>()->minWidth = 100;
    one->GetComponent<LayoutElement>()->minWidth = 50;
    three->GetComponent<LayoutElement>()->minWidth = 50;
    RectTransform::Of(row)->sizeDelta.x = 320;  // 300 inside; minimum 200, preferred 400
    h->Rebuild();
    EXPECT_FLOAT_EQ(R(fixed).width, 150);
    EXPECT_FLOAT_EQ(R(one).width, 75);
    EXPECT_FLOAT_EQ(R(three).width, 75);
}

TEST_F(LayoutTest, ARowFitsTheHeightOfItsWrappedText) {
    // A log: rows as wide as the list, each as high as its text wrapped at that width.
    GameObject* list = Box(canvasObject, "Log", 0, 0, 440, 0);
    auto* v = list->AddComponent<VerticalLayoutGroup>();
    v->childControlWidth = v->childControlHeight = true;
    v->fitHeight = true;
    std::vector<GameObject*> rows;
    for (const char* line : {"short", "a line long enough to wrap onto a second and a third"}) {
        GameObject* row = Box(list, "Row", 0, 0, 1, 1);
        auto* h = row->AddComponent<HorizontalLayoutGroup>();
        h->childControlWidth = h->childControlHeight = true;
        h->padding = {20, 20, 8, 8};
        auto* text = Box(row, "Text", 0, 0, 1, 1)->AddComponent<Text>();
        text->fontSize = 40;
        text->text = line;
        rows.push_back(row);
    }
    v->Rebuild();
    // 400 units of text width take 18 code points of 22 units at the headless estimate.
    const float lineHeight = 40 * Text::kLineHeight;
    EXPECT_FLOAT_EQ(R(rows[0]).height, lineHeight + 16);
    EXPECT_FLOAT_EQ(R(rows[1]).height, 3 * lineHeight + 16);
    EXPECT_FLOAT_EQ(R(rows[1]).y, lineHeight + 16);
    EXPECT_FLOAT_EQ(R(rows[1]->GetChild(0)).width, 400);
    EXPECT_FLOAT_EQ(R(list).height, 4 * lineHeight + 32);
}

}  // namespace
}  // namespace engine::ui::testing
