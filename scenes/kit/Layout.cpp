/*
 * Creates objects with a rect already set up for a screen, and the layout groups that arrange
 * them. Column and Row go through Linear, which starts from a filled rect and may re-anchor it;
 * ColumnOn and RowOn go through On, which leaves anchors and size alone. Size and Flexible record
 * wishes in the child's LayoutElement for the group above it to read. Anchors run from the top
 * left: y is 0 at the top edge and 1 at the bottom.
 */
#include "scenes/kit/Layout.h"

#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace scenes::kit {

using namespace engine;
using namespace engine::ui;

GameObject* Fill(GameObject* parent, const std::string& name, float inset) {
    GameObject* go = GameObject::Create(name, parent);
    RectTransform::Ensure(go)->Stretch(inset, inset, inset, inset);
    return go;
}

GameObject* Dock(GameObject* parent, const std::string& name, Edge edge, float size) {
    GameObject* go = GameObject::Create(name, parent);
    RectTransform* rt = RectTransform::Ensure(go);
    // The anchors span the docked edge, so the 0 in sizeDelta means "as long as the edge". The
    // pivot lies on that same edge, which makes the rect reach inward: Top with size 120 covers
    // the parent's first 120 units down.
    switch (edge) {
        case Edge::Top: rt->SetAnchors({0, 0}, {1, 0}); rt->pivot = {0.5f, 0}; rt->sizeDelta = {0, size}; break;
        case Edge::Bottom: rt->SetAnchors({0, 1}, {1, 1}); rt->pivot = {0.5f, 1}; rt->sizeDelta = {0, size}; break;
        case Edge::Left: rt->SetAnchors({0, 0}, {0, 1}); rt->pivot = {0, 0.5f}; rt->sizeDelta = {size, 0}; break;
        case Edge::Right: rt->SetAnchors({1, 0}, {1, 1}); rt->pivot = {1, 0.5f}; rt->sizeDelta = {size, 0}; break;
    }
    rt->anchoredPosition = {0, 0};
    return go;
}

GameObject* Centered(GameObject* parent, const std::string& name, Vec2 size) {
    GameObject* go = GameObject::Create(name, parent);
    RectTransform::Ensure(go)->Place({0.5f, 0.5f}, {0, 0}, size);
    return go;
}

namespace {
// Shared body of Column and Row; `vertical` must agree with Group, since it picks both the fitted
// axis and the anchors.
template <class Group>
LinearLayoutGroup* Linear(GameObject* parent, const std::string& name, float spacing, Padding padding, bool fit,
                          bool vertical) {
    GameObject* go = Fill(parent, name);
    auto* group = go->AddComponent<Group>();
    group->spacing = spacing;
    group->padding = padding;
    group->childControlWidth = group->childControlHeight = true;
    // Without fit the rect from Fill stays and the group works within the parent's size. With fit
    // the anchors must collapse along the group, or its length would stay tied to the parent's.
    if (fit) {
        (vertical ? group->fitHeight : group->fitWidth) = true;
        // Grow from the top (or the left) edge, as a list does.
        RectTransform* rt = RectTransform::Of(go);
        if (vertical) {
            rt->SetAnchors({0, 0}, {1, 0});
            rt->pivot = {0.5f, 0};
        } else {
            rt->SetAnchors({0, 0}, {0, 1});
            rt->pivot = {0, 0.5f};
        }
        rt->anchoredPosition = {0, 0};
        // Zero across the group keeps the parent's full extent; along it, zero is just a start
        // that the fit replaces.
        rt->sizeDelta = {0, 0};
    }
    return group;
}
}  // namespace

LinearLayoutGroup* Column(GameObject* parent, const std::string& name, float spacing, Padding padding, bool fit) {
    return Linear<VerticalLayoutGroup>(parent, name, spacing, padding, fit, true);
}

LinearLayoutGroup* Row(GameObject* parent, const std::string& name, float spacing, Padding padding, bool fit) {
    return Linear<HorizontalLayoutGroup>(parent, name, spacing, padding, fit, false);
}

namespace {
// Has no fit option, because the object's rect belongs to whoever made it.
template <class Group>
LinearLayoutGroup* On(GameObject* go, float spacing, Padding padding) {
    RectTransform::Ensure(go);
    auto* group = go->AddComponent<Group>();
    group->spacing = spacing;
    group->padding = padding;
    group->childControlWidth = group->childControlHeight = true;
    return group;
}
}  // namespace

LinearLayoutGroup* ColumnOn(GameObject* go, float spacing, Padding padding) {
    return On<VerticalLayoutGroup>(go, spacing, padding);
}

LinearLayoutGroup* RowOn(GameObject* go, float spacing, Padding padding) {
    return On<HorizontalLayoutGroup>(go, spacing, padding);
}

namespace {
// Reuses an existing element, so Size and Flexible called on one object add to the same settings
// in either order.
LayoutElement* ElementOf(GameObject* go) {
    auto* e = go->GetComponent<LayoutElement>();
    return e ? e : go->AddComponent<LayoutElement>();
}
}  // namespace

void Size(GameObject* go, float width, float height) {
    LayoutElement* e = ElementOf(go);
    // Minimum and preferred are set together to pin the size. A negative value leaves the earlier
    // setting as it was: Size(go, -1, 40) fixes the height at 40 and does not touch the width.
    if (width >= 0) e->minWidth = e->preferredWidth = width;
    if (height >= 0) e->minHeight = e->preferredHeight = height;
}

// Overwrites both weights; there is no "leave as is" value here as there is in Size.
void Flexible(GameObject* go, float widthWeight, float heightWeight) {
    LayoutElement* e = ElementOf(go);
    e->flexibleWidth = widthWeight;
    e->flexibleHeight = heightWeight;
}

GameObject* Spacer(GameObject* parent, const std::string& name) {
    GameObject* go = GameObject::Create(name, parent);
    RectTransform::Ensure(go);
    // Weight on both axes lets the same spacer work in a row or a column.
    Flexible(go, 1, 1);
    return go;
}

}  // namespace scenes::kit
