#include "engine/ui/RecyclingList.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Guard.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void RecyclingList::scroll(ScrollView* view) {
    scroll_ = view;
    listening_ = false;
    Listen();
}

ScrollView* RecyclingList::scroll() const {
    if (ScrollView* s = scroll_.get()) return s;
    const GameObject* parent = gameObject()->parent();
    return parent ? parent->GetComponentInParent<ScrollView>() : nullptr;
}

void RecyclingList::Listen() {
    if (listening_) return;
    ScrollView* view = scroll();
    if (!view) return;
    scroll_ = view;
    listening_ = true;
    view->onValueChanged.AddListener([self = Ref<RecyclingList>(this), view = Ref<ScrollView>(view)](Vec2) {
        RecyclingList* list = self.get();
        if (list && list->scroll_.get() == view.get() && list->isActiveAndEnabled()) list->Sync();
    });
}

void RecyclingList::OnEnable() {
    dirty_ = true;
    Listen();
    Sync();
}

// Rows a hidden list holds stay as they are: it syncs again when it shows.
void RecyclingList::OnDisable() {}

void RecyclingList::OnDestroy() {
    rows_.clear();
    spare_.clear();
}

void RecyclingList::LateUpdate() { Sync(); }

void RecyclingList::SetCount(size_t n) {
    const size_t before = count_;
    count_ = n;
    // An item that stays below the old count keeps its row and data; one at or past it is
    // new. Live rows past the new end go back to the spares.
    for (Live& l : rows_)
        if (l.index >= std::min(before, n)) l.index = static_cast<size_t>(-1);
    dirty_ = true;
    SizeContent();
    Sync();
}

void RecyclingList::Refresh() {
    if (!bindRow) return;
    for (const Live& l : rows_)
        if (GameObject* row = l.row.get()) Guard("RecyclingList.bindRow", [&] { bindRow(row, l.index); });
}

void RecyclingList::RefreshRow(size_t index) {
    if (!bindRow) return;
    if (GameObject* row = RowObject(index)) Guard("RecyclingList.bindRow", [&] { bindRow(row, index); });
}

GameObject* RecyclingList::RowObject(size_t index) const {
    for (const Live& l : rows_)
        if (l.index == index) return l.row.get();
    return nullptr;
}

void RecyclingList::SizeContent() const {
    auto* rt = RectTransform::Of(gameObject());
    if (!rt) return;
    rt->SetAnchors({0, 0}, {1, 0});
    rt->pivot = {0.5f, 0};
    rt->sizeDelta = {0, rowHeight * static_cast<float>(count_)};
}

void RecyclingList::Place(GameObject* row, size_t index) const {
    auto* rt = RectTransform::Ensure(row);
    rt->SetAnchors({0, 0}, {1, 0});
    rt->pivot = {0.5f, 0};
    rt->anchoredPosition = {0, rowHeight * static_cast<float>(index)};
    rt->sizeDelta = {0, rowHeight};
}

void RecyclingList::Wanted(size_t& first, size_t& end) const {
    first = end = 0;
    if (count_ == 0 || rowHeight <= 0) return;
    const RectTransform* content = RectTransform::Of(gameObject());
    const ScrollView* view = scroll();
    if (!content || !view) {
        end = std::min(count_, static_cast<size_t>(margin > 0 ? margin : 0) + 1);
        return;
    }
    // The view's top and bottom measured down from the content's top, in the content's units.
    const Rect c = content->WorldRect(), v = view->ViewRect();
    const float k = content->WorldScale().y;
    if (k <= 0) return;
    const float top = (v.y - c.y) / k, bottom = (v.y + v.height - c.y) / k;
    const double from = std::floor(top / rowHeight) - margin;
    const double to = std::ceil(bottom / rowHeight) + margin;
    const double n = static_cast<double>(count_);
    first = static_cast<size_t>(std::clamp(from, 0.0, n));
    end = static_cast<size_t>(std::clamp(to, 0.0, n));
    if (end < first) end = first;
}

void RecyclingList::Sync() {
    GameObject* content = gameObject();
    if (!content->activeInHierarchy()) return;
    if (syncing_) {
        dirty_ = true;  // a hook changed the list while it was being synced: the next sync takes it
        return;
    }
    Listen();
    size_t first = 0, end = 0;
    Wanted(first, end);
    if (!dirty_ && first == first_ && end == end_) return;
    dirty_ = false;
    first_ = first;
    end_ = end;
    syncing_ = true;

    // Rows whose item left the view (or whose object went) become free.
    std::vector<bool> have(end - first, false);
    std::vector<Ref<GameObject>> free;
    std::vector<Live> kept;
    kept.reserve(rows_.size());
    for (Live& l : rows_) {
        if (!l.row) continue;
        if (l.index >= first && l.index < end && !have[l.index - first]) {
            have[l.index - first] = true;
            kept.push_back(l);
        } else {
            free.push_back(l.row);
        }
    }
    rows_ = std::move(kept);

    // Items that came into view take a free row, a spare, or a new one.
    for (size_t i = first; i < end; ++i) {
        if (have[i - first]) continue;
        GameObject* row = nullptr;
        while (!row && !free.empty()) {
            row = free.back().get();
            free.pop_back();
        }
        while (!row && !spare_.empty()) {
            row = spare_.back().get();
            spare_.pop_back();
        }
        if (!row && makeRow) Guard("RecyclingList.makeRow", [&] { row = makeRow(content); });
        if (!row) break;
        Place(row, i);
        if (!row->activeSelf()) row->SetActive(true);
        rows_.push_back({Ref<GameObject>(row), i});
        if (bindRow) Guard("RecyclingList.bindRow", [&] { bindRow(row, i); });
    }
    for (Ref<GameObject>& r : free) {
        if (GameObject* row = r.get()) {
            row->SetActive(false);
            spare_.push_back(r);
        }
    }
    syncing_ = false;
}

}  // namespace engine::ui
