/*
 * Checks the analytics backend along both of its paths: the JSON lines it appends to a file in the
 * data folder, and the batches it uploads to an HTTP address. The upload tests run a real local
 * server whose handler stores the bodies in a Collector, then compare those lines with the file,
 * which serves as the reference for content and order. Uploads happen on other threads, so the
 * tests pump until a condition holds instead of counting frames. The last test covers the
 * dependency check, whose answer arrives on a later frame.
 */
#include <atomic>
#include <mutex>
#include <regex>
#include <sstream>

#include "engine/json/Tree.h"
#include "services/analytics/LocalAnalytics.h"
#include "services/common/Files.h"
#include "tests/services/LocalServer.h"
#include "tests/services/ServiceFixture.h"

namespace services::testing {
namespace {

using namespace std::chrono_literals;
using engine::json::Json;

class AnalyticsTest : public ServiceTest {
protected:
    // A file that cannot be read counts as empty, so a missing file shows up as a wrong line count
    // in the caller.
    std::vector<std::string> FileLines(const LocalAnalytics& analytics) {
        std::vector<std::string> lines;
        std::istringstream in(ReadWholeFile(analytics.filePath()).value_or(""));
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
};

// Collects the bodies POSTed to /events; answers with `failFirst` 500s before succeeding.
struct Collector {
    // Guards bodies, which the server's threads fill while the test thread reads it. The two
    // counters are atomic and need no lock.
    std::mutex mutex;
    std::vector<std::string> bodies;
    std::atomic<int> failFirst{0};
    std::atomic<int> posts{0};

