// `realms shot` end to end, through the built program: a picture for a known scene, one
// clear line for an unknown one.

#include <gtest/gtest.h>

#include <SDL_image.h>

#include <array>
#include <cstdio>
#include <string>

#include "RenderFixture.h"

namespace {

struct Outcome {
    // Stays -1 when the program could not be started, and is set to -1 when it did not exit
    // normally, so neither case looks like success.
    int code = -1;
    std::string output;  // stdout and stderr together
};

// Runs the built program through the shell and waits for it to end. The arguments are pasted in
// unquoted, so they must not contain spaces or shell characters that are meant literally.
Outcome Realms(const std::string& args) {
    Outcome run;
    const std::string cmd = std::string(REALMS_BINARY) + " " + args + " 2>&1";
    FILE* p = ::popen(cmd.c_str(), "r");
    if (!p) return run;
    // The pipe is read until it is empty before pclose waits for the program; otherwise a program
    // with much to say could block on a full pipe.
    std::array<char, 512> buf{};
    while (size_t n = std::fread(buf.data(), 1, buf.size(), p)) run.output.append(buf.data(), n);
    const int status = ::pclose(p);
    // pclose returns a wait status, not the exit code, so the code has to be unpacked from it.
    run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

TEST(ShotCommand, WritesThePictureOfAScene) {
    test::ScratchDir dir;
    const std::string png = (dir.path() / "title.png").string();
    const Outcome run = Realms("shot Title --out " + png + " --size 108x192 --frames 2 --data-dir " + dir.path().string());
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
        const Outcome run = Realms(c.args + common);
        EXPECT_NE(run.code, 0) << c.args;
        EXPECT_NE(run.output.find(c.mentions), std::string::npos) << c.args << " said: " << run.output;
        // The first newline must also be the last character: "abc\n" has size 4 and its newline at
        // index 3. Empty output would make both sides equal, but the check for the mentioned word
        // has already failed by then.
        EXPECT_EQ(run.output.find('\n'), run.output.size() - 1) << c.args << " said more than one line: " << run.output;
    }
}

}  // namespace
