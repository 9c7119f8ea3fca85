// The cyborg on the small test level: the body cannot be hurt while a hand lives, the hands' deaths leave
// its room waiting for the body, each phase's skill fires on its animation's event, the bomb, its
// fragments and the rockets hurt the hero and go back to the pool, a slam runs once per turn, and the
// hero's poison ends with the body.
#include <algorithm>
#include <cmath>

#include "BossFixture.h"
#include "core/pool/ObjectPooler.h"
#include "enemies/bosses/cyborg/BossCyborg.h"
#include "enemies/bosses/cyborg/CyborgHand.h"
#include "enemies/bosses/cyborg/PlasmaBullet.h"
#include "enemies/common/EnemyRoom.h"
#include "gameplay/hero/CharacterDebuffController.h"
#include "gameplay/hero/debuffs/DebuffEffect.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"

namespace enemy_test {
namespace {

using game::BossCyborg;
using game::CyborgHand;

// An object counts as in flight while it is active, so the tests use this both to see what a skill
// sent and, at 0, to see that everything came back. Handles that no longer resolve are skipped.
int ActiveTagged(const game::ObjectPooler& pool, const std::string& tag) {
    int n = 0;
    for (const auto& h : pool.pooledObjects)
        if (eng::GameObject* go = h.Get(); go && go->activeSelf() && go->CompareTag(tag)) ++n;
    return n;
}

// Each test steers the body, its two hands and the pool directly, and runs frames only where time
// has to pass.
class CyborgBossTest : public BossFixture {
protected:
    // The body with skills that never come unless asked for; a dormant body takes no turns of its own.
    BossCyborg* Cyborg(float cooldown = 1e6f, bool dormant = true) {
        // One cooldown serves all three skills, so 0 makes whichever skill the phase picks ready
        // at once. A search radius of 0 keeps the body dormant until a test widens it.
        const eng::Json skill = {{"cooldownTime", cooldown}};
        auto* boss = SpawnBoss<BossCyborg>("Boss_Cyborg", {{"FirstSkillData", skill},
                                                           {"SecondSkillData", skill},
                                                           {"ThirdSkillData", skill},
                                                           {"searchRadius", dormant ? 0 : 40}});
        EXPECT_NE(boss, nullptr);
        Seconds(0.5); // first run and spawn protection
        return boss;
    }
    // One point more than the current health kills in a single hit. The hit goes through TakeDmg,
    // so the body's immunity applies: both hands must be killed before this works on the body.
    void Kill(EnemyBase& e) { e.TakeDmg(e.currentHP + 1, 0, false); }
    game::ObjectPooler& Pool(BossCyborg& b) { return *b.objectPooler.Get(); }
};

TEST_F(CyborgBossTest, TheBodyCannotBeHurtWhileAHandLives) {
    struct Case {
        bool leftAlive, rightAlive, hurt;
    };
    // Either hand alone is enough to protect the body, so only the row with both dead expects the
    // 100 points to count.
    const Case cases[] = {{true, true, false}, {true, false, false}, {false, true, false}, {false, false, true}};
    BuildLevel();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.leftAlive << c.rightAlive);
        BossCyborg* boss = Cyborg();
        if (!c.leftAlive) Kill(*boss->leftHand.Get());
        if (!c.rightAlive) Kill(*boss->rightHand.Get());
        const int before = boss->currentHP;
        boss->TakeDmg(100, 0, false);
        EXPECT_EQ(before - boss->currentHP, c.hurt ? 100 : 0);
        // The hands are reached through the boss's handles, so they are destroyed before it. A
        // killed hand is still an object at this point and needs removing too.
        for (CyborgHand* h : {boss->leftHand.Get(), boss->rightHand.Get()}) eng::Engine::Get().DestroyImmediate(&h->gameObject());
        eng::Engine::Get().DestroyImmediate(&boss->gameObject());
    }
}

