// The app-open ad through the ad manager: shown a second after a return past every gate, once however
// many returns come while it is up, dropped and loaded again after it closes or fails, fresh for four
// hours, and loaded again with the back-off after a failed load.
#include "../ServicesFixture.h"

namespace services_test {
namespace {

// An ad manager on both fakes, with an app-open ad held, on level index 5 with the remote switch on and
// every cooldown long past.
struct AppOpenWorld {
    AppOpenWorld() {
        w.UseFakeAppOpen();
        ads = &w.StartAdsManager();
        EXPECT_TRUE(w.appOpen->onInitialized);
        w.appOpen->onInitialized();
        w.Frames(1);
        EXPECT_TRUE(w.appOpen->AnswerLoad(true));
        w.Frames(1);
        Config::CURRENT_LEVEL = 5;
        Config::APP_OPEN_ADS = true;
        w.now += 1h;
    }
    ~AppOpenWorld() { Config::APP_OPEN_ADS = false; }
    // A return to the game, and the second of game time the ad manager waits before it decides.
    void Return() {
        w.appOpen->Foreground();
        w.Frames(1);
        w.Seconds(1.1);
    }
    ServicesWorld w;
    AdsManager* ads = nullptr;
};

TEST(AppOpenAd, ShowsOnceForReturnsThatComeWhileItIsAskedForOrOnScreen) {
    AppOpenWorld a;
    ASSERT_TRUE(a.ads->IsAppOpenAdAvailable());
    a.w.appOpen->Foreground();
    a.w.appOpen->Foreground(); // two notices of one return
    a.w.Frames(1);
    a.w.Seconds(1.1);
    EXPECT_EQ(a.w.appOpen->shows, 1);
    EXPECT_EQ(a.w.Logged("SHOW AOA"), 1);
    a.Return(); // before the ad says it is presented
    EXPECT_EQ(a.w.appOpen->shows, 1);
}

TEST(AppOpenAd, ClosingOrFailingDropsTheAdAndLoadsAnother) {
    for (const bool fails : {false, true}) {
        SCOPED_TRACE(fails ? "failed to present" : "dismissed");
        AppOpenWorld a;
        a.Return();
        ASSERT_EQ(a.w.appOpen->shows, 1);
        a.w.appOpen->events.onPresented();
        a.w.Frames(1);
        EXPECT_TRUE(a.ads->isShowingAppOpenAd);
        if (fails) a.w.appOpen->events.onFailedToPresent("broken");
        else a.w.appOpen->events.onDismissed();
        a.w.Frames(1);
        EXPECT_FALSE(a.ads->isShowingAppOpenAd);
        EXPECT_FALSE(a.ads->IsAppOpenAdAvailable());
        EXPECT_EQ(a.w.appOpen->pendingLoads.size(), 1u) << "a new ad is asked for at once";
        if (!fails) { EXPECT_EQ(a.ads->lastAppOpenTime, a.w.now); }
        // The next return within 20 s of a closed ad shows nothing even with a fresh ad.
        a.w.appOpen->AnswerLoad(true);
        a.w.Frames(1);
        a.Return();
        EXPECT_EQ(a.w.appOpen->shows, fails ? 2 : 1);
    }
}

TEST(AppOpenAd, HeldBackByTheSwitchTheLevelAndTheEntitlementAndStaleAfterFourHours) {
    {
        AppOpenWorld a;
        Config::APP_OPEN_ADS = false;
        a.Return();
        EXPECT_EQ(a.w.Logged("SHOW AOA"), 1);
        EXPECT_EQ(a.w.appOpen->shows, 0);
        EXPECT_TRUE(a.ads->IsAppOpenAdAvailable()) << "the ad stays held";
    }
    {
        AppOpenWorld a;
        Config::CURRENT_LEVEL = 1;
        a.Return();
        EXPECT_EQ(a.w.appOpen->shows, 0);
        EXPECT_TRUE(a.w.appOpen->pendingLoads.empty()) << "a held fresh ad starts no load";
    }
    {
        AppOpenWorld a;
        Config::NO_ADS = true;
        a.Return();
        EXPECT_EQ(a.w.appOpen->shows, 0);
        Config::NO_ADS = false;
    }
    {
        AppOpenWorld a;
        a.w.now += 4h;
        EXPECT_FALSE(a.ads->IsAppOpenAdAvailable());
        a.Return();
        EXPECT_EQ(a.w.appOpen->shows, 0);
        EXPECT_EQ(a.w.appOpen->pendingLoads.size(), 1u) << "a stale ad is replaced";
    }
}

TEST(AppOpenAd, AFailedLoadIsRetriedWithTheBackOff) {
    AppOpenWorld a;
    a.w.now += 5h; // the held ad is stale
    a.Return();
    ASSERT_TRUE(a.w.appOpen->AnswerLoad(false));
    a.w.Frames(1);
    a.w.Seconds(1.9);
    EXPECT_TRUE(a.w.appOpen->pendingLoads.empty());
    a.w.Seconds(0.3);
    ASSERT_EQ(a.w.appOpen->pendingLoads.size(), 1u) << "the first retry comes after 2 s";
    ASSERT_TRUE(a.w.appOpen->AnswerLoad(false));
    a.w.Frames(1);
    a.w.Seconds(3.8);
    EXPECT_TRUE(a.w.appOpen->pendingLoads.empty());
    a.w.Seconds(0.4);
    EXPECT_EQ(a.w.appOpen->pendingLoads.size(), 1u) << "the second after 4 s";
}

} // namespace
} // namespace services_test
