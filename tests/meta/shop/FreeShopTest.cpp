/*
 * Follows the free shop, where a day's items can be taken just in order. CURRENT_INDEX_FREE_SHOP
 * holds the number taken so far, so the item with id n is open when the index is n - 1. Taking an
 * item pays it and raises the index, which unlocks the next, and a new day sets it back to zero.
 * Amounts and labels are checked against the catalogue.
 */
#include "ShopFixture.h"
#include "core/data/AssetsManager.h"
#include "engine/ui/Text.h"
#include "meta/shop/FreeShopPanel.h"

namespace shoptest {

using game::ItemFreeShop;

// The eight items of a day taken in order, the first by a tap, the rest by ads; a new day starts again.
TEST_F(ShopTest, TheFreeShopChainRunsThroughADayAndStartsAgainTheNext) {
    Config::CURRENT_INDEX_FREE_SHOP = 0;
    ui->ShowFreeShopPanel(false);
    Frames(2);
    ItemFreeShop* first = Card(&ItemFreeShop::id, 1);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->noti->activeSelf());
    for (int id = 2; id <= 8; ++id) EXPECT_TRUE(Card(&ItemFreeShop::id, id)->lockImage->activeSelf()) << id;

    int gems = Config::GEM, gold = Config::GOLD, lucky = Config::LUCKY_KEY_COUNT;
    // The first item is paid on the tap itself, with no ad result to wait for.
    Click(first->watchAdsBtn);
    EXPECT_EQ(Config::CURRENT_INDEX_FREE_SHOP, 1);
    ItemFreeShop* second = Card(&ItemFreeShop::id, 2);
    EXPECT_FALSE(second->lockImage->activeSelf());
    EXPECT_TRUE(second->noti->activeSelf());
    second->GetReward(false);
    EXPECT_EQ(Config::CURRENT_INDEX_FREE_SHOP, 1) << "a failed ad takes nothing";
    // Item 4 needs an index of 3 and the index is 1, so even a successful ad result is refused.
    Card(&ItemFreeShop::id, 4)->GetReward(true);
    EXPECT_EQ(Config::CURRENT_INDEX_FREE_SHOP, 1) << "a locked item cannot be taken";
    // The ascending order is needed, as each success unlocks the next id and moves the index from
    // 1 to 8.
    for (int id = 2; id <= 8; ++id) Card(&ItemFreeShop::id, id)->GetReward(true);
    second->GetReward(true); // a late second result
    EXPECT_EQ(Config::CURRENT_INDEX_FREE_SHOP, 8);
    EXPECT_FALSE(Config::CAN_OPEN_FREE_SHOP);
    int expectGems = 0, expectGold = 0, expectLucky = 0;
    for (const game::FreeShopSO& item : game::AssetsManager::Instance().freeShopSoList) {
        if (item.typeItem == game::ItemTypeShop::Gem) expectGems += item.amount;
        if (item.typeItem == game::ItemTypeShop::Gold) expectGold += item.amount;
        if (item.typeItem == game::ItemTypeShop::LuckyKey) expectLucky += item.amount;
    }
    EXPECT_EQ(Config::GEM - gems, expectGems);
    EXPECT_EQ(Config::GOLD - gold, expectGold);
    EXPECT_EQ(Config::LUCKY_KEY_COUNT - lucky, expectLucky);

    Config::RestartToday();
    EXPECT_EQ(Config::CURRENT_INDEX_FREE_SHOP, 0);
    EXPECT_TRUE(Config::CAN_OPEN_FREE_SHOP);
    first->GetRewardAd();
    EXPECT_EQ(Config::CURRENT_INDEX_FREE_SHOP, 1) << "the next day starts at the first item";
}

TEST_F(ShopTest, FreeShopItemsAreNamedInTheSingularForOne) {
    ui->ShowFreeShopPanel(false);
    Frames(2);
    for (const game::FreeShopSO& item : game::AssetsManager::Instance().freeShopSoList) {
        ItemFreeShop* card = Card(&ItemFreeShop::id, item.id);
        ASSERT_NE(card, nullptr);
        const std::string label = card->amount->text;
        SCOPED_TRACE(label);
        // Compares two conditions, so it fails both for a missing plural and for an "s" on a
        // single item. The label must not be empty, since back() needs a last character.
        EXPECT_EQ(label.back() == 's', item.amount > 1);
    }
}

} // namespace shoptest
