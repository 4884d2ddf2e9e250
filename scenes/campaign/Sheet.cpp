/*
 * Builds a hidden sheet that stands on the bottom bar and returns its empty body for the caller to
 * fill; the sheet's height follows what is put there. The root canvas holds the sheet and, for a
 * modal one, a tint behind it. The close button, Back and a tap on the tint all hide the root
 * through PanelMotion::SetShown. PanelMotion::Add ties the root to the sheet for the motion, and
 * TintWithSheet copies the sheet's fade to the tint each frame.
 */
#include "engine/ui/BackHandler.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"
#include "scenes/campaign/CampaignScreen.h"
#include "scenes/campaign/Metrics.h"
#include "scenes/kit/Kit.h"
#include "ui/PanelMotion.h"

namespace scenes::campaign {

using namespace engine;
using namespace engine::ui;

namespace {
// A modal sheet's tint fades in and out with the sheet (whose motion fades the sheet alone).
class TintWithSheet : public Component {
public:
    Ref<Image> tint;
    Ref<GameObject> sheet;
    void LateUpdate() override {
        if (!tint || !sheet) return;
        const auto* group = sheet->GetComponent<CanvasGroup>();
        // At a group alpha of 0.5 the tint gets half of its theme alpha; with no group on the
        // sheet it gets all of it.
        tint->color.a = kit::Theme::tint.a * (group ? group->alpha : 1);
    }
};
}  // namespace

GameObject* BottomSheet(const std::string& name, const std::string& title, int layer, GameObject** rootOut, bool modal) {
    GameObject* root = GameObject::Create(name);
    RectTransform::Ensure(root)->Stretch();
    auto* canvas = root->AddComponent<Canvas>();
    canvas->scaleMode = Canvas::ScaleMode::Expand;
    canvas->sortingOrder = layer;
    Image* tint = nullptr;
    if (modal) {
        GameObject* cover = kit::Fill(root, "Tint");
        tint = cover->AddComponent<Image>();
        tint->color = kit::Theme::tint;
        auto* tap = cover->AddComponent<Button>();
        // The cover should not look like a button, so a press neither moves it nor changes its
        // colour.
        tap->pressedSink = {0, 0};
        tap->pressedTint = Color::White();
        tap->onClick.AddListener([ref = Ref<GameObject>(root)] { PanelMotion::SetShown(ref.get(), false); });
    }
    GameObject* safe = GameObject::Create("Content", root);
    RectTransform::Ensure(safe)->Stretch();
    safe->AddComponent<SafeArea>();

    // Solid, so the hint beneath does not show through.
    Image* sheet = kit::Panel(safe, "Sheet");
    sheet->color.a = 1;
    auto* rt = RectTransform::Of(sheet->gameObject());
    rt->anchorMin = {0, 1};
    rt->anchorMax = {1, 1};
    // The sheet stands on the bottom bar and grows upward as tall as its content.
    rt->pivot = {0.5f, 1};
    // The 400 is only a starting height, as fitHeight below takes it from the content. The anchors
    // span the full width, so the 0 means as wide as the parent.
    rt->sizeDelta = {0, 400};
    rt->anchoredPosition = {0, -(metrics::kBottomBar + kit::Theme::gap)};
    kit::ColumnOn(sheet->gameObject(), kit::Theme::gap, kit::Pad(kit::Theme::padding))->fitHeight = true;

    GameObject* head = kit::Row(sheet->gameObject(), "Head", kit::Theme::gap)->gameObject();
    kit::Size(head, -1, kit::Theme::touchTarget);
    kit::Heading(head, "Text_Title", title);
    kit::Spacer(head);
    OnTap(kit::IconButton(head, "Button_Close", "ui-close"), [ref = Ref<GameObject>(root)] {
        PanelMotion::SetShown(ref.get(), false);
    });
    GameObject* body = kit::Column(sheet->gameObject(), "Body", kit::Theme::gap, {}, true)->gameObject();

    root->AddComponent<BackHandler>()->onBack.AddListener([ref = Ref<GameObject>(root)] {
        PanelMotion::SetShown(ref.get(), false);
    });
    PanelMotion::Add(root, sheet->gameObject());
    if (tint) {
        auto* follow = root->AddComponent<TintWithSheet>();
        follow->tint = tint;
        follow->sheet = sheet->gameObject();
    }
    root->SetActive(false);
    // The body returned is deep inside the sheet, so a caller that wants to show the sheet asks
    // for the root here; null means it is not wanted.
    if (rootOut) *rootOut = root;
    return body;
}

}  // namespace scenes::campaign
