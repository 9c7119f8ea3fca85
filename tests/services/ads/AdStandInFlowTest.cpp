// Ads end to end through the stand-in ad service, as the game runs them: each setting of the stand-in,
// its own notification thread, the close button of its placeholder, and the revenue reports.
#include "../ServicesFixture.h"

#include <clocale>
#include <locale>
#include <thread>

#include "engine/input/Input.h"
#include "engine/sdk/AdMediationStandIn.h"
#include "engine/sdk/AdWindow.h"

namespace services_test {
namespace {

using eng::sdk::AdFill;

struct StandInWorld : ServicesWorld {
    explicit StandInWorld(AdFill fill, bool fromThread = false) {
        eng::sdk::AdStandInSettings s;
        s.fill = fill;
        s.notifyFromOtherThread = fromThread;
        s.adSeconds = 3;
        standIn = sdk().adStandIn();
        standIn->SetSettings(s);
        manager = engine->CreateGameObject("AdsManager")->AddComponent<AdsManager>();
        Settle(2.0); // start-up and the first loads
    }
    // Runs frames for some seconds, letting the service's own thread deliver as it goes.
    void Settle(double seconds) {
        const double end = engine->clocks().realtime + seconds;
        // Waiting after each frame keeps a notification sent from the service's thread from
        // lagging behind the engine clock, which can run far faster than real time when headless.
        while (engine->clocks().realtime < end) {
            engine->RunFrame();
            standIn->WaitForNotifications();
        }
    }
    // Borrowed from the engine's SDK services; the world does not delete it.
    eng::sdk::AdMediationStandIn* standIn = nullptr;
};

TEST(AdStandInFlow, EachSettingGivesItsResult) {
    struct Case {
        AdFill fill;
        std::vector<State> results;
        bool notice;
        int shown;
    };
    // With None the callback is not called at all and the player gets a notice instead, whereas
    // FailShow reports FAIL without a notice.
    const Case cases[] = {
        {AdFill::Fill, {State::SUCCESS}, false, 1},
        {AdFill::FailShow, {State::FAIL}, false, 0},
        {AdFill::None, {}, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(eng::sdk::AdFillName(c.fill));
        StandInWorld w(c.fill);
        std::vector<State> results;
        w.manager->ShowRewardAd_CallBack(Reason::MultiplyReward, [&](State s) { results.push_back(s); });
        // Read at once, before any frame runs: the ad lasts 3 seconds, so after the 5-second
        // settle it would already be gone.
        int shown = w.standIn->adOnScreen() ? 1 : 0;
        w.Settle(5);
        EXPECT_EQ(results, c.results);
        EXPECT_EQ(w.Logged("Notice: Ads are unavailable at the moment"), c.notice ? 1 : 0);
        EXPECT_EQ(shown, c.shown);
        EXPECT_FALSE(w.standIn->adOnScreen()) << "headless, a shown ad closes by itself";
    }
}

TEST(AdStandInFlow, FailedLoadsReportFailToTheLatestCallbackAndKeepRetrying) {
    StandInWorld w(AdFill::FailLoad);
    std::vector<State> results;
    w.manager->ShowRewardAd_CallBack(Reason::Revive, [&](State s) { results.push_back(s); });
    EXPECT_EQ(w.Logged("Notice: Ads are unavailable at the moment"), 1);
    w.Settle(8); // the retries after 2 and 4 s fail too
    EXPECT_GE(results.size(), 2u);
    for (State s : results) EXPECT_EQ(s, State::FAIL);
    // The first load failed during start-up, before there was a callback to tell, so the attempt
    // count is one ahead of the results: two FAILs go with attempt 3.
    EXPECT_EQ(w.manager->rewardedRetryAttempt, static_cast<int>(results.size()) + 1);

    w.standIn->SetFill(AdFill::Fill);
    // The wait has to outlast the retry delay already running, which has grown with each failure,
    // before a load can fill.
    w.Settle(70);
    EXPECT_EQ(w.manager->rewardedRetryAttempt, 0) << "a load that fills starts the count over";
}

TEST(AdStandInFlow, FromTheServiceThreadEveryResultStillArrivesOnTheMainThread) {
    StandInWorld w(AdFill::Fill, true);
    const std::thread::id main = std::this_thread::get_id();
    std::vector<std::thread::id> threads;
    // The callback only records its thread; the comparison comes after the settle, when a missing
    // or repeated call shows up as a wrong size.
    w.manager->ShowRewardAd_CallBack(Reason::Gift, [&](State s) {
        EXPECT_EQ(s, State::SUCCESS);
        threads.push_back(std::this_thread::get_id());
    });
    w.Settle(5);
    // An assertion rather than an expectation, since the next line reads the first element.
    ASSERT_EQ(threads.size(), 1u);
    EXPECT_EQ(threads[0], main);
}

TEST(AdStandInFlow, TheCloseButtonEndsTheAdAndBeforeTheCountdownThereIsNoReward) {
    StandInWorld w(AdFill::Fill);
    std::vector<State> results;
    w.manager->ShowRewardAd_CallBack(Reason::Energy, [&](State s) { results.push_back(s); });
    ASSERT_TRUE(w.standIn->adOnScreen());
    // One second into a 3-second ad, so the countdown is still running when the button is pressed.
    w.Settle(1);
    // The button's place is worked out from the screen size, so the size given here has to match
    // the one the ad is laid out on.
    const eng::Rect button = eng::sdk::AdWindow::CloseButtonRect({1920, 1080});
    eng::Input::InjectPointer(0, {10, 10}, true); // anywhere else: nothing
    w.Frames(2);
    eng::Input::InjectPointer(0, {10, 10}, false);
    w.Frames(2);
    EXPECT_TRUE(w.standIn->adOnScreen());
    // Press and release are separated by a frame so that the ad gets to see the pointer down on
    // the button.
    eng::Input::InjectPointer(0, button.Center(), true);
    w.Frames(1);
    eng::Input::InjectPointer(0, button.Center(), false);
    // Runs past the moment the full countdown would have ended, so a reward arriving late would be
    // caught too.
    w.Settle(5);
    EXPECT_FALSE(w.standIn->adOnScreen());
    // Closing early gives neither SUCCESS nor FAIL: the callback is simply not called.
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(w.Logged("Rewarded ad dismissed"), 1);
}

TEST(AdStandInFlow, AShownAdTakesTheFocusAndGivesItBack) {
    StandInWorld w(AdFill::Fill);
    std::vector<bool> focus;
    // Added after start-up, so the list holds just the changes made by the ad.
    eng::Input::AddFocusListener([&](bool f) { focus.push_back(f); });
    w.manager->ShowRewardAd_CallBack(Reason::Energy, [](State) {});
    w.Frames(1);
    EXPECT_TRUE(w.manager->fullScreenAdOnScreen());
    w.Settle(5);
    // Comparing the whole list also rules out repeated notices: focus is lost once and regained
    // once.
    EXPECT_EQ(focus, (std::vector<bool>{false, true}));
    EXPECT_FALSE(w.manager->fullScreenAdOnScreen());
}

// A decimal comma in the C++ global locale, which a careless number format would pick up.
struct CommaDecimal : std::numpunct<char> {
    // With this facet a stream would write 0.0213 as "0,0213".
    char do_decimal_point() const override { return ','; }
};

TEST(AdStandInFlow, RevenueIsReportedInFullWithAPointWhateverTheLocale) {
    // The locale takes ownership of the facet, so it is not deleted here. A locale built with an
    // extra facet has no name, and making it global need not change the C locale; that one is set
    // separately below.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
    // Copied into a string because a later setlocale call may overwrite the text behind the
    // returned pointer.
    const std::string cLocale = std::setlocale(LC_NUMERIC, nullptr) ? std::setlocale(LC_NUMERIC, nullptr) : "C";
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8"); // where that locale is installed
    {
        // The inner scope destroys the world before the locales are put back, so the whole run,
        // shutdown included, happens under the comma.
        StandInWorld w(AdFill::Fill);
        w.ClearRecords();
        w.sdk().analytics().SetAnalyticsCollectionEnabled(true); // the service takes it; the game has not booted
        w.manager->ShowRewardAd_CallBack(Reason::MultiplyReward, [](State) {});
        w.Settle(5);

        nlohmann::ordered_json impression;
        // Lines without an "event" read as an empty name and are skipped; if several impressions
        // were recorded, the last one is checked.
        for (const auto& line : w.AnalyticsLines())
            if (line.value("event", "") == "ad_impression") impression = line["params"];
        ASSERT_FALSE(impression.is_null()) << "sent before analytics is initialised";
        std::vector<std::string> keys;
        for (auto it = impression.begin(); it != impression.end(); ++it) keys.push_back(it.key());
        // ordered_json keeps the keys as they were written, so this checks their order as well as
        // their names.
        EXPECT_EQ(keys,
                  (std::vector<std::string>{"ad_platform", "ad_source", "ad_unit_name", "currency", "value",
                                            "placement", "country_code", "ad_format"}));
        EXPECT_EQ(impression["ad_platform"], "standinmediation");
        EXPECT_EQ(impression["ad_source"], "StandInNetwork");
        EXPECT_EQ(impression["currency"], "USD");
        // Analytics gets the revenue as a number, while the attribution parameters further down
        // carry it as text, where a comma could slip in.
        EXPECT_TRUE(impression["value"].is_number_float());
        EXPECT_DOUBLE_EQ(impression["value"].get<double>(), eng::sdk::AdMediationStandIn::RevenueOf(AdKind::Rewarded));
        EXPECT_EQ(impression["country_code"], "US");
        EXPECT_EQ(impression["ad_format"], "video_reward");

        nlohmann::ordered_json report;
        for (const auto& line : w.AttributionLines())
            if (line.contains("adRevenue")) report = line["adRevenue"];
        ASSERT_FALSE(report.is_null());
        EXPECT_EQ(report["network"], "StandInNetwork");
        EXPECT_EQ(report["currency"], "USD");
        EXPECT_DOUBLE_EQ(report["revenue"].get<double>(), 0.0213);
        std::vector<std::string> params;
        for (auto it = report["parameters"].begin(); it != report["parameters"].end(); ++it) params.push_back(it.key());
        EXPECT_EQ(params,
                  (std::vector<std::string>{"ad_platform", "ad_source", "ad_unit_name", "ad_format", "placement",
                                            "value", "currentcy"}));
        EXPECT_EQ(report["parameters"]["value"], "0.0213");
        EXPECT_EQ(report["parameters"]["currentcy"], "USD");
        // The two reports name the format differently: "video_reward" for analytics, "REWARDED"
        // for attribution.
        EXPECT_EQ(report["parameters"]["ad_format"], "REWARDED");
        EXPECT_EQ(w.Logged("Rewarded ad revenue paid"), 1);
    }
    // Both locales belong to the whole process, so later tests would otherwise inherit the comma.
    std::setlocale(LC_NUMERIC, cLocale.c_str());
    std::locale::global(previous);
}

TEST(AdStandInFlow, RevenueTextReadsBackExactly) {
    // The values cover awkward forms: 1e-7 invites an exponent, and 0.1 + 0.2 is
    // 0.30000000000000004, which loses its last digits unless 17 significant ones are written. The
    // comparison is exact, with no tolerance.
    for (double revenue : {0.0213, 1e-7, 12.5, 0.1 + 0.2, 0.0}) {
        const std::string text = game::AnalyticsRevenueAds::FormatRevenue(revenue);
        EXPECT_EQ(text.find(','), std::string::npos) << text;
        EXPECT_EQ(game::AnalyticsRevenueAds::ParseRevenue(text), revenue) << text;
    }
    // A comma is not taken for a decimal point, so the result is 0 and not 0.5.
    EXPECT_EQ(game::AnalyticsRevenueAds::ParseRevenue("0,5"), 0.0) << "garbage reads as 0";
}

} // namespace
} // namespace services_test
