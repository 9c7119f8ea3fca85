#include <memory>

#include "ShopFixture.h"
#include "core/data/AssetsManager.h"

namespace shoptest {

using eng::sdk::BillingStandIn;
using eng::sdk::StoreAnswer;

constexpr const char* kGems100 = "com.platformshooter.gems100"; // 100 gems, doubled the first time
constexpr const char* kNoAds = "com.platformshooter.offer3";    // no ads and 100 gems

class StoreTest : public ShopTest {
protected:
    // The next start of the game: a new store over the same ledger, then the start's restore.
    BillingStandIn& Restart() {
        engine.GetService<eng::sdk::BillingService>().Set(std::make_unique<BillingStandIn>(engine));
        game::ShopPurchases::ConfigureStandIn(engine, "confirm");
        game::ShopPurchases::RestoreAtStart();
        return Store();
    }
};

TEST_F(StoreTest, OnlyAConfirmedPurchaseGrantsAndOnlyOnce) {
    struct Case {
        StoreAnswer answer;
        int gems;
        int shown;
    };
    const Case cases[] = {{StoreAnswer::Cancel, 0, 0}, {StoreAnswer::Pending, 0, 0}, {StoreAnswer::Fail, 0, 0},
                          {StoreAnswer::Confirm, 200, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        Config::GEM = 0;
        Store().SetAnswer(c.answer);
        int shown = 0;
        game::ShopPurchases::Buy(kGems100, nullptr, [&shown] { ++shown; });
        Frames(2);
        EXPECT_EQ(Config::GEM, c.gems);
        EXPECT_EQ(shown, c.shown);
    }
    // Started again: the acknowledged purchase is not granted again.
    Restart();
    EXPECT_EQ(Config::GEM, 200);
}

TEST_F(StoreTest, APurchaseConfirmedWhileTheGameWasKilledIsGrantedOnceAtTheNextStart) {
    const std::string token = Store().ConfirmUnseen(kGems100);
    ASSERT_FALSE(token.empty());
    EXPECT_EQ(Config::GEM, 0);
    Restart();
    EXPECT_EQ(Config::GEM, 200);
    Restart();
    EXPECT_EQ(Config::GEM, 200) << "granted once";
    // Killed after the grant but before the store heard of it: the mark of the purchase stops a second grant.
    const std::string second = Store().ConfirmUnseen(kGems100);
    Config::Store().SetString(game::ShopPurchases::kGrantedKey,
                              Config::Store().GetString(game::ShopPurchases::kGrantedKey) + "|" + second);
    Restart();
    EXPECT_EQ(Config::GEM, 200);
    for (const auto& p : Store().QueryPurchases()) EXPECT_TRUE(p.acknowledged) << p.token;
}

TEST_F(StoreTest, EntitlementsComeFromTheStoresOwnedPurchases) {
    // A profile flag alone is not a purchase.
    Config::NO_ADS = true;
    Config::INFINITE_ENERGY = true;
    Restart();
    EXPECT_FALSE(Config::NO_ADS);
    EXPECT_FALSE(Config::INFINITE_ENERGY);
    // A bought no-ads offer holds at every start, even with the profile value lost.
    game::ShopPurchases::Buy(kNoAds, nullptr, nullptr);
    Frames(2);
    EXPECT_TRUE(Config::NO_ADS);
    Config::NO_ADS = false;
    Restart();
    EXPECT_TRUE(Config::NO_ADS);
}

TEST_F(StoreTest, AResultLandingAfterItsScreenWentGrantsOnceAndTouchesNothingGone) {
    eng::GameObject* screen = eng::SceneLoader::InstantiateJson(eng::Json::parse(R"({"name": "Asker"})"));
    ASSERT_NE(screen, nullptr);
    int shown = 0;
    game::ShopPurchases::Buy(kGems100, screen, [&shown] { ++shown; });
    engine.DestroyImmediate(screen);
    Frames(2);
    EXPECT_EQ(Config::GEM, 200);
    EXPECT_EQ(shown, 0);
}

TEST_F(StoreTest, ASkinSoldForMoneyIsOwnedOnlyAfterTheStoreConfirms) {
    Store().AddProduct({game::ShopPurchases::SkinProductId(2, 1), 1.99, "$1.99"});
    ASSERT_FALSE(Config::CheckOwnedSkin(2, 1));
    Store().SetAnswer(StoreAnswer::Cancel);
    game::ShopPurchases::BuySkin(2, 1, nullptr, nullptr);
    Frames(2);
    EXPECT_FALSE(Config::CheckOwnedSkin(2, 1));
    Store().SetAnswer(StoreAnswer::Confirm);
    game::ShopPurchases::BuySkin(2, 1, nullptr, nullptr);
    Frames(2);
    EXPECT_TRUE(Config::CheckOwnedSkin(2, 1));
}

} // namespace shoptest
