// Art files as sprites: SVG rasterised at the size asked for, cached by file and size, and a
// visible placeholder (with one log line) for a file that is missing or unreadable.

#include <gtest/gtest.h>

#include <fstream>

#include "engine/render/ArtLoader.h"
#include "engine/render/Offscreen.h"
#include "engine/ui/SpriteAssets.h"
#include "tests/engine/render/RenderFixture.h"

namespace test {
namespace {

using engine::ui::SpriteAssets;

// A badge: a gold disc in a dark ring on a clear ground, 64 x 64 user units.
constexpr const char* kBadge = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 64 64" width="64" height="64">
  <circle cx="32" cy="32" r="28" fill="#e8b64c" stroke="#2b2118" stroke-width="6"/>
</svg>)";

class ArtTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        engine::render::InstallArtLoader();
        SpriteAssets::ClearCache();
        svg_ = (dir_.path() / "badge.svg").string();
        std::ofstream(svg_) << kBadge;
    }
    ScratchDir dir_;
    std::string svg_;
};

Rgba SpritePixel(const engine::ui::Sprite& s, int x, int y) {
    const engine::Color c = s.GetPixel(x, y);
    auto b = [](float v) { return static_cast<uint8_t>(std::lround(v * 255)); };
    return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

TEST_F(ArtTest, AnSvgIsRasterisedSharpAtEachSizeAndCachedByFileAndSize) {
    const auto small = SpriteAssets::Load(svg_, 32, 32);
    const auto large = SpriteAssets::Load(svg_, 128, 128);
    ASSERT_TRUE(small && large);
    EXPECT_EQ(small->width, 32);
    EXPECT_EQ(large->width, 128);
    EXPECT_FALSE(small->placeholder);
    EXPECT_EQ(SpriteAssets::Load(svg_, 32, 32), small);  // the same sprite, not a second copy
    EXPECT_EQ(SpriteAssets::CachedCount(), 2u);
    EXPECT_TRUE(Near(SpritePixel(*large, 64, 64), {0xe8, 0xb6, 0x4c, 255}));
    EXPECT_TRUE(Near(SpritePixel(*large, 64, 6), {0x2b, 0x21, 0x18, 255}));  // the ring, at scale
    EXPECT_EQ(SpritePixel(*large, 2, 2).a, 0);
    EXPECT_EQ(SpritePixel(*small, 1, 1).a, 0);
}

TEST_F(ArtTest, AMissingOrBrokenFileLogsOnceAndDrawsAPlaceholder) {
    std::vector<std::string> errors;
    int owner = 0;
    engine::Debug::E_LogMessage.Add(&owner, [&](const std::string& text, const std::string&, engine::LogType type) {
        if (type == engine::LogType::Error) errors.push_back(text);
    });
    const std::string missing = (dir_.path() / "army-nobody.svg").string();
    const std::string broken = (dir_.path() / "broken.png").string();
    std::ofstream(broken) << "not a picture";
    for (int i = 0; i < 2; ++i) {
        const auto a = SpriteAssets::Load(missing, 40, 40);
        EXPECT_TRUE(a->placeholder);
        EXPECT_EQ(a->width, 40);
    }
    EXPECT_TRUE(SpriteAssets::Load(broken, 40, 40)->placeholder);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("army-nobody.svg"), std::string::npos);
    EXPECT_NE(errors[1].find("broken.png"), std::string::npos);

    // The placeholder shows: magenta squares on black.
    engine::GameObject* canvas = MakeCanvas(engine::Color::White());
    auto* icon = Child(canvas, "Icon", {0, 0}, {160, 160})->AddComponent<engine::ui::Image>();
    icon->sprite = SpriteAssets::Load(missing, 40, 40);
    engine::render::Offscreen target(kW, kH);
    target.Render();
    bool magenta = false;
    for (int x = 0; x < 40; ++x) magenta = magenta || Near(PixelAt(target.surface(), x, 15), {255, 0, 255, 255});
    EXPECT_TRUE(magenta);
    engine::Debug::E_LogMessage.RemoveOwner(&owner);
}

}  // namespace
}  // namespace test
