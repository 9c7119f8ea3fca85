// The eight gun kinds on small fixtures: each shot (damage, count, spread) and each skill (its strength,
// duration and effect), with the game's own projectile prefabs in the pools.
#include <cmath>
#include <map>

#include "WeaponFixture.h"
#include "core/pool/ObjectPooler.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "gameplay/hero/projectiles/Bullet.h"
#include "gameplay/hero/weapons/CharacterAK.h"
#include "gameplay/hero/weapons/CharacterDually.h"
#include "gameplay/hero/weapons/CharacterElectro.h"
#include "gameplay/hero/weapons/CharacterFlameThrower.h"
#include "gameplay/hero/weapons/CharacterGatlingun.h"
#include "gameplay/hero/weapons/CharacterRocket.h"
#include "gameplay/hero/weapons/CharacterShotgun.h"
#include "gameplay/hero/weapons/CharacterSniper.h"

namespace weapons_test {
namespace {

// Radians in one degree: multiply to get radians for cos and sin, divide to get degrees back as
// Heading does.
constexpr float kDeg = 3.14159265f / 180.0f;

// A pool list with a single entry. With expand false the pool stays at its amount, which the
// shotgun test uses to make it run short.
eng::Json Pool(const std::string& prefab, int amount, bool expand = true) {
    return eng::Json::array({{{"objectToPool", prefab}, {"amountToPool", amount}, {"shouldExpand", expand}}});
}

// The direction of travel of a projectile, in degrees from +x.
float Heading(eng::GameObject* go) {
    // The result lies between -180 and 180. A projectile at rest also reads as 0, the same as one
    // flying right.
    const eng::Vector2 v = go->GetComponent<eng::Rigidbody2D>()->velocity();
    return std::atan2(v.y, v.x) / kDeg;
}

class GunKindsTest : public WeaponFixture {
public:
    void SetUp() override {
        WeaponFixture::SetUp();
        BuildLevel();
    }
    // Fires one shot now, whatever the rate.
    void Shoot() {
        // Moves the last shot far into the past, so the rate gate opens whatever the kind's rate
        // is. The shot still goes through OnButtonAttack and still costs its round.
        gun->lastShootTime = -1000;
        gun->OnButtonAttack();
    }
};

TEST_F(GunKindsTest, RifleSkillFiresTwiceAsFastWithoutUsingAmmunition) {
    auto* ak = dynamic_cast<game::CharacterAK*>(
        BuildHero({{"type", "CharacterAK"}, {"shootRate", 0.2}, {"magSize", 10}}, Pool("Bullet_Rifle", 4)));
    ASSERT_NE(ak, nullptr);
    // For this kind the factor is the skill's length in seconds.
    ak->SetSkillFactor(5);
    ak->OnButtonSkill();
    Frames(1);
    EXPECT_FLOAT_EQ(ak->shootRate, 0.1f);
    ClearEvents();
    Key(eng::Key::J, true);
    Seconds(2);
    Key(eng::Key::J, false);
    const int shots = Count(EventID::OnButtonAttack);
    // The ordinary rate of 0.2 s would give about 10 shots in 2 s, so 18 or more need the halved
    // one. It is also more than the ten rounds of the magazine could supply.
    EXPECT_GE(shots, 18);
    EXPECT_EQ(ak->AmmoInMag(), 10) << "the magazine does not fall while the skill runs";
    EXPECT_EQ(Count(EventID::UpdateAmmo), 2 * shots) << "one back, one taken, for every shot";
    // With the 2 s before it this passes the 5 s of the skill.
    Seconds(3.1);
    EXPECT_FLOAT_EQ(ak->shootRate, 0.2f) << "the start value returns once the skill is over";
    Shoot();
    // The count falls again, so the free rounds ended together with the faster rate.
    EXPECT_EQ(ak->AmmoInMag(), 9);
}

TEST_F(GunKindsTest, DualPistolsDoubleTheDamageWhileTheSkillRuns) {
    auto* dually = dynamic_cast<game::CharacterDually*>(
        BuildHero({{"type", "CharacterDually"}, {"shootRate", 0.1}}, Pool("Bullet_Pistol", 4)));
    ASSERT_NE(dually, nullptr);
    dually->SetDmg(40);
    dually->SetSkillFactor(1);
    // Fires and reads the newest bullet's damage; -1 stands for a shot that put nothing in the
    // air. It takes the last bullet in the list for the newest, which holds while earlier bullets
    // still occupy the places before it.
    auto lastBulletDmg = [&] {
        Shoot();
        auto flying = Flying("PlayerBullet");
        return flying.empty() ? -1 : flying.back()->GetComponent<game::Bullet>()->dmg;
    };
    EXPECT_EQ(lastBulletDmg(), 40);
    dually->OnButtonSkill();
    EXPECT_EQ(lastBulletDmg(), 80);
    Seconds(1.05);
    EXPECT_LE(dually->buffTimer, 0.0f);
    // Bullets put away here cannot be mistaken for the next one. A freed place early in the pool
    // may be used again, and the last in the list could then be an old bullet with 80 damage.
    for (eng::GameObject* b : Flying("PlayerBullet")) b->SetActive(false);
    EXPECT_EQ(lastBulletDmg(), 40);
}

TEST_F(GunKindsTest, ShotgunFansThreePelletsAndHealsAShareOfMaximumHP) {
    auto* shotgun = dynamic_cast<game::CharacterShotgun*>(BuildHero(
        {{"type", "CharacterShotgun"}, {"recoil", 10}, {"shootRange", 7.5}}, Pool("Bullet_Pellet", 3, false)));
    ASSERT_NE(shotgun, nullptr);
    Shoot();
    auto pellets = Flying("PlayerBullet");
    ASSERT_EQ(pellets.size(), 3u);
    std::vector<float> headings;
    for (auto* p : pellets) headings.push_back(Heading(p));
    // The order in which the pool lists the pellets is of no interest, so the headings are sorted
    // before they are compared. The recoil of 10 is the angle to either side of the middle pellet.
    std::sort(headings.begin(), headings.end());
    EXPECT_NEAR(headings[0], -10, 1e-3);
    EXPECT_NEAR(headings[1], 0, 1e-3);
    EXPECT_NEAR(headings[2], 10, 1e-3);
    EXPECT_FLOAT_EQ(pellets[0]->GetComponent<game::Bullet>()->range, 7.5f) << "the pellets keep the range's fraction";
    EXPECT_EQ(shotgun->AmmoInMag(), shotgun->magSize - 1) << "three pellets are one round";

    // Two free objects left in the pool: only the first two pellets fly.
    pellets[0]->SetActive(false);
    // The third pellet stays in flight. The next shot wants three objects and gets two, which
    // makes three in the air again, and the round is paid in full.
    pellets[1]->SetActive(false);
    Shoot();
    EXPECT_EQ(Flying("PlayerBullet").size(), 3u);
    EXPECT_EQ(shotgun->AmmoInMag(), shotgun->magSize - 2);

    struct Heal {
        int maxHP, healed;
    };
    // The factor is a percentage of the maximum: 15% of 1000 is 150, and 15% of 333 is 49.95, cut
    // to 49 and not rounded to 50.
    for (Heal h : {Heal{1000, 150}, Heal{333, 49}}) {
        stats->SetMaxHP(h.maxHP);
        // Taking half of the HP first leaves more room than the heal needs, 166 against 49 in the
        // second case.
        stats->GetHit({}, h.maxHP / 2, 0, 0, false, PlayerStats::DEAD_CAUSE::Unidentified);
        const int before = stats->CurrentHP();
        shotgun->SetSkillFactor(15);
        // Without this the second pass would be refused by the cooldown that the first one
        // started.
        shotgun->skillCooldownTimer = 0;
        shotgun->OnButtonSkill();
        EXPECT_EQ(stats->CurrentHP() - before, h.healed) << h.maxHP;
        // Clears what is left of the invulnerable time, so it cannot swallow the hit at the start
        // of the next pass.
        stats->invulnerableTimer = 0;
        Frames(1);
    }
}

TEST_F(GunKindsTest, SniperSkillFiresOneFastRoundWithTheSkillDamage) {
    eng::Json pool = Pool("Bullet_Sniper", 2);
    // The special round shares the pooler with the ordinary ones and is told apart by its tag.
    // There is just one and the pool cannot grow, so a second skill must come away empty.
    pool.push_back({{"objectToPool", "Bullet_Piercing"}, {"amountToPool", 1}, {"shouldExpand", false}});
    auto* sniper = dynamic_cast<game::CharacterSniper*>(
        BuildHero({{"type", "CharacterSniper"}, {"bulletSpeed", 40}, {"shootRange", 25.7}}, pool));
    ASSERT_NE(sniper, nullptr);
    sniper->SetSkillFactor(150.9f);
    eng::GameObject* special = nullptr;
    for (const auto& h : model->GetComponent<game::ObjectPooler>()->pooledObjects)
        if (h.Get() && h.Get()->CompareTag("PlayerSpecialBullet")) special = h.Get();
    ASSERT_NE(special, nullptr);
    // An odd angle set in advance shows whether the skill touches the rotation; a round left at 0
    // would prove nothing.
    special->transform().SetRotation(eng::Quaternion::Euler(0, 0, 33));
    sniper->OnButtonSkill();
    ASSERT_TRUE(special->activeSelf());
    auto* round = special->GetComponent<game::Bullet>();
    EXPECT_EQ(round->dmg, 150);
    // The range of 25.7 is cut to 25 here, unlike the shotgun's 7.5, and the damage of 150.9 is
    // cut to 150 in the same way.
    EXPECT_EQ(round->range, 25.0f);
    const eng::Vector2 v = special->GetComponent<eng::Rigidbody2D>()->velocity();
    EXPECT_NEAR(v.x, 60, 1e-3) << "1.5 times an ordinary round, straight where the hero faces";
    EXPECT_NEAR(v.y, 0, 1e-3);
    EXPECT_NEAR(special->transform().eulerAngles().z, 33, 1e-3) << "it keeps its previous orientation";
    // The pool's one special round is in flight: a second skill finds none and does nothing.
    sniper->skillCooldownTimer = 0;
    ClearEvents();
    sniper->OnButtonSkill();
    // The press event is posted before it is known whether a round was free, so it does not prove
    // that one flew.
    EXPECT_EQ(Count(EventID::OnButtonSkill), 1) << "the skill is charged all the same";
}

TEST_F(GunKindsTest, RocketRainDropsSeventeenRocketsAcrossTheHero) {
    // Centred on the hero with a half height of 5, so the top edge of the view is at y = 5.
    Camera({20, 0, 0}, 5);
    auto* rocket = dynamic_cast<game::CharacterRocket*>(
        BuildHero({{"type", "CharacterRocket"}}, Pool("RocketRain", 17), {20, 0, 0}));
    ASSERT_NE(rocket, nullptr);
    rocket->SetSkillFactor(60.5f);
    rocket->OnButtonSkill();
    // A rocket counts when it turns active (the pool hands out again those that have left the view).
    std::map<const eng::GameObject*, bool> wasActive;
    // The x positions are kept in the order of appearance, and the check further down relies on
    // it: the rain must sweep from left to right.
    std::vector<float> xs;
    double firstAt = -1, lastAt = -1;
    // The last rocket comes after 16 * 0.05 = 0.8 s, so 90 frames, or 1.5 s, leave time for a
    // surplus rocket to show itself.
    for (int frame = 0; frame < 90; ++frame) {
        for (const auto& h : model->GetComponent<game::ObjectPooler>()->pooledObjects) {
            eng::GameObject* r = h.Get();
            const bool active = r->activeSelf();
            // A rocket counts on the change from inactive to active. One seen for the first time
            // has no entry yet, and the map then answers false.
            const bool spawned = active && !wasActive[r];
            wasActive[r] = active;
            if (!spawned) continue;
            xs.push_back(r->transform().position().x);
            if (firstAt < 0) firstAt = eng::Time::time();
            lastAt = eng::Time::time();
            // At a speed of 30 a rocket falls 0.5 units in a frame, so the margin of 0.6 allows
            // for one frame of fall before it is seen.
            EXPECT_NEAR(r->transform().position().y, 5, 0.6) << "from the top edge of the screen";
            EXPECT_EQ(r->GetComponent<eng::Rigidbody2D>()->velocity(), eng::Vector2(0, -30));
            EXPECT_EQ(r->GetComponent<game::Bullet>()->dmg, 60);
        }
        engine.RunFrame();
    }
    ASSERT_EQ(xs.size(), 17u);
    // Seventeen rockets one unit apart run from 12 to 28, with the ninth right over the hero at
    // 20.
    for (int i = 0; i < 17; ++i) EXPECT_NEAR(xs[static_cast<size_t>(i)], 12 + i, 1e-3);
    EXPECT_NEAR(lastAt - firstAt, 16 * 0.05, 0.05);
}

TEST_F(GunKindsTest, ElectricStrikeJumpsToTheNearestTargetWithinReach) {
    struct Case {
        const char* name;
        float secondFromFirst;
        bool secondStruck;
    };
    // The reach counts from the first target to the second, not from the hero: the second one
    // stands 8 or 11 units away from him.
    for (Case c : {Case{"3 units away, reach 5: both", 3, true}, Case{"6 units away: only the first", 6, false}}) {
        SCOPED_TRACE(c.name);
        auto* electro = dynamic_cast<game::CharacterElectro*>(BuildHero(
            {{"type", "CharacterElectro"}, {"spreadRange", 5}, {"electricLine", "#bolt"}}, eng::Json::array(),
            {0, 0, 0},
            eng::Json::array(
                {{{"name", "Bolt"}, {"id", "bolt"}, {"components", eng::Json::array({{{"type", "LineRenderer"}}})}}})));
        ASSERT_NE(electro, nullptr);
        electro->SetDmg(35);
        eng::GameObject* a = Target({5, -1, 0});
        eng::GameObject* b = Target({5 + c.secondFromFirst, -1, 0});
        Frames(1);
        Shoot();
        // The points are the muzzle and one for each target, so three when the bolt jumps and two
        // when it does not.
        EXPECT_EQ(electro->electricLine.Get()->positionCount(), c.secondStruck ? 3 : 2)
            << "the bolt runs on to the second target";
        // Six frames are 0.1 s, half of the build-up. The 0.2 s that follow take it past the end,
        // where the damage falls and the line is emptied.
        Frames(6);
        EXPECT_TRUE(Dummy(a)->hits.empty()) << "the bolt builds up for 0.2 s first";
        EXPECT_GE(electro->electricLine.Get()->positionCount(), 2);
        Seconds(0.2);
        ASSERT_EQ(Dummy(a)->hits.size(), 1u);
        EXPECT_EQ(Dummy(a)->hits[0].dmg, 35);
        EXPECT_EQ(Dummy(a)->hits[0].knockback, 0);
        EXPECT_EQ(Dummy(b)->hits.size(), c.secondStruck ? 1u : 0u);
        EXPECT_EQ(electro->electricLine.Get()->positionCount(), 0);
        if (c.secondStruck) {
            // B leaves the list but still exists: the next strike goes to it again.
            game::EventDispatcher::Instance().PostEvent(EventID::TargetDisappeared, CenterOf(b));
            // A is still in the list and remains the first target. B gets its second hit although
            // it is no longer listed, so the jump does not depend on the list.
            Frames(1);
            Shoot();
            Seconds(0.3);
            EXPECT_EQ(Dummy(a)->hits.size(), 2u);
            EXPECT_EQ(Dummy(b)->hits.size(), 2u);
        }
        engine.DestroyImmediate(a);
        engine.DestroyImmediate(b);
        engine.DestroyImmediate(hero);
        Frames(1);
    }
}

TEST_F(GunKindsTest, ElectricBoltWithNothingToStrikeRunsAlongTheFacingToTheFirstObstacle) {
    // Whatever its name suggests, the mask holds the layers that stop the bolt: the wall on Ground
    // does, the enemy standing nearer does not.
    auto* electro = dynamic_cast<game::CharacterElectro*>(BuildHero(
        {{"type", "CharacterElectro"}, {"electricLine", "#bolt"}, {"ignorePlayerMask", eng::Json::array({"Ground"})}},
        eng::Json::array(), {0, 0, 0},
        eng::Json::array(
            {{{"name", "Bolt"}, {"id", "bolt"}, {"components", eng::Json::array({{{"type", "LineRenderer"}}})}}})));
    ASSERT_NE(electro, nullptr);
    eng::GameObject* bystander = Target({6, -1, 0}, "Enemy", false); // not announced: not a target
    Shoot();
    Frames(2);
    eng::LineRenderer* line = electro->electricLine.Get();
    ASSERT_EQ(line->positionCount(), 2);
    // The muzzle is at x = 0.75, and the length is measured from there and not from the hero.
    EXPECT_NEAR(line->GetPosition(1).x, 0.75 + 25, 1e-3) << "nothing on the mask: 25 units along the facing";
    // Longer than the 0.2 s build-up, so the first bolt is over before the wall goes up and the
    // next shot is fired.
    Seconds(0.3);
    // One unit wide around x = 10, so its near face is at 9.5. It spans heights from -0.5 to 3.5
    // and so covers the muzzle's 1.45.
    Wall({10, 1.5f, 0}, {1, 4});
    Frames(1);
    Shoot();
    Frames(2);
    EXPECT_NEAR(line->GetPosition(1).x, 9.5, 1e-3) << "up to the wall";
    Seconds(0.3);
    EXPECT_TRUE(Dummy(bystander)->hits.empty());
}

TEST_F(GunKindsTest, FlamethrowerPointsItsFlamesAtTheTargetAndBurnsEnemiesInTheBox) {
    // The rate sits on the child, while the parent's own is 0, so the test watches the child to
    // tell whether the flames burn.
    eng::Json flame = {
        {"name", "Flame"},
        {"id", "flame"},
        {"position", {0.75, 1.45, 0}},
        {"components", eng::Json::array({{{"type", "ParticleSystem"}, {"emission", {{"rateOverTime", 0}}}}})},
        {"children",
         eng::Json::array(
             {{{"name", "Core"},
               {"components",
                eng::Json::array({{{"type", "ParticleSystem"}, {"emission", {{"rateOverTime", 80}}}}})}}})}};
    auto* flamer =
        dynamic_cast<game::CharacterFlameThrower*>(BuildHero({{"type", "CharacterFlameThrower"},
                                                              {"flameFX", "#flame"},
                                                              {"attackCastDistance", 3},
                                                              {"attackCastSize", {1, 1}},
                                                              {"attackMask", eng::Json::array({"Enemy", "Default"})},
                                                              {"magSize", 3}},
                                                             eng::Json::array(), {0, 0, 0}, eng::Json::array({flame})));
    ASSERT_NE(flamer, nullptr);
    flamer->SetDmg(8);
    eng::ParticleSystem* core =
        flamer->flameFX.Get()->transform().GetChild(0)->gameObject().GetComponent<eng::ParticleSystem>();
    // The JSON asks for 80, the start sets 0 and a shot brings 80 back, so the rate given in the
    // JSON has to survive while the flames are off.
    EXPECT_EQ(core->emission.rateOverTime, 0) << "flames off at start";

    // Up and to the right at 30 degrees: the flame's forward runs along the line to the target.
    const eng::Vector3 spawn{0.75f, 1.45f, 0};
    // Subtracting one unit of height cancels the offset of the aim point, which then lies exactly
    // 6 units from the muzzle along the 30 degree line.
    eng::GameObject* high =
        Target(spawn + eng::Vector3{std::cos(30 * kDeg), std::sin(30 * kDeg), 0} * 6 - eng::Vector3{0, 1, 0});
    Frames(1);
    Shoot();
    eng::Vector3 forward = flamer->flameFX.Get()->transform().forward();
    EXPECT_NEAR(forward.x, std::cos(30 * kDeg), 1e-4);
    EXPECT_NEAR(forward.y, std::sin(30 * kDeg), 1e-4);
    EXPECT_EQ(core->emission.rateOverTime, 80) << "flames on";
    engine.DestroyImmediate(high);

    // Level and to the left: euler angles (180, 90, 0).
    eng::GameObject* left = Target(spawn + eng::Vector3{-6, 0, 0} - eng::Vector3{0, 1, 0});
    Frames(1);
    Shoot();
    forward = flamer->flameFX.Get()->transform().forward();
    EXPECT_NEAR(forward.x, -1, 1e-4);
    EXPECT_NEAR(forward.y, 0, 1e-4);
    engine.DestroyImmediate(left);

    // The box: the enemy in front burns once per shot, the crate and the enemy beyond the box do not.
    eng::GameObject* near = Target({2, 0.45f, 0});
    // The crate is inside the box and its layer is in attackMask, so the cast can find it; its tag
    // keeps it from burning. The far enemy at x = 9 is well past the cast distance of 3.
    eng::GameObject* crate = Target({3, 0.45f, 0}, "Destroyable", false, {1, 2}, "Default");
    eng::GameObject* far = Target({9, 0.45f, 0}, "Enemy", false);
    Frames(1);
    // The two aiming shots have used up two of the three rounds. Filling up by hand fixes the
    // count for the rest: one shot here and two after the release empty it exactly.
    flamer->ammoInMag = 3;
    Shoot();
    ASSERT_EQ(Dummy(near)->hits.size(), 1u);
    EXPECT_EQ(Dummy(near)->hits[0].dmg, 8);
    EXPECT_EQ(Dummy(near)->hits[0].knockback, 1);
    EXPECT_TRUE(Dummy(crate)->hits.empty());
    EXPECT_TRUE(Dummy(far)->hits.empty());

    // A release puts the flames out; so does the magazine running dry.
    flamer->OnButtonUpAttack();
    EXPECT_EQ(core->emission.rateOverTime, 0);
    Shoot();
    Shoot();
    EXPECT_EQ(flamer->AmmoInMag(), 0);
    // The last round still burns: the flames go out in the next frame, not in the shot that
    // empties the magazine.
    EXPECT_EQ(core->emission.rateOverTime, 80);
    Frames(1);
    EXPECT_EQ(core->emission.rateOverTime, 0);
}

TEST_F(GunKindsTest, GatlingSkillMakesEveryHitCostOneHP) {
    // The shield starts inactive, so finding it active later is the skill's doing.
    eng::Json shield = {{"name", "Shield"},
                        {"id", "shield"},
                        {"active", false},
                        {"components", eng::Json::array({{{"type", "ParticleSystem"}}})}};
    auto* gatling = dynamic_cast<game::CharacterGatlingun*>(
        BuildHero({{"type", "CharacterGatlingun"}, {"shieldFX", "#shield"}}, Pool("Bullet_Gatling", 2), {0, 0, 0},
                  eng::Json::array({shield})));
    ASSERT_NE(gatling, nullptr);
    // The factor is the length in seconds here too; one frame and 2.1 s later both the state and
    // the shield must be gone.
    gatling->SetSkillFactor(2);
    gatling->OnButtonSkill();
    Frames(1);
    EXPECT_TRUE(stats->Enrage());
    EXPECT_TRUE(gatling->shieldFX.Get()->gameObject().activeSelf());
    const int before = stats->CurrentHP();
    // The damage is far above the hero's HP, so losing only 1 shows that the amount is replaced
    // and not merely reduced.
    stats->GetHit({}, 999999, 0, 0, false, PlayerStats::DEAD_CAUSE::Lava);
    EXPECT_EQ(stats->CurrentHP(), before - 1) << "even an instant-kill zone takes 1 HP";
    Seconds(2.1);
    EXPECT_FALSE(stats->Enrage());
    EXPECT_FALSE(gatling->shieldFX.Get()->gameObject().activeSelf());
}

} // namespace
} // namespace weapons_test
