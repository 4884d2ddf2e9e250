/*
 * Builds a fixed, repeatable UI tree for timing the renderer. BuildHeavyScreen makes the canvas
 * first and hangs everything else below it: Box places a rectangle, Label puts text in such a box,
 * and MakeIcon paints the sprites pixel by pixel. Positions come from loop indices alone, so two
 * builds with the same row count share one layout. The returned HeavyScreen points at the parts a
 * benchmark drives afterwards, the list and the popup.
 */
#pragma once
// A synthetic heavy screen, the worst a campaign screen is expected to ask of the renderer:
// 20 translucent rounded panels, 300 labels, 200 icons, and a clipped list of 100 rows (a
// label and a backdrop each) on a 1080 x 1920 canvas: 722 graphics. A popup (a panel, a title
// and two buttons) waits hidden for the popup benchmark.

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace bench {

// Plain pointers into the built tree. The struct frees nothing, so they are usable only while
// those objects live.
struct HeavyScreen {
    engine::GameObject* canvas = nullptr;
    engine::ui::ScrollView* list = nullptr;
    engine::GameObject* popup = nullptr;
    engine::ui::CanvasGroup* popupGroup = nullptr;
    engine::ui::RectTransform* popupRect = nullptr;
};

// x and y are relative to the parent, so children of a panel or row use small local offsets.
inline engine::GameObject* Box(engine::GameObject* parent, const std::string& name, float x, float y, float w, float h) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    engine::ui::RectTransform::Ensure(go)->Place({0, 0}, {x, y}, {w, h});
    return go;
}

// A round two-tone badge, as a generated icon looks.
inline engine::ui::SpriteRef MakeIcon(int size, engine::Color tone) {
    auto s = std::make_shared<engine::ui::Sprite>("icon", size, size);
    const float c = static_cast<float>(size) / 2;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Adding 0.5 samples the pixel's centre, which keeps the disc symmetric: at size 64, c
            // is 32, and x = 0 and x = 63 give -31.5 and 31.5.
            const float dx = static_cast<float>(x) + 0.5f - c, dy = static_cast<float>(y) + 0.5f - c;
            const float d = std::sqrt(dx * dx + dy * dy);
            if (d > c) continue;
            // The outer 6 pixels form a dark rim, beyond d = 26 at size 64. Inside it the half
            // with dy below 0 takes the full tone and the other half 80 percent of it; the split
            // falls between y = 31 and y = 32.
            const engine::Color col = d > c - 6 ? engine::Color{0.1f, 0.08f, 0.06f, 1} : (dy < 0 ? tone : engine::Color{tone.r * 0.8f, tone.g * 0.8f, tone.b * 0.8f, 1});
            s->SetPixel(x, y, {col.r, col.g, col.b, 1});
        }
    return s;
}

inline engine::ui::Text* Label(engine::GameObject* parent, const std::string& text, float x, float y, float w, float h,
                               int size) {
    auto* t = Box(parent, "Text", x, y, w, h)->AddComponent<engine::ui::Text>();
    t->text = text;
    t->fontSize = size;
    t->color = engine::Color::FromBytes(0xef, 0xe2, 0xc4, 255);
    t->alignment = engine::ui::TextAnchor::MiddleLeft;
    return t;
}

