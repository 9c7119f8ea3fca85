/*
 * Tests special offers from their scheduling to their purchase. A menu load picks offers by level
 * and puts them in a stored map from offer id to expiry time. The expiry check cleans that map,
 * and the shop tab and the menu button choose from it together with default offers 3 and 4.
 * Whether an offer was taken is stored separately in Config, so clearing the map doesn't make a
 * taken offer available again. Purchases are confirmed by the store some frames later, and the
 * items then go to the profile.
 */
#include <chrono>
#include <functional>
#include <map>
#include <set>

#include "ShopFixture.h"
#include "core/data/AssetsManager.h"
#include "meta/shop/SpecialOfferManager.h"
#include "meta/shop/SpecialOfferPack.h"
#include "meta/shop/SpecialOfferPanel.h"
#include "ui/menu/MainMenuPanel.h"

namespace shoptest {

using game::DateTime;
using game::SpecialOfferManager;
using namespace std::chrono_literals;

// Reduces the offer state to plain ids, so the tests can compare what is stored as on show with
// what the panel displays.
class OfferTest : public ShopTest {
protected:
    SpecialOfferManager& Offers() {
        SpecialOfferManager* m = SpecialOfferManager::Instance.Get();
        EXPECT_NE(m, nullptr);
        return *m;
    }
    std::set<int> Showing() {
        std::set<int> ids;
        for (const auto& [id, expiry] : Config::GetSpecialOfferShowing()) ids.insert(id);
        return ids;
    }
    // Gives the id of the offer on screen, or 0 when there is no panel, it is hidden or it holds
    // no offer. packInfo is static and can outlast a display, so the panel's active state is
    // tested as well.
    int ShownOffer() {
        game::SpecialOfferPanel* panel = ui->GetSpecialOfferPanel();
        return panel && panel->gameObject().activeSelf() && game::SpecialOfferPanel::packInfo
            ? game::SpecialOfferPanel::packInfo->id
            : 0;
    }
    // The level is stored before the scene loads because the load decides by it. Panels are hidden
    // first so that an offer left open isn't taken for one opened by this load.
    void MenuLoad(int level) {
        Config::LEVEL_NORMAL_UNLOCKED = level;
        ui->HideAllPanels();
        LoadScene("Main");
    }
};

// What each menu load offers by the normal level reached.
TEST_F(OfferTest, MenuLoadsScheduleTheOffersOfTheLevelReached) {
    struct Case {
        int level;
        std::set<int> onShow;
        int popup; // 0: none
    };
    const Case cases[] = {{3, {}, 0}, {4, {1}, 1}, {10, {15}, 15}, {30, {16}, 16}, {50, {17}, 17}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        Config::SetSpecialOfferShowing({});
        // A first load at a suitable level puts a pair of hero offers on show, so the flag is
        // cleared to leave just the offers that depend on the level.
        ui->isFirstLoad = false;
        MenuLoad(c.level);
        EXPECT_EQ(Showing(), c.onShow);
        EXPECT_EQ(ShownOffer(), c.popup);
    }
    // The starter pack comes once ever.
    Config::SetSpecialOfferShowing({});
    // The map was emptied, yet level 4 offers nothing again, so the starter pack's one showing is
    // remembered outside the map.
    MenuLoad(4);
    EXPECT_TRUE(Showing().empty());
}

TEST_F(OfferTest, TwoDifferentHeroOffersGoOnShowOncePerRun) {
    ui->isFirstLoad = true;
    MenuLoad(7);
    const std::set<int> first = Showing();
    ASSERT_EQ(first.size(), 2u);
    for (int id : first)
        EXPECT_EQ(game::AssetsManager::Instance().GetSpecialOfferById(id)->specialType, game::SpecialType::Character);
    // Both offers go on show but one popup opens, and either of the two may be the one displayed.
    EXPECT_TRUE(first.count(ShownOffer()));
    Config::SetSpecialOfferShowing({});
    MenuLoad(7);
    EXPECT_TRUE(Showing().empty()) << "the second load of the run offers no pair";
    // With fewer than two untaken hero offers there is no pair to show.
    for (const auto* offer : game::AssetsManager::Instance().GetSpecialOffersByType(game::SpecialType::Character))
        Config::SetSpecialOffer(offer->id, offer->id != 5);
    // Offer 5 is the one hero offer left untaken, one short of a pair, so the call must not show
    // it alone.
    Offers().ShowCharaterPack();
    EXPECT_TRUE(Showing().empty());
}

// The stored map as the expiry check reads it: expired, hidden and damaged entries leave.
TEST_F(OfferTest, TheExpiryCheckDropsExpiredHiddenAndDamagedEntries) {
    const auto iso = [](DateTime t) { return game::DateTimeText::FormatIso8601(t); };
    // Taken once for all cases. The check reads the clock later, so an entry expiring at this
    // moment has already run out, while an hour either way leaves ample margin.
    const DateTime now = Config::GetDateTimeNow();
    struct Case {
        const char* what;
        std::string stored;
        std::set<int> kept;
    };
    const Case cases[] = {
        {"live", R"({"15": ")" + iso(now + 1h) + R"("})", {15}},
        {"expiring now", R"({"15": ")" + iso(now) + R"("})", {}},
        {"expired", R"({"16": ")" + iso(now - 1h) + R"("})", {}},
        {"damaged expiry", R"({"15": "soon", "16": ")" + iso(now + 1h) + R"("})", {16}},
        {"not a map", "{{{", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Writes the raw text under the preference key, since the typed setter takes a map and
        // couldn't store damaged values.
        Config::Store().SetString("special_offer_id_showing", c.stored);
        std::set<int> kept;
        for (const auto& [id, expiry] : Offers().CheckExpirationSpecialOfferPack()) kept.insert(id);
        EXPECT_EQ(kept, c.kept);
        // The check must also write the cleaned map back, and not just return it.
        EXPECT_EQ(Showing(), c.kept) << "the stored map follows";
    }
}

TEST_F(OfferTest, TheOffersTabListsTheOffersOnShowAndTheDefaults) {
    Config::AddSpecialOfferShowing(5, Config::GetDateTimeNow() + 1h);
    OpenShop(game::ItemTypeShop::SpecialOffer);
    std::set<int> listed;
    // Passing false leaves out inactive cards, so the set holds the offers actually listed: 5 from
    // the map plus the defaults 3 and 4.
    for (auto* card : ui->gameObject().GetComponentsInChildren<game::SpecialOfferPack>(false)) listed.insert(card->id);
    EXPECT_EQ(listed, (std::set<int>{3, 4, 5}));
}

// Every offer of the catalogue, taken through the store: each item reaches the profile, once.
TEST_F(OfferTest, EachOfferGrantsItsItemsOnceWhenTheStoreConfirms) {
    for (const game::SpecialOfferSO& offer : game::AssetsManager::Instance().specialOfferList) {
        SCOPED_TRACE(offer.itemName);
        // The offers are bought one after another on the same profile, so balances are noted anew
        // for each and compared as differences.
        const int gems = Config::GEM, gold = Config::GOLD, silver = Config::SILVER_KEY_COUNT,
                  golden = Config::GOLDEN_KEY_COUNT, lucky = Config::LUCKY_KEY_COUNT;
        int expectGems = 0, expectGold = 0, expectSilver = 0, expectGolden = 0, expectLucky = 0;
        std::map<int, int> fragments;
        for (const game::SpecialItem& item : offer.items) {
            int hero = 0;
            // The helper returns true for fragment items and writes the hero's id to its second
            // argument. The expected count is fixed here, before the purchase changes it.
            if (game::SpecialItemFragmentHero(item.type, hero))
                fragments[hero] = Config::GetCharacterFragment(hero) + item.amount;
            switch (item.type) {
            case game::SpecialItemType::Gem:
            // The daily gems are counted with the plain ones because the purchase itself pays one
            // day's amount.
            case game::SpecialItemType::GemPerDay: expectGems += item.amount; break;
            case game::SpecialItemType::Gold: expectGold += item.amount; break;
            case game::SpecialItemType::SilverKey: expectSilver += item.amount; break;
            case game::SpecialItemType::GoldenKey: expectGolden += item.amount; break;
            case game::SpecialItemType::LuckyKey: expectLucky += item.amount; break;
            // Items that aren't a counted balance add nothing here. Fragments and skins are
            // compared separately below.
            default: break;
            }
        }
        Offers().BuyPack(offer);
        Frames(2);
        Offers().BuyPack(offer); // taken: nothing more
        Frames(2);
        EXPECT_EQ(Config::GEM - gems, expectGems);
        EXPECT_EQ(Config::GOLD - gold, expectGold);
        EXPECT_EQ(Config::SILVER_KEY_COUNT - silver, expectSilver);
        EXPECT_EQ(Config::GOLDEN_KEY_COUNT - golden, expectGolden);
        EXPECT_EQ(Config::LUCKY_KEY_COUNT - lucky, expectLucky);
        for (const auto& [hero, count] : fragments) EXPECT_EQ(Config::GetCharacterFragment(hero), count);
        for (const game::SpecialItem& item : offer.items) {
            int hero = 0, skin = 0;
            if (game::SpecialItemSkin(item.type, hero, skin)) {
                EXPECT_TRUE(Config::CheckOwnedSkin(hero, skin));
            }
        }
        EXPECT_TRUE(Config::GetSpecialOffer(offer.id));
    }
    // The subscription's own no-ads and unlimited-energy lines set nothing; offers 3 and 4 do.
    EXPECT_TRUE(Config::SUBSCRIBE);
    EXPECT_TRUE(Config::NO_ADS);
    EXPECT_TRUE(Config::INFINITE_ENERGY);
}

TEST_F(OfferTest, TheSubscriptionAloneSetsNoNoAdsOrUnlimitedEnergy) {
    const game::SpecialOfferSO* vip = game::AssetsManager::Instance().GetSpecialOfferById(2);
    ASSERT_NE(vip, nullptr);
    Offers().BuyPack(*vip);
    Frames(2);
    EXPECT_TRUE(Config::SUBSCRIBE);
    EXPECT_FALSE(Config::NO_ADS);
    EXPECT_FALSE(Config::INFINITE_ENERGY);
    // Compared as a total and not as a difference, so it also relies on a fresh profile starting
    // without gems.
    EXPECT_EQ(Config::GEM, 50);
}

// The menu's offer button opens one offer on show: a hero offer while any is, else an untaken default
// offer; with neither it is hidden.
TEST_F(OfferTest, TheMenuOfferButtonOpensAnOfferOnShowOverTheShop) {
    game::MainMenuPanel* menu = Screen<game::MainMenuPanel>();
    ASSERT_TRUE(menu && menu->specialOfferBtn);
    menu->ShowPanel(); // its buttons are bound once it has started
    Frames(2);
    struct Case {
        const char* what;
        std::map<int, DateTime> showing;
        std::set<int> taken;
        std::set<int> opens; // empty: the button is hidden
    };
    const DateTime later = Config::GetDateTimeNow() + 1h;
    const Case cases[] = {
        {"a hero offer on show", {{5, later}}, {}, {5}},
        {"a box deal on show is no hero offer: the defaults", {{15, later}}, {}, {3, 4}},
        {"nothing on show: the defaults left untaken", {}, {3}, {4}},
        {"nothing on show and both defaults taken", {}, {3, 4}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ui->HideAllPanels();
        Config::SetSpecialOfferShowing(c.showing);
        // Both flags are written in each case, which also clears those set by the case before.
        for (int id : {3, 4}) Config::SetSpecialOffer(id, c.taken.count(id) > 0);
        // The button keeps the offer chosen for it, so it has to choose again after the profile
        // changes.
        menu->RandomSpecialOffer();
        EXPECT_EQ(menu->specialOfferBtn->gameObject().activeSelf(), !c.opens.empty());
        // A hidden button has no offer to open, so the click and the checks after it are left out.
        if (c.opens.empty()) continue;
        Click(menu->specialOfferBtn);
        Frames(2);
        // The choice among several candidates is random, so membership is tested: with both
        // defaults free, 3 and 4 are equally right.
        EXPECT_TRUE(c.opens.count(ShownOffer())) << ShownOffer();
        game::ShopPanel* shop = Screen<game::ShopPanel>();
        EXPECT_TRUE(shop && shop->_isActive) << "the shop lies beneath the offer";
    }
}

} // namespace shoptest
