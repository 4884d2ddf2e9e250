// The recycling list: a screenful of row objects over a long list, each showing the item at
// its place wherever the list scrolls and whatever the count becomes.

#include <string>
#include <vector>

#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::ui::testing {
namespace {

class RecyclingListTest : public UiTest {
protected:
    // A viewport 1000 units high showing rows 100 high: ten in view, two more past each edge.
    void SetUp() override {
        UiTest::SetUp();
        GameObject* viewport = Box(canvasObject, "Viewport", 0, 0, 600, 1000);
        view = viewport->AddComponent<ScrollView>();
        view->inertia = false;
        GameObject* content = GameObject::Create("Content", viewport);
        RectTransform::Ensure(content);
        view->viewport = RectTransform::Of(viewport);
        view->content = RectTransform::Of(content);
        list = content->AddComponent<RecyclingList>();
        list->rowHeight = 100;
        list->margin = 2;
        list->makeRow = [this](GameObject* parent) {
            ++made;
            GameObject* row = GameObject::Create("Row", parent);
            RectTransform::Ensure(row);
            row->AddComponent<Text>();
            return row;
        };
        list->bindRow = [this](GameObject* row, size_t index) {
            row->GetComponent<Text>()->text = items.at(index);
        };
    }

    void Fill(size_t n) {
        items.clear();
        for (size_t i = 0; i < n; ++i) items.push_back("item " + std::to_string(i));
        list->SetCount(items.size());
    }

    // Every live row stands at its item's place and shows that item; returns how many there are.
    size_t CheckLive() const {
        size_t live = 0;
        for (size_t i = 0; i < list->count(); ++i) {
            GameObject* row = list->RowObject(i);
            if (!row) continue;
            ++live;
            EXPECT_TRUE(row->activeSelf()) << i;
            EXPECT_EQ(row->GetComponent<Text>()->text, items[i]) << i;
            EXPECT_EQ(RectTransform::Of(row)->anchoredPosition.y, 100.0f * static_cast<float>(i)) << i;
        }
        return live;
    }

    ScrollView* view = nullptr;
    RecyclingList* list = nullptr;
    std::vector<std::string> items;
    int made = 0;
};

TEST_F(RecyclingListTest, AScreenfulOfRowsFollowsTheListWhereverItScrolls) {
    Fill(3000);
    EXPECT_EQ(list->firstLive(), 0u);
    EXPECT_EQ(list->endLive(), 12u);  // ten in view, two below
    EXPECT_EQ(CheckLive(), 12u);
    EXPECT_EQ(RectTransform::Of(list->gameObject())->LocalRect().height, 300000.0f);

    struct Case {
        float position;  // vertical, 1 the top
        size_t first, end;
    };
    const Case cases[] = {{0.5f, 1493, 1507}, {0.0f, 2988, 3000}, {1.0f, 0, 12}};
    for (const Case& c : cases) {
        view->verticalNormalizedPosition(c.position);
        EXPECT_EQ(list->firstLive(), c.first) << c.position;
        EXPECT_EQ(list->endLive(), c.end) << c.position;
        EXPECT_EQ(CheckLive(), c.end - c.first) << c.position;
    }
    // Row by row down a stretch, as a drag moves it: never more objects than a view and margins.
    for (int step = 0; step < 40; ++step) {
        RectTransform::Of(list->gameObject())->anchoredPosition.y -= 37;
        Frame();
        CheckLive();
    }
    EXPECT_LE(made, 15);  // a view straddling rows spans eleven
    EXPECT_EQ(list->madeRows(), static_cast<size_t>(made));
}

TEST_F(RecyclingListTest, ACountThatShrinksOrGrowsRebindsOnlyWhatMoved) {
    Fill(5);
    EXPECT_EQ(CheckLive(), 5u);
    EXPECT_EQ(made, 5);
    // Growing keeps the rows already shown and binds the new ones.
    items.push_back("item 5");
    items[0] = "changed in place";
    list->SetCount(items.size());
    EXPECT_EQ(list->RowObject(0)->GetComponent<Text>()->text, "item 0");  // not rebound
    list->RefreshRow(0);
    EXPECT_EQ(CheckLive(), 6u);
    // Emptied, the rows are kept hidden; refilled, they come back before any new one is made.
    list->SetCount(0);
    EXPECT_EQ(CheckLive(), 0u);
    size_t hidden = 0;
    for (GameObject* child : list->gameObject()->children()) hidden += child->activeSelf() ? 0 : 1;
    EXPECT_EQ(hidden, 6u);
    Fill(3);
    EXPECT_EQ(CheckLive(), 3u);
    EXPECT_EQ(made, 6);
}

TEST_F(RecyclingListTest, AHiddenListBuildsNothingAndCatchesUpWhenShown) {
    view->gameObject()->SetActive(false);
    Fill(3000);
    EXPECT_EQ(made, 0);
    view->gameObject()->SetActive(true);
    Frame();
    EXPECT_EQ(CheckLive(), 12u);
}

}  // namespace
}  // namespace engine::ui::testing