inline HeavyScreen BuildHeavyScreen(int rows = 100) {
    using namespace engine;
    using namespace engine::ui;
    HeavyScreen s;
    s.canvas = GameObject::Create("Canvas");
    s.canvas->AddComponent<Canvas>();
    auto* bg = GameObject::Create("Background", s.canvas);
    RectTransform::Ensure(bg)->Stretch();
    bg->AddComponent<Image>()->color = Color::FromBytes(0x1f, 0x1b, 0x3a, 255);

    const Color dusk = Color::FromBytes(0x3b, 0x2f, 0x5c, 235);
    // Made once and shared, so the 200 icons refer to just four sprites.
    const SpriteRef icons[4] = {MakeIcon(64, Color::FromBytes(0xe8, 0xb6, 0x4c, 255)),
                                MakeIcon(64, Color::FromBytes(0x4c, 0xaf, 0x50, 255)),
                                MakeIcon(64, Color::FromBytes(0xd2, 0x45, 0x3d, 255)),
                                MakeIcon(64, Color::FromBytes(0x3d, 0x7b, 0xd2, 255))};
    // 20 panels in a 4 x 5 grid over the upper part of the screen, each with 15 labels and
    // 10 icons: 300 labels, 200 icons.
    int labelNo = 0;
    for (int p = 0; p < 20; ++p) {
        // p % 4 is the column and p / 4 the row. Panel 19 lands at x = 48 + 3 * 252 = 804 and y =
        // 96 + 4 * 232 = 1024, so it ends at 1240, clear of the list at 1280.
        const float px = 48 + static_cast<float>(p % 4) * 252, py = 96 + static_cast<float>(p / 4) * 232;
        auto* panel = Box(s.canvas, "Panel", px, py, 236, 216);
        auto* img = panel->AddComponent<Image>();
        img->color = dusk;
        img->cornerRadius = 24;
        img->outlineColor = Color::FromBytes(0x1f, 0x1b, 0x3a, 255);
        img->outlineWidth = 4;
        for (int i = 0; i < 15; ++i) {
            // Three columns by five rows; the last row ends at 12 + 4 * 26 + 26 = 142, just before
            // the icons begin at 146.
            const float lx = 12 + static_cast<float>(i % 3) * 74, ly = 12 + static_cast<float>(i / 3) * 26;
            // The counter runs on across panels, from 100 to 399, so no two of these labels hold
            // the same text.
            Label(panel, std::to_string(100 + labelNo++), lx, ly, 72, 26, 22);
        }
        for (int i = 0; i < 10; ++i) {
            auto* icon = Box(panel, "Icon", 12 + static_cast<float>(i % 5) * 44, 146 + static_cast<float>(i / 5) * 34, 32, 32)
                             ->AddComponent<Image>();
            icon->sprite = icons[(p + i) % 4];
            icon->preserveAspect = true;
        }
    }

    // The list: 100 rows of 88 units in a 640-unit viewport under the panels.
    auto* viewObj = Box(s.canvas, "List", 48, 1280, 984, 560);
    viewObj->AddComponent<Image>()->color = Color::FromBytes(0x2a, 0x23, 0x50, 255);
    s.list = viewObj->AddComponent<ScrollView>();
    auto* content = GameObject::Create("Content", viewObj);
    auto* crt = RectTransform::Ensure(content);
    crt->anchorMin = {0, 0};
    crt->anchorMax = {1, 0};
    crt->pivot = {0.5f, 0};
    // The x anchors span the parent, so the zero adds nothing to its width. The height must follow
    // the row step: 100 rows give 8800 units to scroll.
    crt->sizeDelta = {0, 88.0f * static_cast<float>(rows)};
    s.list->content = crt;
    for (int r = 0; r < rows; ++r) {
        auto* row = Box(content, "Row", 0, 88.0f * static_cast<float>(r), 984, 80);
        row->AddComponent<Image>()->color = Color::FromBytes(0x3b, 0x2f, 0x5c, 255);
        Label(row, "Year " + std::to_string(1200 + r) + ": the rivals march on the north", 24, 0, 940, 80, 32);
    }

    // The popup, hidden until the popup benchmark opens it.
    s.popup = Box(s.canvas, "Popup", 140, 560, 800, 600);
    s.popupRect = RectTransform::Of(s.popup);
    s.popupRect->pivot = {0.5f, 0.5f};
    // The centre of the box placed above, to match the new pivot: 140 + 800 / 2 = 540 and 560 +
    // 600 / 2 = 860.
    s.popupRect->anchoredPosition = {540, 860};
    auto* pimg = s.popup->AddComponent<Image>();
    pimg->color = dusk;
    pimg->cornerRadius = 24;
    pimg->outlineColor = Color::FromBytes(0x1f, 0x1b, 0x3a, 255);
    pimg->outlineWidth = 4;
    s.popupGroup = s.popup->AddComponent<CanvasGroup>();
    Label(s.popup, "Not enough gold", 48, 48, 704, 80, 52);
    Label(s.popup, "Raise taxes or wait for the harvest.", 48, 160, 704, 120, 40);
    for (int b = 0; b < 2; ++b) {
        // Buttons start at 48 and 416; the second ends at 752, leaving the same 48-unit margin on
        // the right.
        auto* button = Box(s.popup, "Button", 48 + static_cast<float>(b) * 368, 440, 336, 112);
        auto* bimg = button->AddComponent<Image>();
        bimg->color = Color::FromBytes(0xe8, 0xb6, 0x4c, 255);
        bimg->cornerRadius = 24;
        Label(button, b == 0 ? "OK" : "Store", 40, 0, 256, 112, 44);
    }
    s.popup->SetActive(false);
    return s;
}

}  // namespace bench
