/*
 * Tests chests from the odds of a single draw up to a purchase made from the menu. The static
 * ChestPack functions pick a tier, then a hero, and DrawChests merges the results and stores the
 * fragments. The card tests pay for that path with keys, gems or ads and compare balances and the
 * opened count. OPEN_CHEST_NUM matters beyond counting: at zero, a lucky chest gives its fixed
 * first reward, so tests of ordinary draws start it higher.
 */
#include <map>

#include "ShopFixture.h"
#include "core/data/AssetsManager.h"
#include "meta/rewards/GetRewardPopup.h"
#include "meta/shop/ChestInfoShopPanel.h"
#include "meta/shop/ChestPack.h"
#include "engine/ui/Text.h"
#include "ui/menu/MainMenuPanel.h"

namespace shoptest {

using game::ChestPack;
using game::ChestType;
using game::Tier;
using game::TierPercent;

// Adds up the fragments of heroes 0 to 7, so a test can compare what was stored with what was
// shown without knowing which heroes were drawn.
int FragmentSum() {
    int sum = 0;
    for (int id = 0; id < 8; ++id) sum += Config::GetCharacterFragment(id);
    return sum;
}

// Each chest kind's tier odds, drawn many times from a fixed seed, land near their weights.
TEST_F(ShopTest, TierOddsFollowTheWeightsOfEveryChest) {
    // With 20000 draws the standard deviation of a share is at most about 0.0035, so the tolerance
    // of 0.015 is more than four times that. Fewer draws would need a wider tolerance.
    constexpr int kDraws = 20000;
    for (const game::ChestInfoSO& chest : game::AssetsManager::Instance().chestInfoList) {
        SCOPED_TRACE(chest.chestName);
        // Weights are divided by their own sum, so a chest's rows don't have to add up to 100.
        int total = 0;
        for (const TierPercent& row : chest.tierPercents) total += row.percentNum;
        std::map<Tier, int> drawn;
        for (int i = 0; i < kDraws; ++i) ++drawn[ChestPack::RandomTierPercent(chest.tierPercents).tier];
        // Looking up a tier that was never drawn inserts a zero, so a missing tier fails the
        // comparison instead of being passed over.
        for (const TierPercent& row : chest.tierPercents)
            EXPECT_NEAR(drawn[row.tier] / double(kDraws), row.percentNum / double(total), 0.015);
    }
}

TEST_F(ShopTest, AnEmptyOrAllZeroTierListDrawsNothingButStillCountsTheChest) {
    const std::vector<std::vector<TierPercent>> cases = {{}, {{Tier::S, 0, 5, 5}, {Tier::A, 0, 3, 3}}};
    // A returned row with percentNum 0 is the sign that nothing was drawn, both for no rows and
    // for rows without weight.
    for (const auto& rows : cases) EXPECT_EQ(ChestPack::RandomTierPercent(rows).percentNum, 0);
    // A tier with no hero gives nothing either.
    EXPECT_EQ(ChestPack::GetCharacterTier(static_cast<Tier>(9)), -1);
}

TEST_F(ShopTest, ABatchHoldsEachHeroOnceAndStoresExactlyWhatItShows) {
    Config::OPEN_CHEST_NUM = 3;
    const int before = FragmentSum();
    const std::vector<ChestPack::FragmentCharacter> batch = ChestPack::DrawChests(ChestType::SilverChest, 10);
    std::map<int, int> seen;
    int shown = 0;
    for (const auto& f : batch) {
        // The increment gives 1 the first time a hero appears and 2 on a repeat, which fails the
        // check.
        EXPECT_EQ(++seen[f.id], 1) << "hero " << f.id << " listed twice";
        shown += f.amount;
    }
    EXPECT_LT(batch.size(), 10u) << "ten chests over eight heroes repeat one";
    EXPECT_EQ(FragmentSum() - before, shown);
    EXPECT_EQ(Config::OPEN_CHEST_NUM, 13);
}

TEST_F(ShopTest, TheFirstLuckyChestGivesTheFirstHeroFiveFragments) {
    Config::OPEN_CHEST_NUM = 0;
    const auto batch = ChestPack::DrawChests(ChestType::LuckyChest, 10);
    ASSERT_FALSE(batch.empty());
    EXPECT_EQ(batch[0].id, 0);
    // The other nine chests can also land on hero 0 and are merged into the same entry, so five is
    // a lower bound.
    EXPECT_GE(batch[0].amount, 5);
    EXPECT_EQ(Config::GetCharacterFragment(0), batch[0].amount);
    // Later lucky chests draw as any other.
    const int before = FragmentSum();
    const auto later = ChestPack::DrawChests(ChestType::LuckyChest, 1);
    ASSERT_EQ(later.size(), 1u);
    EXPECT_EQ(FragmentSum() - before, later[0].amount);
}

// Opening from the cards: keys, gems and ads, with the balances and counts after.
TEST_F(ShopTest, ChestCardsPayWithKeysGemsOrAnAd) {
    OpenShop(game::ItemTypeShop::Chest);
    struct Case {
        const char* what;
        ChestType chest;
        int keys, gems, press10;
        int keysAfter, gemsAfter, opened;
    };
    // The first three numbers are what the profile holds, press10 picks the button, and the rest
    // is the expected result. Ten silver chests cost ten keys, leaving 2 of 12, or 300 gems,
    // leaving 5 of 305. A golden chest costs 80, so 79 gems must stay untouched.
    const Case cases[] = {
        {"one lucky key", ChestType::LuckyChest, 1, 0, 0, 0, 0, 1},
        {"ten silver keys", ChestType::SilverChest, 12, 0, 1, 2, 0, 10},
        {"one golden chest for exactly its gems", ChestType::GoldenChest, 0, 80, 0, 0, 0, 1},
        {"ten silver chests for gems", ChestType::SilverChest, 0, 305, 1, 0, 5, 10},
        {"too few gems open nothing", ChestType::GoldenChest, 0, 79, 0, 0, 79, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Config::OPEN_CHEST_NUM = 5;
        Config::GEM = c.gems;
        // Keys go to the chest of this case and the other kinds are cleared, so leftovers from an
        // earlier case can't pay.
        Config::SILVER_KEY_COUNT = c.chest == ChestType::SilverChest ? c.keys : 0;
        Config::GOLDEN_KEY_COUNT = c.chest == ChestType::GoldenChest ? c.keys : 0;
        Config::LUCKY_KEY_COUNT = c.chest == ChestType::LuckyChest ? c.keys : 0;
        ChestPack* card = Card(&ChestPack::chestType, c.chest);
        ASSERT_NE(card, nullptr);
        // Runs after the balances are written, so the card is set up for this case's keys and
        // gems.
        card->Setup();
        Click(c.press10 ? card->buy10Btn : card->buyBtn);
        EXPECT_EQ(card->GetKeyAmount(), c.keysAfter);
        EXPECT_EQ(Config::GEM, c.gemsAfter);
        EXPECT_EQ(Config::OPEN_CHEST_NUM, 5 + c.opened);
        ui->HideAllPanels();
        OpenShop(game::ItemTypeShop::Chest);
    }
}

TEST_F(ShopTest, AnAdChestCountsOnceAndStopsAtTheDailyLimit) {
    OpenShop(game::ItemTypeShop::Chest);
    ChestPack* bronze = Card(&ChestPack::chestType, ChestType::BronzeChest);
    ASSERT_NE(bronze, nullptr);
    Config::BRONZE_KEY_COUNT = 0;
    Config::OPEN_CHEST_NUM = 2;
    bronze->Setup();
    bronze->AdsPackResult(false);
    EXPECT_EQ(Config::OPEN_CHEST_NUM, 2) << "a failed ad opens nothing";
    // The sixth success comes after the limit and must change nothing: the opened count goes from
    // 2 to 7 and not to 8.
    for (int i = 0; i < 6; ++i) bronze->AdsPackResult(true);
    EXPECT_EQ(Config::CHEST_ADS_COUNT, 5);
    EXPECT_EQ(Config::OPEN_CHEST_NUM, 7) << "five ad chests, each counted once";
    EXPECT_FALSE(bronze->adsBtn->interactable);
    EXPECT_EQ(bronze->availableText->text, "AVAILABLE: 0/5");
}

TEST_F(ShopTest, TheOddsPopupListsEveryTierInItsColour) {
    const std::string info = game::ChestInfoShopPanel::GetInfo(ChestType::BronzeChest);
    // The adjacent literals join into one string. Each tier row brings its own leading line break,
    // so the text has none at its end.
    EXPECT_EQ(info,
              "everytime you open it you get one of these following fragment:"
              "\n60% 3 - 5 fragments <color=#4FC440>hero C</color>"
              "\n30% 2 - 4 fragments <color=#04A3CB>hero B</color>"
              "\n10% 1 - 3 fragments <color=#C856F3>hero A</color>");
}

// From the menu: the shop button, the chests tab, the lucky key; the fragments land in the profile.
TEST_F(ShopTest, TheMenuOpensTheShopWhereAKeyOpensAChest) {
    LoadScene("Main");
    Frames(3);
    auto* menu = Screen<game::MainMenuPanel>();
    ASSERT_NE(menu, nullptr);
    Click(menu->shopBtn);
    Frames(2);
    game::ShopPanel* shop = Screen<game::ShopPanel>();
    ASSERT_TRUE(shop && shop->gameObject().activeSelf());
    shop->SwitchTab(game::ItemTypeShop::Chest);
    Frames(1);
    ChestPack* lucky = Card(&ChestPack::chestType, ChestType::LuckyChest);
    // Card also finds inactive objects, so being active in the hierarchy is what shows that the
    // chests tab is open.
    ASSERT_TRUE(lucky && lucky->gameObject().activeInHierarchy());
    ASSERT_EQ(Config::LUCKY_KEY_COUNT, 1) << "a fresh profile holds one lucky key";
    Click(lucky->buyBtn);
    Seconds(1);
    EXPECT_EQ(Config::LUCKY_KEY_COUNT, 0);
    // This is the profile's first chest and a lucky one, so the result is exact in spite of the
    // random draws.
    EXPECT_EQ(Config::GetCharacterFragment(0), 5);
    game::GetRewardPopup* popup = Screen<game::GetRewardPopup>();
    ASSERT_TRUE(popup && popup->gameObject().activeSelf());
    ASSERT_TRUE(popup->fragmentPanel);
    EXPECT_EQ(popup->fragmentPanel->transform().childCount(), 1u) << "one tile for the one hero";
}

} // namespace shoptest
