#include "engine/render/PanelCache.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/render/CacheEviction.h"

namespace engine::render {

namespace {

// Signed distance from a pixel centre to a rounded rect of half size (hx, hy) centred at the
// origin (negative inside).
float RoundedDistance(float px, float py, float hx, float hy, float r) {
    // For half size (50, 20) and radius 10, the point (50, 0) gives 10 + 0 - 10 = 0, on the edge,
    // and the centre gives 0 - 10 - 10 = -20.
    const float qx = std::fabs(px) - (hx - r), qy = std::fabs(py) - (hy - r);
    const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
}

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// Colour already multiplied by alpha, in 0..1, so that layers can be combined by plain addition.
struct Premul {
    float r = 0, g = 0, b = 0, a = 0;
};
Premul Of(SDL_Color c, float coverage) {
    const float a = static_cast<float>(c.a) / 255.0f * coverage;
    return {static_cast<float>(c.r) / 255.0f * a, static_cast<float>(c.g) / 255.0f * a, static_cast<float>(c.b) / 255.0f * a, a};
}
Premul Over(Premul top, Premul under) {
    // The lower layer shows through by what the top leaves open: alpha 0.5 over 0.5 gives 0.75.
    const float k = 1 - top.a;
    return {top.r + under.r * k, top.g + under.g * k, top.b + under.b * k, top.a + under.a * k};
}

bool Same(SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

}  // namespace

bool PanelLook::operator==(const PanelLook& o) const {
    return width == o.width && height == o.height && radius == o.radius && rim == o.rim && Same(fill, o.fill) &&
           Same(rimColor, o.rimColor) && Same(shadow, o.shadow) && shadowBlur == o.shadowBlur && shadowX == o.shadowX &&
           shadowY == o.shadowY && outside == o.outside && parts == o.parts;
}

size_t PanelCache::Hash::operator()(const PanelLook& k) const {
    auto mix = [](size_t h, uint64_t v) { return h ^ (v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2)); };
    auto color = [](SDL_Color c) { return static_cast<uint64_t>(c.r) << 24 | c.g << 16 | c.b << 8 | c.a; };
    size_t h = static_cast<size_t>(k.width) * 73856093u ^ static_cast<size_t>(k.height) * 19349663u;
    h = mix(h, static_cast<uint64_t>(std::lround(k.radius * 16)) << 32 | static_cast<uint64_t>(std::lround(k.rim * 16)));
    h = mix(h, color(k.fill) << 32 | color(k.rimColor));
    h = mix(h, color(k.shadow) << 32 | static_cast<uint64_t>(std::lround(k.shadowBlur * 16)));
    h = mix(h, static_cast<uint64_t>(static_cast<uint32_t>(k.shadowX)) << 32 | static_cast<uint32_t>(k.shadowY));
    return mix(h, (k.outside ? 1 : 0) | (k.parts ? 2 : 0));
}

int PanelCache::MarginFor(const PanelLook& look) {
    // Without a painted shadow the texture is exactly as large as the panel.
    if (look.shadow.a == 0 || look.outside) return 0;
    // One margin serves all four sides, so the larger offset counts: blur 8 with offset (0, 4)
    // gives 8 + 4 + 1 = 13.
    return static_cast<int>(std::ceil(look.shadowBlur)) + std::max(std::abs(look.shadowX), std::abs(look.shadowY)) + 1;
}

namespace {

// Rounds a value in 0..1 to a byte the way std::lround would, without the library call.
uint32_t Byte(float f) { return static_cast<uint32_t>(static_cast<double>(Clamp01(f) * 255) + 0.5); }
uint8_t Mix(uint8_t a, uint8_t b, float k) {
    return static_cast<uint8_t>(static_cast<double>(static_cast<float>(a) + static_cast<float>(b - a) * k) + 0.5);
}

// The pixels of one panel look, one at a time. Deep inside the panel (past the anti-aliased
// edge, the rim and the shadow's soft edge) every pixel comes out the same, which is what lets
// Paint fill the interior instead of working each pixel out.
struct PanelPixels {
    const PanelLook& look;
    float hx, hy, r, rim, innerR, blur, cx, cy;
    bool shadow, rimmed;

    PanelPixels(const PanelLook& l, int margin) : look(l) {
        hx = static_cast<float>(look.width) / 2;
        hy = static_cast<float>(look.height) / 2;
        r = std::clamp(look.radius, 0.0f, std::min(hx, hy));
        rim = std::clamp(look.rim, 0.0f, std::min(hx, hy));
        innerR = std::max(0.0f, r - rim);
        blur = std::max(1.0f, look.shadowBlur);
        shadow = look.shadow.a > 0 && !look.outside;
        rimmed = rim > 0 && look.rimColor.a > 0 && !look.outside;
        cx = static_cast<float>(margin) + hx;
        cy = static_cast<float>(margin) + hy;
    }

