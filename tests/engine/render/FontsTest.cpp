// The two faces, the fallback chain and tabular figures, measured with the real fonts.

#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include "engine/render/Fonts.h"
#include "engine/render/Offscreen.h"
#include "engine/ui/Text.h"
#include "tests/engine/render/RenderFixture.h"

namespace test {
namespace {

using engine::render::Fonts;
using engine::ui::Text;
using engine::ui::TextRun;

using FontsTest = RenderTest;

float Width(const std::string& s, const std::string& face, bool tabular) {
    TextRun style;
    style.face = face;
    style.tabular = tabular;
    return Text::MeasureLine(s, 40, style);
}

TEST_F(FontsTest, TabularDigitsShareOneAdvanceInBothFaces) {
    // The book face's own figures are proportional (the sans's already share a width).
    EXPECT_NE(Width("1111", Text::kBookFace, false), Width("8888", Text::kBookFace, false));
    for (const char* face : {"", Text::kBookFace}) {
        EXPECT_FLOAT_EQ(Width("1111", face, true), Width("8888", face, true)) << face;
        EXPECT_FLOAT_EQ(Width("1,204", face, true), Width("9,876", face, true)) << face;
    }
}

TEST_F(FontsTest, TheBookFaceIsItsOwnAndBorrowsWhatItLacksFromTheSans) {
    EXPECT_NE(Width("Королевство", Text::kBookFace, false), Width("Королевство", "", false));  // Cyrillic in both
    TTF_Font* book = Fonts::Get(Fonts::Face::Book, 20, false);
    ASSERT_NE(book, nullptr);
    const uint32_t arrow = 0x2794;  // a heavy arrow the book face does not have
    ASSERT_FALSE(TTF_GlyphIsProvided32(book, arrow));
    std::vector<Fonts::Piece> pieces;
    Fonts::Shape("a\xE2\x9E\x94" "b", Fonts::Face::Book, 20, false, false, pieces);
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_EQ(pieces[0].font, book);
    EXPECT_EQ(pieces[1].font, Fonts::Get(Fonts::Face::Sans, 20, false));
    EXPECT_EQ(pieces[2].font, book);

    // Drawn, the borrowed glyph shows.
    engine::GameObject* canvas = MakeCanvas(engine::Color::Black());
    auto* t = Child(canvas, "Title", {0, 0}, {1080, 400})->AddComponent<Text>();
    t->font = Text::kBookFace;
    t->fontSize = 200;
    t->text = "\xE2\x9E\x94";
    engine::render::Offscreen target(kW, kH);
    target.Render();
    int lit = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x) lit += PixelAt(target.surface(), x, y).r > 128;
    EXPECT_GT(lit, 50);
}

}  // namespace
}  // namespace test
