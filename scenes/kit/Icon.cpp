/*
 * Shows SVG art at the pixel size it covers on the screen. Icon sets up an Image with an
 * IconSprite beside it, which measures its rect on waking and in each LateUpdate, and loads a
 * sprite when the id or the pixel count has changed.
 */
#include "scenes/kit/Icon.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Application.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteAssets.h"
#include "scenes/kit/Layout.h"

namespace scenes::kit {

using namespace engine;
using namespace engine::ui;

std::string IconPath(const std::string& id) { return Application::assetsPath() + "/art/" + id + ".svg"; }

void IconSprite::SetIcon(const std::string& iconId) {
    id = iconId;
    Refresh();
}

void IconSprite::Refresh() {
    Image* image = gameObject()->GetComponent<Image>();
    const RectTransform* rt = RectTransform::Of(gameObject());
    // Without an image, a rect or an id nothing is recorded, so a later call tries again.
    if (!image || !rt || id.empty()) return;
    const Canvas* canvas = Canvas::RootOf(gameObject());
    const float scale = canvas ? canvas->ScaleFactor() : Canvas::DefaultScaleFactor();
    // The unscaled rect: a panel growing in from 0.92 must not rasterise a sprite per frame.
    const Rect local = rt->LocalRect();
    // The longer side decides: 64 at a scale of 1.26 is 80.64, so 81 pixels. The minimum of 1
    // covers a rect that has no size yet.
    const int pixels = std::max(1, static_cast<int>(std::ceil(std::max(local.width, local.height) * scale)));
    if (id == shownId_ && pixels == shownPixels_) return;
    image->sprite = SpriteAssets::Load(IconPath(id), pixels, pixels);
    shownId_ = id;
    shownPixels_ = pixels;
}

Image* Icon(GameObject* parent, const std::string& name, const std::string& id, float size) {
    GameObject* go = GameObject::Create(name, parent);
    RectTransform::Ensure(go)->Place({0.5f, 0.5f}, {0, 0}, {size, size});
    Size(go, size, size);
    Flexible(go, 0, 0);
    auto* image = go->AddComponent<Image>();
    image->preserveAspect = true;
    image->raycastTarget = false;
    go->AddComponent<IconSprite>()->SetIcon(id);
    return image;
}

}  // namespace scenes::kit
