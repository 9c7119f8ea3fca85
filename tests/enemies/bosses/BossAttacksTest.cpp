// Each boss's attacks on the small test level: the damage lands at the attack animation's event, the
// projectiles hurt the hero and go back to their pools, the bee's minions come from a bounded pool and
// go back to it without touching the room's count, and the green boss's hit order.
#include <algorithm>

#include "BossFixture.h"
#include "core/pool/ObjectPooler.h"
#include "enemies/bosses/bee/BossBee.h"
#include "enemies/bosses/bluemedic/BossBlueMedic.h"
#include "enemies/bosses/green/BossGreen.h"
#include "enemies/bosses/gunner/BossGunner.h"
#include "enemies/common/EnemyRoom.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"

namespace enemy_test {
namespace {

using BossAttacksTest = BossFixture;

// Counts the pool's objects that are alive, active themselves and carry the tag. An emptied handle
// gives null and is skipped, so a destroyed copy does not crash the count. The tag matters because
// one pool holds several kinds of objects, such as the gunner's two kinds of shot.
int ActiveInPool(const game::ObjectPooler& pool, const std::string& tag) {
    int n = 0;
    for (const auto& h : pool.pooledObjects)
        if (eng::GameObject* go = h.Get(); go && go->activeSelf() && go->CompareTag(tag)) ++n;
    return n;
}

TEST_F(BossAttacksTest, MeleeDamageLandsAtTheAnimationsEvent) {
    struct Case {
        const char* prefab;
        float cooldown;   // of the first skill: 0 makes every turn the skill, a huge one never
        const char* anim; // the turn's animation
        int damage;
        float eventTime; // of that animation, seconds
    };
    // With the cooldown at 1e6 the golem plays "attack" for 6 damage at 0.5 s, and with 0 it plays
    // "skill1" for 14 at 0.9 s. Damage and timing come from the prefabs, so retuning a prefab
    // means changing its row here.
    const Case cases[] = {{"Boss_Golem", 1e6f, "attack", 6, 0.5f},      {"Boss_Golem", 0, "skill1", 14, 0.9f},
                          {"Boss_BlueMedic", 1e6f, "attack", 18, 0.5f}, {"Boss_BlueMedic", 0, "skill1", 24, 0.7f},
                          {"Boss_Gunner", 1e6f, "attack", 16, 0.5f},    {"Boss_Bee", 1e6f, "attack", 16, 0.4f},
                          {"Boss_Green", 1e6f, "attack", 15, 0.55f}};
    BuildLevel();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.prefab) + " " + c.anim);
        MoveHero({0, 0.05f, 0});
        // Each case starts from full health, so the damage of the earlier rows cannot add up and
        // kill the hero halfway through the table.
        stats->Heal(stats->MaxHP());
        Seconds(1.2); // the hero's own protection after a hit runs out
        BossBase* boss = SpawnBoss(c.prefab, {{"FirstSkillData", {{"cooldownTime", c.cooldown}}}});
        ASSERT_NE(boss, nullptr);
        ASSERT_TRUE(AfterEntrance(*boss));
        ASSERT_TRUE(RunUntil([&] { return boss->Attacking(); }, 8)) << "the boss comes to attack";
        ASSERT_EQ(boss->bossState->currentAtkAnim.name, c.anim);
        // The clock starts in the frame where Attacking() is first seen true, so the time measured
        // below runs from the start of the animation and leaves out the boss's approach.
        const double start = eng::Time::time();
        const int before = HeroHP();
        ASSERT_TRUE(RunUntil([&] { return HeroHP() != before; }, 2)) << "the hit lands";
        // The start and the hit are both seen only at frame boundaries, hence a margin counted in
        // frames. At 60 frames a second it would be about 0.042 s.
        EXPECT_NEAR(eng::Time::time() - start, c.eventTime, 2.5 * frameStep);
        EXPECT_EQ(before - HeroHP(), c.damage);
        // The boss is gone at once, so it cannot hit the hero while the next row is being
        // measured.
        eng::Engine::Get().DestroyImmediate(&boss->gameObject());
    }
}

