// The ad settings: the key and unit ids come from the settings file, a value of the wrong form is left
// out, none of them ever reaches the debug log, and the stand-in's behaviour comes from the settings
// with the command line over them.
#include "../ServicesFixture.h"

#include <fstream>

#include "engine/sdk/AdMediationStandIn.h"
#include "services/ads/AdSettings.h"

namespace services_test {
namespace {

using eng::sdk::AdFill;

// The tests below expect this key and the two 16-digit hexadecimal ids to be accepted as they
// stand, so a replacement must keep a form the settings reader takes.
const std::string kKey(86, 'k');
const std::string kInterstitial = "0123456789abcdef";
const std::string kReward = "fedcba9876543210";

TEST(AdSettings, TakesWellFormedValuesAndLeavesTheRestOutWithoutSayingThem) {
    // The world installs the log sink, so it has to exist before the settings are read for the
    // complaint to be counted.
    ServicesWorld w;
    const auto settings =
        nlohmann::json::parse(R"({"adSdkKey": ")" + kKey + R"(", "interstitialAdId": ")" + kInterstitial +
                              R"(", "rewardAdId": "not-hex-but-secret", "bannerAdId": 42})");
    const game::AdSettings s = game::AdSettings::FromJson(settings);
    EXPECT_EQ(s.adSdkKey, kKey);
    EXPECT_EQ(s.interstitialAdId, kInterstitial);
    EXPECT_EQ(s.rewardAdId, "");
    EXPECT_EQ(s.bannerAdId, "");
    // The complaint names the field and the form it expected, while the rejected text must not
    // appear in any line.
    EXPECT_EQ(w.Logged("\"rewardAdId\" is not a 16-digit hexadecimal ad unit id"), 1);
    EXPECT_EQ(w.Logged("not-hex-but-secret"), 0);
}

TEST(AdSettings, TheStandInAnswersAsTheSettingsAndThenTheCommandLineSay) {
    struct Case {
        const char* settings;
        const char* commandLine;
        AdFill fill;
        bool fromThread;
    };
    // A word on the command line wins: "fail-show" in the settings with "fail-load" on the command
    // line gives FailLoad. Without one, an unknown word such as "sometimes" falls back to Fill. A
    // value of the wrong type, or settings that are no object at all, must not stop the command
    // line from being obeyed.
    const Case cases[] = {
        {"{}", "", AdFill::Fill, false},
        {R"({"adStandIn": "none", "adNotificationsFromThread": true})", "", AdFill::None, true},
        {R"({"adStandIn": "fail-show"})", "fail-load", AdFill::FailLoad, false},
        {R"({"adStandIn": "sometimes"})", "", AdFill::Fill, false},
        {R"({"adStandIn": 3})", "none", AdFill::None, false},
        {"[]", "fail-show", AdFill::FailShow, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.settings) + " / " + c.commandLine);
        const auto standIn = game::ResolveAdStandIn(nlohmann::json::parse(c.settings), c.commandLine);
        EXPECT_EQ(standIn.fill, c.fill);
        EXPECT_EQ(standIn.notifyFromOtherThread, c.fromThread);
    }
}

TEST(AdSettings, AWholeAdRunLogsNeitherTheKeyNorTheUnitIds) {
    ServicesWorld w;
    // The temporary stream closes at the end of this statement, so the file is complete when it is
    // read back below. One-second ads fit inside the two-second waits.
    std::ofstream(w.root / "settings.json") << R"({"adSdkKey": ")" + kKey + R"(", "interstitialAdId": ")" +
            kInterstitial + R"(", "rewardAdId": ")" + kReward + R"(", "adSeconds": 1})";
    game::ConfigureAdStandIn(*w.engine, nlohmann::json::parse(std::ifstream(w.root / "settings.json")), "");
    AdsManager* ads = w.engine->CreateGameObject("AdsManager")->AddComponent<AdsManager>();
    w.Seconds(2);
    EXPECT_EQ(ads->rewardAdId, kReward);
    int results = 0;
    ads->ShowRewardAd_CallBack(Reason::Gift, [&](State) { ++results; });
    w.Seconds(2);
    Config::CURRENT_LEVEL = 5;
    // The device clock returns w.now and stands still while frames run, so time on it has to be
    // added by hand.
    w.now += 100s;
    ads->ShowInterstitialAd();
    w.Seconds(2);
    EXPECT_EQ(results, 1);
    EXPECT_EQ(Config::INTER_COUNT, 1);
    // A silent run would pass the zero counts below without proving anything, so some output is
    // required first.
    EXPECT_GT(w.Logged("Ad stand-in: rewarded ad"), 0) << "the service talked, verbosely";
    for (const std::string& secret : {kKey, kInterstitial, kReward}) EXPECT_EQ(w.Logged(secret), 0) << secret;
}

} // namespace
} // namespace services_test
