/*
 * Runs the remote configuration client and the reachability probe against real loopback sockets
 * and local files. Each HTTP test scripts a local server, starts a fetch, pumps frames until the
 * task arrives, and then checks the fetch information and the values. Handlers run on the server's
 * threads, so what they share with a test is atomic, while results of fetch callbacks are plain
 * locals read after pumping. A fetch by itself changes no visible value; that takes a separate
 * activation. The reachability tests wait for background answers by sleeping instead of pumping.
 */
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <thread>
#include <fstream>
#include <optional>

#include "services/common/Http.h"
#include "services/common/Reachability.h"
#include "services/remote_config/ConfigDownload.h"
#include "services/remote_config/HttpRemoteConfig.h"
#include "tests/services/LocalServer.h"
#include "tests/services/ServiceFixture.h"

namespace services::testing {
namespace {

using namespace std::chrono_literals;
using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

class RemoteConfigTest : public ServiceTest {
protected:
    // One fetch with no cache, pumped to its end.
    std::optional<FetchTask> Fetch(IRemoteConfig& config, std::chrono::milliseconds limit = 5s) {
        // Stays empty if the limit passes without a callback, so callers assert on it before they
        // trust the fetch information.
        std::optional<FetchTask> task;
        config.FetchAsync(0s, [&](const FetchTask& t) { task = t; });
        PumpUntil([&] { return task.has_value(); }, limit);
        return task;
    }
    static ServiceSettings At(const std::string& url) {
        ServiceSettings s;
        s.remoteConfigUrl = url;
        return s;
    }
};

// The text alone fills the limit, and the key and punctuation add 18 characters before it and 2
// after, so the document is 20 bytes too long. It is otherwise a valid object of texts, which
// leaves size as the one reason to refuse it.
std::string BigDocument() { return "{\"MissionConfig\":\"" + std::string(kMaxConfigBytes, 'x') + "\"}"; }

// One row of the answer table: what the server does, and the status and reason the client must
// record for it.
struct AnswerCase {
    const char* name;
    Handler answer;
    LastFetchStatus status;
    FetchFailureReason reason;
};

TEST_F(RemoteConfigTest, ServerAnswersMapToTheLastFetchInformation) {
    // The rows separate three kinds of failure: an HTTP error status gives Error, 429 gives
    // Throttled even without a header, and a body that arrives but is too large or not an object
    // of texts gives Invalid. An empty object and an empty text value both count as success.
    const std::vector<AnswerCase> cases = {
        {"json object of texts", [](auto&, auto& res) { res.set_content(R"({"MissionConfig":"[1]","AiConfig":""})", "application/json"); },
         LastFetchStatus::Success, FetchFailureReason::None},
        {"empty object", [](auto&, auto& res) { res.set_content("{}", "application/json"); }, LastFetchStatus::Success,
         FetchFailureReason::None},
        {"HTTP 500", [](auto&, auto& res) { res.status = 500; }, LastFetchStatus::Failure, FetchFailureReason::Error},
        {"HTTP 404", [](auto&, auto& res) { res.status = 404; }, LastFetchStatus::Failure, FetchFailureReason::Error},
        {"429 without Retry-After", [](auto&, auto& res) { res.status = 429; }, LastFetchStatus::Failure,
         FetchFailureReason::Throttled},
        {"array", [](auto&, auto& res) { res.set_content("[\"a\"]", "application/json"); }, LastFetchStatus::Failure,
         FetchFailureReason::Invalid},
        {"number value", [](auto&, auto& res) { res.set_content(R"({"MissionConfig":3})", "application/json"); },
         LastFetchStatus::Failure, FetchFailureReason::Invalid},
        {"not JSON", [](auto&, auto& res) { res.set_content("<html>", "text/html"); }, LastFetchStatus::Failure,
         FetchFailureReason::Invalid},
        {"over 4 MiB with a length", [](auto&, auto& res) { res.set_content(BigDocument(), "application/json"); },
         LastFetchStatus::Failure, FetchFailureReason::Invalid},
        {"over 4 MiB chunked",
         [](auto&, auto& res) {
             // A chunked answer announces no length, so the client can find it too long only while
             // reading, unlike the row before.
             res.set_chunked_content_provider("application/json", [](size_t, httplib::DataSink& sink) {
                 const std::string body = BigDocument();
                 // Sends 64 KiB pieces, the last one shortened by the min. With a 4 MiB limit that
                 // is 64 full pieces and then one of 20 bytes. A failed write means the client has
                 // stopped reading, and returning false ends the answer.
                 for (size_t at = 0; at < body.size(); at += 65536)
                     if (!sink.write(body.data() + at, std::min<size_t>(65536, body.size() - at))) return false;
                 sink.done();
                 return true;
             });
         },
         LastFetchStatus::Failure, FetchFailureReason::Invalid},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row gets its own server and client; with a shared client, the throttling from the
        // 429 row would carry over into the rows after it.
        LocalServer server([&](httplib::Server& s) { s.Get("/config", c.answer); });
        HttpRemoteConfig config(At(server.Url("/config")));
        const auto task = Fetch(config);
        ASSERT_TRUE(task);
        EXPECT_FALSE(task->isCanceled);
        EXPECT_EQ(task->isFaulted, c.status != LastFetchStatus::Success);
        EXPECT_EQ(config.Info().lastFetchStatus, c.status);
        EXPECT_EQ(config.Info().lastFetchFailureReason, c.reason);
        // Compares two conditions, so it checks both directions: a success sets the fetch time,
        // and a failure leaves it at its default.
        EXPECT_EQ(config.Info().fetchTime != WallClock::time_point{}, c.status == LastFetchStatus::Success);
    }
}

TEST_F(RemoteConfigTest, FetchedValuesCountOnlyOnceActivated) {
    LocalServer server([](httplib::Server& s) {
        s.Get("/config", [](auto&, auto& res) {
            res.set_content(R"({"remouteConfig_debug":"from server","MissionConfig":"[]"})", "application/json");
        });
    });
    HttpRemoteConfig config(At(server.Url("/config")));
    config.SetDefaults({{"remouteConfig_debug", "default local string"}});
    // Pending is also the state before the first fetch, not just during one.
    EXPECT_EQ(config.Info().lastFetchStatus, LastFetchStatus::Pending);

    ASSERT_TRUE(Fetch(config));
    // The server's text has arrived but is not in force, so the default still answers. The key
    // without a default has nothing to fall back on and reports a static value.
    EXPECT_EQ(config.GetValue("remouteConfig_debug").stringValue, "default local string");
    EXPECT_EQ(config.GetValue("remouteConfig_debug").source, ValueSource::DefaultValue);
    EXPECT_EQ(config.GetValue("MissionConfig").source, ValueSource::StaticValue);

    EXPECT_TRUE(config.ActivateFetched());
    EXPECT_FALSE(config.ActivateFetched());  // nothing new the second time
    EXPECT_EQ(config.GetValue("remouteConfig_debug").stringValue, "from server");
    EXPECT_EQ(config.GetValue("remouteConfig_debug").source, ValueSource::RemoteValue);
    EXPECT_EQ(config.GetValue("MissionConfig").stringValue, "[]");
    // A key known neither to the server nor to the defaults reads as empty text.
    EXPECT_EQ(config.GetValue("ChestConfig").stringValue, "");
    // The keys come sorted, and the one that is both a default and a remote value is listed once.
    EXPECT_EQ(config.Keys(), (std::vector<std::string>{"MissionConfig", "remouteConfig_debug"}));
}

TEST_F(RemoteConfigTest, RetryAfterThrottlesLaterFetchesWithoutAskingTheServer) {
    std::atomic<int> hits{0};
    LocalServer server([&](httplib::Server& s) {
        s.Get("/config", [&](auto&, auto& res) {
            ++hits;
            res.status = 429;
            res.set_header("Retry-After", "120");
        });
    });
    HttpRemoteConfig config(At(server.Url("/config")));
    // Taken before the request, so the throttle end can be bracketed without knowing when the
    // answer was handled.
    const auto before = WallClock::now();
    ASSERT_TRUE(Fetch(config));
    EXPECT_EQ(config.Info().lastFetchFailureReason, FetchFailureReason::Throttled);
    const auto until = config.Info().throttledEndTime;
    // 120 seconds with one second of slack on either side, which leaves room for whole-second
    // rounding.
    EXPECT_GE(until, before + 119s);
    EXPECT_LE(until, WallClock::now() + 121s);

    // A zero cache age would normally go to the server, but the throttle comes first. The caller
    // still gets a task, marked as faulted, and the hit count stays at 1.
    const auto again = Fetch(config);
    ASSERT_TRUE(again);
    EXPECT_TRUE(again->isFaulted);
    EXPECT_EQ(config.Info().lastFetchFailureReason, FetchFailureReason::Throttled);
    EXPECT_EQ(hits.load(), 1);
}

TEST_F(RemoteConfigTest, RetryAfterAsAnHttpDate) {
    // The second argument is the current Unix time. A plain number is taken as it is, so 1000
    // plays no part here.
    EXPECT_EQ(RetryAfterSeconds("30", 1000), 30);
    // 1445412480 is this date as Unix time, so asking 90 seconds earlier gives 90. Asking 90
    // seconds later gives 0 instead of a negative number, which keeps -1 free to mean text that is
    // neither a number nor a date.
    EXPECT_EQ(RetryAfterSeconds("Wed, 21 Oct 2015 07:28:00 GMT", 1445412480 - 90), 90);
    EXPECT_EQ(RetryAfterSeconds("Wed, 21 Oct 2015 07:28:00 GMT", 1445412480 + 90), 0);  // already past
    EXPECT_EQ(RetryAfterSeconds("soon", 0), -1);
    EXPECT_EQ(RetryAfterSeconds("", 0), -1);
}

TEST_F(RemoteConfigTest, AServerThatHangsEndsAsAnErrorAfterTheTransferTimeOut) {
    // Lets the handler return early once the test has its result; otherwise it sleeps up to 100
    // times 50 ms, 5 seconds.
    std::atomic<bool> release{false};
    LocalServer server([&](httplib::Server& s) {
        s.Get("/config", [&](auto&, auto& res) {
            for (int i = 0; i < 100 && !release; ++i) std::this_thread::sleep_for(50ms);
            res.set_content("{}", "application/json");
        });
    });
    ServiceSettings settings = At(server.Url("/config"));
    settings.transferTimeout = 1s;
    HttpRemoteConfig config(settings);
    const auto start = std::chrono::steady_clock::now();
    // The pump limit is longer than both the time-out and the handler's 5 seconds, so the fetch
    // ends by itself and not because the test gave up.
    const auto task = Fetch(config, 8s);
    const auto took = std::chrono::steady_clock::now() - start;
    // Set ahead of the assertions, since a failing one would leave the test with the handler still
    // sleeping.
    release = true;
    ASSERT_TRUE(task);
    EXPECT_TRUE(task->isFaulted);
    EXPECT_EQ(config.Info().lastFetchFailureReason, FetchFailureReason::Error);
    // The lower bound shows that the client really waited for its 1 second time-out. The upper one
    // lies below the handler's 5 seconds, so the end cannot have come from the late "{}".
    EXPECT_GE(took, 900ms);
    EXPECT_LT(took, 4s);
}

TEST_F(RemoteConfigTest, NothingListeningIsAnError) {
    // Borrows a port from a server that is closed again at once, which gives an address where a
    // connection is refused.
    int port = 0;
    { LocalServer gone([](httplib::Server&) {}); port = gone.port(); }
    HttpRemoteConfig config(At("http://127.0.0.1:" + std::to_string(port) + "/config"));
    ASSERT_TRUE(Fetch(config));
    EXPECT_EQ(config.Info().lastFetchFailureReason, FetchFailureReason::Error);
    EXPECT_TRUE(Logged(engine::LogType::Warning, "[RemoteConfig] Fetch failed (Error)"));
}

TEST_F(RemoteConfigTest, FileAddresses) {
    // The space is deliberate: the same file must be found both with the raw space and with "%20"
    // in the address.
    const auto dir = dataDir / "remote dir";
    std::filesystem::create_directories(dir);
    auto write = [&](const char* name, const std::string& text) {
        // The temporary stream closes at the end of this statement, so the file is complete before
        // its address is returned.
        std::ofstream(dir / name, std::ios::binary) << text;
        return "file://" + (dir / name).string();
    };
    struct FileCase {
        std::string url;
        LastFetchStatus status;
        FetchFailureReason reason;
    };
    const std::string good = write("good.json", R"({"AiConfig":"{}"})");
    // The write calls run while the table is built, so those files exist before the first fetch. A
    // missing file gives Error and bad content gives Invalid, the same split as over HTTP.
    const std::vector<FileCase> cases = {
        {good, LastFetchStatus::Success, FetchFailureReason::None},
        // A space in the folder name, written as a percent escape.
        {"file://" + (dataDir / "remote%20dir" / "good.json").string(), LastFetchStatus::Success, FetchFailureReason::None},
        {"file://" + (dir / "missing.json").string(), LastFetchStatus::Failure, FetchFailureReason::Error},
        {write("list.json", "[1]"), LastFetchStatus::Failure, FetchFailureReason::Invalid},
        {write("big.json", BigDocument()), LastFetchStatus::Failure, FetchFailureReason::Invalid},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        HttpRemoteConfig config(At(c.url));
        ASSERT_TRUE(Fetch(config));
        EXPECT_EQ(config.Info().lastFetchStatus, c.status);
        EXPECT_EQ(config.Info().lastFetchFailureReason, c.reason);
        if (c.status == LastFetchStatus::Success) {
            config.ActivateFetched();
            EXPECT_EQ(config.GetValue("AiConfig").stringValue, "{}");
        }
    }
}

TEST_F(RemoteConfigTest, ACacheExpiryAnswersFromTheLastSuccessfulFetch) {
    std::atomic<int> hits{0};
    LocalServer server([&](httplib::Server& s) {
        s.Get("/config", [&](auto&, auto& res) {
            ++hits;
            res.set_content(R"({"k":"v"})", "application/json");
        });
    });
    HttpRemoteConfig config(At(server.Url("/config")));
    ASSERT_TRUE(Fetch(config));
    std::optional<FetchTask> cached;
    // The fetch just made is far younger than an hour, so this one is answered from it and the
    // server sees no second request.
    config.FetchAsync(3600s, [&](const FetchTask& t) { cached = t; });
    ASSERT_TRUE(PumpUntil([&] { return cached.has_value(); }));
    EXPECT_FALSE(cached->isFaulted);
    EXPECT_EQ(hits.load(), 1);
    ASSERT_TRUE(Fetch(config));  // zero: always the server
    EXPECT_EQ(hits.load(), 2);
}

TEST_F(RemoteConfigTest, TwoFetchesInFlightShareOneRequest) {
    std::atomic<int> hits{0};
    LocalServer server([&](httplib::Server& s) {
        s.Get("/config", [&](auto&, auto& res) {
            ++hits;
            // Holds the answer back so that the first request is still open when the second fetch
            // is asked for.
            std::this_thread::sleep_for(100ms);
            res.set_content("{}", "application/json");
        });
    });
    HttpRemoteConfig config(At(server.Url("/config")));
    int done = 0;
    config.FetchAsync(0s, [&](const FetchTask&) { ++done; });
    config.FetchAsync(0s, [&](const FetchTask&) { ++done; });
    EXPECT_EQ(config.Info().lastFetchStatus, LastFetchStatus::Pending);
    // Sharing a request must not drop a caller: both callbacks have to run, though the server is
    // hit once.
    ASSERT_TRUE(PumpUntil([&] { return done == 2; }));
    EXPECT_EQ(hits.load(), 1);
}

// Polls for up to 400 times 5 ms, 2 seconds, without pumping frames, so the answers have to be
// counted in the background. Callers wait for 1 right after installing a probe, which relies on
// the count starting over there.
bool WaitForAnswers(int count) {
    for (int i = 0; i < 400 && ReachabilityAnswers() < count; ++i) std::this_thread::sleep_for(5ms);
    return ReachabilityAnswers() >= count;
}

TEST_F(RemoteConfigTest, ReachabilityFollowsTheConfigurationHost) {
    using engine::NetworkReachability;
    int port = 0;
    {
        LocalServer server([](httplib::Server& s) { s.Get("/config", [](auto&, auto& res) { res.set_content("{}", "application/json"); }); });
        port = server.port();
        // This call probes directly and returns its own answer, while the installed probe below is
        // read through the application.
        EXPECT_EQ(ProbeReachability(server.Url("/config"), 500ms), NetworkReachability::ReachableViaLocalAreaNetwork);

        // The installed probe keeps its answer for a while, even once the host has gone.
        InstallReachabilityProbe(server.Url("/config"), {500ms, 60s});
        ASSERT_TRUE(WaitForAnswers(1));
        EXPECT_NE(engine::Application::internetReachability(), NetworkReachability::NotReachable);
    }
    EXPECT_NE(engine::Application::internetReachability(), NetworkReachability::NotReachable);
    // A direct probe does not use the kept answer, so it notices at once that the host has gone.
    EXPECT_EQ(ProbeReachability("http://127.0.0.1:" + std::to_string(port) + "/config", 500ms), NetworkReachability::NotReachable);

    // With a keep time of zero the old answer is not held on to, unlike the 60 seconds above.
    InstallReachabilityProbe("http://127.0.0.1:" + std::to_string(port) + "/config", {500ms, 0ms});
    ASSERT_TRUE(WaitForAnswers(1));
    EXPECT_EQ(engine::Application::internetReachability(), NetworkReachability::NotReachable);
    // A file address needs no network, so it counts as reachable even though this path does not
    // exist.
    InstallReachabilityProbe("file:///nowhere/config.json");
    EXPECT_EQ(engine::Application::internetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
    EXPECT_EQ(ProbeReachability("not an address", 100ms), NetworkReachability::NotReachable);
}

// A host that takes the whole connect time-out to fail (its listen queue is full, so the SYN is
// dropped) never holds up the main thread: the question is answered at once and the answer
// follows from the background.
TEST_F(RemoteConfigTest, AskingForReachabilityNeverWaitsForTheProbe) {
    using engine::NetworkReachability;
    const int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(listener, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    socklen_t length = sizeof address;
    // The bind left the port at zero, so the system chose one; this reads it back into the address
    // that the fillers and the URL use.
    ASSERT_EQ(::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length), 0);
    ASSERT_EQ(::listen(listener, 0), 0);
    std::vector<int> fillers;  // never accepted: they fill the queue
    // A backlog of zero still admits a connection or so, hence several fillers. They are
    // non-blocking because the ones that do not fit would otherwise hang in connect; its result is
    // ignored for the same reason.
    for (int i = 0; i < 4; ++i) {
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
        fillers.push_back(fd);
    }
    // Gives the handshakes that fit time to finish, so the queue is full before the probe tries.
    std::this_thread::sleep_for(50ms);
    const std::string url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/config";

    const auto asked = std::chrono::steady_clock::now();
    InstallReachabilityProbe(url, {800ms, 0ms});
    // One probe made on this thread would take the full 800 ms, so ten questions within 100 ms
    // show that none of them waited.
    for (int i = 0; i < 10; ++i) engine::Application::internetReachability();
    EXPECT_LT(std::chrono::steady_clock::now() - asked, 100ms);
    EXPECT_TRUE(WaitForAnswers(1));
    EXPECT_EQ(engine::Application::internetReachability(), NetworkReachability::NotReachable);
    RemoveReachabilityProbe();
    for (int fd : fillers) ::close(fd);
    ::close(listener);
}

}  // namespace
}  // namespace services::testing
