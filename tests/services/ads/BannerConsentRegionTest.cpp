// The banner and medium rectangle against the entitlements, the consent answer (stored once for both
// panels and passed on to the ad service), and the region look-up against a local web server.
#include "../ServicesFixture.h"

#include <fstream>

#include "engine/core/SceneLoader.h"
#include "engine/net/HttpFetch.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "ui/framework/UIAnimation.h"
#include "services/ads/RegionLookup.h"
#include "support/FakeWebServer.h"

namespace services_test {
namespace {

using testsupport::FakeWebServer;
using testsupport::Response;

// The table checks what showing does under an entitlement that is already held; the part after the
// loop checks an entitlement that arrives while the banner is up.
TEST(BannerAndRectangle, ShownOnlyWithoutTheEntitlementsAndTakenDownWhenOneIsGranted) {
    struct Case {
        const char* what;
        bool noAds, subscribe, shown;
    };
    const Case cases[] = {
        {"no entitlement", false, false, true},
        {"no-ads", true, false, false},
        {"subscription", false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ServicesWorld w;
        AdsManager& ads = w.StartAdsManager();
        EXPECT_EQ(w.ads->viewsCreated[AdKind::Banner], 1);
        EXPECT_EQ(w.ads->viewsCreated[AdKind::MRec], 1);
        // Set after the manager has started, so both views exist in every case and the entitlement
        // has to act when showing is asked for, not when the views are created.
        Config::NO_ADS = c.noAds;
        Config::SUBSCRIBE = c.subscribe;
        ads.ShowBannerAd();
        ads.ShowMREC();
        EXPECT_EQ(w.ads->viewShown[AdKind::Banner], c.shown);
        EXPECT_EQ(w.ads->viewShown[AdKind::MRec], c.shown);
        w.ads->Loaded(AdKind::MRec);
        w.Frames(1);
        EXPECT_EQ(ads.IsMRECAd_Loaded(), c.shown) << "a rectangle loading under an entitlement is not marked";
        // Config keeps these outside the world, so the test puts them back itself before the next
        // case builds its own.
        Config::NO_ADS = false;
        Config::SUBSCRIBE = false;
    }
    ServicesWorld w;
    AdsManager& ads = w.StartAdsManager();
    ads.ShowBannerAd();
    ASSERT_TRUE(w.ads->viewShown[AdKind::Banner]);
    Config::NO_ADS = true; // bought while the banner is up
    // No frame runs between the assignment and this check, so the banner has to come down as part
    // of setting NO_ADS. Taking it down on a later frame would fail here.
    EXPECT_FALSE(w.ads->viewShown[AdKind::Banner]);
    Config::NO_ADS = false;
}

// The checks at 1.9 s and 2.2 s bracket a first retry after 2 s. The banner's list of loads is
// still empty at the first check, so starting the manager adds nothing to it and the one entry
// found later is the retry.
TEST(BannerAndRectangle, AFailedBannerLoadIsRetriedWithTheBackOff) {
    ServicesWorld w;
    AdsManager& ads = w.StartAdsManager();
    w.ads->LoadFailed(AdKind::Banner);
    w.Frames(1);
    EXPECT_EQ(w.Logged("Banner ad failed to load with error code: NoFill"), 1);
    w.Seconds(1.9);
    EXPECT_TRUE(w.ads->loads[AdKind::Banner].empty());
    w.Seconds(0.3);
    EXPECT_EQ(w.ads->loads[AdKind::Banner].size(), 1u);
    w.ads->Loaded(AdKind::Banner);
    w.Frames(1);
    EXPECT_TRUE(ads.IsBannerAd_Loaded());
}

// Both setters write the same key, 1 for yes and 0 for no, so the later answer replaces the
// earlier one. The key is absent before the first answer, which keeps "not asked yet" apart from a
// decline.
TEST(Consent, OneStoredAnswerForBothPanelsReachesTheAdService) {
    ServicesWorld w;
    AdsManager& ads = w.StartAdsManager();
    EXPECT_FALSE(Config::Store().HasKey("consent"));
    ads.SetGDPR(true);
    EXPECT_EQ(Config::Store().GetInt("consent"), 1);
    EXPECT_EQ(w.ads->consent, std::optional<bool>(true));
    ads.SetCCPA(false);
    EXPECT_EQ(Config::Store().GetInt("consent"), 0);
    EXPECT_EQ(w.ads->consent, std::optional<bool>(false)) << "a decline is honoured by the ad service";
}

TEST(Consent, ThePanelsAnswerThroughTheirButtons) {
    ServicesWorld w;
    w.UseFakeAds();
    // This test makes the manager from its stored object instead of calling StartAdsManager,
    // because it needs the panels and buttons that belong to that object. The fake ad service is
    // put in place first.
    ASSERT_NE(eng::SceneLoader::Instantiate("AdsManager"), nullptr);
    w.Frames(2);
    AdsManager* ads = AdsManager::Instance.Get();
    ASSERT_NE(ads, nullptr);
    // The lines below go straight through these references, so a missing one has to end the test
    // here.
    ASSERT_TRUE(ads->GDPR.Get() && ads->CCPA.Get() && ads->GDPRNo.Get() && ads->CCPAAgree.Get());
    ads->OpenGDPR();
    w.Frames(1);
    EXPECT_TRUE(ads->GDPR->gameObject().activeSelf());
    ads->GDPRNo->onClick.Invoke();
    // The default of -1 tells a missing key from a stored 0. With a default of 0 this check would
    // pass even if the button did nothing.
    EXPECT_EQ(Config::Store().GetInt("consent", -1), 0);
    ads->OpenCCPA();
    w.Frames(1);
    ads->CCPAAgree->onClick.Invoke();
    EXPECT_EQ(Config::Store().GetInt("consent", -1), 1);
}

// The first case shows that a trailing line break is cut off. The second gives its length, 9,
// because the text holds null bytes: without the length the string would end after "0::1" and the
// bytes behind it would not be tested. The last case has a good address in a failed answer, so the
// ok flag counts as well as the body.
TEST(RegionAnswers, OnlyAnAddressGoesIntoTheNextRequest) {
    struct Case {
        std::string body;
        bool ok;
        std::optional<std::string> address;
    };
    const Case cases[] = {
        {"203.0.113.7\n", true, "203.0.113.7"},
        {std::string("0::1\0\0\t5\xd5", 9), true, std::nullopt}, // an address, then hidden bytes
        {"2001:db8::1", true, "2001:db8::1"},
        {"203.0.113.7/../admin", true, std::nullopt},
        {"<html>busy</html>", true, std::nullopt},
        {"", true, std::nullopt},
        {"203.0.113.7", false, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        eng::HttpResponse answer;
        answer.ok = c.ok;
        answer.body = c.body;
        EXPECT_EQ(game::RegionLookup::PublicAddress(answer), c.address);
    }
    // The colons of an IPv6 address are percent-encoded, so its three colons become three times
    // %3A within one path segment.
    EXPECT_EQ(game::RegionLookup::RegionUrl("https://geo.example/", "2001:db8::1"),
              "https://geo.example/2001%3Adb8%3A%3A1/region/");
    eng::HttpResponse region{true, 200, "EU\n", ""};
    EXPECT_EQ(game::RegionLookup::Region(region), std::optional<std::string>("EU"));
    // A hundred characters are refused where two were accepted. The test fixes no exact limit
    // between them.
    region.body = std::string(100, 'x');
    EXPECT_EQ(game::RegionLookup::Region(region), std::nullopt);
}

// The ad manager with the two services of the settings file on a local web server.
struct RegionWorld {
    explicit RegionWorld(std::map<std::string, std::string> answers) : server(std::move(answers)) {
        // The unnamed stream is destroyed at the end of this statement, which closes the file, so
        // the settings are complete on disk before LookUp starts the manager.
        std::ofstream(w.root / "settings.json")
            << "{\"ipEchoAddress\": \"" << server.Url("/ip") << "\", \"regionAddress\": \"" << server.Url("/geo/")
            << "\"}";
    }
    // Returns the region once either log line appears. The requests go to a real local server, so
    // each frame is paired with a real 10 ms sleep; 800 rounds give at least 8 s, after which the
    // region is returned as it stands.
    std::optional<std::string> LookUp() {
        w.StartAdsManager();
        for (int i = 0; i < 800 && w.Logged("REGION: ") + w.Logged("FAILED TO FETCH") == 0; ++i) {
            w.Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return w.manager->region;
    }
    // Declared before the world, so it is built first and destroyed last: the manager is gone
    // before the server it talks to.
    FakeWebServer server;
    ServicesWorld w;
};

// The number of requests tells where the look-up stopped: 1 means the address was not usable and
// the region was not asked for, 2 means both services were asked.
TEST(RegionLookUp, AsksTheAddressThenTheRegionAndFallsBackToUndefined) {
    const std::string huge(64 * 1024, '1');
    struct Case {
        const char* what;
        std::map<std::string, std::string> answers;
        std::string region;
        int requests;
    };
    const Case cases[] = {
        {"a good answer", {{"/ip", Response("200 OK", "203.0.113.7")}, {"/geo/203.0.113.7/region/", Response("200 OK", "EU")}}, "EU", 2},
        {"a malformed address", {{"/ip", Response("200 OK", "../../etc")}}, "undefined", 1},
        {"a huge answer", {{"/ip", Response("200 OK", huge)}}, "undefined", 1},
        {"a slow echo service past the time-out", {}, "undefined", 1},
        {"a slow geolocation service", {{"/ip", Response("200 OK", "203.0.113.7")}}, "undefined", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RegionWorld r(c.answers);
        EXPECT_EQ(r.LookUp(), std::optional<std::string>(c.region));
        EXPECT_EQ(r.server.requests(), c.requests);
        EXPECT_EQ(r.w.Logged("203.0.113.7"), 0) << "the player's address is never logged";
    }
}

TEST(RegionLookUp, NoRequestAfterAConsentAnswerOrWithoutTheAddresses) {
    {
        RegionWorld r({{"/ip", Response("200 OK", "203.0.113.7")}});
        // Stored before the manager starts, because the look-up begins with the manager; an answer
        // stored later could come after the first request.
        Config::Store().SetInt("consent", 1);
        r.w.StartAdsManager();
        r.w.Seconds(1);
        EXPECT_EQ(r.server.requests(), 0);
        EXPECT_EQ(r.w.manager->region, std::nullopt);
    }
    // A world without the settings written by RegionWorld. There is no server to count requests
    // here, so the missing log line stands for the missing request.
    ServicesWorld w;
    w.StartAdsManager();
    w.Seconds(1);
    EXPECT_EQ(w.Logged("FETCHING IP"), 0);
}

} // namespace
} // namespace services_test
