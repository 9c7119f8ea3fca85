// What each logger sends, to the letter: analytics event names with their parameters in order (and their
// kinds), attribution events, user properties; the gate before analytics is ready; the interstitial
// milestones; the reasons of rewarded ads by name.
#include "../ServicesFixture.h"

namespace services_test {
namespace {

// Analytics events and user properties share one list in the order they were logged, while
// attribution is kept apart, so order across the two services is not compared.
struct Sent {
    std::vector<std::string> analytics; // "name {params}" with the parameters in order
    std::vector<std::string> attribution;
};

// The parameters are dumped as compact JSON, which keeps their kinds visible: a number prints bare
// as "value":5 and a string keeps its quotes as "level":"3". The expected texts are not in
// alphabetical order, so the parsed lines have to preserve the order of insertion.
Sent Record(ServicesWorld& w) {
    Sent s;
    for (const auto& line : w.AnalyticsLines()) {
        if (line.contains("event"))
            s.analytics.push_back(line["event"].get<std::string>() + " " + line["params"].dump());
        // A property value is read as a string, and a JSON number here would throw, so counts have
        // to be logged as text: SetInterCount(3) gives "property Ads_InterCount=3".
        if (line.contains("userProperty"))
            s.analytics.push_back("property " + line["userProperty"].get<std::string>() + "=" +
                                  line["value"].get<std::string>());
    }
    s.attribution = w.AttributionEvents();
    return s;
}

// One call and its complete output in both services. An empty list means that nothing may be sent
// there, not that the service goes unchecked.
struct LoggerCase {
    const char* call;
    std::function<void(AnalyticsManager&)> run;
    std::vector<std::string> analytics;
    std::vector<std::string> attribution;
};

// Level numbers in names are padded to three digits: 7 gives start_level_007 and 123 stays as it
// is. The wins at 1, 19 and 20 mark out the attribution rule: winning level 1 reports
// completed_level_2, 19 reports completed_level_20, and 20 reports nothing.
const std::vector<LoggerCase>& LoggerCases() {
    // Both table tests walk this one list, so a new logger added here is checked with analytics
    // ready and with analytics held back.
    static const std::vector<LoggerCase> cases = {
        {"LogEarnGem",
         [](AnalyticsManager& a) { a.LogEarnGem(5, "DailyReward"); },
         {R"(earn_virtual_currency {"virtual_currency_name":"gem","value":5,"source":"DailyReward"})"},
         {}},
        {"LogEarnGold",
         [](AnalyticsManager& a) { a.LogEarnGold(300, "DailyRewardx2"); },
         {R"(earn_virtual_currency {"virtual_currency_name":"gold","value":300,"source":"DailyRewardx2"})"},
         {}},
        {"LogSpendGem",
         [](AnalyticsManager& a) { a.LogSpendGem(20, "chest"); },
         {R"(spend_virtual_currency {"virtual_currency_name":"gem","value":20,"item_name":"chest"})"},
         {}},
        {"LogSpendGold",
         [](AnalyticsManager& a) { a.LogSpendGold(100, "upgrade"); },
         {R"(spend_virtual_currency {"virtual_currency_name":"gold","value":100,"item_name":"upgrade"})"},
         {}},
        {"LogLevelStart 7", [](AnalyticsManager& a) { a.LogLevelStart(7); }, {"start_level_007 {}"}, {}},
        {"LogLevelStart 123", [](AnalyticsManager& a) { a.LogLevelStart(123); }, {"start_level_123 {}"}, {}},
        {"LogLevelWin 1", [](AnalyticsManager& a) { a.LogLevelWin(1); }, {"win_level_001 {}"}, {"completed_level_2"}},
        {"LogLevelWin 19",
         [](AnalyticsManager& a) { a.LogLevelWin(19); },
         {"win_level_019 {}"},
         {"completed_level_20"}},
        {"LogLevelWin 20", [](AnalyticsManager& a) { a.LogLevelWin(20); }, {"win_level_020 {}"}, {}},
        {"LogLevelLose",
         [](AnalyticsManager& a) { a.LogLevelLose(3, 2); },
         {"Lv_003_L {}", R"(level_fail {"level":"3","failcount":"2"})"},
         {}},
        {"LogRateStar", [](AnalyticsManager& a) { a.LogRateStar(4); }, {R"(Rate {"Star":4})"}, {}},
        {"LogClickBanner", [](AnalyticsManager& a) { a.LogClickBanner(6); }, {R"(Ads_Banner {"CurentLevel":6})"}, {}},
        {"LogEligibleInter", [](AnalyticsManager& a) { a.LogEligibleInter(); }, {}, {"af_inters_ad_eligible"}},
        {"LogLoadedInter", [](AnalyticsManager& a) { a.LogLoadedInter(); }, {}, {"af_inters_api_called"}},
        {"LogShowInter",
         [](AnalyticsManager& a) { a.LogShowInter(5); },
         {R"(Ads_Inter {"CurentLevel":5})"},
         {"af_inters_displayed"}},
        {"LogClickInter", [](AnalyticsManager& a) { a.LogClickInter(); }, {"ad_inter_click {}"}, {}},
        {"LogFailToLoadInter",
         [](AnalyticsManager& a) { a.LogFailToLoadInter("timeout"); },
         {R"(ad_inter_load_fail {"errormsg":"timeout"})"},
         {}},
        {"LogEligibleReward",
         [](AnalyticsManager& a) { a.LogEligibleReward(Reason::Revive); },
         {R"(Ad_Reward_Eligble {"RewardFor":"Revive"})"},
         {"af_rewarded_ad_eligible"}},
        {"LogLoadedReward", [](AnalyticsManager& a) { a.LogLoadedReward(); }, {}, {"af_rewarded_api_called"}},
        {"LogShowReward",
         [](AnalyticsManager& a) { a.LogShowReward(Reason::TrySkin); },
         {R"(Ad_Reward_Show {"RewardFor":"TrySkin"})"},
         {"af_rewarded_ad_displayed"}},
        {"LogClickReward",
         [](AnalyticsManager& a) { a.LogClickReward(2, Reason::DailyReward, "menu"); },
         {R"(Ad_Reward_Click {"CurentLevel":2,"RewardFor":"DailyReward"})", R"(ads_reward_click {"placement":"menu"})"},
         {}},
        {"LogFailToShowReward",
         [](AnalyticsManager& a) { a.LogFailToShowReward("shop"); },
         {R"(ads_reward_show_fail {"placement":"shop"})"},
         {}},
        {"LogRewarded",
         [](AnalyticsManager& a) { a.LogRewarded(Reason::GetX2RewardAchievement); },
         {R"(Ads_Rewarded {"RewardFor":"GetX2RewardAchievement"})"},
         {}},
        {"SetInterCount", [](AnalyticsManager& a) { a.SetInterCount(3); }, {"property Ads_InterCount=3"}, {}},
        {"SetRewardCount", [](AnalyticsManager& a) { a.SetRewardCount(12); }, {"property Ads_RewardCount=12"}, {}},
        {"SetRewardedCount", [](AnalyticsManager& a) { a.SetRewardedCount(0); }, {"property Ads_RewardedCount=0"}, {}},
    };
    return cases;
}

TEST(AnalyticsEvents, EachLoggerSendsItsExactNamesAndParameters) {
    for (const LoggerCase& c : LoggerCases()) {
        SCOPED_TRACE(c.call);
        // A new world for each case keeps the events and counters of one logger out of the next
        // one's record; LogShowInter, for instance, expects the plain display event without a
        // milestone.
        ServicesWorld w;
        AnalyticsManager& analytics = AnalyticsManager::Instance();
        // Two switches have to be on before an event is recorded: collection in the service and
        // the manager's own flag. No boot runs in this test, so both are set by hand.
        w.sdk().analytics().SetAnalyticsCollectionEnabled(true);
        analytics.analyticsInitialized = true;
        c.run(analytics);
        const Sent sent = Record(w);
        // Whole lists are compared, so an extra event, a missing one or a changed order fails just
        // as a wrong name does.
        EXPECT_EQ(sent.analytics, c.analytics);
        EXPECT_EQ(sent.attribution, c.attribution);
    }
}

TEST(AnalyticsEvents, BeforeAnalyticsIsReadyOnlyAttributionGoesOut) {
    for (const LoggerCase& c : LoggerCases()) {
        SCOPED_TRACE(c.call);
        ServicesWorld w;
        w.sdk().analytics().SetAnalyticsCollectionEnabled(true); // the service would take it: the game holds it back
        // The manager's flag is deliberately not set here. The test relies on a new world starting
        // with analyticsInitialized false, whatever an earlier test set it to.
        c.run(AnalyticsManager::Instance());
        const Sent sent = Record(w);
        EXPECT_TRUE(sent.analytics.empty());
        // The same attribution list as in the test above is expected, because attribution does not
        // wait for the analytics flag.
        EXPECT_EQ(sent.attribution, c.attribution);
    }
}

TEST(AnalyticsEvents, InterstitialMilestonesGoOncePerInstallAtFiveTenAndFifteen) {
    ServicesWorld w;
    AnalyticsManager& analytics = AnalyticsManager::Instance();
    // Sixteen calls go one past the last milestone, which shows that a count between milestones,
    // such as 6 or 16, adds nothing. Analytics is not ready here, and the milestones go out
    // regardless because they are attribution events.
    for (int i = 1; i <= 16; ++i) analytics.LogShowInter(0);
    std::vector<std::string> milestones;
    // Each call also reports the plain display event; dropping those leaves the milestones in the
    // order they were sent.
    for (const std::string& e : w.AttributionEvents())
        if (e != "af_inters_displayed") milestones.push_back(e);
    EXPECT_EQ(milestones,
              (std::vector<std::string>{"af_inters_displayed_5_times", "af_inters_displayed_10_times",
                                        "af_inters_displayed_15_times"}));
    EXPECT_EQ(Config::INTER_COUNT, 16) << "the count is kept in the profile";
}

TEST(AnalyticsEvents, RewardReasonsAreLoggedByTheirNames) {
    // The position in this list is the numeric value of the reason, so index 3 has to be Revive. A
    // reason inserted in the middle of the enum shifts all later ones and needs its name at the
    // same place here.
    const std::vector<std::string> names = {
        "Gift",
        "MultiplyReward",
        "LuckyWheel",
        "Revive",
        "TryCharacter",
        "TrySkin",
        "LuckyWheelDoubleReward",
        "OfflineDoubleReward",
        "RefreshGift",
        "DailyReward",
        "GetSkin",
        "Energy",
        "SkipLevel",
        "MoreGold",
        "MoreGem",
        "RemoveAds",
        "FreeShop",
        "GetGemFree",
        "GetGoldFree",
        "GetResourceFree",
        "GetChestFree",
        "GetEnergyFree",
        "GetX2RewardAchievement",
    };
    // This has to stop the test, since the loop turns indices into reasons: a list that is too
    // long would cast values past the last reason, and one that is too short would leave a reason
    // unchecked.
    ASSERT_EQ(names.size(), static_cast<size_t>(AnalyticsManager::kRewardForCount));
    for (size_t i = 0; i < names.size(); ++i)
        EXPECT_EQ(AnalyticsManager::RewardForName(static_cast<Reason>(i)), names[i]) << i;
}

} // namespace
} // namespace services_test
