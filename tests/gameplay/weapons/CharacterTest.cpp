// The gun framework: the fire-rate gate, the magazine and its reload, the skill cooldown, the choice of
// target and the input locks, on a bare gun kind that only counts its shots and skills.
#include <cmath>

#include "WeaponFixture.h"
#include "engine/core/Time.h"

namespace weapons_test {

// A gun kind whose shot and skill only count.
class WeaponTestGun : public game::Character {
    ENG_COMPONENT(WeaponTestGun)
public:
    // Both counts rise only when the framework lets a press through to the gun kind, so they can
    // be checked against the posted button events.
    int attacks = 0, skills = 0;
    void Attack() override { ++attacks; }
    void Skill() override { ++skills; }
};
// ReflectCharacter supplies the fields shared by the gun kinds, so the keys that TestGun writes,
// such as shootRate and magSize, reach this kind without a list of its own.
ENG_REGISTER_COMPONENT(WeaponTestGun, [](eng::Fields<WeaponTestGun>& f) { game::Character::ReflectCharacter(f); });

namespace {

// The component's JSON for BuildHero. With the default cooldown of 1 s the cooldown's fraction and
// its seconds are the same number, which is why the skill test expects 0.92 for both.
eng::Json TestGun(float shootRate, int magSize, float reloadSpeed = 1.0f, float skillCooldown = 1.0f) {
    return {{"type", "WeaponTestGun"},
            {"shootRate", shootRate},
            {"magSize", magSize},
            {"reloadSpeed", reloadSpeed},
            {"skillCooldown", skillCooldown}};
}

// Frames of 0.1 s, as a slow phone might give.
class FireGateTest : public WeaponFixture {
protected:
    // Time moves in steps of 0.1 s, so a rate of 0.25 s falls between two frames: 0.2 s is still
    // too early and 0.3 s is enough.
    FireGateTest() : WeaponFixture(0.1) {}
};

// Frames of 0.08 s: the reload bar's 0.5 s and the reload's whole seconds never fall on a frame edge.
class ReloadTest : public WeaponFixture {
protected:
    // The 0.5 s mark lies at 6.25 frames and a whole second at 12.5, so the 7th and the 13th frame
    // cross them by a clear margin and float rounding cannot shift the expected frame.
    ReloadTest() : WeaponFixture(0.08) {}
    void SetUp() override {
        WeaponFixture::SetUp();
        BuildLevel();
        // A rate of 0.01 s is shorter than a frame, so a held button fires on each frame until the
        // ten rounds are gone. The tests below count rounds by counting frames.
        ASSERT_NE(BuildHero(TestGun(0.01f, 10, 1.0f)), nullptr);
    }
    // Runs one frame and tells whether it fired.
    bool Frame() {
        // Compares the number of press events before and after the frame, so events left from
        // earlier frames do not matter.
        const int before = Count(EventID::OnButtonAttack);
        engine.RunFrame();
        return Count(EventID::OnButtonAttack) > before;
    }
};

using TargetTest = WeaponFixture;
using InputLockTest = WeaponFixture;

} // namespace

TEST_F(FireGateTest, HeldAttackFiresOnlyOnceTheRateHasStrictlyPassed) {
    struct Case {
        const char* name;
        float shootRate;
        int magSize;
        int gap;   // frames between two shots
        int shots; // in 12 frames held
    };
    // The gap and the total are both given because a wrong gate could still reach the right total:
    // shots on four frames in a row would also make 4.
    const Case cases[] = {
        {"0.2 s is not more than 0.25 s: every third frame", 0.25f, 20, 3, 4},
        {"a rate under the frame fires every frame", 0.05f, 20, 1, 12},
        {"an empty magazine stops the shots while the button stays held", 0.05f, 3, 1, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BuildLevel();
        // The reload of 50 s is far longer than the 1.2 s of held fire. A short one could refill
        // the three-round magazine of the last case and let it shoot again.
        auto* g = static_cast<WeaponTestGun*>(BuildHero(TestGun(c.shootRate, c.magSize, 50.0f)));
        ASSERT_NE(g, nullptr);
        // The first shot has to wait out the rate as well: at 0.25 s the shots fall on frames 3,
        // 6, 9 and 12.
        g->lastShootTime = static_cast<float>(eng::Time::time()); // as if it had just fired
        std::vector<int> fired;
        Key(eng::Key::J, true);
        for (int frame = 1; frame <= 12; ++frame) {
            const int before = g->attacks;
            engine.RunFrame();
            if (g->attacks > before) fired.push_back(frame);
        }
        Key(eng::Key::J, false);
        // One more frame lets the gun see the release before the hero is destroyed.
        engine.RunFrame();
        ASSERT_EQ(static_cast<int>(fired.size()), c.shots);
        for (size_t i = 1; i < fired.size(); ++i) EXPECT_EQ(fired[i] - fired[i - 1], c.gap);
        // A round is taken per shot: 20 - 4 = 16, 20 - 12 = 8, and 3 - 3 = 0 in the three cases.
        EXPECT_EQ(g->AmmoInMag(), c.magSize - c.shots);
        // Each shot: the press, the reload bar cleared, the new count, once each and in that order.
        std::vector<EventID> order;
        // Other events may lie between these three, so they are filtered out before the order is
        // compared.
        for (const Posted& p : posted)
            if (p.id == EventID::OnButtonAttack || p.id == EventID::Reload || p.id == EventID::UpdateAmmo)
                order.push_back(p.id);
        ASSERT_GE(order.size(), 3u);
        EXPECT_EQ(order[0], EventID::OnButtonAttack);
        EXPECT_EQ(order[1], EventID::Reload);
        EXPECT_EQ(Events(EventID::Reload)[0].payload.As<float>(), 0.0f);
        EXPECT_EQ(order[2], EventID::UpdateAmmo);
        EXPECT_EQ(Events(EventID::UpdateAmmo)[0].payload.As<int>(), c.magSize - 1);
        EXPECT_EQ(Count(EventID::OnButtonAttack), c.shots);
        EXPECT_EQ(Count(EventID::UpdateAmmo), c.shots);
        // The next pass builds a new level and hero. The events are cleared last, so that whatever
        // the destruction posts is not counted there either.
        engine.DestroyImmediate(hero);
        engine.DestroyImmediate(level);
        ClearEvents();
    }
}

TEST_F(ReloadTest, AnEmptiedMagazineCountsDownWhileHeldAndRefillsWhole) {
    auto* g = static_cast<WeaponTestGun*>(gun);
    Key(eng::Key::J, true);
    int frames = 0;
    // The bound of 20 frames ends the loop if the magazine does not run dry; the check below then
    // fails instead of hanging.
    while (g->AmmoInMag() > 0 && frames < 20) {
        Frame();
        ++frames;
    }
    ASSERT_EQ(frames, 10);
    // Drops the events of the ten shots. Each of them posted a Reload of 0 and an UpdateAmmo,
    // which would spoil the counts below.
    ClearEvents();
    // The countdown runs at once; the bar appears after the first 0.5 s (on the seventh frame of 0.08 s).
    for (int k = 1; k <= 6; ++k) Frame();
    EXPECT_EQ(Count(EventID::Reload), 0);
    Frame();
    ASSERT_EQ(Count(EventID::Reload), 1);
    // The bar is the time left over 0.5 s. After seven frames 1 - 0.56 = 0.44 s are left, which
    // gives 0.88; after six frames 0.52 s were left, still too much for a bar.
    EXPECT_NEAR(Events(EventID::Reload)[0].payload.As<float>(), (1.0f - 7 * 0.08f) / 0.5f, 1e-4f);
    for (int k = 8; k <= 12; ++k) Frame();
    EXPECT_EQ(Count(EventID::UpdateAmmo), 0);
    const auto bars = Events(EventID::Reload);
    for (size_t i = 1; i < bars.size(); ++i) EXPECT_LT(bars[i].payload.As<float>(), bars[i - 1].payload.As<float>());
    // After the twelfth frame 1 - 0.96 = 0.04 s are left, so the bar stands at about 0.08 and the
    // magazine is still empty.
    EXPECT_GT(bars.back().payload.As<float>(), 0.0f);
    // At 1.04 s the whole magazine is back, and since the button is still held it fires again at once.
    EXPECT_TRUE(Frame());
    const auto counts = Events(EventID::UpdateAmmo);
    // One count comes from the refill and one from the shot in the same frame. This holds only
    // while the reload step runs before the shot.
    ASSERT_EQ(counts.size(), 2u);
    EXPECT_EQ(counts[0].payload.As<int>(), 10);
    EXPECT_EQ(counts[1].payload.As<int>(), 9);
    // The last Reload event is the 0 that the shot posts to clear the bar, so the countdown's own
    // final value is the one before it.
    EXPECT_LE(Events(EventID::Reload).end()[-2].payload.As<float>(), 0.0f)
        << "the last bar value is 0 or a little below";
    Key(eng::Key::J, false);
}

TEST_F(ReloadTest, ReleaseRestartsTheCountdownAndFiringHoldsIt) {
    auto* g = static_cast<WeaponTestGun*>(gun);
    Key(eng::Key::J, true);
    Frame(), Frame(), Frame();
    ASSERT_EQ(g->AmmoInMag(), 7);
    Key(eng::Key::J, false);
    // The release frame itself takes nothing off the countdown: the timer stands at the full 1 s
    // when the frame ends.
    Frame(); // released: the countdown starts again from the full time
    EXPECT_EQ(Count(EventID::OnButtonUpAttack), 1);
    EXPECT_FLOAT_EQ(g->reloadTimer, 1.0f);
    Frame(), Frame(), Frame();
    EXPECT_NEAR(g->reloadTimer, 1.0f - 3 * 0.08f, 1e-5f);
    Key(eng::Key::J, true);
    // The timer drops once more here, from 0.76 to about 0.68 s, and only then does the shot take
    // the magazine from 7 to 6. That is why the value to compare with is read after this frame.
    Frame(); // this frame's reload step still ran before the shot
    const float held = g->reloadTimer;
    Frame();
    EXPECT_EQ(g->reloadTimer, held) << "firing pauses the countdown";
    EXPECT_EQ(g->AmmoInMag(), 5);
    Key(eng::Key::J, false);
    Frame(); // a later release restarts it
    EXPECT_FLOAT_EQ(g->reloadTimer, 1.0f);
    // Twelve frames leave 0.04 s, so the five rounds stay as they are; the thirteenth frame passes
    // the full second and brings all ten.
    for (int k = 1; k <= 12; ++k) Frame();
    EXPECT_EQ(g->AmmoInMag(), 5);
    Frame();
    EXPECT_EQ(g->AmmoInMag(), 10) << "no partial refill: the whole magazine, reloadSpeed after the release";
}

// The skill frame ends with the timer at 1 s. The posts then start at 0.92 and fall by 0.08 a
// frame to 0.04 on the twelfth and -0.04 on the thirteenth, after which they stop.
TEST_F(ReloadTest, SkillCooldownRunsToZeroAndRefusesTheKeyMeanwhile) {
    auto* g = static_cast<WeaponTestGun*>(gun);
    Key(eng::Key::K, true);
    Frame();
    Key(eng::Key::K, false);
    ASSERT_EQ(g->skills, 1);
    EXPECT_EQ(Count(EventID::OnButtonSkill), 1);
    EXPECT_FLOAT_EQ(g->skillCooldownTimer, 1.0f) << "the cooldown starts after the skill has run";
    Frame();
    Key(eng::Key::K, true); // pressed during the cooldown
    Frame();
    Key(eng::Key::K, false);
    // These frames run well past the end of the cooldown, so a refused press that had been stored
    // for later would show up as a second skill.
    for (int k = 0; k < 20; ++k) Frame();
    EXPECT_EQ(g->skills, 1);
    EXPECT_EQ(Count(EventID::OnButtonSkill), 1);
    const auto fractions = Events(EventID::SkillCooldown);
    const auto seconds = Events(EventID::SkillCooldownTimer);
    ASSERT_EQ(fractions.size(), 13u) << "one each frame until 0 or just below";
    ASSERT_EQ(seconds.size(), fractions.size());
    EXPECT_NEAR(fractions[0].payload.As<float>(), 0.92f, 1e-5f);
    EXPECT_NEAR(seconds[0].payload.As<float>(), 0.92f, 1e-5f);
    EXPECT_LE(fractions.back().payload.As<float>(), 0.0f);
    EXPECT_GT(fractions[fractions.size() - 2].payload.As<float>(), 0.0f);
    // The posts alternate: the fraction, then the seconds.
    for (size_t i = 0; i + 1 < posted.size(); ++i) {
        if (posted[i].id == EventID::SkillCooldown) { EXPECT_EQ(posted[i + 1].id, EventID::SkillCooldownTimer); }
    }
    // With the cooldown over, the call goes through again, so the earlier refusal came from the
    // timer and not from the skill having been used once.
    g->OnButtonSkill();
    EXPECT_EQ(g->skills, 2);
}

TEST_F(TargetTest, NearestQualifyingTargetUnderAHundredUnitsIsChosen) {
    struct Case {
        const char* name;
        int gameMode;
        // A y of -1 puts the aim point at height 0, level with the hero, so the distance in these
        // cases is simply the x offset.
        std::vector<eng::Vector3> targets; // aim points are one unit above these
        int chosen;                        // index, or -1 for none
    };
    const Case cases[] = {
        {"the nearest wins", 0, {{8, -1, 0}, {-5, -1, 0}, {30, -1, 0}}, 1},
        {"equal distance: the one that appeared first", 0, {{6, -1, 0}, {-6, -1, 0}}, 0},
        {"exactly 100 units away is never chosen", 0, {{100, -1, 0}}, -1},
        {"just under 100 is", 0, {{99.9f, -1, 0}}, 0},
        {"auto-run: 0.1 behind is ignored even alone", 1, {{-0.1f, -1, 0}}, -1},
        {"auto-run: at the same x still counts", 1, {{0, -1, 0}}, 0},
        {"auto-run: the nearest ahead, not the nearer behind", 1, {{-2, -1, 0}, {9, -1, 0}}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BuildLevel(c.gameMode);
        ASSERT_NE(BuildHero(TestGun(0.1f, 10)), nullptr);
        std::vector<eng::GameObject*> made;
        for (eng::Vector3 at : c.targets) made.push_back(Target(at));
        // The choice of target is made while a frame runs, so Target() is read only afterwards.
        Frames(1);
        EXPECT_EQ(gun->Target(), c.chosen < 0 ? nullptr : CenterOf(made[static_cast<size_t>(c.chosen)]));
        // The targets go first and then the hero and the level, so the next case starts with an
        // empty list.
        for (eng::GameObject* t : made) engine.DestroyImmediate(t);
        engine.DestroyImmediate(hero);
        engine.DestroyImmediate(level);
    }
}

TEST_F(TargetTest, TheListHoldsEachTargetOnceAndForgetsDestroyedOnes) {
    BuildLevel();
    ASSERT_NE(BuildHero(TestGun(0.1f, 10)), nullptr);
    eng::GameObject* a = Target({4, -1, 0});
    eng::GameObject* b = Target({9, -1, 0});
    // Target() has already announced this one, so a list that took every announcement would now
    // hold three entries.
    game::EventDispatcher::Instance().PostEvent(EventID::TargetAppeared, CenterOf(a)); // announced twice
    ASSERT_EQ(gun->Targets().size(), 2u);
    Frames(1);
    ASSERT_EQ(gun->Target(), CenterOf(a));

    engine.DestroyImmediate(a);
    EXPECT_EQ(gun->Target(), nullptr) << "at once, before the next physics step";
    // The dead entry stays in the list until the next step drops it, so code that walks Targets()
    // can meet an entry whose target is gone.
    EXPECT_EQ(gun->Targets().size(), 2u);
    Frames(1);
    EXPECT_EQ(gun->Targets().size(), 1u);
    EXPECT_EQ(gun->Target(), CenterOf(b));

    gun->RemoveTarget(nullptr);
    eng::GameObject* never = Target({2, -1, 0}, "Enemy", false);
    gun->RemoveTarget(CenterOf(never));
    EXPECT_EQ(gun->Targets().size(), 1u) << "removing an unlisted target does nothing";
    // The event takes the entry out at once, without a frame, and the object itself still exists.
    game::EventDispatcher::Instance().PostEvent(EventID::TargetDisappeared, CenterOf(b));
    EXPECT_TRUE(gun->Targets().empty());
    Frames(1);
    EXPECT_EQ(gun->Target(), nullptr);
}

TEST_F(TargetTest, AutoFireFiresAtATargetAndReleasesWhenItIsGone) {
    BuildLevel();
    // A hundred rounds outlast the test, so no reload interrupts the fire.
    auto* g = static_cast<WeaponTestGun*>(BuildHero(TestGun(0.1f, 100)));
    ASSERT_NE(g, nullptr);
    Config::AutoAttack = true;
    ClearEvents();
    Seconds(1);
    EXPECT_EQ(g->attacks, 0) << "no target, no shot";
    // The release is posted on the change from firing to not firing. A gun that has not fired yet
    // must therefore stay silent, and the later checks expect exactly one release however long the
    // target is gone.
    EXPECT_EQ(Count(EventID::OnButtonUpAttack), 0);
    eng::GameObject* t = Target({6, -1, 0});
    Seconds(1);
    // At 60 frames a second a rate of 0.1 s takes six or seven frames, so a second holds at least
    // eight shots.
    EXPECT_GE(g->attacks, 8);
    EXPECT_TRUE(g->isAttacking);
    engine.DestroyImmediate(t);
    Frames(1);
    EXPECT_FALSE(g->isAttacking);
    EXPECT_EQ(Count(EventID::OnButtonUpAttack), 1);
    const int shots = g->attacks;
    Seconds(1);
    EXPECT_EQ(g->attacks, shots);
    EXPECT_EQ(Count(EventID::OnButtonUpAttack), 1);
}

TEST_F(InputLockTest, NoShotSkillOrThrowWhileTheLevelHoldsTheHero) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing; they reach the
        // fixture through the argument.
        void (*lock)(InputLockTest&);
    };
    const Case cases[] = {
        {"input turned off", [](InputLockTest& t) { t.gm->disableInput = true; }},
        {"level won, even with input back on", [](InputLockTest& t) { t.gm->levelClear = true; }},
        {"hero dead, even with input back on", [](InputLockTest& t) { t.stats->dead = true; }},
        {"no level any more", [](InputLockTest& t) { t.engine.DestroyImmediate(t.level); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BuildLevel();
        auto* g = static_cast<WeaponTestGun*>(BuildHero(TestGun(0.01f, 10, 1.0f, 5.0f)));
        ASSERT_NE(g, nullptr);
        // The 40 frames below last about 0.67 s, so this 0.5 s runs out while the lock holds. From
        // then on the lock alone refuses the skill. The full cooldown of 5 s would show again in
        // the timer if a skill slipped through.
        g->skillCooldownTimer = 0.5f;
        Target({5, -1, 0});
        Frames(1);
        c.lock(*this);
        ClearEvents();
        // Shots are tried by automatic fire at the target and by direct calls, the skill by the
        // held key and by direct calls, so a lock that covers just one way in is noticed.
        Config::AutoAttack = true;
        Key(eng::Key::K, true);
        for (int i = 0; i < 40; ++i) {
            g->OnButtonAttack();
            g->OnButtonSkill();
            engine.RunFrame();
        }
        Key(eng::Key::K, false);
        Config::AutoAttack = false;
        EXPECT_EQ(g->attacks, 0);
        EXPECT_EQ(g->skills, 0);
        EXPECT_EQ(Count(EventID::OnButtonAttack), 0);
        EXPECT_EQ(Count(EventID::OnButtonSkill), 0);
        EXPECT_LE(g->skillCooldownTimer, 0.0f) << "the cooldown keeps running";
        for (eng::GameObject* t : engine.FindGameObjectsWithTag("Enemy")) engine.DestroyImmediate(t);
        engine.DestroyImmediate(hero);
        // The last case has already destroyed the level, and its pointer must not be destroyed a
        // second time.
        if (GameManager::Instance.Get()) engine.DestroyImmediate(level);
    }
}

} // namespace weapons_test
