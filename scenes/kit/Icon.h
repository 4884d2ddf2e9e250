#pragma once
// Icons from the game's art (assets/art/<id>.svg, ids listed in assets/art/icons.json), drawn
// sharp: the SVG is rasterised at the pixel size the icon covers on the screen, and again
// when the screen's scale changes (a turned phone, a resized window). An id without art logs
// one line naming the file and shows the missing-art placeholder, so a wrong id is seen.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace scenes::kit {

// The art file of an icon id.
std::string IconPath(const std::string& id);

// Keeps the Image on its object showing icon `id` at the screen's pixel size of its rect.
class IconSprite : public engine::Component {
public:
    std::string id;

    // Shows another icon (loads it now).
    void SetIcon(const std::string& iconId);
    void Refresh();

    void Awake() override { Refresh(); }
    void LateUpdate() override { Refresh(); }

private:
    std::string shownId_;
    int shownPixels_ = 0;
};

// An icon `size` rp square on its own object `name`, centred in its parent (a layout group
// gives it exactly that size). It takes no taps: an IconButton does.
engine::ui::Image* Icon(engine::GameObject* parent, const std::string& name, const std::string& id, float size);

}  // namespace scenes::kit
