/*
 * Insets the object's rect by the larger of its own margins and the device's insets, adding a
 * RectTransform if needed.
 */
#include "engine/ui/SafeArea.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void SafeArea::Apply() {
    RectTransform* rt = RectTransform::Ensure(gameObject());
    if (!rt) return;
    const Canvas* canvas = Canvas::RootOf(gameObject());
    // Dividing by the scale factor makes the insets comparable: 150 at factor 1.25 is 120.
    const float k = canvas ? canvas->ScaleFactor() : Canvas::DefaultScaleFactor();
    const Canvas::Insets device = Canvas::SafeInsets();
    rt->Stretch(std::max(side, device.left / k), std::max(top, device.top / k), std::max(side, device.right / k),
                std::max(bottom, device.bottom / k));
}

}  // namespace engine::ui
