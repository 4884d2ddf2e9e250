/*
 * Computes sprites pixel by pixel and silhouettes as closed point lists, where the last point
 * joins the first implicitly. Coordinates run y downward, so heights above a base line are
 * subtracted. Ridge draws from a generator local to the call, so equal arguments repeat the same
 * shape. RidgeHeightAt relies on Ridge's layout, crest points in rising x followed by two bottom
 * corners, and must change along with it.
 */
#include "scenes/Art.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

#include "engine/core/Random.h"

namespace scenes::art {

using engine::ui::Sprite;

namespace {
Color Mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
}  // namespace

// Stops must be in ascending order, since each row takes the first interval whose end reaches it.
// With stops at 0, 0.5 and 1 and a height of 5, row 1 has f = 0.25 and mixes the first two colours
// equally. Rows outside the stops take the nearest end colour, and an empty list gives white.
engine::ui::SpriteRef VerticalGradient(std::string name, const std::vector<std::pair<float, Color>>& stops,
                                       int height, int width) {
    auto s = std::make_shared<Sprite>(std::move(name), width, height);
    for (int y = 0; y < height; ++y) {
        // Dividing by height - 1 puts the last row exactly on 1; a single row would divide by
        // zero, so it uses 0.
        const float f = height > 1 ? static_cast<float>(y) / static_cast<float>(height - 1) : 0;
        Color c = stops.empty() ? Color::White() : stops.front().second;
        for (size_t i = 1; i < stops.size(); ++i) {
            if (f <= stops[i].first) {
                const float span = stops[i].first - stops[i - 1].first;
                // Two stops at the same fraction leave no span to divide by, so the later colour
                // is taken.
                const float t = span > 0 ? (f - stops[i - 1].first) / span : 1;
                c = Mix(stops[i - 1].second, stops[i].second, std::clamp(t, 0.0f, 1.0f));
                break;
            }
            c = stops[i].second;
        }
        for (int x = 0; x < width; ++x) s->SetPixel(x, y, c);
    }
    s->version = 0;
    return s;
}

engine::ui::SpriteRef RadialGlow(std::string name, int size, Color color) {
    auto s = std::make_shared<Sprite>(std::move(name), size, size);
    const float r = static_cast<float>(size) / 2;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Sampling at pixel centres keeps the glow symmetric for odd and even sizes.
            const float dx = (static_cast<float>(x) + 0.5f - r) / r, dy = (static_cast<float>(y) + 0.5f - r) / r;
            const float d = std::sqrt(dx * dx + dy * dy);
            // The squared falloff leaves a quarter of the alpha halfway out and reaches zero at
            // the rim, so the sprite's corners are fully transparent.
            const float fade = d >= 1 ? 0 : (1 - d) * (1 - d);
            s->SetPixel(x, y, {color.r, color.g, color.b, color.a * fade});
        }
    s->version = 0;
    return s;
}

std::vector<Vec2> Circle(Vec2 center, float radius, int segments) {
    std::vector<Vec2> out;
    out.reserve(static_cast<size_t>(segments));
    // The start point is not repeated at the end.
    for (int i = 0; i < segments; ++i) {
        const float a = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(segments);
        out.push_back({center.x + radius * std::cos(a), center.y + radius * std::sin(a)});
    }
    return out;
}

std::vector<Vec2> Diamond(Vec2 c, float hw, float hh) {
    return {{c.x, c.y - hh}, {c.x + hw, c.y}, {c.x, c.y + hh}, {c.x - hw, c.y}};
}

std::vector<Vec2> Ridge(float width, float baseY, float bottom, float amplitude, float roughness, uint32_t seed,
                        int points) {
    engine::RandomSource rng(seed);
    const float pi = std::numbers::pi_v<float>;
    points = std::max(2, points);
    // Rolling shape: a few slow sine waves of random phase.
    float phase[3];
    // The weights add up to 1, which keeps the summed waves within -1 and 1.
    const float freq[3] = {0.8f, 1.9f, 3.7f}, weight[3] = {0.6f, 0.28f, 0.12f};
    for (float& p : phase) p = rng.Range(0.0f, 2 * pi);
    std::vector<float> h(static_cast<size_t>(points) + 1, 0);
    for (int i = 0; i <= points; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(points);
        for (int k = 0; k < 3; ++k) h[static_cast<size_t>(i)] += weight[k] * std::sin(t * freq[k] * 2 * pi + phase[k]);
    }
    // Peaks: midpoint displacement on top, each finer level half as strong, so the crest
    // breaks up like a mountain range rather than a saw.
    std::vector<float> d(h.size(), 0);
    for (int step = points; step > 1; step /= 2) {
        // With 64 points and roughness 1 the first offset is within 1.6 either way, the next
        // level's within 0.8.
        const float spread = roughness * 1.6f * static_cast<float>(step) / static_cast<float>(points);
        for (int i = 0; i + step <= points; i += step) {
            // Coarse levels must run first, because each midpoint averages two neighbours set
            // earlier; both ends stay 0. With 6 points the steps are 6 and 3, so points 2 and 5
            // are never displaced and keep 0.
            const int mid = i + step / 2;
            d[static_cast<size_t>(mid)] = (d[static_cast<size_t>(i)] + d[static_cast<size_t>(i + step)]) / 2 +
                                          rng.Range(-spread, spread);
        }
    }
    std::vector<Vec2> out;
    out.reserve(h.size() + 2);
    for (int i = 0; i <= points; ++i) {
        const size_t k = static_cast<size_t>(i);
        // This equals h * (1 - roughness / 2) + roughness * d, so at 0.5 it is 0.75 h + 0.5 d. As
        // the spread above already contains roughness, the peaks grow with its square.
        const float y = (1 - roughness) * h[k] + roughness * (0.5f * h[k] + d[k]);
        // The half turns a wave range of -1 to 1 into one amplitude in total; displaced peaks can
        // go beyond it.
        out.push_back({width * static_cast<float>(i) / static_cast<float>(points), baseY - y * amplitude * 0.5f});
    }
    out.push_back({width, bottom});
    out.push_back({0, bottom});
    return out;
}

