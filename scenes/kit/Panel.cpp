/*
 * Gives images the shared panel look. Panel creates a stretched object with an Image and hands it
 * to StylePanel, which can also be used on an image made elsewhere.
 */
#include "scenes/kit/Panel.h"

#include "engine/ui/RectTransform.h"
#include "scenes/kit/Theme.h"

namespace scenes::kit {

using namespace engine;
using namespace engine::ui;

// Overwrites the fill, rim, corners and shadow, so a caller's own changes must come afterwards, as
// MakePopup does with the fill's alpha. The style picks just the fill and rim colours; Night
// shares its rim with Dusk.
void StylePanel(Image* image, PanelStyle style) {
    switch (style) {
        case PanelStyle::Dusk: image->color = Theme::dusk; image->outlineColor = Theme::duskRim; break;
        case PanelStyle::Parchment: image->color = Theme::parchment; image->outlineColor = Theme::parchmentRim; break;
        case PanelStyle::Night: image->color = Theme::nightBar; image->outlineColor = Theme::duskRim; break;
    }
    image->cornerRadius = Theme::cornerRadius;
    image->outlineWidth = Theme::rim;
    image->shadowColor = Theme::shadow;
    image->shadowBlur = Theme::shadowBlur;
    image->shadowOffset = {0, Theme::shadowOffset};
}

Image* Panel(GameObject* parent, const std::string& name, PanelStyle style) {
    GameObject* go = GameObject::Create(name, parent);
    RectTransform::Ensure(go)->Stretch();
    auto* image = go->AddComponent<Image>();
    StylePanel(image, style);
    return image;
}

}  // namespace scenes::kit
