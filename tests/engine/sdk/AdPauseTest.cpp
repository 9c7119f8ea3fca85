// A full-screen ad pauses the game beneath it, as on a phone: from show to close game and unscaled time
// stand still and timers on them wait, while the ad's own countdown runs on real time.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/sdk/AdMediationStandIn.h"
#include "engine/sdk/SdkServices.h"

namespace {

using eng::sdk::AdKind;

struct PausedGame {
    PausedGame() : engine({.headless = true}) {
        ads = eng::sdk::SdkServices::Of(engine).adStandIn();
        eng::sdk::AdStandInSettings s;
        s.loadSeconds = 0.5;
        s.adSeconds = 2;
        ads->SetSettings(s);
        eng::sdk::AdListener l;
        l.onReceivedReward = [this](const std::string&, const eng::sdk::AdReward&, const eng::sdk::AdInfo&) {
            ++rewards;
        };
        ads->AddListener(AdKind::Rewarded, l);
    }
    void RealSeconds(double s) {
        const double end = engine.clocks().realtime + s;
        while (engine.clocks().realtime < end) engine.RunFrame();
    }
    double gameTime() const { return engine.clocks().time; }
    double unscaledTime() const { return engine.clocks().unscaledTime; }

    eng::Engine engine;
    eng::sdk::AdMediationStandIn* ads = nullptr;
    int rewards = 0;
};

TEST(AdPause, TheGameStandsStillUnderAShownAdAndGoesOnAfterIt) {
    struct Case {
        AdKind kind;
        int rewards; // what the countdown's end pays
    };
    const Case cases[] = {{AdKind::Interstitial, 0}, {AdKind::Rewarded, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind == AdKind::Rewarded ? "rewarded" : "interstitial");
        PausedGame g;
        g.ads->Load(c.kind, "unit");
        g.RealSeconds(1);
        ASSERT_TRUE(g.ads->IsReady(c.kind, "unit"));

        bool levelTimerRang = false;
        g.engine.scheduler().Invoke(
            nullptr, "level timer", [&] { levelTimerRang = true; }, 0.5f);
        g.ads->Show(c.kind, "unit", {}, {});
        const double shownAt = g.gameTime(), shownAtUnscaled = g.unscaledTime();
        g.RealSeconds(1.5);
        ASSERT_TRUE(g.ads->adOnScreen());
        EXPECT_EQ(g.gameTime(), shownAt) << "the level clock stops under the ad";
        EXPECT_EQ(g.unscaledTime(), shownAtUnscaled);
        EXPECT_FALSE(levelTimerRang);
        EXPECT_EQ(g.rewards, 0) << "the countdown has not ended yet";

        // The countdown ends on real time; headless, the ad then closes by itself.
        while (g.ads->adOnScreen() && g.engine.clocks().realtime < 10) g.engine.RunFrame();
        EXPECT_FALSE(g.ads->adOnScreen());
        EXPECT_EQ(g.rewards, c.rewards);
        EXPECT_EQ(g.gameTime(), shownAt);

        g.RealSeconds(1);
        EXPECT_NEAR(g.gameTime() - shownAt, 1.0, 0.05) << "after the close the game goes on";
        EXPECT_GT(g.unscaledTime(), shownAtUnscaled + 0.9);
        EXPECT_TRUE(levelTimerRang);
    }
}

TEST(AdPause, TheGameGoesOnOnlyOnceTheBackgroundAndTheAdBothLetGo) {
    PausedGame g;
    g.ads->LoadRewardedAd("unit");
    g.RealSeconds(1);

    // Sent to the background: the game stops from the frame that hears it.
    eng::Input::InjectPause(true);
    g.engine.RunFrame();
    const double stoppedAt = g.gameTime();
    g.RealSeconds(0.5);
    EXPECT_EQ(g.gameTime(), stoppedAt);

    // An ad shown meanwhile keeps it stopped after the return to the foreground.
    g.ads->ShowRewardedAd("unit");
    eng::Input::InjectPause(false);
    g.RealSeconds(0.5);
    ASSERT_TRUE(g.ads->adOnScreen());
    EXPECT_EQ(g.gameTime(), stoppedAt);

    g.ads->CloseShownAd();
    g.RealSeconds(0.5);
    EXPECT_GT(g.gameTime(), stoppedAt + 0.4);

    // A holder that holds twice lets go at its first release.
    g.engine.HoldPause(&g, true);
    g.engine.HoldPause(&g, true);
    g.engine.HoldPause(&g, false);
    const double before = g.gameTime();
    g.RealSeconds(0.5);
    EXPECT_GT(g.gameTime(), before + 0.4);
}

} // namespace
