/*
 * Opens the reward popup through the UI manager in its different views, namely one item, a row of
 * items, a chest, a hero and an offer, and reads back which parts are active and what they show.
 * The popup fills its parts some time after the call that opens it, so the tests advance the clock
 * before they look. A test keeps one popup object for its views, so it has to be closed before the
 * next view is opened.
 */
#include <functional>
#include <vector>

#include "../../ui/level/LevelScreensFixture.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/rewards/GetRewardPopup.h"

namespace levelscreens {

TEST_F(LevelScreensTest, RewardPanelShowsTheItemAfterAQuarterSecondAndClosesOnlyOnceArmed) {
    ui->ShowRewardPanel("Gem", "25");
    game::GetRewardPopup* popup = Screen<game::GetRewardPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(ui->GetRewardPopup(), popup);
    Frames(1);
    EXPECT_TRUE(popup->gameObject().activeSelf());
    ASSERT_TRUE(popup->closePanel && popup->amountText);
    EXPECT_EQ(popup->closePanel->onClick.listenerCount(), 0); // the close button waits for the set-up
    Seconds(0.4);
    EXPECT_EQ(popup->amountText->text, "25");
    ASSERT_EQ(popup->closePanel->onClick.listenerCount(), 1);
    popup->closePanel->onClick.Invoke();
    EXPECT_FALSE(popup->gameObject().activeSelf());
}

TEST_F(LevelScreensTest, ItemRowFillsOneSlotPerReward) {
    ui->SetupItems({{"Gold", 100}, {"Gem", 5}});
    game::GetRewardPopup* popup = Screen<game::GetRewardPopup>();
    ASSERT_NE(popup, nullptr);
    Seconds(0.6);
    // Index 2 is read below, so three slots must exist: with two rewards, slots 0 and 1 are on and
    // slot 2 stays off.
    ASSERT_GE(popup->items.size(), 3u);
    EXPECT_TRUE(popup->items[0]->activeSelf());
    EXPECT_TRUE(popup->items[1]->activeSelf());
    EXPECT_FALSE(popup->items[2]->activeSelf());
    // The amount is found by position, so the slot's second child must keep its Text component if
    // the layout changes.
    auto* amount = popup->items[1]->transform().GetChild(1)->gameObject().GetComponent<eng::Text>();
    ASSERT_NE(amount, nullptr);
    EXPECT_EQ(amount->text, "5");
}

TEST_F(LevelScreensTest, RewardPopupIsAPanelThatPopupsLeaveOpen) {
    struct Case {
        const char* what;
        std::function<void(game::UIManager&)> open;
        bool stays;
    };
    const std::vector<Case> cases = {
        {"pause popup", [](game::UIManager& u) { u.ShowPausePopup(false); }, true},
        {"revive popup", [](game::UIManager& u) { u.ShowRevivePopup(false); }, true},
        {"a panel shown plainly replaces it", [](game::UIManager& u) { u.ShowWinPanel(false); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ui->ShowRewardPanel("icon_gem", "25");
        Seconds(0.5);
        game::GetRewardPopup* popup = Screen<game::GetRewardPopup>();
        ASSERT_NE(popup, nullptr);
        ASSERT_TRUE(popup->gameObject().activeSelf());
        c.open(*ui);
        EXPECT_EQ(popup->gameObject().activeSelf(), c.stays);
        // Popups and panels are hidden by separate calls, and both are needed for the next case to
        // start with neither open. The time scale is global, so it is put back to 1 to keep one
        // case from altering the clock of the next.
        ui->HideAllPopups();
        ui->HideAllPanels();
        eng::Time::SetTimeScale(1);
    }
}

// The views that name a chest or a hero also show its picture: the opened kind's chest, the hero's portrait.
TEST_F(LevelScreensTest, RewardViewsShowTheChestOpenedAndTheHeroWon) {
    game::GetRewardPopup* popup = Screen<game::GetRewardPopup>();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->chestImage && popup->skinHeroImage && popup->offerHeroImage);
    ui->OnOpenChest({{1, 3}}, game::ChestType::SilverChest);
    Seconds(0.6);
    EXPECT_TRUE(popup->chestImage->gameObject().activeInHierarchy());
    EXPECT_EQ(popup->chestImage->sprite, "chest_silver");
    popup->HidePopup();
    const game::ScriptableCharacter* hero = game::AssetsManager::Instance().GetCharacterByID(7);
    ASSERT_NE(hero, nullptr);
    ui->SetupMixAndMatchPanel(7, 2);
    Seconds(0.6);
    EXPECT_TRUE(popup->skinHeroImage->gameObject().activeInHierarchy());
    // The expected sprite key is built from the hero's data, so a renamed character needs its
    // portrait renamed as well.
    EXPECT_EQ(popup->skinHeroImage->sprite, "portrait/" + hero->characterName);
    popup->HidePopup();
    // An offer without a hero shows no portrait.
    ui->SetupSpecialOffer({{"icon_gem", 100}}, -1, 0, {});
    Seconds(0.6);
    EXPECT_FALSE(popup->offerHeroImage->gameObject().activeSelf());
}

} // namespace levelscreens