// Interpolates linearly between neighbouring crest points: between (0, 100) and (10, 80), x = 5
// gives 90. An x left of the ridge gets the first height, one to the right the last.
float RidgeHeightAt(const std::vector<Vec2>& ridge, float x) {
    // The ridge line is every point but the two closing corners, in x order.
    for (size_t i = 1; i + 2 < ridge.size(); ++i) {
        if (x <= ridge[i].x) {
            const Vec2 a = ridge[i - 1], b = ridge[i];
            const float t = b.x > a.x ? (x - a.x) / (b.x - a.x) : 0;
            return a.y + (b.y - a.y) * std::clamp(t, 0.0f, 1.0f);
        }
    }
    return ridge.size() >= 3 ? ridge[ridge.size() - 3].y : 0;
}

std::vector<Vec2> Castle(float cx, float groundY, float k) {
    // The outline, drawn left to right along the top, in units of a 420-wide castle.
    struct P {
        float x, y;  // x from the centre, y up from the ground
    };
    std::vector<P> top;
    auto merlons = [&](float x0, float x1, float y, int count, float h) {
        // Battlements: `count` teeth between x0 and x1 at height y.
        const float step = (x1 - x0) / static_cast<float>(2 * count - 1);
        // Teeth and gaps alternate, starting and ending on a tooth. Three teeth from -130 to -70
        // make five slots of 12 units, and the two points per slot produce vertical sides.
        for (int i = 0; i < 2 * count - 1; ++i) {
            const float a = x0 + step * static_cast<float>(i), b = a + step;
            const float hy = i % 2 == 0 ? y + h : y;
            top.push_back({a, hy});
            top.push_back({b, hy});
        }
    };
    top.push_back({-210, 0});
    // Left tower with a pointed roof.
    top.push_back({-210, 190});
    top.push_back({-225, 190});
    top.push_back({-170, 290});
    top.push_back({-115, 190});
    top.push_back({-130, 190});
    // Curtain wall with battlements.
    top.push_back({-130, 130});
    merlons(-130, -70, 130, 3, 18);
    // The keep.
    top.push_back({-70, 250});
    merlons(-70, 70, 250, 4, 22);
    top.push_back({70, 250});
    top.push_back({70, 130});
    merlons(70, 130, 130, 3, 18);
    // Right tower, taller, with a flag pole.
    top.push_back({130, 215});
    top.push_back({115, 215});
    top.push_back({170, 325});
    top.push_back({168, 325});
    top.push_back({168, 385});
    top.push_back({205, 370});
    top.push_back({172, 355});
    top.push_back({172, 325});
    top.push_back({225, 215});
    top.push_back({210, 215});
    top.push_back({210, 0});
    // The gate, an arch cut into the base (the outline runs back along the bottom).
    std::vector<Vec2> out;
    // At scale 0.5 the tower corner (-210, 190) lands 105 left of cx and 95 above groundY.
    for (const P& p : top) out.push_back({cx + p.x * k, groundY - p.y * k});
    const int arch = 10;
    out.push_back({cx + 32 * k, groundY});
    for (int i = 0; i <= arch; ++i) {
        // The angle runs from 0 to pi so the arch goes right to left, following the outline's way
        // back from the right tower; the opposite direction would make it cross itself. Its sides
        // rise 60 units and its crown 92.
        const float a = std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(arch);
        out.push_back({cx + 32 * k * std::cos(a), groundY - (60 + 32 * std::sin(a)) * k});
    }
    out.push_back({cx - 32 * k, groundY});
    // Drop points that coincide (merlon pieces meet end to end).
    std::vector<Vec2> clean;
    // Each point is compared only with the last one kept, after scaling, so the tolerance is in
    // output units.
    for (const Vec2& p : out)
        if (clean.empty() || std::fabs(clean.back().x - p.x) > 1e-3f || std::fabs(clean.back().y - p.y) > 1e-3f)
            clean.push_back(p);
    return clean;
}

}  // namespace scenes::art
