#pragma once
// The house style in one place: the palette, the type scale, spacing, shapes and motion that
// every screen takes its look from. Change a value here and every kit widget follows.

#include "engine/core/Math.h"

namespace scenes::kit {

// "#rrggbb" to a colour at compile time (a malformed literal does not compile), with `alpha`
// as a fraction.
consteval engine::Color Hex(const char* rgb, float alpha = 1.0f) {
    auto nibble = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        throw "not a hex digit";
    };
    if (rgb[0] != '#') throw "a colour starts with #";
    auto byte = [&](int i) { return nibble(rgb[1 + 2 * i]) * 16 + nibble(rgb[2 + 2 * i]); };
    if (rgb[7] != '\0') throw "a colour is #rrggbb";
    return {byte(0) / 255.0f, byte(1) / 255.0f, byte(2) / 255.0f, alpha};
}

struct Theme {
    // Palette.
    static constexpr engine::Color night = Hex("#1f1b3a");      // backgrounds
    static constexpr engine::Color nightBar = Hex("#2a2350");   // bars, tracks
    static constexpr engine::Color dusk = Hex("#3b2f5c", 0.92f);  // panels over the map
    static constexpr engine::Color duskRim = Hex("#1a1530");    // the darker rim of a dusk panel
    static constexpr engine::Color parchment = Hex("#efe2c4");  // cards, briefing
    static constexpr engine::Color parchmentRim = Hex("#c9b48a");
    static constexpr engine::Color ink = Hex("#2b2118");        // text on parchment and gold
    static constexpr engine::Color gold = Hex("#e8b64c");       // primary actions, diamonds
    static constexpr engine::Color goldPressed = Hex("#c4913a");
    static constexpr engine::Color player = Hex("#4caf50");
    static constexpr engine::Color rival1 = Hex("#d2453d");
    static constexpr engine::Color rival2 = Hex("#3d7bd2");
    static constexpr engine::Color neutral = Hex("#a88b74");
    static constexpr engine::Color good = Hex("#7bd389");
    static constexpr engine::Color bad = Hex("#ff7a6b");
    static constexpr engine::Color tint = Hex("#000000", 0.6f);  // under a modal popup
    static constexpr engine::Color shadow = Hex("#000000", 0.5f);

    // Colour of an owner id (0 the player, 1 and 2 the rivals, anything else neutral).
    static constexpr engine::Color Owner(int ownerId) {
        return ownerId == 0 ? player : ownerId == 1 ? rival1 : ownerId == 2 ? rival2 : neutral;
    }

    // Type scale, canvas units (rp).
    static constexpr int title = 72;
    static constexpr int heading = 52;
    static constexpr int body = 40;
    static constexpr int figure = 44;  // bold, tabular digits
    static constexpr int caption = 32;
    static constexpr int minimumText = 30;
    // Faces: the book face of titles and names, the clear sans of everything else.
    static constexpr const char* bookFace = "book";
    static constexpr const char* sansFace = "sans";

    // Spacing and shapes, rp.
    static constexpr float unit = 8;
    static constexpr float margin = 48;
    static constexpr float gap = 16;
    static constexpr float padding = 32;  // inside panels and rows
    static constexpr float cornerRadius = 24;
    static constexpr float rim = 4;
    static constexpr float shadowBlur = 24;
    static constexpr float shadowOffset = 12;
    static constexpr float touchTarget = 96;
    static constexpr float buttonHeight = 112;
    static constexpr float pressedSink = 4;
    static constexpr float disabledAlpha = 0.4f;

    // Motion, seconds.
    static constexpr float panelOpen = 0.15f;
    static constexpr float panelClose = 0.10f;
};

}  // namespace scenes::kit
