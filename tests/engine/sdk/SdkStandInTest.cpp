// The stand-ins of the outside services on their own: what the ad service answers under each setting and
// on which thread, the remote-configuration file and its values, and the analytics record.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/sdk/AdMediationStandIn.h"
#include "engine/sdk/AnalyticsStandIn.h"
#include "engine/sdk/JsonLinesLog.h"
#include "engine/sdk/NotificationThread.h"
#include "engine/sdk/RemoteConfigStandIn.h"
#include "engine/sdk/SdkServices.h"

namespace {

namespace fs = std::filesystem;
using namespace eng::sdk;

// Owns a uniquely named directory for one test and deletes it with its contents at the end. The
// tests declare it before the engine that writes there, so destruction in reverse order ends the
// engine first and removes the files afterwards.
struct TempDir {
    TempDir() {
        // mkdtemp replaces the six X characters in place, so the pattern has to be a writable
        // string and not a literal. The result points into that string and is copied into path
        // before the constructor ends.
        std::string pattern = (fs::temp_directory_path() / "sdk-test-XXXXXX").string();
        path = mkdtemp(pattern.data());
    }
    ~TempDir() {
        // The overload with an error code reports a failed removal through ec instead of throwing;
        // an exception leaving a destructor would end the whole test program.
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    fs::path path;
};

// Every notification of both full-screen formats as "<kind> <what>", with the thread it came on.
struct Recorder {
    std::mutex mutex;
    std::vector<std::string> seen;
    std::vector<std::thread::id> threads;
    void Note(AdKind kind, std::string what) {
        // One lock covers both appends, so threads[i] is the thread that delivered seen[i].
        std::lock_guard lock(mutex);
        seen.push_back(std::string(kind == AdKind::Rewarded ? "rewarded " : "interstitial ") + what);
        threads.push_back(std::this_thread::get_id());
    }
    // Builds a listener whose callbacks all end in Note. They hold this recorder's address, so it
    // has to stay in place for as long as notifications can arrive.
    AdListener For(AdKind kind) {
        AdListener l;
        l.onLoaded = [this, kind](const std::string&, const AdInfo&) { Note(kind, "loaded"); };
        l.onLoadFailed = [this, kind](const std::string&, const AdErrorInfo& e) {
            Note(kind, std::string("load failed ") + AdErrorCodeName(e.code));
        };
        l.onDisplayFailed = [this, kind](const std::string&, const AdErrorInfo& e, const AdInfo&) {
            Note(kind, std::string("display failed ") + AdErrorCodeName(e.code));
        };
        l.onDisplayed = [this, kind](const std::string&, const AdInfo&) { Note(kind, "displayed"); };
        l.onHidden = [this, kind](const std::string&, const AdInfo&) { Note(kind, "hidden"); };
        l.onReceivedReward = [this, kind](const std::string&, const AdReward&, const AdInfo&) { Note(kind, "reward"); };
        l.onRevenuePaid = [this, kind](const std::string&, const AdInfo& info) {
            // A payment without revenue gets its own wording, so a test that expects "paid" fails
            // when the amount is zero.
            Note(kind, info.revenue > 0 ? "paid" : "paid nothing");
        };
        return l;
    }
};

struct AdsRun {
    explicit AdsRun(AdFill fill, bool fromThread = false) : engine({.headless = true}) {
        standIn = SdkServices::Of(engine).adStandIn();
        AdStandInSettings s;
        s.fill = fill;
        s.notifyFromOtherThread = fromThread;
        s.loadSeconds = 0.5;
        s.adSeconds = 2;
        standIn->SetSettings(s);
        standIn->AddListener(AdKind::Interstitial, recorder.For(AdKind::Interstitial));
        standIn->AddListener(AdKind::Rewarded, recorder.For(AdKind::Rewarded));
    }
    // Runs whole frames until the real-time clock has advanced by at least s, so it can overshoot
    // by part of a frame. Waiting for notifications after each frame lets the caller read a
    // settled record even when they come from another thread.
    void Seconds(double s) {
        const double end = engine.clocks().realtime + s;
        while (engine.clocks().realtime < end) {
            engine.RunFrame();
            standIn->WaitForNotifications();
        }
    }
    // Returns a copy made under the lock, so callers compare it without holding the mutex.
    std::vector<std::string> Seen() {
        std::lock_guard lock(recorder.mutex);
        return recorder.seen;
    }
    eng::Engine engine;
    AdMediationStandIn* standIn = nullptr;
    Recorder recorder;
};

TEST(AdMediationStandIn, AnswersAsItsSettingSays) {
    struct Case {
        AdFill fill;
        bool readyAfterLoad;
        std::vector<std::string> afterShow; // the notifications of a rewarded load, show and close
    };
    // FailLoad and None both leave nothing ready, but only FailLoad reports the failed load; None
    // stays silent until the show is refused. FailShow loads normally, then fails on display with
    // no "hidden" to follow.
    const Case cases[] = {
        {AdFill::Fill,
         true,
         {"rewarded loaded", "rewarded displayed", "rewarded paid", "rewarded reward", "rewarded hidden"}},
        {AdFill::FailLoad, false, {"rewarded load failed NoFill", "rewarded display failed FullscreenAdNotReady"}},
        {AdFill::FailShow, true, {"rewarded loaded", "rewarded display failed DisplayFailed"}},
        {AdFill::None, false, {"rewarded display failed FullscreenAdNotReady"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(AdFillName(c.fill));
        AdsRun run(c.fill);
        run.standIn->LoadRewardedAd("unit");
        run.Seconds(1);
        EXPECT_EQ(run.standIn->IsRewardedAdReady("unit"), c.readyAfterLoad);
        run.standIn->ShowRewardedAd("unit");
        run.Seconds(3);
        EXPECT_EQ(run.Seen(), c.afterShow);
        // Under Fill and FailShow the ad was ready before the show, so this also proves that a
        // failed display uses the ad up.
        EXPECT_FALSE(run.standIn->IsRewardedAdReady("unit")) << "an ad shows once";
    }
}

TEST(AdMediationStandIn, OneFullScreenAdAtATimeAndAnInterstitialPaysNoReward) {
    AdsRun run(AdFill::Fill);
    run.standIn->LoadInterstitial("a");
    run.standIn->LoadRewardedAd("b");
    run.Seconds(1);
    // Both shows are requested before another frame runs, so the second meets the first still up.
    // The refusal does not cut the interstitial short: its "hidden" still arrives, and no reward
    // entry appears.
    run.standIn->ShowInterstitial("a");
    run.standIn->ShowRewardedAd("b");
    run.Seconds(3);
    EXPECT_EQ(run.Seen(),
              (std::vector<std::string>{"interstitial loaded", "rewarded loaded", "interstitial displayed",
                                        "interstitial paid", "rewarded display failed FullscreenAdAlreadyShowing",
                                        "interstitial hidden"}));
}

TEST(AdMediationStandIn, FromItsOwnThreadWhenSetSo) {
    for (bool fromThread : {false, true}) {
        AdsRun run(AdFill::Fill, fromThread);
        run.standIn->LoadInterstitial("a");
        run.Seconds(1);
        // This has to hold before threads[0] is read below, because an empty record would make
        // that index invalid.
        ASSERT_EQ(run.Seen(), std::vector<std::string>{"interstitial loaded"});
        EXPECT_EQ(run.recorder.threads[0] == std::this_thread::get_id(), !fromThread);
    }
}

TEST(AdMediationStandIn, TheKeyIsNeverLogged) {
    // Nothing of the key reaches the debug log, whatever the service does with it.
    static std::vector<std::string> lines;
    lines.clear();
    // The sink is a lambda without captures, so it can only reach a static list. That list
    // outlives the test body, hence the clear above.
    eng::Log::SetSink([](eng::LogLevel, std::string_view line, void*) { lines.emplace_back(line); }, nullptr);
    {
        AdsRun run(AdFill::Fill);
        run.standIn->SetVerboseLogging(true);
        // Verbose logging is switched on before the key is given, so whatever is logged on
        // receiving it is captured too.
        run.standIn->SetSdkKey("SECRET-KEY-abc123");
        run.standIn->InitializeSdk([](const SdkConfiguration&) {});
        run.standIn->LoadInterstitial("a");
        run.Seconds(1);
    }
    // The sink is removed only after the inner block has destroyed the engine, so lines written
    // during shutdown are checked as well.
    eng::Log::SetSink(nullptr, nullptr);
    // With no captured lines the loop below would pass without checking anything. It searches for
    // the start of the key alone, so a shortened key is caught too.
    ASSERT_FALSE(lines.empty());
    for (const std::string& line : lines) EXPECT_EQ(line.find("SECRET"), std::string::npos) << line;
}

// ---------------------------------------------------------------- remote configuration

TEST(RemoteConfigStandIn, ValuesReadInTheTypeAskedForOrNotAtAll) {
    // An empty optional means the text cannot be read as that type.
    struct Case {
        const char* text;
        std::optional<int64_t> whole;
        std::optional<bool> flag;
        std::optional<double> number;
    };
    // Text has to match the type as a whole: "12abc" does not yield 12, and "2.5" is not cut to 2.
    // Only "1" and "0" read as both a number and a flag, while "30" is no flag. Letter case does
    // not matter for "FALSE".
    const Case cases[] = {
        {"30", 30, std::nullopt, 30.0},
        {"-4", -4, std::nullopt, -4.0},
        {"1", 1, true, 1.0},
        {"0", 0, false, 0.0},
        {"true", std::nullopt, true, std::nullopt},
        {"FALSE", std::nullopt, false, std::nullopt},
        {"2.5", std::nullopt, std::nullopt, 2.5},
        {"12abc", std::nullopt, std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const ConfigValue v(c.text, ValueSource::Remote);
        EXPECT_EQ(v.LongValue(), c.whole);
        EXPECT_EQ(v.BooleanValue(), c.flag);
        EXPECT_EQ(v.DoubleValue(), c.number);
    }
}

TEST(RemoteConfigStandIn, FetchedValuesShowOnlyOnceActivatedAndAQuickSecondFetchIsThrottled) {
    TempDir dir;
    eng::Engine engine({.headless = true, .userDataDir = dir.path.string()});
    RemoteConfigStandIn remote(engine);
    std::vector<std::string> steps;
    remote.SetDefaultsAsync({{"a", int64_t{1}}, {"b", true}, {"c", std::string("x")}}, {});
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the fetch reads it.
    std::ofstream(dir.path / RemoteConfigStandIn::kFile) << R"({"a": 7, "d": 2.5, "e": null})";
    remote.FetchAsync([&](TaskStatus s) { steps.push_back(s == TaskStatus::Completed ? "fetched" : "fetch faulted"); });
    engine.RunFrame();
    EXPECT_EQ(remote.AllValues().at("a").StringValue(), "1") << "not active yet";
    remote.ActivateAsync([&](bool changed) { steps.push_back(changed ? "activated" : "nothing new"); });
    engine.RunFrame();
    // "a" is in both sources and the fetched 7 wins over the default 1; "b" is missing from the
    // file and keeps its default.
    const auto values = remote.AllValues();
    EXPECT_EQ(values.at("a").LongValue(), 7);
    EXPECT_EQ(values.at("a").source(), ValueSource::Remote);
    EXPECT_EQ(values.at("b").BooleanValue(), true);
    EXPECT_EQ(values.at("b").source(), ValueSource::Default);
    EXPECT_EQ(values.at("d").DoubleValue(), 2.5);
    EXPECT_EQ(values.count("e"), 0u) << "null is no value";

    remote.FetchAsync([&](TaskStatus s) { steps.push_back(s == TaskStatus::Completed ? "fetched" : "fetch faulted"); });
    engine.RunFrame();
    EXPECT_EQ(remote.Info().lastFetchStatus, LastFetchStatus::Failure);
    EXPECT_EQ(remote.Info().lastFetchFailureReason, FetchFailureReason::Throttled) << "within the default 12 hours";
    EXPECT_EQ(steps, (std::vector<std::string>{"fetched", "activated", "fetch faulted"}));
}

TEST(RemoteConfigStandIn, NoFileOrABrokenOneFailsTheFetchWithAnError) {
    for (const char* text : {"", "[1, 2]", "{broken"}) {
        SCOPED_TRACE(text);
        TempDir dir;
        eng::Engine engine({.headless = true, .userDataDir = dir.path.string()});
        // Only a non-empty text is written; otherwise the directory holds no file and the fetch
        // meets a missing one. "[1, 2]" is valid JSON but no object, and "{broken" does not parse.
        if (*text) std::ofstream(dir.path / RemoteConfigStandIn::kFile) << text;
        RemoteConfigStandIn remote(engine);
        // Starts as Completed so that a callback that never runs fails the check below.
        TaskStatus status = TaskStatus::Completed;
        remote.FetchAsync([&](TaskStatus s) { status = s; });
        engine.RunFrame();
        EXPECT_EQ(status, TaskStatus::Faulted);
        EXPECT_EQ(remote.Info().lastFetchStatus, LastFetchStatus::Failure);
        EXPECT_EQ(remote.Info().lastFetchFailureReason, FetchFailureReason::Error);
    }
}

// ---------------------------------------------------------------- analytics record

TEST(AnalyticsStandIn, RecordsWhatItCollectsWithTheKindsOfItsValues) {
    TempDir dir;
    eng::Engine engine({.headless = true, .userDataDir = dir.path.string()});
    // A fixed clock makes the recorded times exact: 31 January 2026 plus 250 ms becomes
    // "2026-01-31T00:00:00.250Z".
    engine.SetDeviceClock(
        [] { return std::chrono::sys_days{std::chrono::year{2026} / 1 / 31} + std::chrono::milliseconds(250); });
    AnalyticsStandIn analytics(engine);
    analytics.LogEvent("dropped", {}); // collection is off at first
    analytics.SetAnalyticsCollectionEnabled(true);
    // 1 << 40 is 1099511627776, too large for 32 bits, so a value narrowed on the way would show
    // in the record.
    analytics.LogEvent("level", {{"name", "x"}, {"count", 3}, {"value", 0.5}, {"big", int64_t{1} << 40}});
    analytics.SetUserProperty("tier", "gold");
    const auto lines = JsonLinesLog::ReadAll((dir.path / AnalyticsStandIn::kLogFile).string());
    // The switch to enabled is itself recorded, followed by the event and the property. A fourth
    // line would mean the dropped event had been kept.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].dump(), R"({"time":"2026-01-31T00:00:00.250Z","collection":true})");
    EXPECT_EQ(
        lines[1].dump(),
        R"({"time":"2026-01-31T00:00:00.250Z","event":"level","params":{"name":"x","count":3,"value":0.5,"big":1099511627776}})");
    EXPECT_EQ(lines[2].dump(), R"({"time":"2026-01-31T00:00:00.250Z","userProperty":"tier","value":"gold"})");
}

TEST(AnalyticsStandIn, TheInstanceIdIsKeptForTheInstallation) {
    TempDir dir;
    std::string first, second;
    // Two engines run one after the other over the same directory, like two launches of one
    // installation.
    for (std::string* id : {&first, &second}) {
        eng::Engine engine({.headless = true, .userDataDir = dir.path.string()});
        AnalyticsStandIn analytics(engine);
        analytics.GetAnalyticsInstanceIdAsync([id](std::string v) { *id = std::move(v); });
        engine.RunFrame();
    }
    // The length is checked as well because two ids that never arrived would also be equal.
    EXPECT_EQ(first.size(), 32u);
    EXPECT_EQ(first, second);
}

TEST(NotificationThread, RunsWorkInOrderOffTheCallersThread) {
    NotificationThread thread;
    // Neither order nor ran has a lock; the posted work writes them, and the test reads them only
    // after WaitIdle.
    std::vector<int> order;
    std::thread::id ran;
    // i is captured by value because the loop moves on before the work runs.
    for (int i = 0; i < 50; ++i)
        thread.Post([&, i] {
            order.push_back(i);
            ran = std::this_thread::get_id();
        });
    // Besides making the results readable, this keeps posted work from touching order and ran
    // after they are gone: both are destroyed before the thread object, which was declared
    // earlier.
    thread.WaitIdle();
    ASSERT_EQ(order.size(), 50u);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(order[static_cast<size_t>(i)], i);
    EXPECT_NE(ran, std::this_thread::get_id());
}

} // namespace