    void Routes(httplib::Server& s) {
        s.Post("/events", [this](const httplib::Request& req, httplib::Response& res) {
            ++posts;
            // The old value is tested, so with 2 the first two posts see 2 and 1 and get a 500,
            // and the third sees 0 and passes. The counter then runs on below zero, which still
            // passes. A refused body is not stored.
            if (failFirst-- > 0) {
                res.status = 500;
                return;
            }
            EXPECT_EQ(req.get_header_value("Content-Type"), "application/x-ndjson");
            std::lock_guard lock(mutex);
            bodies.push_back(req.body);
        });
    }
    // Joins the batches in order of arrival and splits them into lines, so the result does not
    // depend on where one batch ended and the next began.
    std::vector<std::string> Lines() {
        std::lock_guard lock(mutex);
        std::vector<std::string> out;
        for (const auto& body : bodies) {
            std::istringstream in(body);
            for (std::string line; std::getline(in, line);) out.push_back(line);
        }
        return out;
    }
    size_t batches() {
        std::lock_guard lock(mutex);
        return bodies.size();
    }
};

TEST_F(AnalyticsTest, EveryCallIsOneJsonLineInTheDataFolder) {
    LocalAnalytics analytics(ServiceSettings{});
    EXPECT_EQ(analytics.uploader(), nullptr);  // no address, no upload
    analytics.LogEvent(kEventLogin);
    analytics.LogEvent("Open_chest", "type", "IRON");
    analytics.LogEvent("Mission_success", "level", int64_t{3});
    analytics.SetUserProperty("diamonds", "50");

    EXPECT_EQ(analytics.filePath(), (dataDir / "analytics.jsonl").string());
    const auto lines = FileLines(analytics);
    ASSERT_EQ(lines.size(), 4u);
    std::vector<Json> rows;
    for (const auto& l : lines) rows.push_back(engine::json::Parse(l));
    // The time must be UTC with exactly three digits of milliseconds and a closing Z; regex_match
    // covers the whole string, so nothing may follow.
    const std::regex iso(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z)");
    for (const auto& r : rows) EXPECT_TRUE(std::regex_match(r["time"].get<std::string>(), iso)) << r.dump();

    EXPECT_EQ(rows[0]["name"], "login");
    EXPECT_TRUE(rows[0]["parameter"].is_null());
    EXPECT_EQ(rows[1]["name"], "Open_chest");
    EXPECT_EQ(rows[1]["parameter"], Json::object({{"type", "IRON"}}));
    EXPECT_EQ(rows[2]["parameter"], Json::object({{"level", 3}}));
    // Comparing with 3 would also accept 3.0, so the type is checked on its own.
    EXPECT_TRUE(rows[2]["parameter"]["level"].is_number_integer());
    EXPECT_EQ(rows[3]["userProperty"], "diamonds");
    EXPECT_EQ(rows[3]["value"], "50");

    // A second run appends to the same file.
    LocalAnalytics again(ServiceSettings{});
    again.LogEvent("TutorialSkip");
    // Four lines from the first backend and one from this one; a backend that truncated the file
    // on opening would leave a single line.
    EXPECT_EQ(FileLines(again).size(), 5u);
}

TEST_F(AnalyticsTest, FullBatchesGoOutAtOnceAndFlushSendsTheRest) {
    // The collector is declared before the server and the server before the backend. They are
    // destroyed in reverse, so the handler cannot outlive the collector it writes to.
    Collector collector;
    LocalServer server([&](httplib::Server& s) { collector.Routes(s); });
    ServiceSettings settings;
    settings.analyticsUploadUrl = server.Url("/events");
    // Batches of three with an hour between timed uploads: five events give one full batch at once
    // and leave two lines, which the timer cannot send during the test.
    LocalAnalytics analytics(settings, {3, std::chrono::hours(1)});
    for (int i = 0; i < 5; ++i) analytics.LogEvent("Event_" + std::to_string(i));

    ASSERT_TRUE(PumpUntil([&] { return collector.batches() == 1; }));
    // Gives a wrongly early second upload time to arrive; without the pause the next check could
    // pass merely by being quick.
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(collector.batches(), 1u);  // two lines wait for a full batch or a flush
    analytics.Flush();
    // The server counts a batch before its answer reaches the uploader, which drops the lines
    // only then: wait for both.
    ASSERT_TRUE(PumpUntil([&] { return collector.batches() == 2 && analytics.uploader()->pending() == 0; }));
    EXPECT_EQ(collector.Lines(), FileLines(analytics));  // the same lines, in order
    EXPECT_EQ(analytics.uploader()->pending(), 0u);
}

TEST_F(AnalyticsTest, AFailedUploadIsTriedAgainWithTheSameLines) {
    Collector collector;
    collector.failFirst = 2;
    LocalServer server([&](httplib::Server& s) { collector.Routes(s); });
    ServiceSettings settings;
    settings.analyticsUploadUrl = server.Url("/events");
    LocalAnalytics analytics(settings, {10, 50ms});  // a lone line goes out after 50 ms
    analytics.LogEvent("Kovad_showAd");

    ASSERT_TRUE(PumpUntil([&] { return collector.batches() == 1; }));
    // Two refused posts and one accepted. The refused ones count as failed uploads, and the line
    // reaches the collector once.
    EXPECT_EQ(collector.posts.load(), 3);
    EXPECT_EQ(analytics.uploader()->failedUploads(), 2u);
    EXPECT_EQ(collector.Lines(), FileLines(analytics));
    EXPECT_TRUE(Logged(engine::LogType::Warning, "[Analytics] Upload failed (HTTP 500)"));
}

TEST_F(AnalyticsTest, TheDependencyCheckNeedsAWritableDataFolder) {
    std::optional<DependencyStatus> status;
    LocalAnalytics writable(ServiceSettings{});
    writable.CheckDependencies([&](DependencyStatus s) { status = s; });
    EXPECT_FALSE(status);  // answers on a later frame
    Frames();
    EXPECT_EQ(status, DependencyStatus::Available);

    // A data folder under a plain file cannot be created.
    ASSERT_TRUE(WriteFileAtomic((dataDir / "file").string(), "x"));
    engine::Application::persistentDataPath((dataDir / "file" / "data").string());
    status.reset();
    // The temporary backend is destroyed at the end of this statement, before a frame can deliver
    // its answer.
    LocalAnalytics(ServiceSettings{}).CheckDependencies([&](DependencyStatus s) { status = s; });
    Frames();
    EXPECT_FALSE(status);  // the backend that asked is gone: its answer is dropped
    LocalAnalytics blocked(ServiceSettings{});
    blocked.CheckDependencies([&](DependencyStatus s) { status = s; });
    Frames();
    EXPECT_EQ(status, DependencyStatus::UnavailablePermission);
    EXPECT_STREQ(DependencyStatusName(DependencyStatus::UnavilableMissing), "UnavilableMissing");
}

}  // namespace
}  // namespace services::testing
