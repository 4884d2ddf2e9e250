#include "ui/campaign_screen/ShowRegionHint.h"

#include <algorithm>

#include "campaign/Region.h"
#include "campaign/RegionController.h"
#include "ui/campaign_screen/RegionAction.h"
#include "engine/core/GameObject.h"
#include "ui/PanelMotion.h"
#include "engine/core/StaticReset.h"
#include "engine/i18n/Catalogue.h"
#include "engine/i18n/Format.h"
#include "engine/i18n/Tr.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/campaign_screen/RegionInteractionUI.h"

ShowRegionHint* ShowRegionHint::instance = nullptr;
static const engine::StaticReset resetStatics("ShowRegionHint", [] { ShowRegionHint::instance = nullptr; });

using engine::i18n::Number;
using engine::i18n::Tr;

namespace {
void Show(const engine::Ref<engine::GameObject>& go, bool on) {
    PanelMotion::SetShown(go.get(), on);
}
}  // namespace

void ShowRegionHint::Awake() {
    // The purchase canvas registers itself as it wakes, and hides itself when it starts.
    Show(canvas_RegionAction, true);
}

void ShowRegionHint::Start() {
    instance = this;
    HideRegionButton();
    HideRegionInfo();
}

void ShowRegionHint::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void ShowRegionHint::ShowInteractRegion(Region* region) {
    if (!region) return;
    ShowRegionButton(region, region->ownerId() != 0);
    ShowRegionInfo(region, false);
}

void ShowRegionHint::ShowRegionButton(Region* region, bool isAiOwner) {
    if (!regionInteractionButtons) return;
    PanelMotion::SetShown(regionInteractionButtons.get(), true);
    if (auto* ui = regionInteractionButtons->GetComponent<RegionInteractionUI>()) ui->ShowHint(region, isAiOwner);
    MoveToRegion(region);
}

void ShowRegionHint::MoveToRegion(Region* region) {
    auto* panel = engine::ui::RectTransform::Of(regionInteractionButtons.get());
    auto* target = region ? engine::ui::RectTransform::Of(region->gameObject()) : nullptr;
    if (!panel || !target) return;
    // Both canvases lay out the same reference, so the region's canvas point is the panel's.
    // The panel hangs below the region's point, so its name and tokens stay in sight, or above
    // it where the screen ends; the information box sits on top of the panel.
    const engine::Vec2 at = target->LocalToWorld({0, 0});
    const float scale = target->WorldScale().y;
    auto* room = engine::ui::RectTransform::Of(regionInteractionButtons->parent());
    const engine::Rect area = room ? room->WorldRect() : panel->ParentRect();
    const engine::Rect self = panel->WorldRect();
    auto* box = engine::ui::RectTransform::Of(RegInfo.get());
    // The box may be opening too: its full height.
    const float boxHeight = box ? box->WorldRect().height / std::max(box->scale.y, 0.01f) + 8 : 0;
    // The panel may be opening (scaled about its centre): place it at its full size.
    const float halfW = self.width / (2 * panel->scale.x), halfH = self.height / (2 * panel->scale.y);
    constexpr float kBelow = 72, kAbove = 136;
    engine::Vec2 centre{at.x, at.y + kBelow * scale + boxHeight + halfH};
    if (centre.y + halfH > area.y + area.height) centre.y = at.y - kAbove * scale - halfH;
    centre.x = std::clamp(centre.x, area.x + halfW, std::max(area.x + halfW, area.x + area.width - halfW));
    centre.y = std::clamp(centre.y, area.y + boxHeight + halfH, std::max(area.y + boxHeight + halfH, area.y + area.height - halfH));
    const engine::Vec2 now{self.x + self.width / 2, self.y + self.height / 2};
    panel->anchoredPosition = panel->anchoredPosition + (centre - now);
    if (box) {
        // Placed by its pivot, which stays put while it scales.
        const engine::Rect b = box->WorldRect();
        const engine::Vec2 pv = box->pivot;
        const float fullW = b.width / std::max(box->scale.x, 0.01f), fullH = boxHeight - 8;
        const engine::Vec2 want{centre.x - fullW / 2 + fullW * pv.x, centre.y - halfH - 8 - fullH + fullH * pv.y};
        box->anchoredPosition = box->anchoredPosition + (want - engine::Vec2{b.x + b.width * pv.x, b.y + b.height * pv.y});
    }
}

void ShowRegionHint::ShowRegionInfo(Region* region, bool /*isAiOwner*/) {
    if (!RegInfo) return;
    PanelMotion::SetShown(RegInfo.get(), true);
    shown_ = region;
    language_ = engine::i18n::Catalogue::code();
    if (engine::GameObject* label = RegInfo->FindChild("Text"))
        if (auto* text = label->GetComponent<engine::ui::Text>()) text->text = GetRegionInfo(region);
    if (engine::GameObject* label = RegInfo->FindChild("Text_Name"))
        if (auto* text = label->GetComponent<engine::ui::Text>()) text->text = RegionTitle(region);
}

std::string ShowRegionHint::RegionTitle(Region* region) {
    if (!region) return "";
    // Owner 0 is the player, 1 and 2 the rivals; the map's other land belongs to no one.
    const int32_t owner = region->ownerId();
    // The region's name is a name: it stays as the map writes it.
    const std::string& name = region->regionName;
    if (owner == 0) return Tr("{region}, yours", {{"region", name}});
    if (owner == 1 || owner == 2) return Tr("{region}, held by rival {rival}", {{"region", name}, {"rival", Number(owner)}});
    return Tr("{region}, no one's", {{"region", name}});
}

void ShowRegionHint::HideRegionButton() { Show(regionInteractionButtons, false); }
void ShowRegionHint::HideRegionInfo() { Show(RegInfo, false); }

std::string ShowRegionHint::GetRegionInfo(Region* region) {
    const std::string people = Tr("Region population: {n}", {{"n", Number(region ? region->regionPopulation : 0)}});
    // Free land belongs to no rival, so no one sells it; an army that marches in takes it.
    if (region && region->ownerId() != 0 && !RegionController::GetAiController(region->ownerId()))
        return people + "\n" + Tr("Free land: march an army in to take it");
    return people;
}

void ShowRegionHint::HideRegionHints() {
    HideRegionButton();
    HideRegionInfo();
    if (RegionAction::regionAction) RegionAction::regionAction->HideCanvas();
}

void ShowRegionHint::UpdateArmySlots(Region* region) {
    if (!regionInteractionButtons) return;
    if (auto* ui = regionInteractionButtons->GetComponent<RegionInteractionUI>()) ui->SetArmySlots(region);
}

void ShowRegionHint::Update() {
    if (RegInfo && RegInfo->activeSelf() && shown_ && engine::i18n::Catalogue::code() != language_)
        ShowRegionInfo(shown_.get(), false);
    if (engine::ui::Input::touchCount() == 0) return;
    const engine::ui::Touch& touch = engine::ui::Input::GetTouch(0);
    if (touch.phase != engine::ui::TouchPhase::Began) return;
    if (engine::ui::EventSystem::IsPointerOverGameObject(0)) return;
    if (regionInteractionButtons && regionInteractionButtons->activeSelf()) {
        HideRegionButton();
        HideRegionInfo();
    }
}
