// Hero ownership, evolution, upgrade caps and costs, the stats a level gives, and skins.
#include "ProfileFixture.h"

namespace profile_test {
namespace {

using DQ = game::GameConst::DailyQuestType;
using Record = std::array<int, 4>;

using HeroRulesTest = ProfileFixture;

// Checks the hero rules by writing a hero's record, fragments and purse into the profile, calling
// one rule and reading the profile back. A record holds the evolve stage, then the HP, damage and
// skill levels. The stage links the rules: it sets the fragment requirement, the factor on HP and
// damage, and the cap on the levels. Tests that loop over purchases or evolutions wipe the store
// first, so counters such as UPGRADE_NUM and the daily quest start from nothing in each case.
int DailyLoot(DQ type) { return Config::DailyQuestConfig::FromJson(Config::GetDailyQuest(type))->Loot; }

// The equipped hero is a default that does not depend on ownership. For a hero not yet owned the
// requirement is the price of unlocking, 10 fragments, not that of stage 0.
TEST_F(HeroRulesTest, NewProfileOwnsNoHeroAndEquipsHeroFour) {
    EXPECT_EQ(Config::EQUIPPED_CHARACTER, 4);
    for (int id = 0; id < 8; ++id) {
        EXPECT_FALSE(Config::CheckOwnedCharacter(id));
        EXPECT_EQ(Config::GetEvolveRequirement(id), 10);
    }
}

// The list keeps the order of purchase. Buying hero 3 again neither adds an entry nor raises the
// achievement, so three calls count two unlocks.
TEST_F(HeroRulesTest, BuyingCountsAnUnlockOnce) {
    Config::BuyCharacter(3);
    Config::BuyCharacter(1, true);
    Config::BuyCharacter(3);
    EXPECT_EQ(Config::OWNED_CHARACTERS.Get(), (std::vector<int>{3, 1}));
    EXPECT_EQ(Config::GetNumberAchievementByType(game::GoalType::UnlockHero), 2);
}

// The trial hero hides the equipped one on reads. Writing the equipped hero ends the trial by
// setting it back to -1; otherwise the new choice would stay hidden behind hero 6.
TEST_F(HeroRulesTest, TrialHeroAnswersUntilTheEquippedHeroIsWritten) {
    Config::TRY_CHARACTER = 6;
    EXPECT_EQ(Config::EQUIPPED_CHARACTER, 6);
    Config::EQUIPPED_CHARACTER = 2;
    EXPECT_EQ(Config::EQUIPPED_CHARACTER, 2);
    EXPECT_EQ(Config::TRY_CHARACTER, -1);
}

TEST_F(HeroRulesTest, EvolveTakesFragmentsStageByStage) {
    struct Case {
        const char* what;
        bool owned;
        Record record;
        int fragments;
        bool owns;
        int stage;
        int fragmentsLeft;
        int upgradeNum;
    };
    // Unlocking takes 10 of 12 fragments and leaves the stage at 0; from stage 0 the price is 20,
    // so 25 leave 5. Evolve does not ask GetEvolvable about fragments: with 4 of the 30 needed at
    // stage 1 it moves to stage 2 and takes none. At stage 4 nothing changes, and neither counter
    // moves, although 1200 exceeds 999.
    const Case cases[] = {
        {"unlock with 12", false, {0, 0, 0, 0}, 12, true, 0, 2, 1},
        {"stage 0 with 25", true, {0, 0, 0, 0}, 25, true, 1, 5, 1},
        {"stage 3 with 70", true, {3, 5, 0, 0}, 70, true, 4, 0, 1},
        {"stage 1 short of fragments still evolves", true, {1, 0, 0, 0}, 4, true, 2, 4, 1},
        {"last stage refuses even with 999", true, {4, 0, 0, 0}, 1200, true, 4, 1200, 0},
    };
    for (const Case& c : cases) {
        store().DeleteAll();
        if (c.owned) Config::BuyCharacter(5);
        Config::SetCharacterUpgrade(5, c.record);
        Config::SetCharacterFragment(5, c.fragments);
        // Requirement and evolvability are read before Evolve, which changes the stage both depend
        // on.
        const int requirement = Config::GetEvolveRequirement(5);
        const bool evolvable = Config::GetEvolvable(5);
        Config::Evolve(5);
        EXPECT_EQ(Config::CheckOwnedCharacter(5), c.owns) << c.what;
        EXPECT_EQ(Config::GetEvolve(5), c.stage) << c.what;
        EXPECT_EQ(Config::GetCharacterFragment(5), c.fragmentsLeft) << c.what;
        EXPECT_EQ(Config::UPGRADE_NUM, c.upgradeNum) << c.what;
        EXPECT_EQ(DailyLoot(DQ::UpgradeHero), c.upgradeNum) << c.what;
        // Enough fragments do not make a hero evolvable at stage 4, hence the separate test on the
        // stage.
        EXPECT_EQ(evolvable, c.record[0] < 4 && c.fragments >= requirement) << c.what;
    }
    // Relies on the last case of the table, which leaves hero 5 at stage 4.
    EXPECT_GT(Config::GetEvolveFactor(5), 0.0f) << "the last stage keeps its factor";
}

TEST_F(HeroRulesTest, EvolveRequirementsAndFactorsByStage) {
    // Without the purchase the requirement would be the unlocking price of 10, whatever the stage.
    Config::BuyCharacter(0);
    const int requirement[] = {20, 30, 50, 70, 999, 999};
    // A stored stage past the last reads as the last, so its factor never zeroes the hero's stats.
    const float factor[] = {1.0f, 1.1f, 1.3f, 1.6f, 2.0f, 2.0f};
    // Runs one past the last stage, 4, to cover a stored value that is out of range.
    for (int stage = 0; stage <= 5; ++stage) {
        Config::SetCharacterUpgrade(0, Record{stage, 0, 0, 0});
        EXPECT_EQ(Config::GetEvolveRequirement(0), requirement[stage]) << stage;
        EXPECT_EQ(Config::GetEvolveFactor(0), factor[stage]) << stage;
    }
}

TEST_F(HeroRulesTest, UpgradedStatsTruncateSinglePrecisionProducts) {
    struct Case {
        int stage;
        int hpLevel;
        int dmgLevel;
        int skillLevel;
        // The product is rounded to a float before it is cut to an integer, and both steps matter.
        // The float 1.3 is slightly below 1.3, yet times 150 it rounds up to exactly 195, while
        // times 180 it stays one step below 234 and gives 233. Doing the product in double would
        // turn the 195 into 194.
        int hp;
        int dmg;
        // The stage factor does not apply to the skill: at stage 4 and level 49 the result is 1.0
        // + 4.9 = 5.9, not twice that, whereas HP is 2 × (100 + 490) = 1180.
        float skill;
    };
    // Base HP 100 + 10 per level, damage 20 + 2 per level, skill 1.0 + 0.1 per level.
    const Case cases[] = {
        {0, 0, 0, 0, 100, 20, 1.0f},      {2, 5, 0, 3, 195, 26, 1.3f}, // 1.3 × 150 = 195; 1.3 × 20 = 26
        {2, 8, 0, 0, 233, 26, 1.0f},                                   // 1.3 × 180 lies just below 234
        {1, 0, 5, 0, 110, 33, 1.0f},                                   // 1.1 × 30 = 33.000002
        {4, 49, 49, 49, 1180, 236, 5.9f},
    };
    for (const Case& c : cases) {
        Config::SetCharacterUpgrade(0, Record{c.stage, c.hpLevel, c.dmgLevel, c.skillLevel});
        EXPECT_EQ(Config::GetUpgradedHP(0), c.hp) << c.stage << "/" << c.hpLevel;
        EXPECT_EQ(Config::GetUpgradedDmg(0), c.dmg) << c.stage << "/" << c.dmgLevel;
        EXPECT_FLOAT_EQ(Config::GetUpgradedSkill(0), c.skill) << c.skillLevel;
    }
    // The stage-2 factor lies just below 1.3: a sum of 90 gives 116, not 117.
    game::ScriptableCharacter& hero = catalogue_.charactersList[0];
    // The reference points into the fixture's catalogue, so the change reaches Config. With both
    // levels at 0 the sum is the base value alone.
    hero.baseCharacterHP = 90;
    hero.baseDmg = 90;
    Config::SetCharacterUpgrade(0, Record{2, 0, 0, 0});
    EXPECT_EQ(Config::GetUpgradedHP(0), 116);
    EXPECT_EQ(Config::GetUpgradedDmg(0), 116);
    EXPECT_EQ(Config::GetUpgradedHP(99), 0) << "a hero the catalogue does not know";
}

TEST_F(HeroRulesTest, UpgradeCostsAreExactByTier) {
    // Heroes 0..3 are tiers S, A, B, C.
    struct Case {
        int id;
        int level;
        int cost;
    };
    // The cost is twice the sum of the tier's base and its step times the level. For hero 0 at
    // level 1 that is 2 × (800 + 130) = 1860, for hero 3 at level 3 it is 2 × (500 + 330) = 1660.
    const Case cases[] = {{0, 0, 1600}, {0, 1, 1860}, {0, 2, 2120},
                          {3, 3, 1660}, {1, 0, 1400}, {2, 10, 2 * (600 + 1150)}};
    for (const Case& c : cases) {
        Config::SetCharacterUpgrade(c.id, Record{4, c.level, c.level, 0});
        EXPECT_EQ(Config::GetUpgradeHPCost(c.id), c.cost) << c.id << "/" << c.level;
        EXPECT_EQ(Config::GetUpgradeDmgCost(c.id), c.cost) << c.id << "/" << c.level;
    }
    const int steps[] = {130, 125, 115, 110};
    // The tier number doubles as the hero id, which works because heroes 0 to 3 stand in tier
    // order in the catalogue.
    for (int tier = 0; tier < 4; ++tier) {
        for (int level = 0; level < 49; ++level) {
            Config::SetCharacterUpgrade(tier, Record{4, level, 0, 0});
            // An ASSERT, so a wrong step stops the sweep at the first bad level instead of
            // reporting up to 196 failures.
            ASSERT_EQ(Config::GetUpgradeHPCost(tier), 2 * (Config::baseUpgradeCost[tier] + steps[tier] * level))
                << tier << "/" << level;
        }
    }
    // Skill upgrades are paid in gems. The price is 10 here at level 0 and again from level 4 in
    // the next test.
    EXPECT_EQ(Config::GetUpgradeSkillCost(0), 10);
}

TEST_F(HeroRulesTest, UpgradesRefuseAtTheCapAndWhenTooPoor) {
    struct Case {
        const char* what;
        // The call under test. It returns whether the upgrade was made.
        std::function<bool()> upgrade;
        Record before;
        int gold, gems;
        bool done;
        // Null means that no notice at all may be logged.
        const char* notice;
        Record after;
        int goldAfter, gemsAfter;
    };
    // A refusal has one cause in each of these cases. At the HP cap the next level would cost 2 ×
    // (800 + 130 × 9) = 3940, which 5000 gold covers, so the cap alone stops it; at 1599 gold the
    // level is free to rise and one coin is missing. Gold that matches the price exactly is enough
    // and leaves 0. The cap is level 9 at stage 0 and 19 at stage 1.
    const Case cases[] = {
        {"HP at stage cap",
         [] { return Config::UpgradeHP(0); },
         {0, 9, 0, 0},
         5000,
         0,
         false,
         "Evolve hero to continue upgrading",
         {0, 9, 0, 0},
         5000,
         0},
        {"HP from 8",
         [] { return Config::UpgradeHP(0); },
         {0, 8, 0, 0},
         5000,
         0,
         true,
         nullptr,
         {0, 9, 0, 0},
         5000 - 2 * (800 + 130 * 8),
         0},
        {"HP one gold short",
         [] { return Config::UpgradeHP(0); },
         {0, 0, 0, 0},
         1599,
         0,
         false,
         "Insufficient Gold",
         {0, 0, 0, 0},
         1599,
         0},
        {"damage exact gold",
         [] { return Config::UpgradeDmg(3); },
         {1, 0, 12, 0},
         2 * (500 + 110 * 12),
         0,
         true,
         nullptr,
         {1, 0, 13, 0},
         0,
         0},
        {"skill with 9 gems",
         [] { return Config::UpgradeSkill(0); },
         {0, 0, 0, 0},
         0,
         9,
         false,
         "Insufficient Gem",
         {0, 0, 0, 0},
         0,
         9},
        {"skill with 10 gems",
         [] { return Config::UpgradeSkill(0); },
         {0, 0, 0, 4},
         0,
         10,
         true,
         nullptr,
         {0, 0, 0, 5},
         0,
         0},
        {"skill at stage 1 cap",
         [] { return Config::UpgradeSkill(0); },
         {1, 0, 0, 19},
         0,
         50,
         false,
         "Evolve hero to continue upgrading",
         {1, 0, 0, 19},
         0,
         50},
    };
    for (const Case& c : cases) {
        store().DeleteAll();
        // The hero is picked from the case's text: a damage case must keep a name that starts with
        // "damage", or it will be set up on hero 0 while its upgrade runs on hero 3.
        const int id = std::string_view(c.what).starts_with("damage") ? 3 : 0;
        Config::SetCharacterUpgrade(id, c.before);
        Config::GOLD = c.gold;
        Config::GEM = c.gems;
        // Comes after the setup writes, so that only what the upgrade itself logs is judged.
        ClearRecords();
        EXPECT_EQ(c.upgrade(), c.done) << c.what;
        EXPECT_EQ(Config::GetCharacterUpgrade(id), c.after) << c.what;
        EXPECT_EQ(Config::GOLD, c.goldAfter) << c.what;
        EXPECT_EQ(Config::GEM, c.gemsAfter) << c.what;
        EXPECT_EQ(Config::UPGRADE_NUM, c.done ? 1 : 0) << c.what;
        EXPECT_EQ(Logged("Notice:"), c.notice != nullptr) << c.what;
        EXPECT_TRUE(!c.notice || Logged(std::string("Notice: ") + c.notice)) << c.what;
    }
}

TEST_F(HeroRulesTest, UpgradableChecksMatchTheUpgrades) {
    Config::SetCharacterUpgrade(0, Record{0, 8, 9, 9});
    // Exactly the price of going from HP level 8 to 9, 3680, so that taking one coin away below
    // flips the answer.
    Config::GOLD = 2 * (800 + 130 * 8);
    // Far more than the 10 gems a skill upgrade costs, which leaves the cap as the reason for the
    // skill's refusal.
    Config::GEM = 50;
    EXPECT_TRUE(Config::GetUpgradableHP(0));
    EXPECT_FALSE(Config::GetUpgradableDmg(0)) << "damage is at the cap";
    EXPECT_FALSE(Config::GetUpgradableSkill(0)) << "skill is at the cap";
    Config::GOLD -= 1;
    EXPECT_FALSE(Config::GetUpgradableHP(0));
}

// Unlike heroes, a skin bought twice counts twice for the achievement, although its flag is simply
// set. Skin 0 is owned without a purchase, so one bought skin gives the flags 1, 1, 0, 0.
TEST_F(HeroRulesTest, SkinsCountEveryPurchaseAndTheSubscriptionOwnsThemAll) {
    Config::BuyCharacterSkin(2, 1);
    Config::BuyCharacterSkin(2, 1);
    Config::BuyCharacterSkin(2, 4); // no such skin: nothing
    EXPECT_EQ(Config::GetCharacterSkins(2), (Record{1, 1, 0, 0}));
    EXPECT_EQ(Config::GetNumberAchievementByType(game::GoalType::GotSkin), 2);
    EXPECT_EQ(Config::GetUnownedSkin(2), (std::vector<std::string>{"2_2", "2_3"}));
    EXPECT_FALSE(Config::CheckOwnedSkin(2, 2));
    EXPECT_FALSE(Config::CheckOwnedAllSkin());

    // The subscription changes the answers of the ownership checks and leaves the stored flags
    // alone, so the list of unowned skins stays the same.
    Config::SUBSCRIBE = true;
    EXPECT_TRUE(Config::CheckOwnedSkin(2, 2));
    EXPECT_TRUE(Config::CheckOwnedAllSkin());
    EXPECT_EQ(Config::GetUnownedSkin(2), (std::vector<std::string>{"2_2", "2_3"})) << "the flags still say not owned";

    Config::SetCurrentSkin(2, 1);
    EXPECT_EQ(Config::GetCurrentSkin(2), 1);
}

} // namespace
} // namespace profile_test
