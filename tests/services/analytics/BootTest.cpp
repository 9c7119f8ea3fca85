// The boot in the start scene: the first scene it chooses, the analytics dependency check (and the game
// starting without analytics), remote values written into Config, the bounded network-time query, the
// interstitial on return to the game, and the social SDK.
#include "../ServicesFixture.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "engine/core/SceneLoader.h"
#include "engine/input/Input.h"
#include "engine/sdk/AdMediationStandIn.h"
#include "engine/sdk/SocialSdkStandIn.h"

namespace services_test {
namespace {

// A start scene holding the boot objects, and bare scenes for the rest of the build list.
struct BootWorld : ServicesWorld {
    // The position in the build list is the scene's index, so Splash has to stay first for Boot to
    // load it as scene 0. The builder makes scenes in memory, which keeps these tests independent
    // of the game's scene files.
    BootWorld() {
        engine->SetBuildList({"Splash", "Main", "Level 0", "Level 1", "Level 10"});
        engine->SetSceneBuilder(
            [](const std::string& name, int index, std::string& error) -> std::unique_ptr<eng::Scene> {
                auto scene = std::make_unique<eng::Scene>(name, index);
                // Only the start scene holds the managers. A manager found while a later scene is
                // active has therefore survived the scene change.
                if (name != "Splash") return scene;
                const auto objects = eng::Json::parse(R"([
                {"name": "AnalyticsManager", "components": [{"type": "AnalyticsManager"}, {"type": "AnalyticsAuthentication"}]},
                {"name": "AdsManager", "components": [{"type": "AdsManager"}]},
                {"name": "SocialSdkManager", "components": [{"type": "SocialSdkManager"}]}
            ])");
                std::vector<eng::GameObject*> roots;
                // On failure the null scene tells the engine that building failed, and
                // BuildObjects has been handed the error text to fill in.
                if (!eng::SceneLoader::BuildObjects(objects, *scene, nullptr, "Splash", roots, error)) return nullptr;
                return scene;
            });
    }
    std::string Active() const { return engine->activeScene() ? engine->activeScene()->name() : ""; }
    // Loads the start scene and runs until another scene is active (or the time is up).
    void Boot(double seconds = 4) {
        engine->LoadSceneAsync(0);
        Frames(2);
        // The limit is counted on the engine's real-time clock. Running out of time fails nothing
        // here, so a test that depends on the new scene checks Active() itself.
        const double end = engine->clocks().realtime + seconds;
        while (engine->clocks().realtime < end && (Active() == "Splash" || Active() == "Untitled")) Frames(1);
    }
    // The temporary stream closes at the end of the statement, so the file is complete on disk
    // before the boot fetches it.
    void WriteRemoteConfig(const std::string& json) { std::ofstream(root / "remote_config.json") << json; }
};

TEST(Boot, PlaysLevelZeroUntilANormalLevelIsClearedThenStartsInTheMenu) {
    struct Case {
        int unlocked;
        int map;
        const char* scene;
    };
    // A cleared normal level decides first: 1 on map 0 and 7 on map 1 both open the menu. Only
    // with nothing cleared does the map choose the level, map 0 giving "Level 0" and map 1 giving
    // "Level 10".
    const Case cases[] = {{0, 0, "Level 0"}, {1, 0, "Main"}, {7, 1, "Main"}, {0, 1, "Level 10"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        BootWorld w;
        Config::LEVEL_NORMAL_UNLOCKED = c.unlocked;
        Config::CURRENT_MAP = c.map;
        w.Boot();
        EXPECT_EQ(w.Active(), c.scene);
        EXPECT_TRUE(AnalyticsManager::Instance().analyticsInitialized);
        EXPECT_TRUE(w.sdk().analyticsStandIn()->collectionEnabled());
        // Exactly one line also shows that collection was not enabled twice during the boot.
        EXPECT_EQ(w.Logged("Enabling data collection."), 1);
        EXPECT_NE(AdsManager::Instance.Get(), nullptr) << "the ad manager came along from the start scene";
    }
}

TEST(BootMends, WithoutItsDependenciesTheGameStillStartsWithAnalyticsOff) {
    BootWorld w;
    w.sdk().analyticsStandIn()->SetDependencyStatus(eng::sdk::DependencyStatus::UnavailableMissing);
    // The file switches resume_ads on, so the flag still being false at the end shows that the
    // fetch never ran, rather than that it had nothing to deliver.
    w.WriteRemoteConfig(R"({"resume_ads": true})");
    w.Boot();
    EXPECT_EQ(w.Active(), "Level 0");
    EXPECT_EQ(w.Logged("Could not resolve all analytics dependencies: UnavailableMissing"), 1);
    AnalyticsManager& analytics = AnalyticsManager::Instance();
    EXPECT_FALSE(analytics.analyticsInitialized);
    // LogLevelStart sends to analytics alone, so with the flag off this call has to leave no trace
    // at all.
    analytics.LogLevelStart(1);
    EXPECT_TRUE(w.AnalyticsEvents().empty()) << "no analytics event is ever sent";
    // An extra second gives a late fetch the chance to land before the flag is checked.
    w.Seconds(1);
    EXPECT_FALSE(Config::RESUME_ADS) << "remote configuration did not run";
}

TEST(RemoteConfiguration, FetchedValuesOverwriteTheTunables) {
    BootWorld w;
    // The values differ from the defaults where the other tests here show them, such as
    // rating_location 8 against 5 and rating_popup false against true, so a value that was not
    // applied shows up. The key "unrelated" has no setting and must do no harm.
    w.WriteRemoteConfig(
        R"({"MIN_LEVEL_SHOW_AD": 2, "AD_COOLDOWN_AFTER_INTERSTITIAL": 45, "AD_COOLDOWN_AFTER_REWARD": 50,
        "MIN_LEVEL_REQUIRE_CONNECTION": 12, "SHOW_BANNER": true, "APP_OPEN_ADS": true, "resume_ads": true,
        "rating_popup": false, "rating_location": 8, "unrelated": "x"})");
    w.Boot();
    // The next scene can become active before the fetched values are applied, so a few more frames
    // run before Config is read.
    w.Frames(10);
    EXPECT_EQ(Config::MIN_LEVEL_SHOW_AD, 2);
    EXPECT_EQ(Config::AD_COOLDOWN_AFTER_INTERSTITIAL, 45);
    EXPECT_EQ(Config::AD_COOLDOWN_AFTER_REWARD, 50);
    EXPECT_EQ(Config::MIN_LEVEL_REQUIRE_CONNECTION, 12);
    EXPECT_TRUE(Config::SHOW_BANNER);
    EXPECT_TRUE(Config::APP_OPEN_ADS);
    EXPECT_TRUE(Config::RESUME_ADS);
    EXPECT_FALSE(Config::RATING_POPUP);
    EXPECT_EQ(Config::RATING_LOCATION, 8);
    // Each step of the fetch has to be logged exactly once. The "last fetch time" entry is only
    // the start of its line, because the time that follows varies.
    for (const char* line : {"start Init RemoteConfig", "Set Default finish", "Fetch completed successfully!",
                             "Remote data loaded and ready (last fetch time ", "fetch finish"})
        EXPECT_EQ(w.Logged(line), 1) << line;
}

TEST(RemoteConfiguration, AValueOfTheWrongKindKeepsItsDefaultAndBigNumbersKeepTheirLowBits) {
    BootWorld w;
    // Each entry tries another conversion: text where a whole number or a flag belongs, a number
    // for a flag, a number wider than 32 bits, and an array for a flag. The file as a whole is
    // valid JSON, so the fetch itself succeeds and the values are judged one by one.
    w.WriteRemoteConfig(R"({"rating_location": "soon", "resume_ads": "maybe", "rating_popup": 0,
        "MIN_LEVEL_SHOW_AD": 4294967298, "APP_OPEN_ADS": [1]})");
    w.Boot();
    w.Frames(10);
    EXPECT_EQ(Config::RATING_LOCATION, 5);
    EXPECT_FALSE(Config::RESUME_ADS);
    // The default is true, so false here can only come from converting the 0.
    EXPECT_FALSE(Config::RATING_POPUP) << "0 reads as false";
    EXPECT_EQ(Config::MIN_LEVEL_SHOW_AD, 2) << "2^32 + 2 stored in 32 bits";
    EXPECT_FALSE(Config::APP_OPEN_ADS);
    EXPECT_EQ(w.Logged("Remote value of \"rating_location\" is not a whole number"), 1);
    EXPECT_EQ(w.Logged("Remote value of \"resume_ads\" is not true or false"), 1);
}