TEST_F(BossAttacksTest, ProjectilesHurtTheHeroAndGoBackToTheirPools) {
    BuildLevel();
    const eng::Json never = {{"cooldownTime", 1e6}};
    // The gunner's straight shot, every turn.
    auto* gunner = SpawnBoss<game::BossGunner>("Boss_Gunner", {{"FirstSkillData", {{"cooldownTime", 0}}}});
    ASSERT_TRUE(AfterEntrance(*gunner));
    game::ObjectPooler& gunnerPool = *gunner->objectPooler.Get();
    const size_t gunnerCopies = gunnerPool.pooledObjects.size();
    int before = HeroHP();
    // The skill is called directly instead of waiting for a turn. No frame runs before the count
    // below, so the shot must already be active when the call returns.
    gunner->FirstSkill();
    EXPECT_EQ(ActiveInPool(gunnerPool, "BossSkill1"), 1);
    ASSERT_TRUE(RunUntil([&] { return HeroHP() != before; }, 2));
    EXPECT_EQ(before - HeroHP(), gunner->dmg);
    // The shot may go back a frame after its damage lands, so the pool is checked only after one
    // more frame.
    Frames(1);
    EXPECT_EQ(ActiveInPool(gunnerPool, "BossSkill1"), 0);

    // The falling row: five shots two units apart along the bottom edge of the view, falling.
    gunner->SecondSkill();
    // The corner is read before another frame runs, so the shots are still at the places where
    // they were put.
    const eng::Vector3 corner = eng::Camera::main()->ViewportToWorldPoint({0, 0, 0});
    std::vector<float> xs;
    for (const auto& h : gunnerPool.pooledObjects)
        if (eng::GameObject* go = h.Get(); go && go->activeSelf() && go->CompareTag("BossSkill2")) {
            // Positions are kept relative to the view's left edge, so the expected values are 0,
            // 2, 4, 6 and 8 wherever the camera stands.
            xs.push_back(go->transform().position().x - corner.x);
            EXPECT_NEAR(go->transform().position().y, corner.y, 1e-3f);
            EXPECT_FLOAT_EQ(go->GetComponent<eng::Rigidbody2D>()->velocity().y, -10.0f);
        }
    // The pool's order says nothing about the order along the row, so the offsets are sorted
    // before the spacing is compared.
    std::sort(xs.begin(), xs.end());
    // This has to stop the test on a wrong count, since the loop below would pass without checking
    // anything if no shot had been found.
    ASSERT_EQ(xs.size(), 5u);
    for (size_t i = 0; i < xs.size(); ++i) EXPECT_NEAR(xs[i], 2.0f * static_cast<float>(i), 1e-3f);
    Seconds(2.5);
    EXPECT_EQ(ActiveInPool(gunnerPool, "BossSkill2"), 0) << "every shot burst or fell out of the view";
    EXPECT_EQ(gunnerPool.pooledObjects.size(), gunnerCopies) << "no copy is made after the pool's first frame";
    eng::Engine::Get().DestroyImmediate(&gunner->gameObject());

    // The blue medic's field: harmless while charging, hurts once when live, then goes back.
    MoveHero({0, 0.05f, 0});
    // A late gunner shot may have just hit the hero, and the protection it leaves would swallow
    // the field's damage.
    Seconds(1.2);
    auto* medic =
        SpawnBoss<game::BossBlueMedic>("Boss_BlueMedic", {{"FirstSkillData", never}, {"SecondSkillData", never}});
    ASSERT_TRUE(AfterEntrance(*medic));
    game::ObjectPooler& medicPool = *medic->objectPooler.Get();
    before = HeroHP();
    // The field is placed at the hero's x, and he stays there through all the waits, so both the
    // missing early damage and the missing second hit are down to the field and not to distance.
    medic->SpawnElectricField({0, 0});
    Seconds(0.7);
    EXPECT_EQ(HeroHP(), before) << "still charging";
    // The field has to go live between 0.7 and 1.0 s after it is spawned. A change to its charging
    // time must stay within that window or these checks fail.
    Seconds(0.3);
    EXPECT_EQ(before - HeroHP(), medic->FirstSkillData.dmg);
    const int afterHit = HeroHP();
    Seconds(1.6);
    EXPECT_EQ(HeroHP(), afterHit) << "a field hurts once";
    // By now 3.2 s have passed since the spawn, which is the longest a field may stay out of its
    // pool.
    Seconds(0.6);
    EXPECT_EQ(ActiveInPool(medicPool, "BlueMedicElectricField"), 0);
    EXPECT_GE(Count("sound ElectricFieldExplode"), 1);

    // The needle: thrown, it bursts on the hero or at its third contact, and goes back.
    for (int i = 0; i < 3; ++i) medic->SecondSkill();
    EXPECT_EQ(ActiveInPool(medicPool, "BlueMedicNeedle"), 3);
    // All three needles are still out because no frame has run, so this fourth throw finds none
    // free and must neither add a copy nor fail.
    medic->SecondSkill();
    EXPECT_EQ(ActiveInPool(medicPool, "BlueMedicNeedle"), 3) << "the pool is bounded";
    EXPECT_TRUE(RunUntil([&] { return ActiveInPool(medicPool, "BlueMedicNeedle") == 0; }, 6));
}

