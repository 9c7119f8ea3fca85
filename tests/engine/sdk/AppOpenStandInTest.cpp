// The app-open stand-in: its ads come from the mediation stand-in's machinery (load time, fill setting,
// the placeholder over the game and its countdown), and the window's focus changes reach its listeners as
// the application's moves to the background and back.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/sdk/AdMediationStandIn.h"
#include "engine/sdk/AppOpenAdsStandIn.h"
#include "engine/sdk/SdkServices.h"

namespace {

using eng::sdk::AppState;

struct AppOpenGame {
    AppOpenGame() : engine({.headless = true}) {
        eng::sdk::SdkServices& sdk = eng::sdk::SdkServices::Of(engine);
        eng::sdk::AdStandInSettings s;
        s.loadSeconds = 0.5;
        s.adSeconds = 2;
        sdk.adStandIn()->SetSettings(s);
        appOpen = sdk.appOpenStandIn();
        appOpen->AddStateListener([this](AppState state) { states.push_back(state); });
    }
    void RealSeconds(double s) {
        const double end = engine.clocks().realtime + s;
        while (engine.clocks().realtime < end) engine.RunFrame();
    }
    eng::Engine engine;
    eng::sdk::AppOpenAdsStandIn* appOpen = nullptr;
    std::vector<AppState> states;
};

TEST(AppOpenStandIn, LoadsShowsOverTheGameAndReportsTheWindowsFocus) {
    AppOpenGame g;
    int loaded = 0, presented = 0, dismissed = 0, paid = 0;
    g.appOpen->Load("unit", eng::sdk::ScreenSide::LandscapeRight, [&](bool ok, const std::string&) { loaded += ok; });
    g.RealSeconds(0.3);
    EXPECT_EQ(loaded, 0);
    g.RealSeconds(0.4);
    ASSERT_EQ(loaded, 1);

    eng::sdk::AppOpenAdEvents events;
    events.onPresented = [&] { ++presented; };
    events.onDismissed = [&] { ++dismissed; };
    events.onPaid = [&](double revenue, const std::string& currency, const std::string&) {
        paid += revenue > 0 && currency == "USD";
    };
    g.appOpen->Show(events);
    g.RealSeconds(0.2);
    EXPECT_EQ(presented, 1);
    EXPECT_EQ(paid, 1);
    EXPECT_TRUE(eng::sdk::SdkServices::Of(g.engine).adStandIn()->adOnScreen());
    g.RealSeconds(2.2); // headless, it closes by itself once its countdown ends
    EXPECT_EQ(dismissed, 1);
    // The ad took the focus and gave it back: the game went to the background and came back.
    EXPECT_EQ(g.states, (std::vector<AppState>{AppState::Background, AppState::Foreground}));

    g.states.clear();
    g.engine.GetService<eng::InputService>().QueueFocus(false);
    g.engine.RunFrame();
    g.appOpen->NotifyAppState(AppState::Foreground); // as a test reports it
    EXPECT_EQ(g.states, (std::vector<AppState>{AppState::Background, AppState::Foreground}));
}

TEST(AppOpenStandIn, AShowWithNoAdLoadedFailsToPresent) {
    AppOpenGame g;
    std::string failure;
    eng::sdk::AppOpenAdEvents events;
    events.onFailedToPresent = [&](const std::string& message) { failure = message; };
    g.appOpen->Show(events);
    g.RealSeconds(0.1);
    EXPECT_FALSE(failure.empty());
}

} // namespace
