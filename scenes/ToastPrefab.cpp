#include "scenes/ToastPrefab.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "scenes/kit/Kit.h"
#include "ui/Toast.h"
#include "ui/PanelMotion.h"

namespace scenes {

using namespace engine;
using namespace engine::ui;

namespace {
// Above the tint and the popups: a refusal may come from a control inside a popup.
constexpr int kToastLayer = 150;
constexpr float kWidth = 936;
}  // namespace

GameObject* BuildToast(float bottom) {
    // Inside the safe area, as the bars it stands over.
    GameObject* content = kit::Screen(nullptr, "Toast", kToastLayer, false);
    GameObject* root = kit::Fill(content, "ToastLine");
    // Read, not touched: every tap goes through to the controls beneath.
    auto* group = root->AddComponent<CanvasGroup>();
    group->interactable = false;
    group->blocksRaycasts = false;

    Image* pill = kit::Panel(root, "Frame", kit::PanelStyle::Night);
    pill->raycastTarget = false;
    pill->outlineColor = kit::Theme::gold;
    auto* rect = RectTransform::Of(pill->gameObject());
    rect->SetAnchors({0.5f, 1}, {0.5f, 1});
    rect->pivot = {0.5f, 1};
    rect->anchoredPosition = {0, -bottom};
    rect->sizeDelta = {kWidth, 0};
    kit::ColumnOn(pill->gameObject(), 0, kit::Pad(kit::Theme::padding))->fitHeight = true;
    Text* line = kit::Body(pill->gameObject(), "Text", "");
    line->alignment = TextAnchor::MiddleCenter;
    line->raycastTarget = false;

    auto* notice = root->AddComponent<Toast>();
    notice->text = line;
    PanelMotion::Add(root, pill->gameObject());
    return content->parent();
}

}  // namespace scenes