    // Whether row y lies where no distance of a pixel depends on y: between the corners and
    // off the top and bottom edges' anti-aliasing, for the panel, its rim and its shadow, with
    // a pixel to spare. Such rows are all alike.
    bool StraightRow(int y) const {
        const float py = static_cast<float>(y) + 0.5f - cy;
        auto within = [](float p, float half, float radius) { return std::fabs(p) <= half - std::max(radius, 0.5f) - 1; };
        if (!within(py, hy, r)) return false;
        if (rimmed && !within(py, hy - rim, innerR)) return false;
        return !shadow || within(py - static_cast<float>(look.shadowY), hy, r);
    }

    // The same across: whether column x lies between the corners and off the side edges'
    // anti-aliasing. In any one row, such columns are all alike.
    bool StraightColumn(int x) const {
        const float px = static_cast<float>(x) + 0.5f - cx;
        auto within = [](float p, float half, float radius) { return std::fabs(p) <= half - std::max(radius, 0.5f) - 1; };
        if (!within(px, hx, r)) return false;
        if (rimmed && !within(px, hx - rim, innerR)) return false;
        return !shadow || within(px - static_cast<float>(look.shadowX), hx, r);
    }

    // Whether pixel x of a row is pixel w - 1 - x: nothing but the shadow is off centre.
    bool Mirrored() const { return !shadow || look.shadowX == 0; }

