#include "scenes/ArmyTokenPrefab.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "campaign/Army.h"
#include "campaign/Region.h"
#include "engine/core/GameObject.h"
#include "engine/i18n/Format.h"
#include "engine/ui/CachedLayer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/MapLayout.h"
#include "scenes/MapPrefab.h"
#include "scenes/kit/Theme.h"
#include "ui/campaign_screen/OwerideCanvasLayers.h"

namespace scenes {

using namespace engine;
using namespace engine::ui;

namespace {

constexpr float kWidth = kTokenWidth, kHeight = kTokenHeight;
constexpr float kDegrees = 0.017453292f;

Color Rgb(int r, int g, int b, float a = 1) { return {r / 255.0f, g / 255.0f, b / 255.0f, a}; }

// The march arrow, drawn from the token's centre along the turn and width the army gives it.
// The army measures the width in world units at 75 per canvas unit.
class MarchArrow : public Component {
public:
    Ref<Army> army;

    void LateUpdate() override {
        Army* a = army.get();
        auto* image = GetComponent<Image>();
        if (!a || !image || (a->arrowAngle == angle_ && a->arrowWidth == width_)) return;
        angle_ = a->arrowAngle;
        width_ = a->arrowWidth;
        const float length = width_ / 75.0f;
        const Vec2 d{std::cos(angle_ * kDegrees), std::sin(angle_ * kDegrees)};
        const Vec2 n{-d.y, d.x};
        const Vec2 o{kWidth / 2, kHeight / 2};
        const float shaft = 6, head = 20, tip = std::max(length - 8.0f, head);
        auto at = [&](float along, float across) { return o + d * along + n * across; };
        image->polygon = {at(0, -shaft), at(tip - head, -shaft), at(tip - head, -head), at(tip, 0),
                          at(tip - head, head), at(tip - head, shaft), at(0, shaft)};
    }

private:
    float angle_ = 1e9f, width_ = -1;
};

// Where the token is drawn: at its stand point while the region's three tokens fit apart;
// otherwise the region's armies stand as one stack at the region's stack point, the token of
// the first taken slot on top with the count on its badge, the others hidden under it (their
// march arrows still show). The campaign's own position of the token is left as it is.
class TokenPin : public Component {
public:
    Ref<Army> army;
    Ref<GameObject> body, badge;
    Ref<Text> count;

