#include "../MetaScreensFixture.h"
#include "meta/daily/GiftInfo.h"
#include "meta/daily/GiftPanel.h"
#include "services/ads/AdsManager.h"

namespace metascreens {

using game::Config;
using S = game::AdsManager::ADS_CALLBACK_STATE;

class GiftPanelTest : public MetaScreensTest {
protected:
    game::GiftPanel* Open() {
        game::GiftPanel* panel = Screen<game::GiftPanel>();
        EXPECT_NE(panel, nullptr);
        ui->ShowGiftPanel(false);
        Frames(2);
        return panel;
    }
    std::vector<game::GiftInfo*> Slots(game::GiftPanel& panel) {
        std::vector<game::GiftInfo*> out;
        for (auto& s : panel.giftInfos)
            if (s) out.push_back(s.Get());
        return out;
    }
};

TEST_F(GiftPanelTest, EachSlotCountsItsOwnAdsAndTheLastOneGrantsTheSkin) {
    game::GiftPanel* panel = Open();
    std::vector<game::GiftInfo*> slots = Slots(*panel);
    ASSERT_EQ(slots.size(), 5u) << "five gifts drawn from the many skins a fresh profile lacks";
    for (size_t k = 0; k < slots.size(); ++k) {
        EXPECT_EQ(slots[k]->slotNum, static_cast<int>(k) + 1);
        EXPECT_EQ(slots[k]->adPrice, slots[k]->skinID + 2);
    }
    // The last slot moved to the front of the row still counts under its own number.
    game::GiftInfo* last = slots.back();
    last->transform().SetSiblingIndex(0);
    last->UnlockFrame();
    Seconds(0.6);
    EXPECT_TRUE(last->watchAdsBtn->gameObject().activeSelf());
    for (int ad = 0; ad < last->adPrice; ++ad) {
        SCOPED_TRACE(ad);
        EXPECT_FALSE(Config::CheckOwnedSkin(last->characterID, last->skinID));
        Press(last->watchAdsBtn.Get()); // asks for the ad; the result comes below
        EXPECT_EQ(panel->selectedSlot, 4);
        panel->GetGiftSlot(S::FAIL);
        panel->GetGiftSlot(S::SUCCESS);
        EXPECT_EQ(Config::GIFT_ADS_COUNT.Get()[4], ad + 1);
        EXPECT_EQ(Config::GIFT_ADS_COUNT.Get()[0], 0);
    }
    EXPECT_TRUE(Config::CheckOwnedSkin(last->characterID, last->skinID)) << "the ad that completes the count grants";
    EXPECT_EQ(Config::GIFT_CLAIMED.Get()[4], 1);
    // More ads on a claimed gift count nothing.
    panel->GetGiftSlot(S::SUCCESS);
    EXPECT_EQ(Config::GIFT_ADS_COUNT.Get()[4], last->adPrice);
}

TEST_F(GiftPanelTest, TheSetIsDrawnAgainAtSixAndAfterAnAd) {
    now = At("06/15/2024 05:59:00");
    game::GiftPanel* panel = Open();
    EXPECT_EQ(panel->nextAutoRefreshTime, At("06/15/2024 06:00:00"));
    Config::GIFT_ADS_COUNT = std::vector<int>{2, 0, 0, 0, 0};
    // At 06:00 with the panel open: a new set, its counts cleared, the clock on to tomorrow.
    now = At("06/15/2024 06:00:01");
    Frames(2);
    EXPECT_EQ(Config::GIFT_ADS_COUNT.Get(), (std::vector<int>{0, 0, 0, 0, 0}));
    EXPECT_EQ(Config::LAST_AUTO_REFRESH_TIME.Get(), game::DateTimeText::Format(now));
    EXPECT_EQ(panel->nextAutoRefreshTime, At("06/16/2024 06:00:00"));
    // An ad refresh at 15:00 draws again but keeps the 06:00 clock.
    now = At("06/15/2024 15:00:00");
    Config::GIFT_ADS_COUNT = std::vector<int>{1, 1, 0, 0, 0};
    panel->RefreshGift();
    panel->RefreshGiftCallback(S::SUCCESS);
    EXPECT_EQ(Config::GIFT_ADS_COUNT.Get(), (std::vector<int>{0, 0, 0, 0, 0}));
    EXPECT_EQ(Config::LAST_AUTO_REFRESH_TIME.Get(), game::DateTimeText::Format(At("06/15/2024 06:00:01")));
    EXPECT_EQ(panel->nextAutoRefreshTime, At("06/16/2024 06:00:00"));
    EXPECT_EQ(Slots(*panel).size(), 5u);
}

TEST_F(GiftPanelTest, ADamagedClockDrawsANewSetAndAnEmptySetShowsNoSlot) {
    // Yesterday's set with an unreadable refresh time: drawn again at once.
    Config::RefreshGiftSkin();
    const std::vector<std::string> before = Config::GIFT_SKINS;
    Config::LAST_AUTO_REFRESH_TIME = "garbage";
    Config::GIFT_ADS_COUNT = std::vector<int>{3, 0, 0, 0, 0};
    game::GiftPanel* panel = Open();
    EXPECT_EQ(Config::GIFT_ADS_COUNT.Get()[0], 0);
    EXPECT_TRUE(game::DateTimeText::Parse(Config::LAST_AUTO_REFRESH_TIME.Get()));
    EXPECT_EQ(Slots(*panel).size(), 5u);

    // Every skin owned: the new set is empty and no slot shows.
    for (int hero = 0; hero < 8; ++hero)
        for (int skin = 0; skin < 4; ++skin) Config::BuyCharacterSkin(hero, skin);
    panel->RefreshGiftCallback(S::SUCCESS);
    Frames(1);
    EXPECT_TRUE(Config::GIFT_SKINS.Get().empty());
    EXPECT_TRUE(Slots(*panel).empty());
}

} // namespace metascreens
