// The hero's debuffs through its controller, on the level fixture with the hero body as the game places
// it: damage ticks, slows and blocked actions over each kind's time, re-application, removal, and what a
// death and a revive leave behind.
#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "HeroFixture.h"
#include "gameplay/hero/CharacterDebuffController.h"
#include "gameplay/hero/debuffs/DebuffEffect.h"
#include "gameplay/hero/weapons/Character.h"
#include "gameplay/hero/weapons/PlayerGrenade.h"
#include "gameplay/hero/weapons/TargetController.h"

namespace hero_test {
namespace {

using game::CharacterDebuffController;
using game::EffectType;

// What the hero is held by at one moment.
struct Holds {
    // The defaults describe a hero that nothing holds, so an untouched Holds is the free state.
    float speedFactor = 1;
    bool move = false, jump = false, fire = false, grenade = false, aim = false;
    // Exact float comparison is good enough here: the expected factors 0, 0.5 and 1 have exact
    // binary values.
    bool operator==(const Holds&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Holds& h) {
    return os << "{factor " << h.speedFactor << " move " << h.move << " jump " << h.jump << " fire " << h.fire
              << " grenade " << h.grenade << " aim " << h.aim << "}";
}

class DebuffsTest : public HeroFixture {
protected:
    // The order matters: the base opens the profile, BuildLevel fills in stats, and Settle reads
    // stats and rb. Settling first also keeps the landing out of the measured time.
    void SetUp() override {
        HeroFixture::SetUp();
        BuildLevel();
        Settle();
        // The costliest case takes 145 HP, so ticks alone cannot kill the hero, while the 100000
        // hit in the revive test still does.
        stats->SetMaxHP(10000);
        debuffs = stats->m_DebuffController.Get();
        ASSERT_NE(debuffs, nullptr);
    }
    // Counts from full health, not from the moment of a debuff; a test that needs the loss over a
    // span takes a reading first and subtracts it.
    int HpLost() const { return stats->MaxHP() - stats->CurrentHP(); }
    // A missing gun, grenade or aim component leaves its flag false, so a match with kStunned also
    // proves that all three are present.
    Holds Now() const {
        Holds h;
        h.speedFactor = movement->moveSlowFactor;
        h.move = movement->isBlockMovement;
        h.jump = jump->isBlockMovement;
        if (const game::Character* gun = stats->playerAttack.Get()) h.fire = gun->isBlockMovement;
        if (const game::PlayerGrenade* g = stats->m_PlayerGrenade.Get()) h.grenade = g->isBlockMovement;
        if (const game::TargetController* t = stats->m_TargetController.Get()) h.aim = t->isBlockMovement;
        return h;
    }
    // An ended effect may stay in the list, so its object's active flag decides. The first entry
    // of the kind settles the answer, and null entries are skipped.
    bool Running(EffectType kind) const {
        for (const auto& e : debuffs->m_CharacterDebuff)
            if (e && e->m_DebuffType == kind) return e->gameObject().activeSelf();
        return false;
    }
    CharacterDebuffController* debuffs = nullptr;
};

const Holds kFree{};
const Holds kStunned{0, true, true, true, true, true};
// Unlike a stun, this leaves the speed factor at 1 and the aim free; movement is stopped by the
// block flag alone.
const Holds kScared{1, true, true, true, true, false};
const Holds kSlowed{0.5f, false, false, false, false, false};

// Moments must be listed in rising order of time, because the test runs only the difference
// between neighbours.
struct Moment {
    float at; // seconds since the debuff was applied
    int hpLost;
    Holds holds;
    bool running;
};

struct Case {
    const char* name;
    float invulnerableTime;
    std::function<void(CharacterDebuffController&)> apply;
    std::vector<Moment> moments;
};

class DebuffKinds : public DebuffsTest, public ::testing::WithParamInterface<Case> {};

// At 60 frames a second a 0.5 s interval ticks every 31 frames. Burn has 3 ticks by frame 120 (15
// HP) and 7 by frame 240 (35 HP), the eighth being due at 248. With one second of invulnerability
// only ticks 1, 3, 5 and 7 land, giving 20. Poison fits 9 ticks into 300 frames (45 HP) and 29
// into 900 (145 HP).
const std::vector<Case> kCases = {
    // Ticks come a frame more than the interval apart: seven in four seconds.
    {"burn", 0, [](auto& d) { d.ActivateDebuff(EffectType::Burn, 4.0f, 5, 0.5f); },
     {{2, 15, kFree, true}, {5, 35, kFree, false}}},
    // A tick within a second of the last hit is absorbed.
    {"burn on a hero invulnerable for a second", 1, [](auto& d) { d.ActivateDebuff(EffectType::Burn, 4.0f, 5, 0.5f); },
     {{5, 20, kFree, false}}},
    {"stun", 0, [](auto& d) { d.ActivateDebuff(EffectType::Stun, 5.0f, 0.0f); },
     {{2, 0, kStunned, true}, {5.5f, 0, kFree, false}}},
    {"scary", 0, [](auto& d) { d.ActivateDebuff(EffectType::Scary, 3.0f, 0.0f); },
     {{1, 0, kScared, true}, {3.5f, 0, kFree, false}}},
    {"electric", 0, [](auto& d) { d.ActivateDebuff(EffectType::Electric, 3.0f, 0.5f); },
     {{1, 0, kSlowed, true}, {3.5f, 0, kFree, false}}},
    // Damage stops at 5 s; the slow lasts to 15 s, then the effect ends.
    {"poison, slow outlasting damage", 0,
     [](auto& d) { d.ActivateDebuff(EffectType::Poison, 5.0f, 5, 0.5f, 15.0f, 0.5f); },
     {{6, 45, kSlowed, true}, {14, 45, kSlowed, true}, {15.5f, 45, kFree, false}}},
    // The slow ends at 5 s while the damage runs on to 15 s.
    {"poison, damage outlasting slow", 0,
     [](auto& d) { d.ActivateDebuff(EffectType::Poison, 15.0f, 5, 0.5f, 5.0f, 0.5f); },
     {{6, 55, kFree, true}, {15.5f, 145, kFree, false}}},
    {"a kind with nothing to run it", 0, [](auto& d) { d.TestDebuff(EffectType::None); }, {{1, 0, kFree, false}}},
};

TEST_P(DebuffKinds, TicksHoldsAndEndsOnItsOwnTime) {
    const Case& c = GetParam();
    stats->invulnerableTime = c.invulnerableTime;
    c.apply(*debuffs);
    float elapsed = 0;
    for (const Moment& m : c.moments) {
        Seconds(m.at - elapsed);
        elapsed = m.at;
        EXPECT_EQ(HpLost(), m.hpLost) << "at " << m.at << " s";
        EXPECT_EQ(Now(), m.holds) << "at " << m.at << " s";
        // Looks at all five lasting kinds, not just the applied one, so a stray effect of another
        // kind fails the final moment too.
        bool any = false;
        for (EffectType k :
             {EffectType::Burn, EffectType::Stun, EffectType::Poison, EffectType::Electric, EffectType::Scary})
            any = any || Running(k);
        EXPECT_EQ(any, m.running) << "at " << m.at << " s";
    }
}

// Test names may hold only letters and digits here, so spaces and commas are dropped; case names
// must still differ afterwards. The cast is needed because isalnum is undefined for negative char
// values.
INSTANTIATE_TEST_SUITE_P(Debuffs, DebuffKinds, ::testing::ValuesIn(kCases), [](const auto& param) {
    std::string name;
    for (const char* p = param.param.name; *p; ++p)
        if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
    return name;
});

TEST_F(DebuffsTest, ASecondBurnRenewsStrengthButNotTheStart) {
    stats->invulnerableTime = 0;
    debuffs->ActivateDebuff(EffectType::Burn, 4.0f, 5, 0.5f);
    Seconds(3);
    ASSERT_TRUE(Running(EffectType::Burn));
    const int lostBefore = HpLost();
    debuffs->ActivateDebuff(EffectType::Burn, 4.0f, 50, 0.5f);
    // This brings the clock to 3.8 s, still inside the first burn's 4 s and long enough for a tick
    // at the new strength.
    Seconds(0.8f);
    // The lower bound leaves the tick phase open; at the old strength of 5 even two ticks would
    // give only 10.
    EXPECT_GE(HpLost() - lostBefore, 50) << "the new damage is in force";
    Seconds(0.4f);
    EXPECT_FALSE(Running(EffectType::Burn)) << "it ends 4 s after the first burn, not 7";
}

TEST_F(DebuffsTest, RemovingPoisonRestoresSpeedAndStopsDamageAtOnce) {
    stats->invulnerableTime = 0;
    debuffs->ActivateDebuff(EffectType::Poison, 5.0f, 5, 0.5f, 15.0f, 0.5f);
    Seconds(1);
    debuffs->DeactivateBuff(EffectType::Poison);
    // No frame runs between the removal and this check, so the call itself must release the slow,
    // which had 14 s left.
    EXPECT_EQ(Now(), kFree);
    const int lost = HpLost();
    // Long enough for four more ticks had the damage gone on.
    Seconds(2);
    EXPECT_EQ(HpLost(), lost);
    debuffs->DeactivateBuff(EffectType::Poison); // not running: nothing happens
    EXPECT_EQ(Now(), kFree);
}

TEST_F(DebuffsTest, PushWithNoForceStopsTheHeroSideways) {
    rb->SetVelocity({5, 0});
    debuffs->TestDebuff(EffectType::Push);
    // Checked without running a frame: the push acts inside the call and leaves no running effect
    // behind.
    EXPECT_FLOAT_EQ(rb->velocity().x, 0);
    EXPECT_FALSE(Running(EffectType::Push));
}

TEST_F(DebuffsTest, NothingHoldsARevivedHero) {
    const auto dieAndRevive = [this] {
        stats->GetHit(body->transform().position(), 100000, 0, 0, false, game::PlayerStats::DEAD_CAUSE::Unidentified);
        ASSERT_TRUE(stats->Dead());
        // Two seconds dead outlast the 1 s stun of the first round, but not the 60 s poison or the
        // 60 s stun of the second.
        Seconds(2);
        gm->StartCoroutine(stats->Revive());
        // The revive is a coroutine and needs frames to finish; the half second is margin.
        Seconds(game::PlayerStats::kReviveDuration + 0.5f);
        EXPECT_FALSE(stats->Dead());
        EXPECT_EQ(Now(), kFree);
        EXPECT_FALSE(Running(EffectType::Stun));
        EXPECT_FALSE(Running(EffectType::Poison));
    };
    // A stun that runs out while the hero is dead, beside a poison still running at the revive.
    debuffs->ActivateDebuff(EffectType::Stun, 1.0f, 0.0f);
    debuffs->ActivateDebuff(EffectType::Poison, 60.0f, 1, 0.5f, 60.0f, 0.5f);
    dieAndRevive();
    // A stun still running at the revive.
    Seconds(game::PlayerStats::kReviveInvulnerableTime);
    debuffs->ActivateDebuff(EffectType::Stun, 60.0f, 0.0f);
    dieAndRevive();
}

TEST_F(DebuffsTest, AnEffectSwitchedOffWithItsObjectGivesItsHoldsBack) {
    debuffs->ActivateDebuff(EffectType::Stun, 60.0f, 0.0f);
    ASSERT_EQ(Now(), kStunned);
    // Switches the object off directly, past the controller. The holds must be gone before another
    // frame runs, and 60 s rules out a natural end.
    for (const auto& e : debuffs->m_CharacterDebuff)
        if (e && e->m_DebuffType == EffectType::Stun) e->gameObject().SetActive(false);
    EXPECT_EQ(Now(), kFree);
}

} // namespace
} // namespace hero_test