    void LateUpdate() override {
        auto* rt = RectTransform::Of(gameObject());
        Army* a = army.get();
        if (!rt || !a) return;
        Vec2 at = gameObject()->localPosition;
        bool shown = true;
        int stacked = 0;
        const Region* region = a->region.get();
        const RegionLook* look = region ? region->GetComponent<RegionLook>() : nullptr;
        if (look && a->slotId >= 1 && a->slotId <= 3 && gameObject()->parent() == region->gameObject()) {
            const RegionLayout& layout = look->layout;
            at = layout.points[a->slotId - 1] - look->centre;
            if (layout.stacked) {
                int first = 0;
                for (int k = 0; k < 3; ++k)
                    if (region->army()[static_cast<size_t>(k)]) {
                        ++stacked;
                        if (!first) first = k + 1;
                    }
                shown = first == a->slotId;
            }
        }
        if (rt->anchoredPosition != at) rt->anchoredPosition = at;
        if (body && body->activeSelf() != shown) body->SetActive(shown);
        const bool badged = shown && stacked > 1;
        if (badge && badge->activeSelf() != badged) badge->SetActive(badged);
        if (badged && count) {
            const std::string text = engine::i18n::Number(stacked);
            if (count->text != text) count->text = text;
        }
    }
};

// The shield outline in the token's rect.
std::vector<Vec2> Shield() {
    return {{3, 2}, {kWidth - 3, 2}, {kWidth - 3, kHeight * 0.58f}, {kWidth / 2, kHeight - 2}, {3, kHeight * 0.58f}};
}

// The kind's picture shows once the card service (or a rival's settings) gave one.
class IconShown : public Component {
public:
    void LateUpdate() override {
        auto* image = GetComponent<Image>();
        if (!image) return;
        const Color want = image->sprite ? Color::White() : Color::Clear();
        if (image->color.a != want.a) image->color = want;
    }
};

GameObject* Part(GameObject* parent, const char* name, Vec2 at = {0, 0}, Vec2 size = {kWidth, kHeight}) {
    GameObject* go = GameObject::Create(name, parent);
    auto* rt = RectTransform::Ensure(go);
    rt->anchorMin = rt->anchorMax = {0, 0};
    rt->pivot = {0, 0};
    rt->anchoredPosition = at;
    rt->sizeDelta = size;
    return go;
}

}  // namespace

Color ArmyEnemyColor() { return Rgb(255, 212, 140); }

GameObject* ArmyTokenPrefab(GameObject* parent) {
    GameObject* root = GameObject::Create("Army", parent);
    auto* rt = RectTransform::Ensure(root);
    rt->anchorMin = rt->anchorMax = {0, 0};
    rt->pivot = {0.5f, 0.5f};
    rt->sizeDelta = {kWidth, kHeight};
    // Tokens draw over every region's fill and the rivers, under the names.
    root->AddComponent<Canvas>()->worldSpace = true;
    root->AddComponent<OwerideCanvasLayers>(kMapTokensOrder);
    // Tokens move and count: they stay live over the map's cached land.
    root->AddComponent<CachedLayer>()->cached = false;

    // The arrow first, so it runs beneath the banners.
    GameObject* arrow = Part(root, "Arrow");
    auto* arrowImage = arrow->AddComponent<Image>();
    arrowImage->color = Rgb(255, 244, 214, 0.9f);
    arrowImage->outlineColor = Rgb(40, 30, 22, 0.9f);
    arrowImage->outlineWidth = 2;
    arrowImage->raycastTarget = false;
    arrow->SetActive(false);

    GameObject* body = Part(root, "Body");
    GameObject* banner = Part(body, "Banner");
    auto* bannerImage = banner->AddComponent<Image>();
    bannerImage->polygon = Shield();
    bannerImage->color = Color::White();
    bannerImage->outlineColor = Rgb(36, 28, 22);
    bannerImage->outlineWidth = 3;
    bannerImage->raycastTarget = false;

    // The kind's picture, invisible until the card service gives one.
    GameObject* icon = Part(body, "Icon", {kWidth / 2 - 14, 4}, {28, 28});
    auto* iconImage = icon->AddComponent<Image>();
    iconImage->color = Color::Clear();
    iconImage->preserveAspect = true;
    iconImage->raycastTarget = false;
    icon->AddComponent<IconShown>();

    // A little wider than the shield: four figures (a levelled archmage's 2500) stay whole at
    // the smallest size the house allows, spilling just past its rim.
    GameObject* power = Part(body, "Power", {-12, 30}, {kWidth + 24, 30});
    auto* powerText = power->AddComponent<Text>();
    powerText->fontSize = kit::Theme::minimumText;
    powerText->overflow = Text::Overflow::Shrink;
    powerText->bold = true;
    powerText->wrap = false;
    powerText->tabularDigits = true;
    powerText->color = Rgb(36, 28, 22);
    powerText->alignment = TextAnchor::MiddleCenter;

    // The count of a stack, on a gold disc over the top-right corner.
    GameObject* badge = Part(body, "Badge", {kWidth - kBadgeSize / 2 - kBadgeInset, -kBadgeSize / 2 + kBadgeInset}, {kBadgeSize, kBadgeSize});
    auto* disc = badge->AddComponent<Image>();
    disc->color = kit::Theme::gold;
    disc->cornerRadius = kBadgeSize / 2;
    disc->outlineColor = Rgb(36, 28, 22);
    disc->outlineWidth = 3;
    disc->raycastTarget = false;
    GameObject* number = Part(badge, "Count", {0, 0}, {kBadgeSize, kBadgeSize});
    auto* countText = number->AddComponent<Text>();
    countText->fontSize = kit::Theme::minimumText;
    countText->bold = true;
    countText->wrap = false;
    countText->color = kit::Theme::ink;
    countText->alignment = TextAnchor::MiddleCenter;
    badge->SetActive(false);

    auto* army = root->AddComponent<Army>();
    army->enemyColor = ArmyEnemyColor();
    army->banner = bannerImage;
    army->icon = iconImage;
    army->powerText = powerText;
    army->arrowImage = arrowImage;
    arrow->AddComponent<MarchArrow>()->army = army;
    auto* pin = root->AddComponent<TokenPin>();
    pin->army = army;
    pin->body = body;
    pin->badge = badge;
    pin->count = countText;
    return root;
}

}  // namespace scenes
