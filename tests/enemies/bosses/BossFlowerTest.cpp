// The flower boss on the small test level: its rotation of turns, the damage of each turn landing at its
// animation's event, its projectiles going back to their pool, its heals and their ceiling once the
// smoke is out, the smoke released once with its poison, and the poison ending with the flower.
#include "BossFixture.h"
#include "core/pool/ObjectPooler.h"
#include "enemies/bosses/flower/BossFlower.h"
#include "enemies/bosses/flower/FlowerState.h"
#include "gameplay/hero/CharacterDebuffController.h"
#include "gameplay/hero/debuffs/DebuffEffect.h"

namespace enemy_test {
namespace {

using game::BossFlower;

class BossFlowerTest : public BossFixture {
protected:
    // A flower at `x` whose hits hurt by `damage` and whose poison ticks 1; its entrance over.
    BossFlower* Flower(int damage = 1, float x = 6, eng::Json extra = eng::Json::object()) {
        eng::Json fields = {{"dmg", damage}, {"firstSkillToxicDmg", 1}, {"secondSkillToxicDmg", 1}};
        for (const auto& [key, value] : extra.items()) fields[key] = value;
        auto* flower = SpawnBoss<BossFlower>("Boss_Flower", fields, {x, 0, 0});
        EXPECT_NE(flower, nullptr);
        if (flower) {
            EXPECT_TRUE(AfterEntrance(*flower));
        }
        return flower;
    }
    bool Poisoned() const {
        auto* debuffs = stats->m_DebuffController.Get();
        if (!debuffs) return false;
        for (const auto& e : debuffs->m_CharacterDebuff)
            if (e && e->m_DebuffType == game::EffectType::Poison) return e->gameObject().activeSelf();
        return false;
    }
    static int Active(const game::ObjectPooler& pool, const std::string& tag) {
        int n = 0;
        for (const auto& h : pool.pooledObjects)
            if (eng::GameObject* go = h.Get(); go && go->activeSelf() && go->CompareTag(tag)) ++n;
        return n;
    }
};

TEST(BossFlowerTurns, RotationPicksTheTurnByItsNumberAndPhase) {
    using Turn = BossFlower::Turn;
    struct Case {
        int count;
        BossPhase phase;
        Turn turn;
    };
    const Case cases[] = {
        {1, BossPhase::Phase1, Turn::HomingBullet}, {2, BossPhase::Phase1, Turn::RootLine},
        {3, BossPhase::Phase1, Turn::HomingBullet}, {4, BossPhase::Phase1, Turn::RootLine},
        {5, BossPhase::Phase1, Turn::ChargedShot},  {6, BossPhase::Phase1, Turn::RootLine},
        {10, BossPhase::Phase1, Turn::ChargedShot}, {15, BossPhase::Phase1, Turn::ChargedShot},
        {5, BossPhase::Phase3, Turn::HomingBullet}, {10, BossPhase::Phase2, Turn::HomingBullet},
        {15, BossPhase::Phase3, Turn::HomingBullet}, {7, BossPhase::Phase3, Turn::HomingBullet},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        EXPECT_EQ(BossFlower::TurnFor(c.count, c.phase), c.turn);
    }
}

TEST_F(BossFlowerTest, EachTurnLandsItsHitAtTheAnimationsEvent) {
    BuildLevel();
    BossFlower* flower = Flower(3);
    ASSERT_NE(flower, nullptr);
    // The rotation over its first five turns.
    const std::vector<std::string> expected = {"attack2", "attack1", "attack2", "attack1", "skill1"};
    std::vector<std::string> turns;
    std::vector<int> hits;
    int last = HeroHP();
    bool was = false;
    RunUntil(
        [&] {
            if (HeroHP() < last) hits.push_back(last - HeroHP());
            last = HeroHP();
            const bool now = flower->Attacking();
            if (now && !was) turns.push_back(flower->bossState->currentAtkAnim.name);
            was = now;
            return turns.size() == 6;
        },
        20);
    turns.resize(std::min<size_t>(turns.size(), 5));
    EXPECT_EQ(turns, expected);
    // Bullet, root line, bullet, root line and the charged shot each hurt by the flower's damage (the
    // charged shot's poison ticks come on top).
    ASSERT_GE(hits.size(), 5u);
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(hits[i], 3) << "turn " << i + 1;
    EXPECT_TRUE(Poisoned()) << "the charged shot poisons";
}

TEST_F(BossFlowerTest, ProjectilesHurtAndGoBackToTheirPool) {
    BuildLevel();
    BossFlower* flower = Flower(5, 6, {{"attackDelay", 1e6}});
    ASSERT_NE(flower, nullptr);
    flower->delayTimer = 1e6f; // no turns of its own
    game::ObjectPooler& pool = *flower->objectPooler.Get();
    const size_t copies = pool.pooledObjects.size();

    // The homing bullet bursts on the hero.
    int before = HeroHP();
    flower->SpecialAttack();
    EXPECT_EQ(Active(pool, BossFlower::kBulletTag), 1);
    ASSERT_TRUE(RunUntil([&] { return HeroHP() != before; }, 3));
    EXPECT_EQ(before - HeroHP(), 5);
    Frames(1);
    EXPECT_EQ(Active(pool, BossFlower::kBulletTag), 0);

    // The charged shot hurts once, poisons, flies on, and is recalled out of the view.
    Seconds(1.2);
    before = HeroHP();
    flower->FirstSkill();
    ASSERT_TRUE(RunUntil([&] { return HeroHP() != before; }, 2));
    EXPECT_EQ(before - HeroHP(), 5);
    EXPECT_TRUE(Poisoned());
    Frames(2);
    EXPECT_EQ(Active(pool, BossFlower::kShotTag), 1) << "it flies on through the hero";
    EXPECT_TRUE(RunUntil([&] { return Active(pool, BossFlower::kShotTag) == 0; }, 4));

    // Both pools hold what they were given: an empty pool skips the shot.
    for (int i = 0; i < 6; ++i) flower->SpecialAttack();
    EXPECT_EQ(Active(pool, BossFlower::kBulletTag), 4);
    EXPECT_EQ(pool.pooledObjects.size(), copies);
}

TEST_F(BossFlowerTest, HealsUpToItsCeiling) {
    BuildLevel();
    BossFlower* flower = Flower(0, 6, {{"maxHP", 1000}, {"healthAmount", 50}, {"healDelay", 1e6}});
    ASSERT_NE(flower, nullptr);
    struct Case {
        bool smoked;
        int smokeHP, hp, healed;
    };
    const Case cases[] = {
        {false, 0, 990, 1000}, {false, 0, 1000, 1000}, {false, 0, 500, 550},
        {true, 400, 380, 400}, {true, 400, 400, 400},   {true, 400, 300, 350},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hp);
        flower->fight = c.smoked ? game::FlowerFight::Smoked : game::FlowerFight::Rotation;
        flower->smokeHP = c.smokeHP;
        flower->currentHP = c.hp;
        flower->Heal();
        EXPECT_EQ(flower->currentHP, c.healed);
    }
}

TEST_F(BossFlowerTest, TheSmokeGoesOutOncePoisonsFromAfarAndThePoisonEndsWithTheFlower) {
    BuildLevel();
    BossFlower* flower = Flower(0, 6, {{"maxHP", 1000}, {"healthAmount", 20}, {"healDelay", 0.5}});
    ASSERT_NE(flower, nullptr);
    ListenForBossKill();
    // Into the second phase: the next turn releases the smoke.
    SetHP(*flower, 500);
    ASSERT_EQ(flower->currentPhase, BossPhase::Phase2);
    ASSERT_TRUE(RunUntil([&] { return flower->isPlayedSecondSkill(); }, 6));
    EXPECT_EQ(flower->bossState->currentAtkAnim.name, "skill2");
    EXPECT_TRUE(Poisoned());
    EXPECT_EQ(flower->healthAmount, 40) << "doubled once";
    ASSERT_TRUE(flower->toxicSmoke);
    EXPECT_TRUE(flower->toxicSmoke->activeSelf());
    EXPECT_EQ(flower->toxicSmoke->transform().parent(), nullptr);
    Seconds(1.5);
    EXPECT_TRUE(Turns(8).empty()) << "no turn after the smoke";

    // Far away the hero is poisoned again by nothing, and the flower heals back no further than where
    // the smoke found it.
    flower->SecondSkill();
    EXPECT_EQ(flower->healthAmount, 40) << "a second release does nothing";
    const int atSmoke = flower->smokeHP;
    flower->currentHP = atSmoke - 100;
    MoveHero({-40, 0.05f, 0});
    Seconds(10);
    EXPECT_EQ(flower->currentHP, atSmoke);

    // Its death ends the poison and takes the smoke with it.
    MoveHero({0, 0.05f, 0});
    Seconds(0.5);
    stats->m_DebuffController->ActivateDebuff(game::EffectType::Poison, 30, 1, 0.5f, 30, 0.7f);
    ASSERT_TRUE(Poisoned());
    eng::Handle<eng::GameObject> smoke = flower->toxicSmoke;
    flower->TakeDmg(100000, 0, false);
    EXPECT_FALSE(Poisoned());
    EXPECT_EQ(Count("event KillBoss"), 1);
    Frames(2);
    EXPECT_FALSE(smoke) << "the smoke goes with the flower";
}

} // namespace
} // namespace enemy_test
