/*
 * Checks what follows a lost level: the consolation gold and its doubling, the figure's two clips,
 * and the revive popup that comes before the loss. The tests call the screens' own methods
 * directly, run frames for the waits and animations, then read the profile, the widgets and the
 * animation state. Ad results are passed straight to the callbacks, so no ad is shown.
 */
#include "LevelScreensFixture.h"
#include "core/events/EventDispatcher.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/level/LosePanel.h"
#include "ui/level/RevivePopup.h"

namespace levelscreens {

using game::Config;
using S = game::AdsManager::ADS_CALLBACK_STATE;

// A win worth 1000 gives 200 for a loss on an unstarred level, and 20 once the level has stars.
// The cast drops any fraction.
TEST_F(LevelScreensTest, LossPaysAFifthOfTheWinAndATenthOfThatOnAStarredLevel) {
    game::LosePanel* lose = Screen<game::LosePanel>();
    ASSERT_NE(lose, nullptr);
    for (const bool starred : {false, true}) {
        if (starred) Config::SetMapStar(0, 0, 0, 2);
        const int reward = Config::CalculateLevelReward();
        const int expected = static_cast<int>((starred ? 0.1f : 1.0f) * static_cast<float>(reward) * 0.2f);
        // Read anew in each pass, because the starred pass starts with the gold that the first one
        // paid and doubled.
        const int gold = Config::GOLD;
        lose->SetLevelLose();
        Seconds(1.0);
        EXPECT_EQ(lose->goldReward, expected) << starred;
        EXPECT_EQ(Config::GOLD, gold + expected) << starred;
        EXPECT_EQ(lose->goldAmount->text, "<size=20>x</size>" + std::to_string(expected));
        EXPECT_TRUE(lose->gameObject().activeSelf());
        // The double pays the consolation once more, and only once.
        lose->GiveDoubleRewardCallback(S::SUCCESS);
        lose->GiveDoubleRewardCallback(S::SUCCESS);
        EXPECT_EQ(Config::GOLD, gold + 2 * expected) << starred;
    }
}

// The screen's figure carries a skeleton with both clips its fields name: the slump plays once, whole,
// then the loop takes over.
TEST_F(LevelScreensTest, TheLoseFigurePlaysItsStartOnceThenItsLoop) {
    game::LosePanel* lose = Screen<game::LosePanel>();
    ASSERT_NE(lose, nullptr);
    eng::SkeletonGraphic* model = lose->heroModel.Get();
    ASSERT_NE(model, nullptr);
    lose->SetLevelLose();
    eng::TrackEntryPtr playing;
    // Steps one frame at a time for up to two seconds, to catch the start clip soon after it
    // begins.
    for (int i = 0; i < 120 && !(playing && playing->animation() && playing->animation()->name == lose->loseStart.name);
         ++i) {
        Frames(1);
        playing = model->state() ? model->state()->GetCurrent(0) : nullptr;
    }
    ASSERT_NE(model->FindAnimation(lose->loseStart), nullptr) << lose->loseStart.name;
    ASSERT_NE(model->FindAnimation(lose->loseLoop), nullptr) << lose->loseLoop.name;
    ASSERT_TRUE(playing && playing->animation()) << "the start never played";
    // What is left of the start clip, since it may already have run a little when the loop above
    // noticed it.
    const double start = model->AnimationDuration(lose->loseStart) - playing->trackTime();
    ASSERT_GT(start, 0.1);
    EXPECT_EQ(playing->animation()->name, lose->loseStart.name);
    EXPECT_FALSE(playing->loop);
    // Looks 0.1 seconds before the clip's end, then 0.2 seconds later, which is 0.1 past it. The
    // change to the loop has to fall between the two.
    Seconds(start - 0.1);
    EXPECT_EQ(model->state()->GetCurrent(0)->animation()->name, lose->loseStart.name) << "cut short";
    Seconds(0.2);
    playing = model->state()->GetCurrent(0);
    ASSERT_TRUE(playing && playing->animation());
    EXPECT_EQ(playing->animation()->name, lose->loseLoop.name);
    EXPECT_TRUE(playing->loop);
}

TEST_F(LevelScreensTest, ALossWaitingWhenItsSceneIsLeftIsNotDoubled) {
    game::LosePanel* lose = Screen<game::LosePanel>();
    ASSERT_NE(lose, nullptr);
    lose->SetLevelLose();
    Seconds(1.0);
    LoadScene("Main");
    // Read after the scene change, so a consolation paid earlier is already counted and only the
    // doubling could alter it.
    const int gold = Config::GOLD;
    lose->GiveDoubleRewardCallback(S::SUCCESS);
    EXPECT_EQ(Config::GOLD, gold);
}

TEST_F(LevelScreensTest, ReviveSkipIsLockedForTwoSecondsThenLeadsToTheLoseEvent) {
    ui->ShowRevivePopup(true);
    game::RevivePopup* revive = Screen<game::RevivePopup>();
    ASSERT_NE(revive, nullptr);
    ASSERT_TRUE(revive->skipBtn);
    eng::Button* skip = revive->skipBtn.Get();
    Frames(1);
    EXPECT_TRUE(revive->gameObject().activeSelf());
    EXPECT_FALSE(skip->interactable);
    EXPECT_EQ(skip->transform().localScale().x, 0);
    // Brackets the two-second lock: still locked after about 1.9 seconds, open after about 2.1.
    // The button then gets another 1.1 seconds to grow to full size.
    Seconds(1.9);
    EXPECT_FALSE(skip->interactable);
    Seconds(0.2);
    EXPECT_TRUE(skip->interactable);
    Seconds(1.1);
    EXPECT_NEAR(skip->transform().localScale().x, 1, 1e-3);

    int fails = 0;
    auto onFail = game::EventCallback::Lambda(&fails, [&fails](const game::EventPayload&) { ++fails; });
    game::EventDispatcher::Instance().RegisterListener(game::EventID::LevelFail, onFail);
    revive->SkipRevive();
    EXPECT_FALSE(revive->gameObject().activeSelf());
    EXPECT_EQ(fails, 1);
    // The listener refers to the local counter and the dispatcher outlives this test, so it has to
    // be removed before the test returns.
    game::EventDispatcher::Instance().RemoveListener(game::EventID::LevelFail, onFail);
}

TEST_F(LevelScreensTest, ReviveResultOutsideALevelDoesNothing) {
    // No level scene was loaded here, so the successful result below has no hero to act on.
    ui->ShowRevivePopup(false);
    game::RevivePopup* revive = Screen<game::RevivePopup>();
    ASSERT_NE(revive, nullptr);
    Frames(1);
    revive->ReviveCallback(S::SUCCESS); // no level: nobody to revive, and the popup stays
    EXPECT_TRUE(revive->gameObject().activeSelf());
}

} // namespace levelscreens
