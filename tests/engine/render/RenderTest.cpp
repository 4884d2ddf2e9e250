// The renderer draws what the scene tree says: polygons (concave ones too), text, fills,
// alpha and clipping, checked on pixels read back from a PNG.

#include <SDL_image.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <memory>
#include <set>
#include <vector>

#include "RenderFixture.h"
#include "engine/core/Scene.h"
#include "engine/render/Offscreen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/render/Renderer.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace test {
namespace {

using engine::Color;
using engine::Vec2;
using engine::GameObject;
using namespace engine::ui;

// Used on the canvas as engine colour; kBg below is the same colour in the bytes that are read
// back. The two must change together, since the tests compare background pixels exactly.
const Color kBackground = Color::FromBytes(20, 30, 90);
const Color kPolygon = Color::FromBytes(220, 40, 40);
const Rgba kBg{20, 30, 90, 255};

// Goes all the way through a file: drawn offscreen, saved by SavePng and loaded again, so a fault
// in the encoding fails here as much as one in the drawing. The later tests read the target's
// surface directly.
TEST_F(RenderTest, PngOfPolygonAndTextShowsBoth) {
    GameObject* canvas = MakeCanvas(kBackground);
    // A "U": concave, so a fan from the first vertex would paint over the notch.
    GameObject* shape = Child(canvas, "Shape", {80, 80}, {400, 400});
    auto* image = shape->AddComponent<Image>();
    image->color = kPolygon;
    // Points count from the shape's own top-left corner. The notch runs from x 120 to 280 and from
    // the top down to y 280, which on the canvas is 200 to 360 by 80 to 360.
    image->polygon = {{0, 0}, {120, 0}, {120, 280}, {280, 280}, {280, 0}, {400, 0}, {400, 400}, {0, 400}};
    // Set well below the shape, which ends at y 480, so that whatever differs from the background
    // on the label's rows can only be text.
    GameObject* label = Child(canvas, "Label", {80, 1000}, {900, 200});
    auto* text = label->AddComponent<Text>();
    text->text = "Realms Ёжик";
    text->fontSize = 120;
    text->color = Color::White();

    engine::render::Offscreen target(kW, kH);
    ASSERT_TRUE(target.ok()) << target.error();
    target.Render();
    // Removes the folder and the PNG in it when the test leaves this scope, also when an ASSERT
    // returns early.
    ScratchDir dir;
    const std::string file = (dir.path() / "frame.png").string();
    std::string error;
    ASSERT_TRUE(target.SavePng(file, error)) << error;

    // The loaded surface belongs to the test, which frees it at the end. Its pixel format is the
    // loader's choice, so PixelAt reads it through the surface's own format.
    SDL_Surface* png = IMG_Load(file.c_str());
    ASSERT_NE(png, nullptr) << IMG_GetError();
    EXPECT_EQ(png->w, kW);
    EXPECT_EQ(png->h, kH);

    // Canvas units to pixels at the test scale of 0.25.
    auto at = [&](float cx, float cy) { return PixelAt(png, static_cast<int>(cx / 4), static_cast<int>(cy / 4)); };
    // Canvas (140, 280) is pixel (35, 70). The sampled points lie well inside their areas, away
    // from the edges, so exact equality can be asked for.
    EXPECT_EQ(at(80 + 60, 80 + 200), (Rgba{220, 40, 40, 255})) << "left arm of the U";
    EXPECT_EQ(at(80 + 340, 80 + 60), (Rgba{220, 40, 40, 255})) << "right arm of the U";
    EXPECT_EQ(at(80 + 200, 80 + 340), (Rgba{220, 40, 40, 255})) << "bottom of the U";
    // Canvas (280, 180), pixel (70, 45): between the arms and above the bottom bar, the place a
    // convex fill of these points would paint.
    EXPECT_EQ(at(80 + 200, 80 + 100), kBg) << "the notch stays background";
    EXPECT_EQ(at(600, 600), kBg);

    // Distinct colours packed as 0xRRGGBB, with alpha left out.
    std::set<uint32_t> colours;
    int textPixels = 0;
    for (int y = 0; y < png->h; ++y)
        for (int x = 0; x < png->w; ++x) {
            const Rgba c = PixelAt(png, x, y);
            colours.insert(uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b);
            // The label's rect covers pixel rows 250 to 299.
            if (y >= 1000 / 4 && y < 1200 / 4 && !(c == kBg)) ++textPixels;
        }
    // Background, polygon and plain white make three, so five needs at least two blended shades
    // from the edges of the glyphs.
    EXPECT_GE(colours.size(), 5u) << "background, polygon, white text and its antialiased edges";
    EXPECT_GT(textPixels, 200) << "the label drew glyphs";
    SDL_FreeSurface(png);
}

// Finds the bounding box of all that differs from the background and holds it against the label's
// rect, which spans pixel columns 25 to 125. The text is far too long for one line of that width.
TEST_F(RenderTest, WrappedTextStaysInsideItsRect) {
    GameObject* canvas = MakeCanvas(kBackground);
    GameObject* label = Child(canvas, "Label", {100, 100}, {400, 1200});
    auto* text = label->AddComponent<Text>();
    text->text = "The realm holds out another year against its rivals";
    text->fontSize = 60;
    text->color = Color::White();

    engine::render::Offscreen target(kW, kH);
    target.Render();
    // Starts inside out, so the first differing pixel sets all four bounds. If none is found maxX
    // stays -1.
    int minX = kW, maxX = -1, minY = kH, maxY = -1;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            if (!(PixelAt(target.surface(), x, y) == kBg)) {
                minX = std::min(minX, x), maxX = std::max(maxX, x);
                minY = std::min(minY, y), maxY = std::max(maxY, y);
            }
    // Must come before the edge checks: with an empty frame minX is 270 and maxX is -1, and both
    // of those would pass.
    ASSERT_GE(maxX, 0) << "nothing drawn";
    // One pixel of slack on either side: 24 on the left, 126 on the right.
    EXPECT_GE(minX, 100 / 4 - 1);
    EXPECT_LE(maxX, 500 / 4 + 1) << "a line ran past the rect's right edge";
    // Several lines: at 60 units a line is 72 units high (18 pixels here).
    EXPECT_GT(maxY - minY, 3 * 18) << "the text did not wrap";
}

// One pixel per feature: what a point shows given the graphic above it.
TEST_F(RenderTest, FillsAlphaAndClippingReachThePixels) {
    // On black an unpainted point reads as zero, and white at half alpha lands on middle grey.
    GameObject* canvas = MakeCanvas(Color::Black());
    auto solid = [&](GameObject* parent, const char* name, Vec2 pos, Vec2 size, Color c) {
        auto* image = Child(parent, name, pos, size)->AddComponent<Image>();
        image->color = c;
        return image;
    };

    // Half of 400 units is painted, x 0 to 200, so the samples at x 100 and 300 fall on either
    // side of the cut.
    Image* bar = solid(canvas, "Bar", {0, 0}, {400, 100}, Color::White());
    bar->filled = true;
    bar->fillAmount = 0.5f;  // from the left

    // Spans y 200 to 600; a quarter from the bottom paints y 500 to 600, which holds the sample at
    // 550 and not the one at 300.
    Image* column = solid(canvas, "Column", {0, 200}, {100, 400}, Color::White());
    column->filled = true;
    column->fillMethod = Image::FillMethod::Vertical;
    column->fillAmount = 0.25f;  // from the bottom

    // Its centre is at (800, 200), so the painted quarter is x 800 to 1000 by y 0 to 200. The
    // samples at (900, 300) and (700, 100) lie in the quarters next to it and would show a sweep
    // that starts elsewhere or turns the other way.
    Image* pie = solid(canvas, "Pie", {600, 0}, {400, 400}, Color::White());
    pie->filled = true;
    pie->fillMethod = Image::FillMethod::Radial360;
    pie->fillAmount = 0.25f;  // clockwise from 12 o'clock: the top-right quarter

    GameObject* faded = Child(canvas, "Faded", {0, 800}, {400, 200});
    // The alpha sits on a parent that draws nothing itself, so the grey is reached only if the
    // group's alpha passes down to the child: 255 * 0.5 is about 128.
    faded->AddComponent<CanvasGroup>()->alpha = 0.5f;
    solid(faded, "Inner", {0, 0}, {400, 200}, Color::White());

    GameObject* viewport = Child(canvas, "Viewport", {600, 800}, {200, 200});
    auto* scroll = viewport->AddComponent<ScrollView>();
    scroll->clipChildren = true;
    GameObject* content = Child(viewport, "Content", {0, 0}, {200, 200});
    scroll->content = RectTransform::Of(content);
    // Larger than the viewport on purpose: it covers canvas x 400 to 1000 and y 800 to 1400, so
    // both "clipped" samples would be white without the clip to 600 to 800 by 800 to 1000.
    solid(content, "Big", {-200, 0}, {600, 600}, Color::White());

    engine::render::Offscreen target(kW, kH);
    target.Render();
    struct Case {
        const char* what;
        Vec2 point;  // canvas units
        Rgba expected;
    };
    const Rgba white{255, 255, 255, 255}, black{0, 0, 0, 255}, grey{128, 128, 128, 255};
    const Case cases[] = {
        {"bar, filled half", {100, 50}, white},
        {"bar, empty half", {300, 50}, black},
        {"column, bottom quarter", {50, 550}, white},
        {"column, top", {50, 300}, black},
        {"pie, top-right quarter", {900, 100}, white},
        {"pie, bottom-right", {900, 300}, black},
        {"pie, top-left", {700, 100}, black},
        {"group at half alpha", {200, 900}, grey},
        {"inside the viewport", {700, 900}, white},
        {"clipped left of the viewport", {500, 900}, black},
        {"clipped below the viewport", {700, 1100}, black},
    };
    for (const Case& c : cases) {
        const Rgba got = PixelAt(target.surface(), static_cast<int>(c.point.x / 4), static_cast<int>(c.point.y / 4));
        // Near allows each colour channel to be 3 off, which takes in 127 or 128 for the half
        // alpha, and does not compare alpha.
        EXPECT_TRUE(Near(got, c.expected)) << c.what << ": " << got << ", expected " << c.expected;
    }
}

// A sprite of one colour per row (a sky's gradient) is drawn as fills of its rows: the very
// pixels of its resampled copy, off the screen's edge, tinted and partly filled alike.
TEST_F(RenderTest, AGradientOfOneColourPerRowDrawsAsItsResampledCopy) {
    // The colour depends on y alone, so both pixels of a row match. Each channel stays in a byte:
    // red up to 234, green from 250 down to 55, blue 0, 100 or 200. Blue jumps from row to row, so
    // a row blended in the wrong proportion shows up.
    auto sky = std::make_shared<Sprite>("Sky", 2, 40);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 2; ++x)
            sky->SetPixel(x, y, Color::FromBytes(static_cast<uint8_t>(y * 6), static_cast<uint8_t>(250 - y * 5),
                                                 static_cast<uint8_t>(y % 3 * 100)));
    struct Case {
        const char* what;
        Vec2 pos, size;  // canvas units, four to a pixel
        Color tint;
        float fill;  // of a vertical fill from the bottom; 1: not filled
    };
    // In pixels: the first starts at row -5, so five of its 150 rows are off the screen; the third
    // is 300 rows high, of which 0.4, or 120, are shown.
    const Case cases[] = {
        {"over the top edge", {40, -20}, {400, 600}, Color::White(), 1},
        {"tinted", {100, 200}, {300, 1000}, Color::FromBytes(200, 150, 255), 1},
        {"filled from the bottom", {500, 100}, {200, 1200}, Color::White(), 0.4f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* canvas = MakeCanvas(Color::Black());
        auto* image = Child(canvas, "Sky", c.pos, c.size)->AddComponent<Image>();
        image->sprite = sky;
        image->color = c.tint;
        // Cases with a fill of 1 leave the flag off and so draw as plain images, whatever
        // fillMethod says.
        image->filled = c.fill < 1;
        image->fillMethod = Image::FillMethod::Vertical;
        image->fillAmount = c.fill;
        engine::render::Offscreen target(kW, kH);
        target.Render();

        // The copy the renderer would otherwise blit: the sprite resampled to the drawn size.
        const int x0 = static_cast<int>(c.pos.x / 4), y0 = static_cast<int>(std::round(c.pos.y / 4));
        // Sizes and positions in the cases are multiples of four, so these divisions lose nothing.
        const int w = static_cast<int>(c.size.x / 4), h = static_cast<int>(c.size.y / 4);
        // Wraps the sprite's own pixels without copying them: two pixels of 4 bytes make the pitch
        // of 8. The sprite has to outlive this surface.
        SDL_Surface* raw = SDL_CreateRGBSurfaceWithFormatFrom(sky->pixels.data(), 2, 40, 32, 8, SDL_PIXELFORMAT_RGBA32);
        // SDL's linear stretch wants source and target in the same 32-bit format, hence the
        // conversion first.
        SDL_Surface* src = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_Surface* copy = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_SoftStretchLinear(src, nullptr, copy, nullptr);
        // Rounded, so that a channel given as byte 200 comes back as 200 even if the float falls a
        // hair short.
        const Rgba tint{static_cast<uint8_t>(std::lround(c.tint.r * 255)), static_cast<uint8_t>(std::lround(c.tint.g * 255)),
                        static_cast<uint8_t>(std::lround(c.tint.b * 255)), 255};
        // Rows counted from the bottom; with a fill of 1 it equals h and nothing is blanked below.
        const int shown = static_cast<int>(std::lround(static_cast<float>(h) * c.fill));
        int wrong = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const int sx = x0 + x, sy = y0 + y;
                // PixelAt does no bounds check, so pixels off the screen must be skipped before
                // the surface is read.
                if (sx < 0 || sy < 0 || sx >= kW || sy >= kH) continue;
                Rgba want = PixelAt(copy, x, y);
                // The product is cut down, not rounded: 100 under a tint of 150 gives 58, though
                // 58.8 is nearer 59. The comparison is exact, so the renderer has to do the same.
                want = {static_cast<uint8_t>(want.r * tint.r / 255), static_cast<uint8_t>(want.g * tint.g / 255),
                        static_cast<uint8_t>(want.b * tint.b / 255), 255};
                // With h 300 and 120 shown, rows 0 to 179 show the black canvas.
                if (y < h - shown) want = {0, 0, 0, 255};
                // The counter moves only on a mismatch. The first three are printed, the rest just
                // counted, so a wholly wrong image does not flood the log.
                if (!(PixelAt(target.surface(), sx, sy) == want) && wrong++ < 3)
                    ADD_FAILURE() << "at " << sx << "," << sy << ": " << PixelAt(target.surface(), sx, sy) << ", expected " << want;
            }
        EXPECT_EQ(wrong, 0);
        SDL_FreeSurface(copy);
        SDL_FreeSurface(src);
        SDL_FreeSurface(raw);
        // Otherwise this case's canvas would still be in the scene when the next one is drawn.
        GameObject::DestroyImmediate(canvas);
    }
}

