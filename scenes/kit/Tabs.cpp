/*
 * Builds a tab bar and its tabs. TabBar makes the row with its ToggleGroup, then Tab is called
 * once per tab with that group, adding a toggle under the bar and joining it to the group. The
 * order of calls is the order of the tabs, and it decides which one starts on.
 */
#include "scenes/kit/Tabs.h"

#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "scenes/kit/Layout.h"
#include "scenes/kit/Texts.h"
#include "scenes/kit/Theme.h"

namespace scenes::kit {

using namespace engine;
using namespace engine::ui;

ToggleGroup* TabBar(GameObject* parent, const std::string& name) {
    LinearLayoutGroup* row = Row(parent, name, 8, Pad(8));
    GameObject* go = row->gameObject();
    auto* look = go->AddComponent<Image>();
    look->color = Theme::nightBar;
    look->cornerRadius = Theme::cornerRadius;
    auto* element = go->AddComponent<LayoutElement>();
    // The extra 16 is the bar's padding, 8 above and 8 below a tab of touch-target height.
    element->minHeight = element->preferredHeight = Theme::touchTarget + 16;
    element->flexibleHeight = 0;
    return go->AddComponent<ToggleGroup>();
}

Toggle* Tab(ToggleGroup* bar, const std::string& name, const std::string& label) {
    GameObject* go = GameObject::Create(name, bar->gameObject());
    RectTransform::Ensure(go);
    auto* element = go->AddComponent<LayoutElement>();
    element->minHeight = Theme::touchTarget;
    element->flexibleWidth = 1;
    // With no preferred width, the weight of 1 divides the whole free width: two tabs in a bar
    // 1000 wide get (1000 - 16 - 8) / 2 = 488 each.
    element->preferredWidth = 0;  // tabs share the bar evenly, whatever their labels
    // The hit area is the whole tab, on or off.
    auto* area = go->AddComponent<Image>();
    area->color = Color::Clear();

    GameObject* selected = Fill(go, "Selected");
    auto* face = selected->AddComponent<Image>();
    face->color = Theme::dusk;
    // The bar's radius less its padding of 8 keeps the two curves parallel.
    face->cornerRadius = Theme::cornerRadius - 8;
    face->outlineColor = Theme::gold;
    face->outlineWidth = Theme::rim;
    face->raycastTarget = false;

    Text* text = Label(go, "Text", label, Theme::body, Theme::sansFace, Theme::parchment);
    text->alignment = TextAnchor::MiddleCenter;
    text->wrap = false;
    // A label too long for its even share gets smaller instead of wrapping; Label has set the
    // smallest font size.
    text->overflow = Text::Overflow::Shrink;

    auto* toggle = go->AddComponent<Toggle>();
    toggle->graphic = face;
    // Must be read before SetGroup adds this toggle, or the bar would never look empty. Later tabs
    // join already off, so they leave the current choice alone.
    const bool first = bar->toggles().empty();
    toggle->SetIsOnWithoutNotify(first);
    toggle->SetGroup(bar);
    return toggle;
}

}  // namespace scenes::kit