TEST_F(BossAttacksTest, TheBeesMinionsComeFromItsPoolGoBackAndAreNoneOfTheRoomsCount) {
    BuildLevel();
    // The bee starts as a child of the room and is named by its id in the only wave, so the room
    // owns exactly one enemy. Its damage is 0 to keep the hero alive, and the huge cooldown leaves
    // the summoning to the test's own calls.
    eng::Json room = {{"name", "Room"},
                      {"position", {0, 0, 0}},
                      {"children",
                       {{{"prefab", "Boss_Bee"},
                         {"name", "Bee"},
                         {"id", "bee"},
                         {"position", {6, 2, 0}},
                         {"components",
                          {{{"type", "BossBee"},
                            {"dmg", 0},
                            {"specialAttackDmg", 0},
                            {"FirstSkillData", {{"cooldownTime", 1e6}}}}}}}}},
                      {"components",
                       {{{"type", "EnemyRoom"},
                         {"finalRoom", false},
                         {"waves", {{{"enemies", {{{"enemy", "#bee"}, {"delay", 0}}}}}}}}}}};
    eng::GameObject* roomObject = eng::SceneLoader::InstantiateJson(room);
    ASSERT_NE(roomObject, nullptr);
    Frames(1);
    auto* rooms = roomObject->GetComponent<game::EnemyRoom>();
    rooms->ActiveRoom();
    // The room switches the bee on when the wave spawns it, so its entrance can only be waited for
    // after this.
    ASSERT_TRUE(RunUntil([&] { return roomObject->transform().Find("Bee")->gameObject().activeSelf(); }, 3));
    auto* bee = roomObject->transform().Find("Bee")->gameObject().GetComponent<game::BossBee>();
    ASSERT_NE(bee, nullptr);
    ASSERT_TRUE(AfterEntrance(*bee));
    game::ObjectPooler& pool = *bee->objectPooler.Get();
    const size_t copies = pool.pooledObjects.size();

    // Summons bring 1, 2, 3 minions, as far as the pool of six holds.
    struct Summon {
        int active;
    };
    // Running totals: 1, then 1 + 2 = 3, then 3 + 3 = 6. The fourth summon finds the pool empty
    // and leaves 6.
    const Summon summons[] = {{1}, {3}, {6}, {6}};
    for (const Summon& s : summons) {
        bee->FirstSkill();
        EXPECT_EQ(ActiveInPool(pool, "Enemy"), s.active);
    }
    // A summon that brings nobody still counts, so four calls give 4.
    EXPECT_EQ(bee->skillCount, 4);
    EXPECT_EQ(pool.pooledObjects.size(), copies);
    // No frame has run since the summons, so these are the spawn places themselves: within 2 units
    // to either side of the bee and from 0 to 3 above it.
    for (const auto& h : pool.pooledObjects) {
        const eng::Vector3 d = h->transform().position() - bee->transform().position();
        EXPECT_LE(std::abs(d.x), 2.0f);
        EXPECT_GE(d.y, 0.0f);
        EXPECT_LE(d.y, 3.0f);
    }

    // Killing them all counts kills but leaves the room's wave standing.
    Seconds(0.4); // their spawn protection
    // The kills are compared with this starting count, so earlier events in the trace do not
    // matter.
    const int kills = Count("event KilledEnemy");
    for (const auto& h : pool.pooledObjects) h->GetComponent<EnemyBase>()->TakeDmg(1000, 0, false);
    EXPECT_EQ(Count("event KilledEnemy"), kills + 6);
    EXPECT_TRUE(rooms->roomEntered);
    EXPECT_EQ(rooms->waveIndex, 0);
    // Had the minions joined the room's count, or had their deaths been taken off it, this would
    // not be 1 and the wave could end with the bee still alive.
    EXPECT_EQ(rooms->GetRemainingEnemy(), 1) << "only the bee belongs to the room";
    Seconds(1.5);
    EXPECT_EQ(ActiveInPool(pool, "Enemy"), 0) << "dead minions go back to the pool";

    // Summoned again, a minion is whole.
    bee->skillCount = 0;
    bee->FirstSkill();
    for (const auto& h : pool.pooledObjects)
        if (h->activeSelf()) {
            auto* minion = h->GetComponent<EnemyBase>();
            ASSERT_NE(minion, nullptr);
            EXPECT_FALSE(minion->Dead());
            // A reused copy has died once before, so its health must be restored when it is taken
            // out, not only when it is first made.
            EXPECT_EQ(minion->currentHP, minion->maxHP);
        }
    EXPECT_EQ(pool.pooledObjects.size(), copies);
}

