// Interstitials: the gates of a scene change's request on the device clock, the request on return to
// the game, the load retry delays, and what a request logs and calls back.
#include "../ServicesFixture.h"

namespace services_test {
namespace {

struct GateCase {
    const char* what;
    bool noAds;
    bool subscribe;
    double sinceInterstitial; // seconds since the last interstitial
    double sinceReward;       // seconds since the last rewarded ad
    int level;                // Config::CURRENT_LEVEL, the level index inside its map
    bool shows;
};

// The cooldown cases come in pairs on either side of a limit: 19.9 s is held back and 20 s passes,
// 29.9 s is held back and 30 s passes. The other cooldown stays at 40 s, so just one gate can
// decide.
TEST(InterstitialGates, ShowOnlyPastEveryGate) {
    const GateCase cases[] = {
        {"all gates open", false, false, 40, 40, 4, true},
        {"no-ads entitlement", true, false, 40, 40, 4, false},
        {"subscription", false, true, 40, 40, 4, false},
        {"interstitial cooldown: 19.9 s", false, false, 19.9, 40, 4, false},
        {"interstitial cooldown: exactly 20 s passes", false, false, 20, 40, 4, true},
        {"reward cooldown: 29.9 s", false, false, 40, 29.9, 4, false},
        {"reward cooldown: exactly 30 s passes", false, false, 40, 30, 4, true},
        {"level index 3 of its map", false, false, 40, 40, 3, false},
        {"level index 0", false, false, 40, 40, 0, false},
        {"level index 9", false, false, 40, 40, 9, true},
    };
    for (const GateCase& c : cases) {
        SCOPED_TRACE(c.what);
        ServicesWorld w;
        AdsManager& ads = w.StartAdsManager();
        int results = 0;
        // Put straight into the manager's slot because ShowInterstitialAd takes no callback. It
        // would count any result, wanted or not.
        ads.InterstitialAd_CallBack = AdsManager::ResultCallback([&](State) { ++results; }, nullptr);
        Config::NO_ADS = c.noAds;
        Config::SUBSCRIBE = c.subscribe;
        Config::CURRENT_LEVEL = c.level;
        w.now += 100s;
        ads.lastInterstitialTime = w.now - Secs(c.sinceInterstitial);
        ads.lastRewardTime = w.now - Secs(c.sinceReward);
        // Drops what the start-up recorded, so the list of events below can be compared as a
        // whole, order included.
        w.ClearRecords();

        ads.ShowInterstitialAd();
        w.Frames(1);
        EXPECT_EQ(w.ads->shows[AdKind::Interstitial], c.shows ? 1 : 0);
        const std::vector<std::string> expected = c.shows
            ? std::vector<std::string>{"af_inters_ad_eligible", "af_inters_displayed"}
            : std::vector<std::string>{};
        EXPECT_EQ(w.AttributionEvents(), expected) << "a gated request logs nothing";
        EXPECT_EQ(results, 0) << "no result before the ad closes, and none for a gated request";
        // The stamp is already set when the ad is shown, without waiting for it to close.
        if (c.shows) { EXPECT_EQ(ads.lastInterstitialTime, w.now); }
    }
}

// No ad has been shown yet, so the start of the run itself counts as the last one for the
// cooldowns. At 25 s the 20 s limit is past but the 30 s one is not; at exactly 30 s both are.
TEST(InterstitialGates, NoInterstitialInTheFirstThirtySecondsOfARun) {
    ServicesWorld w;
    AdsManager& ads = w.StartAdsManager();
    Config::CURRENT_LEVEL = 5;
    const auto started = w.now;
    w.now = started + 25s; // past the interstitial cooldown, not past the reward one
    ads.ShowInterstitialAd();
    EXPECT_EQ(w.ads->shows[AdKind::Interstitial], 0);
    w.now = started + 30s;
    ads.ShowInterstitialAd();
    EXPECT_EQ(w.ads->shows[AdKind::Interstitial], 1);
}

TEST(InterstitialGates, NotReadyLogsEligibilityCallsBackFailAndLoadsNothing) {
    ServicesWorld w;
    AdsManager& ads = w.StartAdsManager(false);
    Config::CURRENT_LEVEL = 5;
    w.now += 60s;
    // Counted after the start-up, whose own load requests must not be mistaken for one made by the
    // request under test.
    const size_t loadsBefore = w.ads->loads[AdKind::Interstitial].size();
    std::vector<State> results;
    ads.ShowInterstitialAd_CallBack([&](State s) { results.push_back(s); });
    // Checked without running a frame: FAIL comes back inside the call itself.
    EXPECT_EQ(results, std::vector<State>{State::FAIL});
    EXPECT_EQ(w.AttributionEvents(), std::vector<std::string>{"af_inters_ad_eligible"});
    EXPECT_EQ(w.ads->loads[AdKind::Interstitial].size(), loadsBefore);
    EXPECT_EQ(Config::INTER_COUNT, 0);
}

TEST(InterstitialGates, OnReturnOnlyTheEntitlementsHoldItBackAndItDelaysTheNextByTwentySeconds) {
    ServicesWorld w;
    AdsManager& ads = w.StartAdsManager();
    Config::CURRENT_LEVEL = 0; // the level gate does not apply on return
    Config::NO_ADS = true;
    ads.ShowInterstitialAdImmediately();
    EXPECT_EQ(w.ads->shows[AdKind::Interstitial], 0);
    Config::NO_ADS = false;
    ads.ShowInterstitialAdImmediately(); // at once after start-up: the cooldowns do not apply either
    EXPECT_EQ(w.ads->shows[AdKind::Interstitial], 1);

    Config::CURRENT_LEVEL = 5;
    // A new ad is reported ready, so that the request at 19 s can be held back by the cooldown
    // alone and not by a missing ad.
    w.ads->Loaded(AdKind::Interstitial);
    // Moves the reward stamp out of the way. Left at the start of the run, it would hold the
    // interstitial back until 30 s and hide the 20 s limit tested here.
    ads.lastRewardTime = w.now - 60s;
    w.now += 19s;
    ads.ShowInterstitialAd();
    EXPECT_EQ(w.ads->shows[AdKind::Interstitial], 1);
    w.now += 1s;
    ads.ShowInterstitialAd();
    EXPECT_EQ(w.ads->shows[AdKind::Interstitial], 2);
}

// The two closing reports are treated differently by their effects: the result is handed out once,
// while the log line and the new load happen for both, hence loads + 2.
TEST(InterstitialAd, ClosingCallsBackSuccessOnceRestampsAndLoadsAgain) {
    ServicesWorld w;
    AdsManager& ads = w.StartAdsManager();
    Config::CURRENT_LEVEL = 5;
    w.now += 60s;
    std::vector<State> results;
    ads.ShowInterstitialAd_CallBack([&](State s) { results.push_back(s); });
    ASSERT_EQ(w.ads->shows[AdKind::Interstitial], 1);
    EXPECT_EQ(Config::INTER_COUNT, 1);
    const size_t loads = w.ads->loads[AdKind::Interstitial].size();
    // Time passes while the ad is up, so the stamp checked below can be told from the one set on
    // showing. The next 20 s therefore count from the close.
    w.now += 7s;
    w.ads->Hidden(AdKind::Interstitial);
    w.ads->Hidden(AdKind::Interstitial); // reported twice
    w.Frames(1);
    EXPECT_EQ(results, std::vector<State>{State::SUCCESS});
    EXPECT_EQ(ads.lastInterstitialTime, w.now);
    EXPECT_EQ(w.ads->loads[AdKind::Interstitial].size(), loads + 2);
    EXPECT_EQ(w.Logged("Interstitial dismissed"), 2);
}

// A single frame runs after the failure, far less than the 2 s back-off, so the new load must come
// at once. A failed display is also no FAIL for the caller, unlike an ad that was not ready.
TEST(InterstitialAd, FailedDisplayReloadsAtOnceWithoutAResult) {
    ServicesWorld w;
    AdsManager& ads = w.StartAdsManager();
    Config::CURRENT_LEVEL = 5;
    w.now += 60s;
    int results = 0;
    ads.ShowInterstitialAd_CallBack([&](State) { ++results; });
    const size_t loads = w.ads->loads[AdKind::Interstitial].size();
    w.ads->DisplayFailed(AdKind::Interstitial);
    w.Frames(1);
    EXPECT_EQ(results, 0);
    EXPECT_EQ(w.ads->loads[AdKind::Interstitial].size(), loads + 1);
    EXPECT_EQ(w.Logged("Interstitial failed to display with error code: DisplayFailed"), 1);
}

// ---------------------------------------------------------------- retries

TEST(AdLoadRetry, WaitsDoubleAfterEachFailureUpToAMinuteAndStartsOverAfterALoad) {
    for (AdKind kind : {AdKind::Interstitial, AdKind::Rewarded}) {
        SCOPED_TRACE(kind == AdKind::Interstitial ? "interstitial" : "rewarded");
        ServicesWorld w;
        w.StartAdsManager(false);
        auto& loads = w.ads->loads[kind];
        // Reports one failure, runs frames until another load is recorded, and returns the wait in
        // seconds. The list holds the time of each load on the engine's real-time clock, so the
        // last entry minus failedAt is the delay. The limit of 6000 frames ends the loop if no
        // load comes, and has to outlast the longest wait of 64 s.
        auto waitAfterFailure = [&] {
            const size_t before = loads.size();
            const double failedAt = w.engine->clocks().realtime;
            w.ads->LoadFailed(kind);
            for (int i = 0; i < 100 * 60 && loads.size() == before; ++i) w.Frames(1);
            EXPECT_EQ(loads.size(), before + 1) << "exactly one load per failure";
            return loads.back() - failedAt;
        };
        // The wait doubles from 2 s to 64 s over six failures, and the seventh stays at 64, which
        // shows the cap.
        for (double expected : {2.0, 4.0, 8.0, 16.0, 32.0, 64.0, 64.0}) EXPECT_NEAR(waitAfterFailure(), expected, 0.05);
        w.ads->Loaded(kind);
        w.Frames(1);
        // Without the reset by the successful load this wait would be 64 s again.
        EXPECT_NEAR(waitAfterFailure(), 2.0, 0.05);
    }
}

// With the time scale at 0 game time does not advance, so a retry timed on it would never come.
// The 2.1 s run here is just past the first 2 s delay.
TEST(AdLoadRetry, RetriesRunWhileGameTimeStandsStill) {
    ServicesWorld w;
    w.StartAdsManager(false);
    eng::Time::SetTimeScale(0); // a scene change under way
    const size_t before = w.ads->loads[AdKind::Interstitial].size();
    w.ads->LoadFailed(AdKind::Interstitial);
    w.Seconds(2.1);
    EXPECT_EQ(w.ads->loads[AdKind::Interstitial].size(), before + 1);
}

} // namespace
} // namespace services_test
