// The gates of the app-open ad on a return to the foreground.
#include <gtest/gtest.h>

#include "services/ads/AppOpenGate.h"

namespace {

using game::AppOpenDecision;
using game::AppOpenSituation;

// A held fresh ad, level index 4, the switch on and every cooldown long past.
AppOpenSituation Clear() {
    AppOpenSituation s;
    s.adAvailable = true;
    s.currentLevel = 4;
    s.appOpenEnabled = true;
    // These counts are in seconds, as the case names read them. At 1000 they lie well past the
    // largest value tried below, 29, so no cooldown can be the reason for an answer unless a case
    // lowers one of them.
    s.sinceInterstitial = s.sinceReward = s.sinceAppOpen = 1000;
    return s;
}

// The last three cases fix the order of the gates. A missing ad at level index 0 still answers
// Load, so it outranks the level gate, while a missing ad with the no-ads entitlement answers
// HoldBack, so the entitlement outranks the missing ad.
TEST(AppOpenGateTest, EachGateHoldsTheAdBack) {
    struct Case {
        const char* name;
        // A plain function pointer, which takes the lambdas below because they capture nothing. A
        // change that captured a variable would not convert to it.
        void (*change)(AppOpenSituation&);
        AppOpenDecision expected;
    };
    const Case cases[] = {
        {"every gate passes", [](AppOpenSituation&) {}, AppOpenDecision::Show},
        {"switch off writes the line and keeps the ad", [](AppOpenSituation& s) { s.appOpenEnabled = false; },
         AppOpenDecision::Disabled},
        {"an app-open ad already showing", [](AppOpenSituation& s) { s.adShowing = true; }, AppOpenDecision::HoldBack},
        {"level index 1", [](AppOpenSituation& s) { s.currentLevel = 1; }, AppOpenDecision::HoldBack},
        {"level index 2 passes", [](AppOpenSituation& s) { s.currentLevel = 2; }, AppOpenDecision::Show},
        {"no-ads entitlement", [](AppOpenSituation& s) { s.noAds = true; }, AppOpenDecision::HoldBack},
        {"19.9 s after an interstitial", [](AppOpenSituation& s) { s.sinceInterstitial = 19.9; },
         AppOpenDecision::HoldBack},
        {"exactly 20 s after an interstitial", [](AppOpenSituation& s) { s.sinceInterstitial = 20; },
         AppOpenDecision::Show},
        {"29 s after a rewarded ad", [](AppOpenSituation& s) { s.sinceReward = 29; }, AppOpenDecision::HoldBack},
        {"10 s after the last app-open ad", [](AppOpenSituation& s) { s.sinceAppOpen = 10; },
         AppOpenDecision::HoldBack},
        {"no usable ad loads one", [](AppOpenSituation& s) { s.adAvailable = false; }, AppOpenDecision::Load},
        {"no usable ad on an early level still loads",
         [](AppOpenSituation& s) {
             s.adAvailable = false;
             s.currentLevel = 0;
         },
         AppOpenDecision::Load},
        {"no usable ad with no-ads loads nothing",
         [](AppOpenSituation& s) {
             s.adAvailable = false;
             s.noAds = true;
         },
         AppOpenDecision::HoldBack},
    };
    for (const Case& c : cases) {
        // Built anew for every case, so that one case's change cannot leak into the next and shift
        // its answer.
        AppOpenSituation s = Clear();
        c.change(s);
        EXPECT_EQ(game::DecideAppOpen(s), c.expected) << c.name;
    }
}

} // namespace