    // The pixel at (x, y); `interior` tells whether it lies where every term is saturated.
    uint32_t At(int x, int y, bool& interior) const {
        const float px = static_cast<float>(x) + 0.5f - cx, py = static_cast<float>(y) + 0.5f - cy;
        const float d = RoundedDistance(px, py, hx, hy, r);
        interior = d <= -0.5f;
        const float inside = Clamp01(0.5f - d);  // anti-aliased coverage of the panel
        const float body = look.outside ? 1 - inside : inside;
        Premul out;
        if (shadow) {
            const float ds = RoundedDistance(px - static_cast<float>(look.shadowX), py - static_cast<float>(look.shadowY), hx, hy, r);
            interior = interior && ds <= -0.5f;
            // A soft edge from full at the panel's outline to nothing `blur` pixels out.
            const float t = Clamp01(1 - (ds + 0.5f) / blur);
            out = Of(look.shadow, t * t * (3 - 2 * t));
        }
        if (rimmed) {
            // The rim is the band between the edge and an inner rounded rect `rim` in, so it
            // follows the corners and never leaves the panel.
            const float di = RoundedDistance(px, py, hx - rim, hy - rim, innerR);
            interior = interior && di <= -0.5f;
            if (body > 0) {
                const float k = Clamp01(di + 0.5f);
                const SDL_Color col = {Mix(look.fill.r, look.rimColor.r, k), Mix(look.fill.g, look.rimColor.g, k),
                                       Mix(look.fill.b, look.rimColor.b, k), Mix(look.fill.a, look.rimColor.a, k)};
                out = Over(Of(col, body), out);
            }
        } else if (body > 0) {
            out = Over(Of(look.fill, body), out);
        }
        if (out.a <= 0) return 0;
        return Byte(out.a) << 24 | Byte(out.r / out.a) << 16 | Byte(out.g / out.a) << 8 | Byte(out.b / out.a);
    }
};

}  // namespace

namespace {

// One row of a panel, worked out from both ends only until the interior is reached; the
// interior of a rounded rect (and of its rim and shadow) is one run per row, filled with its
// colour. Returns the run's first and last pixel (none when the row has no interior).
// The straight columns of a panel, [first, end): empty when there are none.
struct Columns {
    int first = 0, end = 0;
};
Columns StraightColumns(const PanelPixels& paint, int w) {
    Columns c;
    int x = w / 2;
    if (!paint.StraightColumn(x)) return c;
    c.first = x;
    c.end = x + 1;
    while (c.first > 0 && paint.StraightColumn(c.first - 1)) --c.first;
    while (c.end < w && paint.StraightColumn(c.end)) ++c.end;
    return c;
}

std::pair<int, int> PaintRow(const PanelPixels& paint, int y, int w, uint32_t* row, Columns straight) {
    bool interior = false;
    int left = 0;
    uint32_t fill = 0;
    for (; left < w; ++left) {
        row[left] = paint.At(left, y, interior);
        if (interior) {
            fill = row[left];
            break;
        }
        if (left == straight.first && straight.end > left + 1) {
            // The straight columns are alike: the rest of them take this one's pixel.
            std::fill(row + left + 1, row + straight.end, row[left]);
            left = straight.end - 1;
        }
    }
    if (left == w) return {w, -1};
    // With no sideways shadow a row reads the same from either end (the distances are taken
    // from |x| about the centre, so the mirrored pixel is the same to the bit).
    if (paint.Mirrored() && w - 1 - left > left + 1) {
        const int right = w - 1 - left;
        for (int x = 0; x <= left; ++x) row[w - 1 - x] = row[x];
        if (right > left + 1) std::fill(row + left + 1, row + right, fill);
        return {left, right};
    }
    int right = w - 1;
    for (; right > left; --right) {
        row[right] = paint.At(right, y, interior);
        if (interior) break;
        if (right == straight.end - 1 && straight.first > left + 1) {
            std::fill(row + straight.first, row + right, row[right]);
            right = straight.first;
        }
    }
    if (right > left + 1) std::fill(row + left + 1, row + right, fill);
    return {left, right};
}

// The rows between the corners, all alike: [first, end); empty when there are none.
std::pair<int, int> StraightRows(const PanelPixels& paint, int h) {
    int first = h / 2;
    if (!paint.StraightRow(first)) return {0, 0};
    int end = first + 1;
    while (first > 0 && paint.StraightRow(first - 1)) --first;
    while (end < h && paint.StraightRow(end)) ++end;
    return {first, end};
}

}  // namespace

void PanelCache::Paint(const PanelLook& look, int margin, uint32_t* pixels) {
    const int w = look.width + 2 * margin, h = look.height + 2 * margin;
    const PanelPixels paint(look, margin);
    const Columns columns = StraightColumns(paint, w);
    bool straightBefore = false;
    for (int y = 0; y < h; ++y) {
        uint32_t* row = pixels + static_cast<size_t>(y) * static_cast<size_t>(w);
        const bool straight = paint.StraightRow(y);
        if (straight && straightBefore) {
            std::memcpy(row, row - w, static_cast<size_t>(w) * sizeof(uint32_t));
            continue;
        }
        straightBefore = straight;
        PaintRow(paint, y, w, row, columns);
    }
}

bool PanelCache::PaintParts(const PanelLook& look, int margin, Entry& e, std::vector<uint32_t>& pixels) {
    const int w = e.width, h = e.height;
    const PanelPixels paint(look, margin);
    const Columns columns = StraightColumns(paint, w);
    const auto [first, end] = StraightRows(paint, h);
    if (end - first < 2) return false;
    std::vector<uint32_t> middle(static_cast<size_t>(w));
    const auto [left, right] = PaintRow(paint, first, w, middle.data(), columns);
    if (right - left < 2) return false;
    // Rows: the top band, the bottom band, then the one straight row.
    const int bottomRows = h - end;
    pixels.resize(static_cast<size_t>(w) * static_cast<size_t>(first + bottomRows + 1));
    for (int y = 0; y < first; ++y)
        PaintRow(paint, y, w, pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(w), columns);
    for (int y = end; y < h; ++y)
        PaintRow(paint, y, w, pixels.data() + static_cast<size_t>(first + y - end) * static_cast<size_t>(w), columns);
    std::copy(middle.begin(), middle.end(), pixels.end() - w);
    e.inner = {left, first, right + 1 - left, end - first};
    e.innerPixel = middle[static_cast<size_t>(left)];
    e.row = std::move(middle);
    return true;
}

PanelCache::~PanelCache() {
    for (auto& [k, e] : entries_)
        if (e.texture) SDL_DestroyTexture(e.texture);
}

const PanelCache::Entry* PanelCache::Get(const PanelLook& look, const PanelLook* before) {
    if (before && !(*before == look))
        if (auto it = entries_.find(*before); it != entries_.end()) it->second.passing = true;
    if (look.width <= 0 || look.height <= 0 || look.width > 8192 || look.height > 8192) return nullptr;
    if (auto it = entries_.find(look); it != entries_.end()) {
        it->second.lastUsed = frame_;
        it->second.passing = false;
        return &it->second;
    }
    Entry e;
    e.margin = MarginFor(look);
    e.width = look.width + 2 * e.margin;
    e.height = look.height + 2 * e.margin;
    // Drawn in parts, a panel keeps only its bands and one straight row; otherwise every
    // pixel. Paint sets every pixel, so the buffer is not cleared first.
    std::vector<uint32_t> parts;
    size_t count = 0;
    std::unique_ptr<uint32_t[]> whole;
    const uint32_t* pixels = nullptr;
    int rows = e.height;
    if (look.parts && PaintParts(look, e.margin, e, parts)) {
        pixels = parts.data();
        count = parts.size();
        rows = static_cast<int>(count / static_cast<size_t>(e.width));
    } else {
        count = static_cast<size_t>(e.width) * static_cast<size_t>(e.height);
        whole.reset(new uint32_t[count]);  // left unset: every pixel is painted below
        Paint(look, e.margin, whole.get());
        pixels = whole.get();
    }
    e.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, e.width, rows);
    if (!e.texture) {
        Debug::LogError(std::string("[Renderer] Cannot create a panel texture: ") + SDL_GetError());
        return nullptr;
    }
    SDL_UpdateTexture(e.texture, nullptr, pixels, e.width * 4);
    SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
    e.bytes = (count + e.row.size()) * 4;
    e.lastUsed = frame_;
    bytes_ += e.bytes;
    return &entries_.emplace(look, e).first->second;
}

void PanelCache::EndFrame(bool onlyDrawn) {
    EvictIdleAndOverBudget(
        entries_, frame_, {onlyDrawn ? 0 : kMaxIdleFrames, kMaxBytes}, bytes_,
        [this](auto it) {
            SDL_DestroyTexture(it->second.texture);
            bytes_ -= it->second.bytes;
            entries_.erase(it);
        },
        SourceNeverGone{}, [](const Entry& e) { return e.passing; });
    ++frame_;
}

}  // namespace engine::render
