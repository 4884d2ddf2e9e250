/*
 * Checks small engine services that need no scene: seeded random numbers, rounding and colours,
 * the queue that carries calls from other threads to the main one, and the application's data
 * folder and network probe. Only the queue test uses the engine fixture, because posted calls run
 * inside Engine::Tick. Handlers and probes are global, so the tests that set one put null back.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <thread>

#include "Recorder.h"
#include "engine/core/Application.h"
#include "engine/core/MainThread.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"

using namespace engine;

// The whole-number range leaves out its upper bound, so 3 to 7 gives 3..6, while the float range
// may include it. An empty or reversed range returns the lower bound.
TEST(RandomTest, SeedReplaysAndBoundsHold) {
    RandomSource a(42), b(42);
    bool sawMin = false, sawMaxMinusOne = false;
    for (int i = 0; i < 2000; ++i) {
        const int x = a.Range(3, 7);
        EXPECT_EQ(x, b.Range(3, 7));
        EXPECT_GE(x, 3);
        EXPECT_LT(x, 7);
        sawMin |= x == 3;
        sawMaxMinusOne |= x == 6;
        const float f = a.Range(-1.0f, 1.0f);
        // The result is dropped, but b has to draw as often as a, or the two sequences would part
        // and the next comparison fail.
        b.Range(-1.0f, 1.0f);
        EXPECT_GE(f, -1.0f);
        EXPECT_LE(f, 1.0f);
    }
    EXPECT_TRUE(sawMin && sawMaxMinusOne);
    EXPECT_EQ(a.Range(5, 5), 5);
    EXPECT_EQ(a.Range(5, 2), 5);
}

// A half goes to the even neighbour, so 0.5 and 2.5 round down while 1.5 rounds up. TruncToInt
// cuts towards zero: -2.9 gives -2, not -3.
TEST(MathTest, RoundToIntHalvesToEven) {
    const std::pair<float, int> cases[] = {{0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {-0.5f, 0}, {-1.5f, -2}, {2.4f, 2}, {2.6f, 3}};
    for (auto [v, want] : cases) EXPECT_EQ(mathf::RoundToInt(v), want) << v;
    EXPECT_EQ(mathf::TruncToInt(-2.9f), -2);
}

TEST(MathTest, ColourParseAndHsvRoundTrip) {
    Color c;
    ASSERT_TRUE(Color::Parse("#FF800040", c));
    EXPECT_NEAR(c.g, 128 / 255.0f, 1e-6);
    EXPECT_NEAR(c.a, 64 / 255.0f, 1e-6);
    ASSERT_TRUE(Color::Parse("red", c));
    EXPECT_FALSE(Color::Parse("#12", c));
    float h, s, v;
    Color::RGBToHSV({0.2f, 0.6f, 0.4f, 1}, h, s, v);
    const Color back = Color::HSVToRGB(h, s, v);
    EXPECT_NEAR(back.r, 0.2f, 1e-5);
    EXPECT_NEAR(back.g, 0.6f, 1e-5);
    EXPECT_NEAR(back.b, 0.4f, 1e-5);
}

class MainThreadQueue : public test::EngineTest {};

TEST_F(MainThreadQueue, WorkerPostsRunOnTheNextFrameAndWakeARestingFrontEnd) {
    int ran = 0;
    // Atomic because the handler runs on the posting thread. `ran` can be a plain int, as the call
    // itself runs in the Tick below.
    std::atomic<int> wakes{0};
    MainThread::SetWakeHandler([&] {
        EXPECT_EQ(MainThread::Pending(), 1u) << "the call is queued before the wake";
        ++wakes;
    });
    std::thread worker([&] { MainThread::Post([&] { ++ran; }); });
    worker.join();
    MainThread::SetWakeHandler(nullptr);
    EXPECT_EQ(wakes, 1);
    EXPECT_EQ(ran, 0);
    Engine::Tick(0.016f);
    EXPECT_EQ(ran, 1);
}

TEST(ApplicationTest, DataFolderIsCreatedOnFirstUseAndProbeIsReplaceable) {
    const std::string dir = ::testing::TempDir() + "realms_app_test/data";
    // The trailing slash is dropped from the stored path, and reading the path is what creates the
    // folder.
    Application::persistentDataPath(dir + "/");
    EXPECT_EQ(Application::persistentDataPath(), dir);
    EXPECT_TRUE(std::filesystem::is_directory(dir));
    Application::SetReachabilityProbe([] { return NetworkReachability::NotReachable; });
    EXPECT_EQ(Application::internetReachability(), NetworkReachability::NotReachable);
    Application::SetReachabilityProbe(nullptr);
    EXPECT_FALSE(Application::version().empty());
}
