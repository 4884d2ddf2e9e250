#pragma once
// A long list of equal-height rows in a scroll view's content, of which only the rows in view
// (and `margin` more beyond each edge) exist as objects. The items stay with the owner as
// plain data; the list knows only how many there are. As the content scrolls, rows that leave
// the view are handed the items that come into it, so the number of row objects stays that of
// a screenful whatever the length of the list.
//
// Put it on the content of a scroll view. The content is anchored along the viewport's top,
// `count() * rowHeight` high; row i stands i * rowHeight below its top, across its width.
// The owner gives two hooks: makeRow builds an empty row object under the content, bindRow
// shows an item on a row object (and is called again whenever the row takes another item, so
// it must set everything that differs between items). Rows not needed are kept, inactive,
// for later.
//
// The rows follow the content at once when it scrolls (the scroll view's onValueChanged), when
// the count changes (SetCount) and in every LateUpdate (a viewport that changed size). While the
// list is inactive nothing is built; it catches up when it shows again.

#include <cstddef>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/ScrollView.h"

namespace engine::ui {

class RecyclingList : public Component {
public:
    std::function<GameObject*(GameObject* content)> makeRow;
    std::function<void(GameObject* row, size_t index)> bindRow;
    float rowHeight = 96;  // canvas units
    int margin = 2;        // rows kept alive past each edge of the view

    // The scroll view whose content this is (none: the first one above, found when needed).
    void scroll(ScrollView* view);
    ScrollView* scroll() const;

    size_t count() const { return count_; }
    // The number of items changed: resizes the content and rebinds what the change moved.
    void SetCount(size_t n);
    // Every live row shows its item again (the items changed in place).
    void Refresh();
    // The row showing `index` shows it again, if it is live.
    void RefreshRow(size_t index);
    // The live row object showing `index`, or none when that item is out of view.
    GameObject* RowObject(size_t index) const;
    // The items that have a live row now: [first, end).
    size_t firstLive() const { return first_; }
    size_t endLive() const { return end_; }
    // Row objects made so far, live or kept for later.
    size_t madeRows() const { return rows_.size() + spare_.size(); }
    // Brings the live rows in line with the view now.
    void Sync();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void LateUpdate() override;

private:
    struct Live {
        Ref<GameObject> row;
        size_t index;
    };
    // The items [first, end) the view needs, margins included.
    void Wanted(size_t& first, size_t& end) const;
    void Place(GameObject* row, size_t index) const;
    void SizeContent() const;
    void Listen();

    size_t count_ = 0;
    size_t first_ = 0, end_ = 0;
    std::vector<Live> rows_;            // the live rows, any order
    std::vector<Ref<GameObject>> spare_;  // rows made and not needed now, inactive
    Ref<ScrollView> scroll_;
    bool listening_ = false;
    bool syncing_ = false;
    bool dirty_ = true;  // rows may show stale items: sync even if the view stayed
};

}  // namespace engine::ui
