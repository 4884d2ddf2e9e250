#pragma once
// The common part of the vertical and horizontal groups: children one after another with
// `spacing` between them, aligned within the group by childAlignment.

#include "engine/ui/LayoutGroup.h"

namespace engine::ui {

class LinearLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    // Stretch each child across the group (width in a vertical group, height in a
    // horizontal one) or along it (sharing the space), instead of keeping its own size.
    bool childControlWidth = false;
    bool childControlHeight = false;

protected:
    explicit LinearLayoutGroup(bool vertical) : vertical_(vertical) {}
    Vec2 Arrange(const std::vector<RectTransform*>& children, Vec2 size) override;

private:
    bool vertical_;
};

}  // namespace engine::ui
