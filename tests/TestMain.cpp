// The main of every test program: no test needs a display or a sound card, so SDL is pointed at
// its dummy drivers unless the caller chose others. The game follows the system's language on a
// first start, so the locale is pinned to one that reads English: no test depends on the
// machine's language (a test of another language sets it itself), nor do the programs it runs.
#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("LC_ALL", "C.UTF-8", 1);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