// Text textures go once they have stood idle for a number of frames, a sprite's texture once its
// sprite is gone.
TEST_F(RenderTest, CachesLetGoOfWhatIsNoLongerDrawn) {
    GameObject* canvas = MakeCanvas(kBackground);
    auto* counter = Child(canvas, "Counter", {0, 0}, {600, 100})->AddComponent<Text>();
    counter->fontSize = 60;
    GameObject* icon = Child(canvas, "Icon", {0, 200}, {300, 300});
    auto sprite = std::make_shared<Sprite>("Icon", 8, 8);
    icon->AddComponent<Image>()->sprite = sprite;

    engine::render::Offscreen target(kW, kH);
    // Held by reference, so each check below reads the counters as the latest Render left them.
    const auto& stats = target.renderer().stats();
    // An animated counter shows a new number every frame.
    const int frames = static_cast<int>(engine::render::TextCache::kMaxIdleFrames) + 200;
    for (int i = 0; i < frames; ++i) {
        counter->text = std::to_string(i);
        target.Render();
    }
    // The loop drew 198 more labels than this bound, each a different string, so a cache that
    // dropped nothing would exceed it.
    EXPECT_LE(stats.textTextures, engine::render::TextCache::kMaxIdleFrames + 2);
    // Shows that the texture did exist, which gives the zero at the end its meaning.
    EXPECT_GE(stats.spriteTextures, 1u);

    GameObject::DestroyImmediate(icon);
    // The test's own reference would otherwise keep the sprite alive after the icon is gone.
    sprite.reset();
    engine::Engine::Tick(1.0f / 60);  // destroyed objects are freed at the end of a frame
    target.Render();
    EXPECT_EQ(stats.spriteTextures, 0u) << "the sprite is gone, so is its texture";
}

