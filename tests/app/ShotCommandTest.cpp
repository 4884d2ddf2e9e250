// `realms shot` end to end, through the built program: a picture for a known scene, one
// clear line for an unknown one.

#include <gtest/gtest.h>

#include <SDL_image.h>

#include <string>

#include "tests/app/RunProgram.h"
#include "tests/engine/render/RenderFixture.h"

namespace {

TEST(ShotCommand, WritesThePictureOfAScene) {
    test::ScratchDir dir;
    const std::string png = (dir.path() / "title.png").string();
    const test::Outcome run =
        test::Realms("shot Title --out " + png + " --size 108x192 --frames 2 --data-dir " + dir.path().string());
    ASSERT_EQ(run.code, 0) << run.output;
    SDL_Surface* s = IMG_Load(png.c_str());
    ASSERT_NE(s, nullptr) << IMG_GetError();
    EXPECT_EQ(s->w, 108);
    EXPECT_EQ(s->h, 192);
    SDL_FreeSurface(s);
}

TEST(ShotCommand, BadInputIsOneLineAndANonZeroExit) {
    test::ScratchDir dir;
    const std::string common = " --data-dir " + dir.path().string();
    struct Case {
        std::string args;
        std::string mentions;
    };
    const Case cases[] = {
        {"shot Nowhere --out x.png", "Title"},  // lists the scenes there are
        {"shot Title", "--out"},
        {"shot Title --out x.png --size 540", "WIDTHxHEIGHT"},
        {"shot Title --out x.png --bogus", "--bogus"},
        {"shot Title --out x.png --seed many", "--seed"},
        {"fly", "shot"},  // an unknown command lists the commands
    };
    for (const Case& c : cases) {
        const test::Outcome run = test::Realms(c.args + common);
        EXPECT_NE(run.code, 0) << c.args;
        EXPECT_NE(run.output.find(c.mentions), std::string::npos) << c.args << " said: " << run.output;
        EXPECT_EQ(run.output.find('\n'), run.output.size() - 1) << c.args << " said more than one line: " << run.output;
    }
}

}  // namespace