TEST(RemoteConfiguration, AFailedFetchKeepsEveryDefault) {
    // The empty entry means that no file is written at all, and the other is a file that does not
    // parse. Both have to end in the same failure, with the defaults kept.
    for (const char* file : {"", "{not json"}) {
        SCOPED_TRACE(file);
        BootWorld w;
        if (*file) w.WriteRemoteConfig(file);
        w.Boot();
        w.Frames(10);
        EXPECT_EQ(w.Logged("Fetch encountered an error."), 1);
        EXPECT_EQ(w.Logged("Fetch failed for unknown reason"), 1);
        // This line belongs to the successful path, so its absence shows that the remote values
        // were not applied.
        EXPECT_EQ(w.Logged("fetch finish"), 0);
        EXPECT_FALSE(Config::RESUME_ADS);
        EXPECT_FALSE(Config::APP_OPEN_ADS);
        EXPECT_TRUE(Config::RATING_POPUP);
        EXPECT_EQ(Config::RATING_LOCATION, 5);
    }
}

// A time server that never answers.
class SilentTimeServer {
public:
    // The zeroed address leaves the port at 0, so the system picks a free one and getsockname
    // reads it back. The socket has to stay bound although nobody reads from it: a query to a
    // closed port could be refused at once, and the timeout would go untested.
    SilentTimeServer() {
        fd_ = ::socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // EXPECT is used because the ASSERT macros return from the function, which a constructor
        // does not allow.
        EXPECT_EQ(::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        socklen_t length = sizeof address;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
    }
    ~SilentTimeServer() { ::close(fd_); }
    uint16_t port() const { return port_; }

private:
    int fd_ = -1;
    uint16_t port_ = 0;
};

TEST(BootMends, TheNetworkTimeQueryHoldsTheStartForAboutASecondAtMost) {
    BootWorld w;
    SilentTimeServer server;
    game::TimeServerSetting setting;
    setting.host = "127.0.0.1";
    setting.port = server.port();
    // This has to come before the scene load, as the query runs when the boot object wakes.
    Config::SetTimeServer(setting);
    // A steady wall clock is used because the question is how long the start is really held up,
    // which the engine's frame count would not show.
    const auto start = std::chrono::steady_clock::now();
    w.engine->LoadSceneAsync(0);
    while (w.Active() != "Splash") w.Frames(1); // the boot object wakes as the scene becomes active
    const auto waited = std::chrono::steady_clock::now() - start;
    // The limit leaves room for a slow machine on top of the roughly one second the query may
    // take.
    EXPECT_LT(waited, 3s);
    EXPECT_EQ(w.Logged("Unable to get server time, using device time"), 1);
    w.Boot();
    EXPECT_EQ(w.Active(), "Level 0") << "and the game goes on";
}

TEST(ResumeAds, ComingBackToTheGameShowsAnInterstitialWhenSwitchedOn) {
    for (bool resume : {false, true}) {
        SCOPED_TRACE(resume ? "resume ads on" : "resume ads off");
        BootWorld w;
        // The fake is put in place before the boot so that the ad manager starts with it.
        w.UseFakeAds();
        if (resume) w.WriteRemoteConfig(R"({"resume_ads": true})");
        w.Boot();
        // The fake reports nothing by itself, so the test plays the service: first initialized,
        // then an interstitial loaded, with frames between for the manager to act on each. Without
        // a loaded ad, nothing could be shown in either case.
        w.ads->onInitialized(w.ads->configuration());
        w.Frames(2);
        w.ads->Loaded(AdKind::Interstitial);
        w.Frames(2);
        // Losing and regaining focus are separated by frames so that the game sees two changes
        // instead of none.
        eng::Input::InjectFocus(false);
        w.Frames(2);
        EXPECT_EQ(w.ads->shows[AdKind::Interstitial], 0) << "losing focus shows nothing";
        eng::Input::InjectFocus(true);
        w.Frames(2);
        EXPECT_EQ(w.ads->shows[AdKind::Interstitial], resume ? 1 : 0);
    }
}

TEST(ResumeAdsMends, ComingBackFromOurOwnAdIsNoReturnToTheGame) {
    BootWorld w;
    eng::sdk::AdStandInSettings s;
    s.adSeconds = 1;
    w.sdk().adStandIn()->SetSettings(s);
    w.WriteRemoteConfig(R"({"resume_ads": true})");
    w.Boot();
    w.Seconds(2); // the stand-in's start-up and first loads
    // If the switch were off, the test would find no interstitial for the wrong reason, so it
    // stops here.
    ASSERT_TRUE(Config::RESUME_ADS);
    AdsManager& ads = *AdsManager::Instance.Get();
    int results = 0;
    // The callback counts its calls, so a result that is missing or delivered twice fails the
    // check further down.
    ads.ShowRewardAd_CallBack(Reason::Revive, [&](State) { ++results; });
    ASSERT_TRUE(w.sdk().adStandIn()->adOnScreen());
    w.Seconds(3); // it runs its second, closes and gives the focus back
    EXPECT_FALSE(w.sdk().adStandIn()->adOnScreen());
    EXPECT_EQ(results, 1);
    EXPECT_EQ(Config::INTER_COUNT, 0) << "no interstitial followed the rewarded ad";

    eng::Input::InjectFocus(false); // the player really leaves, and comes back
    w.Frames(2);
    eng::Input::InjectFocus(true);
    w.Frames(2);
    // The same pair of focus changes now does count: INTER_COUNT goes from 0 to 1, so the guard
    // against the game's own ads has not switched resume ads off for good.
    EXPECT_EQ(Config::INTER_COUNT, 1);
    EXPECT_TRUE(w.sdk().adStandIn()->adOnScreen());
    // The interstitial runs its second and hands the focus back too; a second one following it
    // would raise the count to 2.
    w.Seconds(3);
    EXPECT_EQ(Config::INTER_COUNT, 1) << "nor did one follow that interstitial";
}

TEST(SocialSdk, StartsOnceLogsTheActivationAndFreezesTimeWhileItHidesTheGame) {
    BootWorld w;
    w.Boot();
    eng::sdk::SocialSdkStandIn& social = *w.sdk().socialStandIn();
    EXPECT_TRUE(social.IsInitialized());
    EXPECT_EQ(social.activations(), 1);
    w.Seconds(1.5); // past the scene change, which stops and restarts time itself
    // The argument says whether the game is visible: false hides it and stops time, true brings it
    // back.
    social.SimulateHideGame(false);
    EXPECT_EQ(eng::Time::timeScale(), 0);
    // Set to a value other than 1 so that the check can tell a fixed reset to 1 from a scale that
    // was left alone.
    eng::Time::SetTimeScale(0.5f);
    social.SimulateHideGame(true);
    EXPECT_EQ(eng::Time::timeScale(), 1) << "1 whatever the scale was before";
}

TEST(SocialSdk, AFailedStartIsLoggedAndTheGameGoesOn) {
    BootWorld w;
    w.sdk().socialStandIn()->SetInitFails(true);
    w.Boot();
    // Activation is reported only after a successful start, so the count has to stay at 0.
    EXPECT_EQ(w.sdk().socialStandIn()->activations(), 0);
    EXPECT_EQ(w.Logged("Failed to Initialize the social SDK"), 1);
    EXPECT_EQ(w.Active(), "Level 0");
}

TEST(StartScene, HoldsTheBootAndTheAdManager) {
    // The other tests build their own start scene in memory; this one reads the game's real file,
    // so removing a manager from it is noticed.
    std::ifstream file(GAME_SOURCE_DIR "/data/scenes/Splash.json");
    // With false as the last argument the parser returns a discarded value instead of throwing, so
    // a missing or broken file fails at the next line.
    const auto scene = nlohmann::json::parse(file, nullptr, false);
    ASSERT_FALSE(scene.is_discarded());
    // Component types and prefab names go into one list, so a manager counts as present whichever
    // way it is placed.
    std::vector<std::string> types;
    for (const auto& object : scene["objects"]) {
        // An object without components yields an empty array, which keeps plain objects and prefab
        // placements from throwing.
        for (const auto& component : object.value("components", nlohmann::json::array()))
            types.push_back(component.value("type", ""));
        // A manager placed as its prefab (the ad manager carries its consent panels there).
        if (object.contains("prefab")) types.push_back(object.value("prefab", ""));
    }
    for (const char* type : {"AnalyticsManager", "AdsManager", "SocialSdkManager"})
        EXPECT_TRUE(std::find(types.begin(), types.end(), type) != types.end()) << type;
}

} // namespace
} // namespace services_test
