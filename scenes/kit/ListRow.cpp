/*
 * Builds one list row by nesting groups: an outer Row holds the optional icon, a Column of texts
 * and a trailing Row for the caller's control. Width weights decide the split, with the texts
 * taking the spare width and the trailing slot keeping to its content.
 */
#include "scenes/kit/ListRow.h"

#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "scenes/kit/Icon.h"
#include "scenes/kit/Layout.h"
#include "scenes/kit/Texts.h"
#include "scenes/kit/Theme.h"

namespace scenes::kit {

using namespace engine;
using namespace engine::ui;

GameObject* ListRow(GameObject* parent, const std::string& name, const std::string& iconId, const std::string& text,
                    const std::string& caption) {
    LinearLayoutGroup* row = Row(parent, name, 24, {24, 24, 16, 16});
    row->childAlignment = TextAnchor::MiddleLeft;
    GameObject* go = row->gameObject();
    auto* look = go->AddComponent<Image>();
    look->color = Theme::nightBar;
    look->cornerRadius = Theme::cornerRadius - 8;
    // The backdrop takes no taps itself.
    look->raycastTarget = false;
    auto* element = go->AddComponent<LayoutElement>();
    // Only the minimum is set, so longer texts can still make the row higher; the zero weight
    // below refuses spare height from a column.
    element->minHeight = Theme::touchTarget;
    element->flexibleHeight = 0;

    if (!iconId.empty()) Icon(go, "Icon", iconId, 72);
    LinearLayoutGroup* texts = Column(go, "Texts", 4);
    texts->childAlignment = TextAnchor::MiddleLeft;
    Flexible(texts->gameObject(), 1, 0);
    Body(texts->gameObject(), "Text", text);
    if (!caption.empty()) Caption(texts->gameObject(), "Caption", caption, Theme::neutral);
    // Created even though it starts empty, so that callers can look it up by name; it comes last
    // to sit at the row's end.
    LinearLayoutGroup* trailing = Row(go, "Trailing", Theme::gap);
    trailing->childAlignment = TextAnchor::MiddleRight;
    Flexible(trailing->gameObject(), 0, 0);
    return go;
}

}  // namespace scenes::kit
