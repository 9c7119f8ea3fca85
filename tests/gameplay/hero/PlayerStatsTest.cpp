// The hero body's life: the steps of a hit and of death in order, invulnerability on the game clock,
// the revive's steps and timings, healing, the reload bar and the body state the model is asked to show.
#include <cmath>
#include <limits>

#include "HeroFixture.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/render/SpriteRenderer.h"
#include "gameplay/hero/PlayerHPBar.h"

namespace hero_test {
namespace {

using Cause = PlayerStats::DEAD_CAUSE;

// The model is looked up once the level is built and the hero has settled. It is a plain pointer
// into the body's hierarchy, so it must not be used after the body is gone.
class PlayerStatsTest : public HeroFixture {
protected:
    void SetUp() override {
        HeroFixture::SetUp();
        BuildLevel();
        Settle();
        model = body->GetComponentInChildren<ModelStates>(true);
        ASSERT_NE(model, nullptr) << "the level set-up puts the hero model under the body";
        ClearTrace();
    }

    // The source point and the fourth number are the same for all hits, so tests vary just the
    // damage, the knock-up, the respawn override and the cause.
    void Hit(int dmg, int knockup = 0, bool overrideRespawn = false, Cause cause = Cause::Unidentified) {
        stats->GetHit(eng::Vector3{100, 0, 0}, dmg, 5, knockup, overrideRespawn, cause);
    }
    // The animation playing on a track of the model, or "".
    std::string OnTrack(int track) {
        // A missing animation, a missing state and an empty track all give "", so callers can
        // compare names without null checks.
        auto* anim = model->skeletalAnimation.Get();
        if (!anim || !anim->state()) return "";
        eng::TrackEntryPtr entry = anim->state()->GetCurrent(track);
        return entry && entry->animation() ? entry->animation()->name : "";
    }

