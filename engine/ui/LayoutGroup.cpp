#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"

namespace engine::ui {

void LayoutGroup::Place(RectTransform* child, Vec2 topLeft, Vec2 size) {
    child->anchorMin = child->anchorMax = {0, 0};
    child->sizeDelta = size;
    child->anchoredPosition = topLeft + Vec2{size.x * child->pivot.x, size.y * child->pivot.y};
}

Vec2 LayoutGroup::SizeOf(const RectTransform* child) {
    const Rect r = child->LocalRect();
    return {r.width, r.height};
}

float LayoutGroup::AlignX() const { return static_cast<float>(static_cast<int>(childAlignment) % 3) * 0.5f; }
float LayoutGroup::AlignY() const { return static_cast<float>(static_cast<int>(childAlignment) / 3) * 0.5f; }

void LayoutGroup::Rebuild() {
    RectTransform* own = RectTransform::Of(gameObject());
    if (!own) return;
    std::vector<RectTransform*> children;
    for (GameObject* ch : gameObject()->children()) {
        if (!ch->activeSelf()) continue;
        RectTransform* rt = RectTransform::Of(ch);
        if (!rt) continue;
        if (LayoutGroup* nested = ch->GetComponent<LayoutGroup>(); nested && nested->enabled()) nested->Rebuild();
        children.push_back(rt);
    }
    const Rect r = own->LocalRect();
    Vec2 size{r.width, r.height};
    if (fitWidth || fitHeight) {
        // Measure first (arranging in the current rect), then resize and arrange for real.
        const Vec2 needed = Arrange(children, size);
        if (fitWidth) size.x = needed.x;
        if (fitHeight) size.y = needed.y;
        own->SetSizeWithCurrentAnchors(size);
    }
    Arrange(children, size);
}

}  // namespace engine::ui
