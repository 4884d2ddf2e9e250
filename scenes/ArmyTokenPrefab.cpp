#include "scenes/ArmyTokenPrefab.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "campaign/Army.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/MapPrefab.h"

namespace scenes {

using namespace engine;
using namespace engine::ui;

namespace {

// The stand points of a region are 74 units apart: three tokens stand side by side.
constexpr float kWidth = 72, kHeight = 96;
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

// The shield outline in the token's rect.
std::vector<Vec2> Shield() {
    return {{4, 3}, {kWidth - 4, 3}, {kWidth - 4, kHeight * 0.55f}, {kWidth / 2, kHeight - 3}, {4, kHeight * 0.55f}};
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

GameObject* Part(GameObject* parent, const char* name) {
    GameObject* go = GameObject::Create(name, parent);
    auto* rt = RectTransform::Ensure(go);
    rt->anchorMin = rt->anchorMax = {0, 0};
    rt->pivot = {0, 0};
    rt->sizeDelta = {kWidth, kHeight};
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
    root->AddComponent<MapPin>();

    // The arrow first, so it runs beneath the banners.
    GameObject* arrow = Part(root, "Arrow");
    auto* arrowImage = arrow->AddComponent<Image>();
    arrowImage->color = Rgb(255, 244, 214, 0.9f);
    arrowImage->outlineColor = Rgb(40, 30, 22, 0.9f);
    arrowImage->outlineWidth = 2;
    arrowImage->raycastTarget = false;
    arrow->SetActive(false);

    GameObject* banner = Part(root, "Banner");
    auto* bannerImage = banner->AddComponent<Image>();
    bannerImage->polygon = Shield();
    bannerImage->color = Color::White();
    bannerImage->outlineColor = Rgb(36, 28, 22);
    bannerImage->outlineWidth = 3;
    bannerImage->raycastTarget = false;

    // The kind's picture, invisible until the card service gives one.
    GameObject* icon = Part(root, "Icon");
    auto* iconImage = icon->AddComponent<Image>();
    RectTransform::Of(icon)->sizeDelta = {36, 36};
    RectTransform::Of(icon)->anchoredPosition = {kWidth / 2 - 18, 6};
    iconImage->color = Color::Clear();
    iconImage->preserveAspect = true;
    iconImage->raycastTarget = false;
    icon->AddComponent<IconShown>();

    GameObject* power = Part(root, "Power");
    RectTransform::Of(power)->anchoredPosition = {4, 44};
    RectTransform::Of(power)->sizeDelta = {kWidth - 8, 34};
    auto* powerText = power->AddComponent<Text>();
    powerText->fontSize = 30;
    powerText->overflow = Text::Overflow::Shrink;
    powerText->bold = true;
    powerText->wrap = false;
    powerText->color = Rgb(36, 28, 22);
    powerText->alignment = TextAnchor::MiddleCenter;

    auto* army = root->AddComponent<Army>();
    army->enemyColor = ArmyEnemyColor();
    army->banner = bannerImage;
    army->icon = iconImage;
    army->powerText = powerText;
    army->arrowImage = arrowImage;
    arrow->AddComponent<MarchArrow>()->army = army;
    return root;
}

}  // namespace scenes