TEST(BossGreenCrit, RoundsHalvesToEven) {
    struct Case {
        int dmg, crit;
    };
    // The critical hit is one and a half times the damage. 15 gives 22.5 and becomes 22, while 5
    // gives 7.5 and becomes 8. Rounding halves up would turn 15 into 23 and 7 into 11.
    for (const Case c : {Case{15, 22}, Case{5, 8}, Case{10, 15}, Case{7, 10}, Case{0, 0}}) {
        SCOPED_TRACE(c.dmg);
        EXPECT_EQ(game::BossGreen::CritDamage(c.dmg), c.crit);
    }
}

TEST_F(BossAttacksTest, TheGreenBossHitsNormalCriticalNormalThenItsSkill) {
    BuildLevel();
    auto* green = SpawnBoss<game::BossGreen>("Boss_Green", {{"FirstSkillData", {{"cooldownTime", 0}}}}, {3, 0, 0});
    ASSERT_NE(green, nullptr);
    std::vector<int> hits;
    int last = HeroHP();
    // The result is not checked because the comparison below also covers a timeout: too few hits
    // make the lists differ and show which ones landed. The limit includes the entrance, which is
    // not waited for separately.
    RunUntil(
        [&] {
            // Any change in health is recorded, so healing would appear as a negative number and
            // fail the comparison.
            if (HeroHP() != last) hits.push_back(last - HeroHP());
            last = HeroHP();
            return hits.size() == 4;
        },
        14);
    // The 22 is CritDamage(15). Even with a cooldown of 0 the skill waits for the fourth hit, so
    // this boss's fixed order comes before the cooldown.
    const std::vector<int> expected = {15, 22, 15, 26};
    EXPECT_EQ(hits, expected);
}

} // namespace
} // namespace enemy_test