// A scene that takes another's place keeps only what its first frame draws: the labels of the
// scene before go at once, not once they have stood unused for seconds while the new one fills up.
TEST_F(RenderTest, ANewSceneLetsGoAtOnceOfWhatTheSceneBeforeDrew) {
    // Makes a scene builder from a list of labels. The builder runs later, on loading, so it
    // copies the list rather than referring to the parameter, which is gone by then.
    const auto scene = [this](std::vector<const char*> labels) {
        return [this, labels](engine::Scene&) {
            GameObject* canvas = MakeCanvas(kBackground);
            float y = 0;
            for (const char* label : labels) {
                auto* text = Child(canvas, label, {0, y}, {600, 100})->AddComponent<Text>();
                text->text = label;
                text->fontSize = 40;
                y += 120;
            }
        };
    };
    engine::SceneManager::Register("Before", scene({"one", "two", "three"}));
    engine::SceneManager::Register("After", scene({"four"}));
    engine::render::Offscreen target(kW, kH);
    const auto& stats = target.renderer().stats();
    ASSERT_TRUE(engine::SceneManager::LoadSceneImmediate("Before"));
    target.Render();
    target.Render();  // a frame that draws nothing new keeps all
    EXPECT_EQ(stats.textTextures, 3u);
    ASSERT_TRUE(engine::SceneManager::LoadSceneImmediate("After"));
    engine::Engine::Tick(1.0f / 60);
    target.Render();
    // Only "four" is left. The three old labels were drawn in the render just before, so it is the
    // change of scene that drops them.
    EXPECT_EQ(stats.textTextures, 1u);
    EXPECT_GT(stats.textBytes, 0u);
}

