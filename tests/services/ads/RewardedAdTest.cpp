// Rewarded ads: the request with no ad ready, a watched ad, the results that come later, and the mends:
// one SUCCESS per ad shown, on the main thread, never to a screen that is gone.
#include "../ServicesFixture.h"

#include <thread>

namespace services_test {
namespace {

// Records every result with the frame it came in and the thread it ran on.
struct Results {
    struct Entry {
        State state;
        int frame;
        std::thread::id thread;
    };
    std::vector<Entry> entries;
    // The callback keeps a pointer to this object, so the object must stay alive and in place for
    // as long as a result may still arrive.
    std::function<void(State)> Callback() {
        return [this](State s) { entries.push_back({s, eng::Time::frameCount(), std::this_thread::get_id()}); };
    }
    // Leaves out frames and threads, so a test can compare the whole list of results at once,
    // their number and order included.
    std::vector<State> states() const {
        std::vector<State> out;
        for (const Entry& e : entries) out.push_back(e.state);
        return out;
    }
};

// Differs from an interstitial that is not ready, whose caller gets FAIL: here the result callback
// stays silent and the separate dismissal callback is what tells the caller.
TEST(RewardedAd, WithNoAdReadyTheNoticeShowsAndTheCallerGetsNothing) {
    ServicesWorld w;
    AdsManager& ads = w.StartAdsManager(false);
    Config::NO_ADS = true; // entitlements do not matter to rewarded ads
    const size_t loads = w.ads->loads[AdKind::Rewarded].size();
    w.ClearRecords();
    Results r;
    int dismissed = 0;
    ads.ShowRewardAd_CallBack(Reason::Revive, r.Callback(), [&] { ++dismissed; });
    // Gives a late result time to turn up before the list is checked for being empty.
    w.Seconds(1);
    EXPECT_TRUE(r.entries.empty());
    EXPECT_EQ(dismissed, 1) << "the dismissal callback, when given, hears of it";
    EXPECT_EQ(w.Logged("Ad not ready"), 1);
    EXPECT_EQ(w.Logged("Notice: Ads are unavailable at the moment"), 1);
    EXPECT_EQ(w.ads->loads[AdKind::Rewarded].size(), loads) << "no load is asked for";
    EXPECT_EQ(w.AttributionEvents(), std::vector<std::string>{"af_rewarded_ad_eligible"});
}

// Both entitlements are set to show that neither stops a rewarded ad. The test then follows one ad
// from request to close and checks that the close adds no second result.
TEST(RewardedAd, AWatchedAdPaysSuccessAFrameAfterTheRewardAndLogsItsFunnel) {
    ServicesWorld w;
    AdsManager& ads = w.StartAdsManager();
    Config::NO_ADS = true;
    Config::SUBSCRIBE = true;
    w.ClearRecords();
    Results r;
    ads.ShowRewardAd_CallBack(Reason::MultiplyReward, r.Callback());
    ASSERT_EQ(w.ads->shows[AdKind::Rewarded], 1) << "no gate holds a rewarded ad back";
    EXPECT_EQ(ads.lastRewardTime, w.now);
    EXPECT_EQ(ads.rewardFor, Reason::MultiplyReward);

    w.Seconds(3);
    w.ads->Reward();
    // Taken before another frame runs, so the SUCCESS must carry a higher frame number. The four
    // frames that follow are the time allowed for it to arrive.
    const int rewardFrame = eng::Time::frameCount();
    w.Frames(4);
    // Has to stop the test on a mismatch, because the next line reads the first entry.
    ASSERT_EQ(r.states(), std::vector<State>{State::SUCCESS});
    EXPECT_GE(r.entries[0].frame, rewardFrame + 1);
    EXPECT_EQ(w.Logged("Rewarded ad received reward"), 1);

    w.now += 2s;
    w.ads->Hidden(AdKind::Rewarded);
    w.Frames(1);
    EXPECT_EQ(ads.lastRewardTime, w.now) << "stamped again on closing";
    EXPECT_EQ(w.Logged("Rewarded ad dismissed"), 1);
    EXPECT_EQ(w.AttributionEvents(), (std::vector<std::string>{"af_rewarded_ad_eligible", "af_rewarded_ad_displayed"}));
    EXPECT_EQ(r.states(), std::vector<State>{State::SUCCESS});
}

// Closing alone is not reported as FAIL either; the caller simply hears nothing.
TEST(RewardedAd, ClosedBeforeTheRewardGivesNothing) {
    ServicesWorld w;
    AdsManager& ads = w.StartAdsManager();
    Results r;
    ads.ShowRewardAd_CallBack(Reason::Energy, r.Callback());
    w.ads->Hidden(AdKind::Rewarded);
    w.Seconds(1);
    EXPECT_TRUE(r.entries.empty());
}

// A paid SUCCESS does not clear the callback. It stays registered until another request replaces
// it, so a caller must be ready for a FAIL that belongs to a later load and not to the ad it asked
// for.
TEST(RewardedAd, FailuresGoToTheLatestCallbackEvenLongAfterItsSuccess) {
    ServicesWorld w;
    AdsManager& ads = w.StartAdsManager();
    Results first, second;
    ads.ShowRewardAd_CallBack(Reason::Gift, first.Callback());
    w.ads->Reward();
    w.ads->Hidden(AdKind::Rewarded);
    w.Frames(3);
    ASSERT_EQ(first.states(), std::vector<State>{State::SUCCESS});

    w.Seconds(30);
    w.ads->LoadFailed(AdKind::Rewarded);
    w.Frames(1);
    EXPECT_EQ(first.states(), (std::vector<State>{State::SUCCESS, State::FAIL})) << "a later failed load reports to it";

    // A new request replaces the callbacks: its failed display reports to it alone.
    w.ads->Loaded(AdKind::Rewarded);
    ads.ShowRewardAd_CallBack(Reason::LuckyWheel, second.Callback());
    w.ads->DisplayFailed(AdKind::Rewarded);
    w.Frames(1);
    // Still the two results from before, so the failed display did not reach the replaced
    // callback.
    EXPECT_EQ(first.entries.size(), 2u);
    EXPECT_EQ(second.states(), std::vector<State>{State::FAIL});
    EXPECT_EQ(w.Logged("Rewarded ad failed to display with error code: DisplayFailed"), 1);
}

// No callback has been registered at this point. The log line shows that the failure was handled
// all the same.
TEST(RewardedAd, BeforeAnyRequestFailedLoadsReachNobody) {
    ServicesWorld w;
    w.StartAdsManager(false);
    w.ads->LoadFailed(AdKind::Rewarded);
    w.Frames(1);
    EXPECT_EQ(w.Logged("Rewarded ad failed to load with error code: NoFill"), 1);
}

// On a clock that starts at 0 the ad is shown at 100 s and closed at 110 s. The interstitial is
// held back at 139 s and shown at 140 s. Counted from the showing, 139 s would already be 39 s and
// pass, so the closing stamp is the one that matters.
TEST(RewardedAd, AWatchedAdHoldsBackTheNextInterstitialForThirtySecondsAfterItCloses) {
    ServicesWorld w;
    AdsManager& ads = w.StartAdsManager();
    Config::CURRENT_LEVEL = 5;
    w.now += 100s;
    ads.ShowRewardAd_CallBack(Reason::Revive, [](State) {});
    w.now += 10s;
    w.ads->Hidden(AdKind::Rewarded);
    w.Frames(1);
    w.now += 29s;
    ads.ShowInterstitialAd();
    EXPECT_EQ(w.ads->shows[AdKind::Interstitial], 0);
    w.now += 1s;
    ads.ShowInterstitialAd();
    EXPECT_EQ(w.ads->shows[AdKind::Interstitial], 1);
}

// ---------------------------------------------------------------- mends

TEST(RewardedAdMends, ARewardReportedTwiceStillPaysOnce) {
    // The reward is reported three times: at first, again after a frame, and once more after the
    // close. Both the result and the analytics line must appear once for the ad, whatever the
    // number of reports.
    ServicesWorld w;
    AdsManager& ads = w.StartAdsManager();
    Results r;
    ads.ShowRewardAd_CallBack(Reason::MultiplyReward, r.Callback());
    w.ads->Reward();
    w.Frames(1);
    w.ads->Reward();
    w.ads->Hidden(AdKind::Rewarded);
    w.ads->Reward(); // after closing, too
    w.Frames(5);
    EXPECT_EQ(r.states(), std::vector<State>{State::SUCCESS});
    EXPECT_EQ(w.Logged("Analytics: LogRewarded MultiplyReward"), 1);
}

// The reward belongs to the request that showed the ad, not to the latest one. This differs from
// failures, which go to the latest callback, so the two paths cannot share one slot. The analytics
// line must also keep the reason of the ad shown, MultiplyReward and not Revive.
TEST(RewardedAdMends, ARequestMadeBeforeTheRewardArrivesDoesNotTakeIt) {
    ServicesWorld w;
    AdsManager& ads = w.StartAdsManager();
    Results shown, later;
    ads.ShowRewardAd_CallBack(Reason::MultiplyReward, shown.Callback());
    // A second request while the first ad is still up finds no ad ready.
    ads.ShowRewardAd_CallBack(Reason::Revive, later.Callback());
    w.ads->Reward();
    w.Frames(3);
    EXPECT_EQ(shown.states(), std::vector<State>{State::SUCCESS});
    EXPECT_TRUE(later.entries.empty());
    EXPECT_EQ(w.Logged("Analytics: LogRewarded MultiplyReward"), 1);
}

TEST(RewardedAdMends, AResultNeverReachesAnOwnerThatIsGone) {
    ServicesWorld w;
    AdsManager& ads = w.StartAdsManager();
    eng::GameObject* screen = w.engine->CreateGameObject("WinPanel");
    Results r;
    // The fourth argument ties the callback to the screen that asked. The null before it means
    // that no dismissal callback is given.
    ads.ShowRewardAd_CallBack(Reason::MultiplyReward, r.Callback(), nullptr, screen);
    w.ads->Reward();
    w.engine->DestroyImmediate(screen); // the scene changed while the reward was on its way
    w.Frames(4);
    // Tries the second path to the same callback: a failed load would otherwise report FAIL to the
    // latest request, whose owner no longer exists.
    w.ads->LoadFailed(AdKind::Rewarded);
    w.Frames(1);
    EXPECT_TRUE(r.entries.empty());
    EXPECT_EQ(w.Logged("Rewarded ad received reward"), 1) << "the reward itself is still logged";
}

TEST(RewardedAdMends, NotificationsFromTheServiceThreadReachCallersOnTheMainThread) {
    ServicesWorld w;
    AdsManager& ads = w.StartAdsManager();
    w.ads->fromThread = true;
    // The test's own thread runs the frames, so it is the main thread that the results are
    // compared with.
    const std::thread::id main = std::this_thread::get_id();
    Results r;
    ads.ShowRewardAd_CallBack(Reason::TryCharacter, r.Callback());
    w.ads->Reward();
    w.ads->Hidden(AdKind::Rewarded);
    w.ads->LoadFailed(AdKind::Rewarded);
    w.Frames(4);
    // FAIL comes first although the reward was reported before it, because SUCCESS is held for a
    // frame after the reward and the failure is not. The check also makes sure that the loop below
    // has entries to look at.
    ASSERT_EQ(r.states(), (std::vector<State>{State::FAIL, State::SUCCESS}));
    for (const auto& e : r.entries) EXPECT_EQ(e.thread, main);
}

} // namespace
} // namespace services_test
