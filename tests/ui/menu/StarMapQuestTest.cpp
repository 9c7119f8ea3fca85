// The star bar and milestone boxes of the level select, on the game's star-quest data.
#include <vector>

#include "../level/LevelScreensFixture.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "meta/rewards/StarMapQuest.h"

namespace levelscreens {

using game::Config;

// Checks the star bar and its three milestone boxes against the stars and claims stored in Config.
// A test writes the star sum and the claim flags first, then calls Load for a map and difficulty,
// which sets the bar and decides for each box whether it is armed, resting or opened. Claims go
// through the box's own click or straight through GetMilestone, and are judged by the balances,
// the stored flag and the box's picture.
class StarMapQuestTest : public LevelScreensTest {
protected:
    void SetUp() override {
        LevelScreensTest::SetUp();
        quest = Screen<game::StarMapQuest>();
        ASSERT_NE(quest, nullptr);
    }
    // Map 0 on Normal with this star sum, spread over its levels.
    static void SetStars(int sum) {
        std::vector<int> stars(10, 0);
        // Fills the levels from the first with up to 3 stars each and takes them off the sum in
        // the same step. A sum of 5 gives 3, 2 and then zeros; 30 fills all ten levels, and
        // anything above that would be dropped.
        for (int k = 0; k < 10 && sum > 0; ++k) sum -= stars[static_cast<size_t>(k)] = std::min(sum, 3);
        Config::SetMapStar(0, 0, stars);
    }
    eng::Button* Box(int i) const {
        // The index must be 0, 1 or 2, in milestone order; it is not checked.
        const eng::Handle<eng::Button>* boxes[] = {&quest->milestone_1, &quest->milestone_2, &quest->milestone_3};
        return boxes[i]->Get();
    }
    bool Lit(int i) const {
        const eng::Handle<eng::GameObject>* lights[] = {&quest->light_1, &quest->light_2, &quest->light_3};
        return (*lights[i])->activeSelf();
    }
    std::string Picture(int i) const { return Box(i)->GetComponent<eng::Image>()->sprite; }

    game::StarMapQuest* quest = nullptr;
};

TEST_F(StarMapQuestTest, ReachedUnclaimedBoxesShakeAndGlowOthersRest) {
    // A box is armed when its stars are reached and it is not claimed, and opened once claimed.
    // With 15 stars and the first box claimed, only the second is armed.
    struct Case {
        const char* name;
        int stars;
        bool claimed[3];
        bool armed[3];
        bool opened[3];
    };
    const Case cases[] = {
        {"5 stars: nothing reached", 5, {false, false, false}, {false, false, false}, {false, false, false}},
        {"6 stars: the first box", 6, {false, false, false}, {true, false, false}, {false, false, false}},
        {"15 stars, the first claimed", 15, {true, false, false}, {false, true, false}, {true, false, false}},
        {"30 stars, all claimed", 30, {true, true, true}, {false, false, false}, {true, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetStars(c.stars);
        // All three flags are written for every row, false ones included, since Config still holds
        // those of the row before.
        Config::SetStarQuest1(0, 0, c.claimed[0]);
        Config::SetStarQuest2(0, 0, c.claimed[1]);
        Config::SetStarQuest3(0, 0, c.claimed[2]);
        quest->Load(0, 0);
        EXPECT_EQ(quest->currentStar->text, std::to_string(c.stars));
        EXPECT_FLOAT_EQ(quest->starQuestProgress->value(), static_cast<float>(c.stars));
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(quest->Armed(i), c.armed[i]);
            EXPECT_EQ(Lit(i), c.armed[i]);
            // Load runs again on the same boxes for each row, so exactly one listener also shows
            // that they do not pile up. A resting box must have none, or a tap could still claim
            // it.
            EXPECT_EQ(Box(i)->onClick.listenerCount(), c.armed[i] ? 1 : 0);
            EXPECT_EQ(eng::Tween::IsTweeningTarget(Box(i)->transform()), c.armed[i]);
            EXPECT_EQ(Picture(i), c.opened[i] ? quest->unBoxed : quest->box);
        }
    }
    // Another map with nothing reached stops the shake of this one.
    quest->Load(1, 0);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(eng::Tween::IsTweeningTarget(Box(i)->transform()));
    // A map the milestone data does not know shows its bar and arms nothing.
    Config::SetMapStar(7, 0, std::vector<int>(10, 3));
    // Makes sure that 30 stars really are stored, so that the unarmed boxes below cannot be
    // explained by too few stars.
    ASSERT_EQ(Config::GetStarQuest(7, 0).Loot, 30);
    quest->Load(7, 0);
    EXPECT_EQ(quest->starQuest, nullptr);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(quest->Armed(i));
}

TEST_F(StarMapQuestTest, AClaimPaysItsRewardsOnceAndOpensTheBox) {
    SetStars(15);
    quest->Load(0, 0);
    // starQuest is null for a map without milestone data, hence the guard before asking for the
    // rewards.
    const std::vector<game::Reward>* rewards = quest->starQuest ? quest->starQuest->GetReward(15) : nullptr;
    ASSERT_TRUE(rewards && rewards->size() == 2) << "the data's 15-star box pays gems and a silver key";
    // Balances are taken before the claim because the rewards add to them.
    const int gems = Config::GEM, keys = Config::SILVER_KEY_COUNT;
    // Goes through the button's listener as a tap would, so the wiring done by Load is tested as
    // well.
    Box(1)->onClick.Invoke();
    EXPECT_EQ(Config::GEM, gems + (*rewards)[0].amount);
    EXPECT_EQ(Config::SILVER_KEY_COUNT, keys + (*rewards)[1].amount);
    EXPECT_TRUE(Config::GetStarQuest(0, 0).IsClaimed_2);
    EXPECT_EQ(Picture(1), quest->unBoxed);
    EXPECT_FALSE(quest->Armed(1));
    EXPECT_TRUE(quest->Armed(0)) << "the 6-star box is still to claim";
    // A second claim of the same box pays nothing.
    quest->GetMilestone(15);
    // The balance stays exactly one reward above the start, although GetMilestone was called
    // directly, past the button.
    EXPECT_EQ(Config::GEM, gems + (*rewards)[0].amount);
}

} // namespace levelscreens
