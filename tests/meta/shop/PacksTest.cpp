/*
 * Tests gem and gold packs on their three ways to pay: ads with a daily limit, gems, and money
 * through the store. Ad results are handed straight to the card, while the others go through its
 * buy button. Store purchases are confirmed some frames after the click, so balances are read only
 * after frames have run.
 */
#include "ShopFixture.h"
#include "meta/shop/GemPack.h"
#include "meta/shop/GoldPack.h"
#include "engine/ui/Text.h"

namespace shoptest {

using game::GemPack;
using game::GoldPack;

// Ad packs of both currencies: one grant per ad while today's five last.
TEST_F(ShopTest, AdPacksGrantOncePerAdUpToTheDailyLimit) {
    OpenShop(game::ItemTypeShop::Gem);
    GemPack* gems = Card(&GemPack::id, 1);
    ASSERT_NE(gems, nullptr);
    Config::GEM = 0;
    // A failed ad must not use up one of the day's five: if it did, the six successes would give
    // 80 gems and not 100.
    gems->AdsPackResult(false);
    for (int i = 0; i < 6; ++i) gems->AdsPackResult(true);
    EXPECT_EQ(Config::GEM, 5 * 20);
    EXPECT_EQ(Config::GEM_ADS_COUNT, 5);
    EXPECT_FALSE(gems->buyBtn->interactable);
    EXPECT_EQ(gems->availableText->text, "AVAILABLE: 0/5");

    OpenShop(game::ItemTypeShop::Gold);
    GoldPack* gold = Card(&GoldPack::id, 6);
    ASSERT_NE(gold, nullptr);
    const int before = Config::GOLD;
    for (int i = 0; i < 6; ++i) gold->AdsPackResult(true);
    EXPECT_EQ(Config::GOLD - before, 5 * 500);
    EXPECT_EQ(Config::GOLD_ADS_COUNT, 5);
}

TEST_F(ShopTest, GoldForGemsNeedsTheWholePrice) {
    OpenShop(game::ItemTypeShop::Gold);
    GoldPack* pack = Card(&GoldPack::id, 8); // 6000 gold for 50 gems
    ASSERT_NE(pack, nullptr);
    EXPECT_EQ(pack->amountText->text, "6000 Golds");
    struct Case {
        int gems, gemsAfter, goldGained;
    };
    // One gem short leaves both balances alone, and the exact price is enough and leaves zero
    // gems.
    for (const Case c : {Case{49, 49, 0}, Case{50, 0, 6000}}) {
        SCOPED_TRACE(c.gems);
        Config::GEM = c.gems;
        const int gold = Config::GOLD;
        Click(pack->buyBtn);
        EXPECT_EQ(Config::GEM, c.gemsAfter);
        EXPECT_EQ(Config::GOLD - gold, c.goldGained);
    }
}

// A money gem pack: bought through the store, twice its amount the first time, its ribbon gone after.
TEST_F(ShopTest, AMoneyGemPackDoublesOnItsFirstPurchaseOnly) {
    OpenShop(game::ItemTypeShop::Gem);
    GemPack* pack = Card(&GemPack::id, 3); // 550 gems, GemPack2
    ASSERT_NE(pack, nullptr);
    ASSERT_TRUE(pack->ribbonX2);
    EXPECT_TRUE(pack->ribbonX2->activeSelf());
    EXPECT_EQ(pack->priceText->text, "$4.99");
    Config::GEM = 0;
    Click(pack->buyBtn);
    EXPECT_EQ(Config::GEM, 0) << "nothing before the store confirms";
    Frames(2);
    EXPECT_EQ(Config::GEM, 1100);
    // The first purchase is remembered per pack, so buying this one leaves the bonus of the other
    // in place.
    EXPECT_TRUE(Config::GEM_PACK_2);
    EXPECT_FALSE(Config::GEM_PACK_1);
    EXPECT_FALSE(pack->ribbonX2->activeSelf());
    Click(pack->buyBtn);
    Frames(2);
    // The second purchase adds the plain 550 to the 1100 from the doubled one.
    EXPECT_EQ(Config::GEM, 1650);
}

} // namespace shoptest
