#pragma once
// What a graphic looks like, as a 64-bit FNV-1a digest: the frame loop's still-screen check
// and the cached layers' "has anything changed" both hash graphics this way. A collision
// costs at most one picture not redrawn until the next change.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/platform/BitCast.h"

namespace engine::ui {
class Graphic;
}

namespace engine::render {

struct Hasher {
    uint64_t h = 1469598103934665603ull;
    void Bytes(const void* p, size_t n) {
        const auto* b = static_cast<const unsigned char*>(p);
        for (size_t i = 0; i < n; ++i) {
            h ^= b[i];
            h *= 1099511628211ull;
        }
    }
    void F(float v) { U(engine::BitCast<uint32_t>(v)); }
    void U(uint64_t v) { Bytes(&v, sizeof v); }
    void P(const void* p) { U(reinterpret_cast<uintptr_t>(p)); }
    void R(const Rect& r) {
        F(r.x);
        F(r.y);
        F(r.width);
        F(r.height);
    }
    void C(const Color& c) {
        F(c.r);
        F(c.g);
        F(c.b);
        F(c.a);
    }
    void S(std::string_view s) {
        U(s.size());
        Bytes(s.data(), s.size());
    }
};

// The fields of the graphic's own look: colour, picture, shape and text (not where it is).
void HashLook(Hasher& h, const ui::Graphic& g);

}  // namespace engine::render