TEST_F(CyborgBossTest, TheHandsDeathsLeaveTheRoomWaitingForTheBody) {
    BuildLevel();
    ListenForBossKill();
    // The wave lists only the body, by its id. The hands come with the prefab and are not in the
    // list, which is why the room still counts one enemy after both have died.
    eng::Json room = {{"name", "Room"},
                      {"position", {0, 0, 0}},
                      {"children", {{{"prefab", "Boss_Cyborg"}, {"name", "Cyborg"}, {"id", "cyborg"}, {"position", {6, 0, 0}}}}},
                      {"components",
                       {{{"type", "EnemyRoom"},
                         {"finalRoom", true},
                         {"waves", {{{"enemies", {{{"enemy", "#cyborg"}, {"delay", 0}}}}}}}}}}};
    eng::GameObject* roomObject = eng::SceneLoader::InstantiateJson(room);
    ASSERT_NE(roomObject, nullptr);
    Frames(1);
    auto* rooms = roomObject->GetComponent<game::EnemyRoom>();
    rooms->ActiveRoom();
    eng::Transform* cyborg = roomObject->transform().Find("Cyborg");
    ASSERT_TRUE(RunUntil([&] { return cyborg->gameObject().activeSelf(); }, 3));
    // This body was not made by Cyborg(), so it needs the same half second before hits are dealt
    // to it.
    Seconds(0.5);
    auto* boss = cyborg->gameObject().GetComponent<BossCyborg>();
    ASSERT_NE(boss, nullptr);
    Kill(*boss->leftHand.Get());
    Kill(*boss->rightHand.Get());
    Frames(2);
    EXPECT_EQ(Count("event KilledEnemy"), 2);
    EXPECT_EQ(Count("event KillBoss"), 0) << "a hand is no boss kill";
    EXPECT_EQ(Count("event LevelClear"), 0);
    EXPECT_EQ(rooms->GetRemainingEnemy(), 1);
    Kill(*boss);
    Frames(2);
    // The trace is not cleared after the hands' deaths, so these totals cover the whole fight.
    EXPECT_EQ(Count("event KillBoss"), 1);
    EXPECT_EQ(Count("event LevelClear"), 1);
}

TEST_F(CyborgBossTest, EachPhasesSkillFiresOnItsAnimationsEvent) {
    struct Case {
        int hpShare; // percent of maxHP
        const char* anim;
        const char* tag; // what the event sends; none in the third phase
        int count;
    };
    // Health is set one point under each share: with a maxHP of 1000 the rows give 999, 499 and
    // 99.
    const Case cases[] = {{100, "skill1", "CyborgPlasmaBullet", 1}, {50, "skill2", "CyborgRocket", 10},
                          {10, "attack", nullptr, 0}};
    BuildLevel();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.anim);
        // The skills are ready at once but the body stays dormant, so no turn can start in the
        // wrong phase before the health is set.
        BossCyborg* boss = Cyborg(0);
        Kill(*boss->leftHand.Get());
        Kill(*boss->rightHand.Get());
        SetHP(*boss, boss->maxHP * c.hpShare / 100 - 1);
        boss->searchRadius = 40; // wakes in the phase just set
        ASSERT_TRUE(RunUntil([&] { return boss->Attacking(); }, 3));
        ASSERT_EQ(boss->bossState->currentAtkAnim.name, c.anim);
        // Projectiles return to the pool within the window, so the peak over every frame is kept;
        // one look at the end would find none. Both tags are summed, so a phase that also sent
        // another phase's projectile would exceed its count.
        int most = 0;
        for (int i = 0; i < static_cast<int>(3.0 / frameStep); ++i) {
            Frames(1);
            int active = 0;
            for (const char* tag : {"CyborgPlasmaBullet", "CyborgRocket"}) active += ActiveTagged(Pool(*boss), tag);
            most = std::max(most, active);
        }
        EXPECT_EQ(most, c.count);
        // A null tag must not reach ActiveTagged, since a std::string cannot be built from a null
        // pointer.
        if (c.tag) {
            EXPECT_EQ(ActiveTagged(Pool(*boss), c.tag), 0) << "each went back to the pool";
        }
        for (CyborgHand* h : {boss->leftHand.Get(), boss->rightHand.Get()}) eng::Engine::Get().DestroyImmediate(&h->gameObject());
        eng::Engine::Get().DestroyImmediate(&boss->gameObject());
    }
}