TEST_F(RenderTest, MissingFontNamesThePathsSearched) {
    // SetUp has already loaded the fonts; they are let go so that Init has to search again.
    engine::render::Fonts::Shutdown();
    ScratchDir empty;
    ::setenv("REALMS_FONT_DIR", empty.path().c_str(), 1);
    std::string error;
    // The result is kept and checked later, so that the variable is unset first: the environment
    // is shared by the whole process, and the Init at the end needs the system fonts.
    const bool ok = engine::render::Fonts::Init(error);
    ::unsetenv("REALMS_FONT_DIR");
    EXPECT_FALSE(ok);
    EXPECT_NE(error.find((empty.path() / "DejaVuSans.ttf").string()), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << "one line";
    ASSERT_TRUE(engine::render::Fonts::Init(error)) << error;  // the system fonts again
}

// Without the override the faces come through fontconfig; one that knows no fonts (an empty
// configuration) gets the missing faces named in one line, with their packages.
TEST_F(RenderTest, FontconfigFindsTheFacesAndAMissingOneIsNamedInOneLine) {
    engine::render::Fonts::Shutdown();
    ScratchDir dir;
    const auto conf = dir.path() / "fonts.conf";
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before Init reads it. The configuration names no font folder, only a cache, which goes away
    // with the scratch folder.
    std::ofstream(conf) << "<?xml version=\"1.0\"?>\n<fontconfig><cachedir>" << (dir.path() / "cache").string()
                        << "</cachedir></fontconfig>\n";
    ::setenv("FONTCONFIG_FILE", conf.c_str(), 1);
    std::string error;
    const bool ok = engine::render::Fonts::Init(error);
    ::unsetenv("FONTCONFIG_FILE");
    EXPECT_FALSE(ok);
    // Both faces must appear in the same message, so the search may not stop at the first one
    // missing.
    EXPECT_NE(error.find("EB Garamond (EBGaramond12-Regular.otf, package fonts-ebgaramond)"), std::string::npos) << error;
    EXPECT_NE(error.find("DejaVu Sans (DejaVuSans.ttf, package fonts-dejavu-core)"), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << "one line";
    ASSERT_TRUE(engine::render::Fonts::Init(error)) << error;
    EXPECT_TRUE(engine::render::Fonts::SearchDirs().empty()) << "found through fontconfig";
}

}  // namespace
}  // namespace test