    ModelStates* model = nullptr;
};

TEST_F(PlayerStatsTest, HitTakesItsStepsInOrder) {
    const int full = stats->MaxHP();
    ASSERT_GT(full, 100);
    // A point far from the hero, so that the comparison below can hold only if the hit has written
    // a new one.
    gm->checkpointPos = {-30, 5, 0};

    Hit(40);

    // The whole trace is compared, so an extra event or sound fails the test just as a missing one
    // does.
    EXPECT_EQ(Traced(""), (std::vector<std::string>{"event UpdateHP", "sound GetHit"}));
    EXPECT_EQ(stats->CurrentHP(), full - 40);
    EXPECT_TRUE(stats->Invulnerable());
    // No frame has run since the hit, so the timer has not begun to count down and must equal the
    // full time exactly.
    EXPECT_EQ(stats->invulnerableTimer, stats->invulnerableTime);
    EXPECT_EQ(gm->checkpointPos, body->transform().position())
        << "a hit moves the revive point to where the hero stood";
    EXPECT_FALSE(stats->Dead());
    Frames(1);
    EXPECT_EQ(OnTrack(ModelStates::kGetHitTrack), "get-hit");
}

TEST_F(PlayerStatsTest, FatalHitRunsTheLoseSequenceBeforeTheDeathIsCounted) {
    const int deathsBefore = Config::DEAD_NUM;
    // A snapshot taken in the middle of the hit. Once Hit returns the count has been raised, and
    // the state at the moment of failing can no longer be read.
    struct AtFail {
        bool seen = false, inputLocked = false;
        BodyState state{};
        int deaths = 0;
        Cause cause{};
    } atFail;
    game::EventDispatcher::Instance().RegisterListener(
        EventID::LevelFail, game::EventCallback::Lambda(&atFail, [&](const game::EventPayload&) {
            // The values are assigned by position, so they must follow the order of AtFail's
            // fields.
            atFail = {true, gm->disableInput, model->bodyState, Config::DEAD_NUM, GameManager::deadCause};
        }));

    Hit(PlayerStats::kNoPopupDamage);

    // The count of deaths is a quest counter: its event comes last.
    // The revive offer opens inside the fail (its popup sound), before the count.
    EXPECT_EQ(Traced(""),
              (std::vector<std::string>{"event UpdateHP", "sound GetHit", "sound Lose", "event LevelFail",
                                        "sound PopupOpen", "event DoneQuest"}));
    ASSERT_TRUE(atFail.seen);
    // Listeners of the fail can rely on this: input is locked and the model shows the death before
    // the event goes out.
    EXPECT_TRUE(atFail.inputLocked);
    EXPECT_EQ(atFail.state, BodyState::Dead);
    EXPECT_EQ(atFail.deaths, deathsBefore) << "the lose sequence runs inside the hit, before the count";
    EXPECT_EQ(Config::DEAD_NUM, deathsBefore + 1);
    EXPECT_TRUE(stats->Dead());
    EXPECT_LT(stats->CurrentHP(), 0) << "overkill is not clamped";
    EXPECT_LT(stats->GetHPPercentage(), 0.0f);
}

TEST_F(PlayerStatsTest, DeathThrowAndKnockUp) {
    // Falling at 3 units per second when hit: a knock-up first stops the fall, the death throw adds to it.
    struct Case {
        const char* what;
        int dmg;
        int knockup;
        bool invulnerableFirst;
        float vy;
        bool dies;
    };
    // The first two rows reach 5 in different ways. Without a knock-up the throw of 8 is added to
    // the fall of 3; with one, the fall is cleared first and the knock-up of 5 stands in for the
    // throw.
    const Case cases[] = {
        {"fatal hit without knock-up throws up by 8", 999999, 0, false, -3.0f + 8.0f, true},
        {"fatal hit with knock-up 5 throws by 5 only", 999999, 5, false, 5.0f, true},
        {"a survived hit with knock-up", 1, 5, false, 5.0f, false},
        {"knock-up lands on an invulnerable hero too", 999999, 5, true, 5.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One hero serves all rows, so life, HP and invulnerability are put back before each hit.
        // The timer and the flag are separate fields and are set together, because no frame runs
        // in between to bring them into line.
        stats->dead = false;
        stats->SetMaxHP(100);
        stats->invulnerableTimer = c.invulnerableFirst ? 1.0f : 0.0f;
        stats->invulnerable = c.invulnerableFirst;
        rb->SetVelocity({0, -3});
        Hit(c.dmg, c.knockup);
        EXPECT_NEAR(rb->velocity().y, c.vy / rb->mass(), 1e-4f);
        EXPECT_EQ(stats->Dead(), c.dies);
        // HP stays at 100 exactly in the invulnerable row, although its knock-up still takes
        // effect; the other rows lose at least 1.
        EXPECT_EQ(stats->CurrentHP() == 100, c.invulnerableFirst);
    }
}

TEST_F(PlayerStatsTest, InvulnerabilityCountsGameTime) {
    ASSERT_FLOAT_EQ(stats->invulnerableTime, 1.0f);
    const int full = stats->MaxHP();
    Hit(10);
    Seconds(0.5f);
    // A refused hit must not restart the timer. If this one did, the last hit would come just 0.6
    // s later and be refused too.
    Hit(10);
    EXPECT_EQ(stats->CurrentHP(), full - 10) << "0.5 s after a hit";
    eng::Time::SetTimeScale(0);
    Seconds(2);
    // The scale has to be back at 1 before the last wait, or that wait would add no game time.
    eng::Time::SetTimeScale(1);
    Hit(10);
    EXPECT_EQ(stats->CurrentHP(), full - 10) << "paused time does not count";
    Seconds(0.6f);
    Hit(10);
    EXPECT_EQ(stats->CurrentHP(), full - 20) << "1.1 s after the first hit";
}

TEST_F(PlayerStatsTest, EnragedHitsCostOneHP) {
    const int full = stats->MaxHP();
    stats->SetEnrage(true);
    // The same damage kills in the other tests; enrage replaces the amount with 1 instead of
    // scaling it down.
    Hit(999999);
    EXPECT_EQ(stats->CurrentHP(), full - 1);
    EXPECT_FALSE(stats->Dead());
}

TEST_F(PlayerStatsTest, RevivePointOfHits) {
    struct Case {
        const char* what;
        bool grounded;
        bool overrideRespawn;
        bool moves;
    };
    const Case cases[] = {
        {"standing on the ground", true, false, true},
        {"a trap with its own respawn point", true, true, false},
        // A hit in the air, over a pit or falling into one, must not make the fall the revive point.
        {"in the air", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The previous row's hit left the hero invulnerable, and this row's hit would be refused.
        stats->invulnerableTimer = 0;
        stats->invulnerable = false;
        gm->checkpointPos = {-7, 3, 0};
        // Set directly before the hit with no frame in between, so that ground detection cannot
        // overwrite it.
        stats->SetGrounded(c.grounded);
        Hit(1, 0, c.overrideRespawn);
        EXPECT_EQ(gm->checkpointPos == body->transform().position(), c.moves);
        // Checked apart from the line above, so that a revive point moved to some third place
        // fails as well.
        EXPECT_EQ(gm->checkpointPos == (eng::Vector3{-7, 3, 0}), !c.moves);
    }
}

TEST_F(PlayerStatsTest, ReviveAfterAFallStandsOnSolidGround) {
    const eng::Vector3 safe = body->transform().position();
    gm->checkpointPos = safe;
    // Walk off into nothing: no floor beyond x = 50.
    body->transform().SetPosition({60, -2, 0});
    // Twenty frames, a third of a second, let the body notice that it has no floor. The fatal hit
    // must find it in the air, or it would make this spot the revive point.
    Frames(20);
    ASSERT_FALSE(stats->Grounded());
    Hit(999999); // the kill zone below the course
    ASSERT_TRUE(stats->Dead());
    EXPECT_EQ(gm->checkpointPos, safe);
    gm->RevivePlayer();
    EXPECT_EQ(body->transform().position(), safe);
    Seconds(1);
    EXPECT_TRUE(stats->Grounded());
    EXPECT_NEAR(body->transform().position().y, 0, 0.05f);
}

TEST_F(PlayerStatsTest, FreeTrapReviveTakesItsStepsOnTheClocks) {
    // False means that the free revive for this cause is still to be had; the fatal hit sets it to
    // true.
    Config::DEAD_BY_LAVA = false;
    Config::AutoAttack = true;
    const eng::Vector3 revivePoint = body->transform().position();
    Hit(999999, 0, false, Cause::Lava);
    ASSERT_TRUE(stats->Dead());
    ASSERT_TRUE(gm->disableInput);
    EXPECT_TRUE(Config::DEAD_BY_LAVA) << "the lava's free revive is used up";

    // The controller waits 1000 ms of real time, then revives.
    const double died = engine.clocks().realtime;
    while (!gm->isReviving && engine.clocks().realtime - died < 3) engine.RunFrame();
    ASSERT_TRUE(gm->isReviving);
    EXPECT_NEAR(engine.clocks().realtime - died, 1.0, 2 * kFrame);
    EXPECT_FALSE(stats->Dead());
    EXPECT_FALSE(gm->disableInput);
    EXPECT_EQ(stats->CurrentHP(), stats->MaxHP());
    EXPECT_EQ(body->transform().position(), revivePoint);
    EXPECT_FALSE(Config::AutoAttack) << "auto-fire rests during the countdown";
    // The loop stopped in the frame of the revive, so the timer still holds its full value.
    EXPECT_EQ(stats->invulnerableTimer, PlayerStats::kReviveInvulnerableTime);
    EXPECT_GE(Count("event OnButtonUpAttack"), 1);

    // 2.9 s and then 0.2 s more put one check on either side of the three-second countdown.
    Seconds(2.9f);
    EXPECT_TRUE(gm->isReviving);
    EXPECT_FALSE(Config::AutoAttack);
    Seconds(0.2f);
    EXPECT_FALSE(gm->isReviving);
    EXPECT_TRUE(Config::AutoAttack) << "auto-fire is back after three seconds";

    const int full = stats->MaxHP();
    Seconds(1.7f); // 4.8 s after the revive
    Hit(10);
    EXPECT_EQ(stats->CurrentHP(), full);
    // Now 5.1 s after the revive; the hit at 4.8 s was still refused.
    Seconds(0.3f);
    Hit(10);
    EXPECT_EQ(stats->CurrentHP(), full - 10) << "five seconds of invulnerability";
}

TEST_F(PlayerStatsTest, ReviveLeavesAutoFireOffWhenItWasOff) {
    Config::AutoAttack = false;
    Config::DEAD_BY_SPIKE = false;
    Hit(999999, 0, false, Cause::Spike);
    Seconds(1.1f);
    ASSERT_TRUE(gm->isReviving);
    // The revive comes about 1 s after the death and the countdown takes 3 s. At 4.1 s it is over,
    // and auto-fire has its earlier value back rather than being forced on.
    Seconds(3.0f);
    EXPECT_FALSE(gm->isReviving);
    EXPECT_FALSE(Config::AutoAttack);
}

TEST_F(PlayerStatsTest, NoHitCountsOnceTheLevelIsCleared) {
    const int full = stats->MaxHP();
    game::EventDispatcher::Instance().PostEvent(EventID::LevelClear);
    // Longer than the one second of invulnerability after a hit, so a leftover timer cannot be
    // what refuses the hits below.
    Seconds(3);
    Hit(50);
    Hit(999999);
    EXPECT_EQ(stats->CurrentHP(), full);
    EXPECT_FALSE(stats->Dead());
}

TEST_F(PlayerStatsTest, Heal) {
    stats->SetMaxHP(100);
    Hit(20);
    // A whole number heals points: 80 + 50 would be 130, which is cut to 100.
    stats->Heal(50);
    EXPECT_EQ(stats->CurrentHP(), 100) << "clamped at the maximum";
    stats->invulnerableTimer = 0;
    stats->invulnerable = false;
    Hit(60);
    // A float heals a share of the maximum: 40 left plus a quarter of 100 gives 65. The f matters,
    // because the argument's type picks the meaning.
    stats->Heal(0.25f);
    EXPECT_EQ(stats->CurrentHP(), 65);
}

TEST_F(PlayerStatsTest, ReloadBar) {
    eng::GameObject* bar = stats->reload.Get();
    eng::Transform& fill = stats->reloadFill->transform();
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->activeSelf());
    game::EventDispatcher::Instance().PostEvent(EventID::Reload, 0.25f);
    EXPECT_TRUE(bar->activeSelf());
    // The fill's width is the reported share times 1.41: 0.25 * 1.41 = 0.3525.
    EXPECT_NEAR(fill.localScale().x, 0.3525f, 1e-5f);
    EXPECT_NEAR(fill.localScale().y, 0.39f, 1e-5f);
    stats->SetReload(0);
    EXPECT_FALSE(bar->activeSelf());
}

TEST_F(PlayerStatsTest, HPBarShowsForTwoSecondsAfterAChange) {
    auto* hpBar = body->GetComponentInChildren<game::PlayerHPBar>(true);
    ASSERT_NE(hpBar, nullptr);
    eng::GameObject* bar = hpBar->HPBar.Get();
    ASSERT_NE(bar, nullptr);
    Frames(2);
    EXPECT_FALSE(bar->activeSelf());
    stats->SetMaxHP(200);
    // 150 of 200 HP are left, hence the fill of 0.75 below.
    Hit(50);
    Frames(1);
    EXPECT_TRUE(bar->activeSelf());
    EXPECT_FLOAT_EQ(hpBar->fillAmount(), 0.75f);
    EXPECT_NEAR(hpBar->HPFill->transform().localScale().x, 0.75f * hpBar->fillWidth, 1e-5f);
    // Together with the frame above, 1.9 s and then 0.2 s more check the bar just before and just
    // after its two seconds.
    Seconds(1.9f);
    EXPECT_TRUE(bar->activeSelf());
    Seconds(0.2f);
    EXPECT_FALSE(bar->activeSelf());
    stats->SetIsFacingRight(false);
    Frames(1);
    EXPECT_NEAR(hpBar->transform().right().x, 1.0f, 1e-5f) << "the bar stays upright while the hero turns";
}

TEST_F(PlayerStatsTest, ReportedVelocityPicksTheBodyState) {
    struct Case {
        bool facingRight;
        bool grounded;
        bool dead;
        float velocity;
        BodyState expected;
    };
    // Forward and backward depend on the velocity's sign together with the facing: -3 runs forward
    // when facing left and backward when facing right.
    const Case cases[] = {
        {true, true, false, 0, BodyState::Idle},
        {true, true, false, 3, BodyState::RunningFwd},
        {true, true, false, -3, BodyState::RunningBwd},
        {false, true, false, -3, BodyState::RunningFwd},
        {false, true, false, 3, BodyState::RunningBwd},
        {true, false, false, 3, BodyState::Jump}, // in the air the state is left alone
        {true, true, true, 3, BodyState::Jump},   // so it is while dead
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "velocity " << c.velocity << " facing right " << c.facingRight);
        // Jump is the marker: rows that leave the state alone keep it, and the grounded, living
        // rows must replace it.
        model->bodyState = BodyState::Jump;
        stats->SetIsFacingRight(c.facingRight);
        stats->SetGrounded(c.grounded);
        stats->dead = c.dead;
        // The state is picked in this call, so facing, ground and death have to be set before it.
        stats->SetVelocity(c.velocity);
        EXPECT_EQ(model->bodyState, c.expected);
        EXPECT_NEAR(body->transform().right().x, c.facingRight ? 1.0f : -1.0f, 1e-5f);
    }
}

TEST_F(PlayerStatsTest, JumpStateShowsShortlyAfterTakeOffUnlessDead) {
    jump->OnButtonJump();
    // Two frames are 0.033 s and four are 0.067 s, on either side of the 0.05 s delay.
    Frames(2);
    EXPECT_NE(model->bodyState, BodyState::Jump);
    Frames(2);
    EXPECT_EQ(model->bodyState, BodyState::Jump) << "0.05 s after the take-off";

    Seconds(2);
    ASSERT_EQ(model->bodyState, BodyState::Idle);
    jump->OnButtonJump();
    // Death falls inside the delay. Six frames take the test past it, so a delayed jump state that
    // ignored death would show by then.
    Hit(999999);
    Frames(6);
    EXPECT_EQ(model->bodyState, BodyState::Dead);
}

TEST_F(PlayerStatsTest, ShotsRaiseTheAttackingFlagUntilRelease) {
    game::EventDispatcher::Instance().PostEvent(EventID::OnButtonAttack);
    EXPECT_TRUE(stats->Attacking());
    Frames(1);
    // Shooting and aiming sit on separate tracks and play at the same time, so neither replaces
    // the other.
    EXPECT_EQ(OnTrack(ModelStates::kShootTrack), "shoot");
    EXPECT_EQ(OnTrack(ModelStates::kAimTrack), "aim");
    game::EventDispatcher::Instance().PostEvent(EventID::OnButtonUpAttack);
    EXPECT_FALSE(stats->Attacking());
}

} // namespace
} // namespace hero_test