TEST_F(CyborgBossTest, TheRocketsFallInARowAndTheBombBurstsIntoARing) {
    BuildLevel();
    BossCyborg* boss = Cyborg();
    game::ObjectPooler& pool = Pool(*boss);
    // The view's bottom left corner is the origin for the row: with corner.x at -8 the ten rockets
    // start at -6, -4 and so on up to 12, and the hero stands at 2.
    const eng::Vector3 corner = eng::Camera::main()->ViewportToWorldPoint({0, 0, 0});
    MoveHero({corner.x + 2 + 2 * 4, 0.05f, 0}); // under the fifth rocket
    boss->SecondSkill();
    // No frame runs between the skill and this loop, so the positions are still the starting ones.
    std::vector<float> xs;
    for (const auto& h : pool.pooledObjects)
        if (eng::GameObject* go = h.Get(); go->activeSelf() && go->CompareTag("CyborgRocket")) {
            xs.push_back(go->transform().position().x - corner.x);
            EXPECT_NEAR(go->transform().position().y, corner.y + 6, 1e-3f);
            EXPECT_FLOAT_EQ(go->GetComponent<eng::Rigidbody2D>()->velocity().y, -10.0f);
        }
    // The pool's order need not be the order on screen.
    std::sort(xs.begin(), xs.end());
    ASSERT_EQ(xs.size(), 10u);
    for (size_t i = 0; i < xs.size(); ++i) EXPECT_NEAR(xs[i], 2.0f + 2.0f * static_cast<float>(i), 1e-3f);
    const int before = HeroHP();
    EXPECT_TRUE(RunUntil([&] { return ActiveTagged(pool, "CyborgRocket") == 0; }, 3));
    // The rockets fall 2 apart, so exactly one hit is expected; a neighbour hurting the hero too
    // would double the loss.
    EXPECT_EQ(before - HeroHP(), boss->dmg) << "one rocket lands on the hero";

    // The burst: one fragment every 45 degrees, fragment 0 flying right.
    boss->FirstSkill();
    eng::GameObject* bomb = nullptr;
    for (const auto& h : pool.pooledObjects)
        if (h->activeSelf() && h->CompareTag("CyborgPlasmaBullet")) bomb = h.Get();
    ASSERT_NE(bomb, nullptr);
    // Bursting the bomb by hand lets the fragments' velocities be read before a frame can change
    // them.
    bomb->GetComponent<game::PlasmaBullet>()->Explode();
    EXPECT_FALSE(bomb->activeSelf());
    std::vector<float> angles;
    for (const auto& h : pool.pooledObjects)
        if (h->activeSelf() && h->CompareTag("CyborgPlasmaProjectile")) {
            const eng::Vector2 v = h->GetComponent<eng::Rigidbody2D>()->velocity();
            // Rounding removes float noise, so the ring can be compared exactly. A tiny negative y
            // turns straight left into -180 instead of 180, hence the fold below.
            const float deg = std::round(std::atan2(v.y, v.x) * eng::kRad2Deg);
            angles.push_back(deg == -180 ? 180 : deg); // straight left either way
        }
    std::sort(angles.begin(), angles.end());
    // atan2 gives -180 to 180, so the fragments at 225, 270 and 315 degrees appear as -135, -90
    // and -45 and sort first.
    const std::vector<float> ring = {-135, -90, -45, 0, 45, 90, 135, 180};
    EXPECT_EQ(angles, ring);
    EXPECT_TRUE(RunUntil([&] { return ActiveTagged(pool, "CyborgPlasmaProjectile") == 0; }, 8));
}

TEST_F(CyborgBossTest, AHandsSlamRunsOnceAndTheHandComesBack) {
    BuildLevel();
    BossCyborg* boss = Cyborg();
    CyborgHand* hand = boss->leftHand.Get();
    const eng::Vector2 rest = hand->originPos;
    MoveHero({rest.x, 0.05f, 0});
    ClearTrace();
    boss->StartCoroutine(hand->SetAttack());
    // Returning has to be seen first: a wait for Resting alone could pass before the slam had
    // begun.
    ASSERT_TRUE(RunUntil([&] { return hand->move == CyborgHand::HandMove::Returning; }, 8));
    ASSERT_TRUE(RunUntil([&] { return hand->move == CyborgHand::HandMove::Resting; }, 4));
    // A further second gives a wrongly repeated slam time to show in the sound count and the
    // hero's health.
    Seconds(1);
    EXPECT_EQ(Count("sound BlueAtk"), 1) << "one slam, one return";
    EXPECT_EQ(HeroHP(), stats->MaxHP() - hand->attack1Dmg);
    const eng::Vector3 p = hand->transform().position();
    EXPECT_NEAR(p.x, rest.x, 0.02f);
    EXPECT_NEAR(p.y, rest.y, 0.02f);
}

TEST_F(CyborgBossTest, TheHerosPoisonEndsWithTheBody) {
    BuildLevel();
    game::CharacterDebuffController* debuffs = stats->m_DebuffController.Get();
    ASSERT_NE(debuffs, nullptr);
    BossCyborg* boss = Cyborg();
    // From here to the last check no frame is run, so the poison cannot simply run out; only the
    // kills can end it.
    debuffs->ActivateDebuff(game::EffectType::Poison, 30, 1, 0.5f, 30, 0.5f);
    // The list may hold empty entries. A poison effect that is present but inactive counts as
    // ended, as does one that is absent.
    auto poisoned = [&] {
        for (const auto& e : debuffs->m_CharacterDebuff)
            if (e && e->m_DebuffType == game::EffectType::Poison) return e->gameObject().activeSelf();
        return false;
    };
    ASSERT_TRUE(poisoned());
    Kill(*boss->leftHand.Get());
    Kill(*boss->rightHand.Get());
    EXPECT_TRUE(poisoned()) << "the hands' deaths leave it";
    Kill(*boss);
    EXPECT_FALSE(poisoned());
}

} // namespace
} // namespace enemy_test
