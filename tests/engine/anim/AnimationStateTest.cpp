/*
 * Checks the skeleton animation code at two levels. The first tests drive an AnimationState or a
 * Skeleton by hand from a small document in memory, advancing the clock in exact steps and
 * comparing a log of callbacks with the expected one. The later tests run a headless engine with
 * the Mannequin data, where the world and UI components advance their own states each frame and
 * turn them into figures to draw. In both, nothing moves until a step or a frame is run, so a
 * newly set animation reports its start on the next update.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneLoader.h"
#include "engine/render/Camera.h"

namespace {

using eng::AnimationState;
using eng::TrackEntry;
using eng::TrackEntryPtr;

// Steps of a sixteenth of a second add up exactly, so times land on their boundaries.
constexpr float kStep = 1.0f / 16;

// Parses the shared skeleton. Its parts are chosen for the tests: two skins both dress the hat, so
// the order of combining shows, and walk has an event at time 0, the edge case for loops.
std::shared_ptr<const eng::SkeletonData> Fixture() {
    static const char* doc = R"({
      "bones": [{"name": "root"}, {"name": "body", "parent": "root", "y": 1}, {"name": "gun", "parent": "body", "x": 0.5}],
      "slots": [{"name": "body", "bone": "body"}, {"name": "weapon", "bone": "gun"}, {"name": "hat", "bone": "body"}],
      "skins": {
        "default": {"body": {"name": "plain", "color": "#808080"}},
        "Skin/skin3": {"body": {"name": "red-body", "color": "#FF0000"}, "hat": {"name": "red-hat", "shape": "circle"}},
        "Weapon/weapon5": {"weapon": {"name": "rocket"}, "hat": {"name": "helmet"}}
      },
      "events": {"hit": {"int": 3}},
      "animations": {
        "attack": {"duration": 1, "events": [{"name": "hit", "time": 0.5}]},
        "walk": {"duration": 1, "events": [{"name": "step", "time": 0}, {"name": "step", "time": 0.5, "string": "right"}]},
        "idle": {"duration": 2},
        "shoot": {"duration": 0.25}
      }
    })";
    std::string error;
    auto data = eng::SkeletonData::FromJson(eng::Json::parse(doc), "Fixture", error);
    EXPECT_NE(data, nullptr) << error;
    return data;
}

// Holds one state and a log of what its callbacks reported. The data member must stay above the
// state, since members are built in order and the state is made from the data.
struct AnimTest : ::testing::Test {
    std::shared_ptr<const eng::SkeletonData> data = Fixture();
    AnimationState state{data};
    std::vector<std::string> log; // "kind:animation@time"
    double now = 0;

    // Hooks the three callbacks of an entry to the log. It must be called before the next update,
    // or the start would go unrecorded. The name is copied into each callback, so the log does not
    // depend on the entry later.
    void Listen(const TrackEntryPtr& e) {
        ASSERT_NE(e, nullptr);
        std::string name = e->animation()->name;
        e->onStart = [this, name](TrackEntry&) { log.push_back("start:" + name + "@" + Time()); };
        e->onComplete = [this, name](TrackEntry&) { log.push_back("complete:" + name + "@" + Time()); };
        e->onEnd = [this, name](TrackEntry&) { log.push_back("end:" + name + "@" + Time()); };
    }
    // Adding 0.5 rounds to the nearest sixteenth, so 0.25 s is written as 4.
    std::string Time() const { return std::to_string(static_cast<int>(now * 16 + 0.5)); } // in sixteenths
    void Run(double seconds) {
        // The number of steps is rounded as well: 2.25 s gives 36 steps, not 35 after a small
        // float error.
        for (int i = 0; i < static_cast<int>(seconds / kStep + 0.5); ++i) {
            // The clock moves before the update, so callbacks carry the time at the end of their
            // step. Something that starts on the very first step is logged at 1, not 0.
            now += kStep;
            state.Update(kStep);
        }
    }
};

TEST_F(AnimTest, QueuedEntryStartsByTheDelayRule) {
    struct Case {
        const char* what;
        bool firstLoops;
        double playedBeforeQueue;
        float delay;
        float mix;
        double expectedStart;
    };
    const std::vector<Case> cases = {
        {"positive delay counts from the start of the entry before", false, 0, 0.25f, 0, 0.25},
        {"positive delay ignores the mix", false, 0, 0.25f, 0.5f, 0.25},
        {"zero delay: at the end", false, 0, 0, 0, 1.0},
        {"zero delay minus the mix", false, 0, 0, 0.25f, 0.75},
        {"negative delay comes earlier", false, 0, -0.5f, 0.25f, 0.25},
        {"a loop ends at the end of the loop playing now", true, 1.25, 0, 0, 2.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh state for each case, so no entry or track time carries over from the case
        // before.
        AnimationState s(data);
        auto first = s.SetAnimation(0, "attack", c.firstLoops);
        double t = 0;
        // The small margin keeps a rounding error in t from adding a step. For the looping case
        // this runs 20 steps, to 1.25 s, so the current loop ends at 2.
        for (; t < c.playedBeforeQueue - 1e-9; t += kStep) s.Update(kStep);
        auto queued = s.AddAnimation(0, "idle", true, c.delay);
        ASSERT_NE(queued, nullptr);
        // The start time must therefore be worked out from the mix when it is needed, not fixed at
        // the moment of queueing.
        queued->mixDuration = c.mix; // set after queueing, as callers do
        // Stops exactly one step before the expected start. For a start at 0.25 the last value of
        // t is 0.1875, so the checks below see both sides of the switch.
        for (; t < c.expectedStart - kStep * 1.5; t += kStep) s.Update(kStep);
        EXPECT_EQ(s.GetCurrent(0).get(), first.get()) << "started early";
        s.Update(kStep);
        t += kStep;
        ASSERT_EQ(s.GetCurrent(0).get(), queued.get()) << "not started on time";
        EXPECT_DOUBLE_EQ(queued->trackTime(), t - c.expectedStart);
        // The old entry is kept as the one being mixed from when there is a mix, and dropped at
        // once when there is none.
        EXPECT_EQ(queued->mixingFrom() != nullptr, c.mix > 0);
    }
}

// The delay of 5 has no entry before it to count from, so it is ignored and the entry starts on
// the first step.
TEST_F(AnimTest, EntryOnAnEmptyTrackStartsAtOnce) {
    auto e = state.AddAnimation(2, "idle", false, 5);
    Listen(e);
    Run(kStep);
    EXPECT_EQ(state.GetCurrent(2).get(), e.get());
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0], "start:idle@1");
}

TEST_F(AnimTest, EventsFireOnEveryLoopToTheOneListener) {
    std::vector<std::string> heard;
    state.AddEventListener([&](TrackEntry& e, const eng::AnimationEvent& ev) {
        heard.push_back(std::to_string(e.trackIndex()) + ":" + ev.name() + ":" + ev.stringValue + "@" + Time());
    });
    // Track 3 is set before track 1 on purpose: the expected order within a step comes from the
    // track number, not from the order of the calls.
    state.SetAnimation(3, "walk", true);
    // The entry's own callback and the state's listener both hear the hit. The hit carries the
    // default int of 3 from the events table, as the animation gives none.
    state.SetAnimation(1, "attack", false)->onEvent = [&](TrackEntry&, const eng::AnimationEvent& ev) {
        EXPECT_EQ(ev.data, data->FindEvent("hit"));
        EXPECT_EQ(ev.intValue, 3);
    };
    // An event fires on the step that begins at its time, not on the one that reaches it: 0.5 s is
    // step 8, and the event comes at 9. The loop then repeats it 16 steps later, at 25.
    Run(2.25);
    const std::vector<std::string> expected = {
        "3:step:@1",                    // time 0 fires on the first step
        "1:hit:@9",   "3:step:right@9", // tracks in order within one update
        "3:step:@17", "3:step:right@25", "3:step:@33",
    };
    EXPECT_EQ(heard, expected);
}

// The attack is replaced 0.25 s before its event. With a mix of 0.5 s the event comes about
// halfway through the mix, so thresholds of 0.75 and 1 let it fire and 0 and 0.25 do not. Without
// a mix the attack is gone before then.
TEST_F(AnimTest, ReplacedEntryFiresItsEventOnlyWhileTheMixAllows) {
    struct Case {
        float mix;
        float threshold;
        bool fires;
    };
    const std::vector<Case> cases = {
        {0, 1, false}, {0.5f, 1, true}, {0.5f, 0, false}, {0.5f, 0.25f, false}, {0.5f, 0.75f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mix " << c.mix << " threshold " << c.threshold);
        AnimationState s(data);
        int hits = 0;
        s.AddEventListener([&](TrackEntry&, const eng::AnimationEvent& ev) { hits += ev.name() == "hit"; });
        // The threshold is set on the entry that will be replaced, since it governs that entry's
        // own events while it fades out.
        s.SetAnimation(1, "attack", false)->eventThreshold = c.threshold;
        for (int i = 0; i < 4; ++i) s.Update(kStep); // 0.25 s in; the event is at 0.5 s
        s.SetAnimation(1, "shoot", false)->mixDuration = c.mix;
        // A full second, longer than the longest mix, so a late event would be caught as well.
        for (int i = 0; i < 16; ++i) s.Update(kStep);
        EXPECT_EQ(hits, c.fires ? 1 : 0);
    }
}

TEST_F(AnimTest, StartCompleteAndEndCallbacksInOrder) {
    Listen(state.SetAnimation(0, "shoot", false));
    // The shot completes after 4 steps but stays on the track, and its end is logged when another
    // animation replaces it.
    Run(0.5);
    auto next = state.SetAnimation(0, "walk", true);
    Listen(next);
    Run(2);
    // The new entry's start is reported before the old one's end. The walk is set at step 8 and
    // lasts 16 steps, so it completes at 24 and, looping, at 40. Unlike events, a completion is
    // reported on the step that reaches it.
    const std::vector<std::string> expected = {
        "start:shoot@1",    "complete:shoot@4", "start:walk@9", "end:shoot@9", // a mix of 0 ends the old entry at once
        "complete:walk@24", "complete:walk@40",
    };
    EXPECT_EQ(log, expected);
}

TEST_F(AnimTest, ClearingTracksEndsTheirEntries) {
    Listen(state.SetAnimation(0, "idle", true));
    Listen(state.SetAnimation(1, "attack", false));
    // Left alone this would start when the attack ends, at step 16, well inside the time run
    // below.
    auto queued = state.AddAnimation(1, "shoot", false, 0);
    Listen(queued);
    Run(0.25);
    state.ClearTrack(1);
    EXPECT_EQ(state.GetCurrent(1), nullptr);
    EXPECT_NE(state.GetCurrent(0), nullptr);
    Run(1.0);
    EXPECT_EQ(std::count(log.begin(), log.end(), "start:shoot@20"), 0); // the queue went with the track
    state.ClearTracks();
    EXPECT_EQ(state.GetCurrent(0), nullptr);
    // Ends are reported from within the clearing calls, at the time of the last step run. The
    // queued entry was never started, so it has neither a start nor an end.
    const std::vector<std::string> expected = {"start:idle@1", "start:attack@1", "end:attack@4", "end:idle@20"};
    EXPECT_EQ(log, expected);
}

TEST_F(AnimTest, EmptyAnimationFadesTheTrackOutThenClearsIt) {
    Listen(state.SetAnimation(5, "attack", false));
    auto fade = state.AddEmptyAnimation(5, 0.5f, 0.125f); // 0.125 s after the start, over 0.5 s
    Run(0.25);
    ASSERT_EQ(state.GetCurrent(5).get(), fade.get());
    EXPECT_TRUE(fade->IsEmptyAnimation());
    // The fade began at 0.125 s and 0.25 s have been run, so 0.125 of its 0.5 s are done, a
    // quarter.
    EXPECT_FLOAT_EQ(fade->mixFraction(), 0.25f);
    Run(0.5);
    EXPECT_EQ(state.GetCurrent(5), nullptr);
    // The fade starts at step 2 and takes 8 more, so the attack ends at step 10 and the track is
    // empty from then on.
    const std::vector<std::string> expected = {"start:attack@1", "end:attack@10"};
    EXPECT_EQ(log, expected);
}

TEST_F(AnimTest, SkeletonWideSpeedScalesEveryTrack) {
    auto e = state.SetAnimation(0, "idle", true);
    // The two speeds multiply. One second at 0.5 gives 0.5, and a second one at 0.5 times 2 adds a
    // full 1, for 1.5.
    state.timeScale = 0.5f;
    Run(1);
    EXPECT_FLOAT_EQ(e->trackTime(), 0.5f);
    e->timeScale = 2;
    Run(1);
    EXPECT_FLOAT_EQ(e->trackTime(), 1.5f);
    EXPECT_EQ(state.SetAnimation(0, "missing", true), nullptr); // unknown names leave the track alone
    EXPECT_EQ(state.GetCurrent(0).get(), e.get());
}

TEST_F(AnimTest, SkinsCombineWithTheLaterOneWinning) {
    eng::Skeleton skeleton(data);
    EXPECT_EQ(skeleton.FindSlot("body")->attachment->name, "plain"); // the default skin alone
    EXPECT_FALSE(skeleton.FindSlot("hat")->attachment.has_value());

    eng::Skin base("character-base");
    // A skin that is not in the data comes back null and is left out, so a missing name does not
    // spoil the combination.
    for (const char* name : {"Skin/skin3", "Weapon/weapon5", "Skin/missing"})
        if (const eng::Skin* s = data->FindSkin(name)) base.AddSkin(*s);
    eng::Skin combined("character-combined");
    // A combined skin can itself be added to another, and the winners of the first round are kept.
    combined.AddSkin(base);
    skeleton.SetSkin(combined);
    // Needed for the weapon and the hat, which were empty under the default skin. Setting a skin
    // alone does not fill an empty slot.
    skeleton.SetSlotsToSetupPose();
    EXPECT_EQ(skeleton.skin()->name(), "character-combined");
    EXPECT_EQ(skeleton.FindSlot("body")->attachment->name, "red-body");
    EXPECT_EQ(skeleton.FindSlot("weapon")->attachment->name, "rocket");
    EXPECT_EQ(skeleton.FindSlot("hat")->attachment->name, "helmet"); // both had one; the gun skin's wins

    // Without the setup pose only slots that show something change.
    eng::Skin plainHat("only-hat");
    plainHat.SetAttachment("hat", eng::Attachment{"cap"});
    plainHat.SetAttachment("weapon", eng::Attachment{"knife"});
    skeleton.SetSkin(plainHat);
    EXPECT_EQ(skeleton.FindSlot("hat")->attachment->name, "cap");
    // The new skin has nothing for the body, so the slot keeps what it shows until the setup pose
    // brings back the default skin's attachment.
    EXPECT_EQ(skeleton.FindSlot("body")->attachment->name, "red-body");
    skeleton.SetSlotsToSetupPose();
    EXPECT_EQ(skeleton.FindSlot("body")->attachment->name, "plain");
    EXPECT_FALSE(skeleton.SetSkin("Skin/none"));
}

// World positions come from the chain of bones and change when UpdateWorldTransform runs, so each
// change is followed by that call before the position is read.
TEST_F(AnimTest, BonesMoveAndFlip) {
    eng::Skeleton skeleton(data);
    eng::Bone* gun = skeleton.FindBone("gun");
    ASSERT_NE(gun, nullptr);
    EXPECT_EQ(skeleton.FindBone("nope"), nullptr);
    skeleton.UpdateWorldTransform();
    // The body is 1 above the root and the gun 0.5 to its side, which gives (0.5, 1).
    EXPECT_EQ(gun->worldPosition(), eng::Vector2(0.5f, 1));
    gun->SetLocalPosition({2, 0.5f});
    skeleton.SetFlipX(true);
    skeleton.scaleY = 2;
    skeleton.UpdateWorldTransform();
    // Without flip and scale the gun would be at (2, 1.5). The flip negates x and the doubled y
    // scale turns 1.5 into 3.
    EXPECT_EQ(gun->worldPosition(), eng::Vector2(-2, 3));
    skeleton.SetBonesToSetupPose();
    EXPECT_EQ(gun->GetLocalPosition(), eng::Vector2(0.5f, 0));
}

// Each document is valid JSON that breaks one rule of the format. Loading must return null and
// explain why through the error text.
TEST(SkeletonDataTest, MalformedDocumentsAreRejectedWithAReason) {
    struct Case {
        const char* doc;
        const char* reason;
    };
    const std::vector<Case> cases = {
        {R"([1, 2])", "expected an object"},
        {R"({"bones": [{"name": "a"}, {"name": "b", "parent": "zz"}]})", "unknown parent"},
        {R"({"slots": [{"name": "s", "bone": "nope"}]})", "unknown bone"},
        {R"({"skins": {"default": {"ghost": {}}}})", "unknown slot"},
        {R"({"slots": [{"name": "s"}], "skins": {"default": {"s": {"shape": "star"}}}})", "unknown shape"},
        {R"({"animations": {"a": {"duration": 1, "events": [{"name": "e", "time": 2}]}}})", "outside the animation"},
        {R"({"animations": {"a": {"duration": "long"}}})", "must be a number"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(eng::SkeletonData::FromJson(eng::Json::parse(c.doc), "bad", error), nullptr) << c.doc;
        // Looks for a part of the message, so its full wording may change as long as the reason
        // stays in it.
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.doc << " -> " << error;
    }
}

// The engine steps a sixteenth of a second per frame, so 16 frames are exactly one second. The
// data folder supplies the Mannequin skeleton.
struct SkeletonComponentTest : ::testing::Test {
    eng::Engine engine{
        eng::EngineOptions{.headless = true, .headlessStep = 1.0 / 16, .dataDir = GAME_SOURCE_DIR "/data"}};
};

TEST_F(SkeletonComponentTest, WorldAndUiGraphicsPlayAndShowTheirFigure) {
    auto* go = eng::SceneLoader::InstantiateJson(eng::Json::parse(R"({"name": "Hero", "position": [3, 0, 0],
      "components": [{"type": "SkeletonAnimation", "skeletonData": "Mannequin", "initialSkinName": "Skin/skin2",
                      "animationName": "run", "loop": true}]})"));
    ASSERT_NE(go, nullptr);
    auto* anim = go->GetComponent<eng::SkeletonAnimation>();
    ASSERT_TRUE(anim && anim->valid());
    int steps = 0;
    anim->state()->AddEventListener(
        [&](TrackEntry&, const eng::AnimationEvent& ev) { steps += ev.name() == "footstep"; });
    for (int i = 0; i < 16; ++i) engine.RunFrame(); // 1 s of a 0.6 s loop with two footsteps
    // The first loop gives two footsteps, and the 0.4 s played of the second loop give one more.
    EXPECT_EQ(steps, 3);

    eng::SkeletonFigure fig = anim->BuildFigure();
    EXPECT_EQ(fig.label, "run");
    EXPECT_FALSE(fig.ui);
    auto body =
        std::find_if(fig.shapes.begin(), fig.shapes.end(), [](const eng::FigureShape& s) { return s.slot == "body"; });
    ASSERT_NE(body, fig.shapes.end());
    EXPECT_EQ(body->attachment, "body-red");
    // The object stands at x 3, so the shapes of a world figure are placed in world coordinates.
    EXPECT_NEAR(body->center.x, 3, 1e-5);
    EXPECT_NEAR(body->center.y, 1.25f, 1e-5);

    // Set before the name, because the new animation starts with the loop setting in force at that
    // moment.
    anim->startingLoop = false;
    anim->SetAnimationName("dead");
    anim->state()->SetAnimation(1, "shoot", false);
    // The label joins the animations of all playing tracks in track order.
    EXPECT_EQ(anim->BuildFigure().label, "dead + shoot");
    EXPECT_FLOAT_EQ(anim->AnimationDuration({"attack"}), 0.8f);
    // An unknown animation has a duration of 0, so callers waiting for its length do not wait at
    // all.
    EXPECT_EQ(anim->AnimationDuration({"nothing"}), 0);

    // The UI graphic takes another skeleton at run time; a missing one leaves a plain placeholder.
    auto* ui = engine.CreateGameObject("Portrait")->AddComponent<eng::SkeletonGraphic>();
    EXPECT_FALSE(ui->valid());
    EXPECT_TRUE(ui->SetSkeletonData("Mannequin"));
    EXPECT_TRUE(ui->BuildFigure().ui);
    // A name that leads out of the folder is refused like one that does not exist, and the
    // skeleton shown before is not kept.
    EXPECT_FALSE(ui->SetSkeletonData("../secrets"));
    EXPECT_FALSE(ui->SetSkeletonData("NoSuchSkeleton"));
    EXPECT_EQ(ui->BuildFigure().label, "(no skeleton)");
}

// The figure kept for drawing is rebuilt over last frame's: no stale shape or name may survive a change.
TEST_F(SkeletonComponentTest, KeptFigureMatchesAFreshOneAfterTheSkeletonChanges) {
    auto* ui = engine.CreateGameObject("Portrait")->AddComponent<eng::SkeletonGraphic>();
    // The kept figure goes through CurrentFigure and the fresh one through BuildFigure. ASSERT_EQ
    // on the sizes leaves just this lambda, and it guards the indexing in the loop.
    auto same = [](const eng::SkeletonFigure& kept, const eng::SkeletonFigure& fresh) {
        ASSERT_EQ(kept.shapes.size(), fresh.shapes.size());
        EXPECT_EQ(kept.label, fresh.label);
        for (size_t i = 0; i < kept.shapes.size(); ++i) {
            EXPECT_EQ(kept.shapes[i].slot, fresh.shapes[i].slot);
            EXPECT_EQ(kept.shapes[i].attachment, fresh.shapes[i].attachment);
            EXPECT_EQ(kept.shapes[i].picture, fresh.shapes[i].picture);
            EXPECT_EQ(kept.shapes[i].center, fresh.shapes[i].center);
        }
    };
    ASSERT_TRUE(ui->SetSkeletonData("Mannequin"));
    ui->state()->SetAnimation(0, "run", true);
    same(ui->CurrentFigure(), ui->BuildFigure());
    // Makes sure the full figure has several shapes, so that the change to the placeholder's
    // single one really shrinks the kept list.
    ASSERT_GT(ui->CurrentFigure().shapes.size(), 1u);
    // Fewer shapes (the placeholder), then the full figure again.
    EXPECT_FALSE(ui->SetSkeletonData("NoSuchSkeleton"));
    same(ui->CurrentFigure(), ui->BuildFigure());
    EXPECT_EQ(ui->CurrentFigure().shapes.size(), 1u);
    ASSERT_TRUE(ui->SetSkeletonData("Mannequin"));
    same(ui->CurrentFigure(), ui->BuildFigure());
}

TEST_F(SkeletonComponentTest, AnimationsStopWithGameTimeUnlessUnscaled) {
    auto* world = engine.CreateGameObject("W")->AddComponent<eng::SkeletonAnimation>();
    auto* ui = engine.CreateGameObject("U")->AddComponent<eng::SkeletonGraphic>();
    // The world skeleton keeps the default and follows game time, which gives the pair to compare.
    ui->unscaledTime = true;
    for (auto* c : std::vector<eng::SkeletonPlayer*>{world, ui}) {
        ASSERT_TRUE(c->SetSkeletonData("Mannequin"));
        c->state()->SetAnimation(0, "idle", true);
    }
    eng::Time::SetTimeScale(0);
    for (int i = 0; i < 8; ++i) engine.RunFrame();
    EXPECT_EQ(world->state()->GetCurrent(0)->trackTime(), 0);
    // Eight frames of a sixteenth make 0.5 s of real time, while the world skeleton has not moved
    // from 0.
    EXPECT_FLOAT_EQ(ui->state()->GetCurrent(0)->trackTime(), 0.5f);
}

// Records the visibility callbacks in the order they arrive, so a missing or repeated call shows
// up in the list.
struct VisibilityProbe : eng::Component {
    ENG_COMPONENT(VisibilityProbe)
    std::vector<std::string> seen;
    void OnBecameVisible() override { seen.push_back("visible"); }
    void OnBecameInvisible() override { seen.push_back("invisible"); }
};

// The enemy has no renderer besides its skeleton, so the probe next to it hears about visibility
// through the skeleton's bounds.
TEST_F(SkeletonComponentTest, WorldSkeletonIsTheObjectsRendererForVisibility) {
    auto* cam = engine.CreateGameObject("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform().SetPosition({0, 0, -10});
    cam->AddComponent<eng::Camera>();
    auto* enemy = eng::SceneLoader::InstantiateJson(eng::Json::parse(R"({"name": "Enemy",
      "components": [{"type": "SkeletonAnimation", "skeletonData": "Mannequin", "animationName": "idle"}]})"));
    ASSERT_NE(enemy, nullptr);
    auto* probe = enemy->AddComponent<VisibilityProbe>();
    auto* anim = enemy->GetComponent<eng::SkeletonAnimation>();
    EXPECT_EQ(enemy->GetComponent<eng::SkeletonPlayer>(), anim); // either skeleton component answers as a player
    engine.RunFrame();
    // Far outside the camera's view, so the next frame must report the change.
    enemy->transform().SetPosition({100, 0, 0});
    engine.RunFrame();
    const std::vector<std::string> expected = {"visible", "invisible"};
    EXPECT_EQ(probe->seen, expected);
    eng::Rect box = anim->bounds();
    EXPECT_GT(box.height, 1.5f); // legs to head
    // The bounds have followed the object to its new place.
    EXPECT_NEAR(box.Center().x, 100, 0.5f);
}

} // namespace
