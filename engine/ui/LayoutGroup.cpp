/*
 * Sizes and places a nest of layout groups, one axis at a time. Rebuild runs LayoutAxis for x and
 * then for y, because a text's height request reads the width the first pass gave it. Within a
 * pass a fitting group takes its measured size, the subclass's ArrangeAxis places the children,
 * and the pass then descends into the nested groups. The results live in the RectTransforms, which
 * later steps read back through SizeOn.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutElement.h"

namespace engine::ui {

namespace {
// A disabled group counts as none, so its object is treated like a plain child and the pass does
// not descend into it.
LayoutGroup* GroupOf(const GameObject* go) {
    LayoutGroup* g = go->GetComponent<LayoutGroup>();
    return g && g->enabled() ? g : nullptr;
}
bool Fits(const LayoutGroup& g, int axis) { return axis == 0 ? g.fitWidth : g.fitHeight; }
}  // namespace

float LayoutGroup::SizeOn(const RectTransform* rt, int axis) {
    const Rect r = rt->LocalRect();
    return axis == 0 ? r.width : r.height;
}

AxisRequest LayoutGroup::RequestOf(const RectTransform* child, int axis, bool controlled) {
    const GameObject* go = child->gameObject();
    AxisRequest r;
    const LayoutGroup* nested = GroupOf(go);
    if (!controlled) {
        // The child's own size, or what it needs when it fits its content on this axis.
        const float own = nested && Fits(*nested, axis) ? nested->Measure(axis).preferred : SizeOn(child, axis);
        r.min = r.preferred = own;
    } else if (nested) {
        r = nested->Measure(axis);
        r.flexible = 1;
    } else if (const Text* text = go->GetComponent<Text>(); text && text->isActiveAndEnabled()) {
        // For the height, the child's current width is the wrapping width, so the x pass must
        // already have set it.
        const Vec2 size = text->PreferredSize(axis == 1 ? SizeOn(child, 0) : 0);
        r.preferred = axis == 0 ? size.x : size.y;
        r.flexible = 1;
    } else {
        r.flexible = 1;
    }
    if (const LayoutElement* e = go->GetComponent<LayoutElement>(); e && e->enabled()) {
        const float min = axis == 0 ? e->minWidth : e->minHeight;
        const float pref = axis == 0 ? e->preferredWidth : e->preferredHeight;
        const float flex = axis == 0 ? e->flexibleWidth : e->flexibleHeight;
        if (controlled) {
            if (min >= 0) r.min = min;
            if (pref >= 0) r.preferred = pref;
            if (flex >= 0) r.flexible = flex;
        } else if (pref >= 0 || min >= 0) {
            // An unset size is negative, so the larger one wins: preferred -1 with min 60 gives
            // 60.
            r.min = r.preferred = std::max(pref, min);
        }
    }
    // A minimum lifts the preferred size: a text 50 wide with minWidth 80 asks for 80.
    r.preferred = std::max(r.preferred, r.min);
    return r;
}

std::vector<RectTransform*> LayoutGroup::Children() const {
    std::vector<RectTransform*> out;
    for (GameObject* ch : gameObject()->children()) {
        if (!ch->activeSelf()) continue;
        RectTransform* rt = RectTransform::Of(ch);
        if (!rt) continue;
        if (const LayoutElement* e = ch->GetComponent<LayoutElement>(); e && e->enabled() && e->ignoreLayout) continue;
        out.push_back(rt);
    }
    return out;
}

// Both anchors collapse to 0, which makes sizeDelta the size itself. The position is that of the
// pivot: start 10, size 100 and pivot 0.5 give 60.
void LayoutGroup::PlaceAxis(RectTransform* child, int axis, float start, float size) {
    if (axis == 0) {
        child->anchorMin.x = child->anchorMax.x = 0;
        child->sizeDelta.x = size;
        child->anchoredPosition.x = start + size * child->pivot.x;
    } else {
        child->anchorMin.y = child->anchorMax.y = 0;
        child->sizeDelta.y = size;
        child->anchoredPosition.y = start + size * child->pivot.y;
    }
}

// The alignment counts row by row, three to a row: value 5 gives 5 % 3 = 2, so 1 across, and 5 / 3
// = 1, so 0.5 down.
float LayoutGroup::AlignX() const { return static_cast<float>(static_cast<int>(childAlignment) % 3) * 0.5f; }
float LayoutGroup::AlignY() const { return static_cast<float>(static_cast<int>(childAlignment) / 3) * 0.5f; }

void LayoutGroup::LayoutAxis(int axis) {
    RectTransform* own = RectTransform::Of(gameObject());
    if (!own) return;
    if (Fits(*this, axis)) {
        const float needed = Measure(axis).preferred;
        Vec2 size{SizeOn(own, 0), SizeOn(own, 1)};
        (axis == 0 ? size.x : size.y) = needed;
        own->SetSizeWithCurrentAnchors(size);
    }
    const std::vector<RectTransform*> children = Children();
    ArrangeAxis(children, axis, SizeOn(own, axis));
    // Each nested group now has its final size on this axis: place its children in it.
    for (RectTransform* child : children)
        if (LayoutGroup* nested = GroupOf(child->gameObject())) nested->LayoutAxis(axis);
}

void LayoutGroup::LateUpdate() {
    const GameObject* go = gameObject();
    const GameObject* parent = go->parent();
    // A group with ignoreLayout is skipped by its parent's Children(), so it must rebuild itself.
    const bool nested = parent && GroupOf(parent) && RectTransform::Of(go) &&
                        ![go] {
                            const LayoutElement* e = go->GetComponent<LayoutElement>();
                            return e && e->enabled() && e->ignoreLayout;
                        }();
    if (!nested) Rebuild();
}

void LayoutGroup::Rebuild() {
    if (!RectTransform::Of(gameObject())) return;
    LayoutAxis(0);
    LayoutAxis(1);
}

}  // namespace engine::ui
