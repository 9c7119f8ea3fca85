// Timelines pose the skeleton: keys with their curves, loops, attachment and colour keys, and the fade
// between two animations on a track.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"

namespace {

// Gives null data and fills error when the skeleton is rejected, which the malformed cases below
// rely on. The text itself must be well-formed JSON, as only its content is under test.
std::shared_ptr<const eng::SkeletonData> Parse(const std::string& text, std::string& error) {
    return eng::SkeletonData::FromJson(eng::Json::parse(text), "timelines", error);
}

// Every call parses the document anew, so tests share no skeleton data. The arm is second in the
// bone list, and the tests read it as bones()[1].
std::shared_ptr<const eng::SkeletonData> Fixture() {
    // The flash attachment is only in the "fx" skin and not in "default", so its key can show it
    // only if the lookup reaches beyond the default skin. In the eight-digit colours the last pair
    // is alpha: the arm's colour goes from alpha 0 to alpha 1 over half a second.
    static const char* doc = R"({
      "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "x": 1, "y": 2, "rotation": 10}],
      "slots": [{"name": "arm", "bone": "arm", "color": "#FFFFFF"}, {"name": "flash", "bone": "arm"}],
      "skins": {"default": {"arm": {"name": "arm", "picture": "hero/arm"}},
                "fx": {"flash": {"name": "flash", "shape": "circle"}}},
      "animations": {
        "linear": {"duration": 1, "bones": {"arm": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 90}]}}},
        "stepped": {"duration": 1, "bones": {"arm": {"rotate": [{"time": 0, "angle": 0, "curve": "stepped"},
                                                                {"time": 1, "angle": 90}]}}},
        "eased": {"duration": 1, "bones": {"arm": {"rotate": [{"time": 0, "angle": 0, "curve": "bezier",
                                                               "c": [0.5, 0, 1, 0.5]}, {"time": 1, "angle": 90}]}}},
        "late": {"duration": 2, "bones": {"arm": {"translate": [{"time": 0.5, "x": 1, "y": 0}, {"time": 1.5, "x": 3, "y": -2}],
                                                  "scale": [{"time": 0, "x": 2, "y": 0.5}]}}},
        "wrap": {"duration": 1, "bones": {"arm": {"rotate": [{"time": 0, "angle": 170}, {"time": 1, "angle": -170}]}}},
        "flash": {"duration": 0.5, "slots": {"flash": {"attachment": [{"time": 0.1, "name": "flash"}, {"time": 0.3, "name": null}]},
                                             "arm": {"color": [{"time": 0, "color": "#FF000000"}, {"time": 0.5, "color": "#FFFFFFFF"}]}}},
        "still": {"duration": 1}
      }
    })";
    std::string error;
    auto data = Parse(doc, error);
    EXPECT_TRUE(data) << error;
    return data;
}

struct Pose {
    float rotation, x, y, scaleX, scaleY;
};

// Builds a fresh skeleton and state for each sample, so no pose carries over from an earlier case.
// Time is advanced in a single Update before Apply writes the pose, which means a sample can jump
// straight past the end or over a loop.
Pose Sample(const std::string& animation, bool loop, float time) {
    auto data = Fixture();
    eng::Skeleton skeleton(data);
    eng::AnimationState state(data);
    state.SetAnimation(0, animation, loop);
    state.Update(time);
    state.Apply(skeleton);
    const eng::Bone& arm = skeleton.bones()[1];
    return {arm.rotation, arm.x, arm.y, arm.scaleX, arm.scaleY};
}

// Rotations add to the setup's 10 degrees: linear at 0.25 gives 10 + 0.25 * 90 = 32.5, and a
// looped 1.25 lands on the same spot. For the eased case, the curve through (0.5, 0) and (1, 0.5)
// reaches time 0.5 at parameter 0.347, where its value is 0.16, so the arm turns 14.4 degrees. In
// the wrap case 170 to -170 is a step of +20, so half way is 180, plus 10 is 190.
TEST(Timeline, BoneKeysSampleWithTheirCurvesAndLoops) {
    struct Case {
        const char* animation;
        bool loop;
        float time;
        Pose expected; // keys are offsets from the setup pose (rotation 10, at 1, 2) or factors of its scale
    } cases[] = {
        {"linear", false, 0.25f, {32.5f, 1, 2, 1, 1}},
        {"linear", false, 3.0f, {100, 1, 2, 1, 1}},      // held at the end
        {"linear", true, 1.25f, {32.5f, 1, 2, 1, 1}},    // the loop starts over
        {"stepped", false, 0.99f, {10, 1, 2, 1, 1}},     // holds until the next key
        {"stepped", false, 1.0f, {100, 1, 2, 1, 1}},
        {"eased", false, 0.5f, {10 + 90 * 0.16f, 1, 2, 1, 1}},   // slow start: far below half way
        {"late", false, 0.25f, {10, 2, 2, 2, 0.5f}},     // before the first key: the first key holds
        {"late", false, 1.0f, {10, 3, 1, 2, 0.5f}},
        {"late", false, 1.9f, {10, 4, 0, 2, 0.5f}},      // after the last key: the last key holds
        {"wrap", false, 0.5f, {190, 1, 2, 1, 1}},        // the short way round through 180
        {"still", true, 0.5f, {10, 1, 2, 1, 1}},         // no timelines: the setup pose
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.animation) + " at " + std::to_string(c.time));
        Pose p = Sample(c.animation, c.loop, c.time);
        // Rotations are compared modulo a full turn, because either side of 180 may be reported
        // with a different sign. The tolerance is wider than for the other values, leaving room
        // for a curve that is evaluated approximately.
        EXPECT_NEAR(std::remainder(p.rotation - c.expected.rotation, 360.0f), 0, 0.3f);
        EXPECT_NEAR(p.x, c.expected.x, 1e-3f);
        EXPECT_NEAR(p.y, c.expected.y, 1e-3f);
        EXPECT_NEAR(p.scaleX, c.expected.scaleX, 1e-3f);
        EXPECT_NEAR(p.scaleY, c.expected.scaleY, 1e-3f);
    }
}

TEST(Timeline, AttachmentAndColourKeysSwitchAndFadeTheSlot) {
    auto data = Fixture();
    eng::Skeleton skeleton(data);
    eng::AnimationState state(data);
    state.SetAnimation(0, "flash", true);
    struct Case {
        // Seconds since the previous row, not a time in the animation. The rows land at 0.05, 0.2,
        // 0.4 and 0.65, and the last loops round the 0.5 second animation to 0.15. The flash shows
        // from 0.1 until the null key at 0.3, and the alpha is the looped time over 0.5, for
        // example 0.2 / 0.5 = 0.4.
        float step;
        bool flashShown;
        float armAlpha;
    } cases[] = {{0.05f, false, 0.1f}, {0.15f, true, 0.4f}, {0.2f, false, 0.8f}, {0.25f, true, 0.3f}};
    for (const Case& c : cases) {
        state.Update(c.step);
        state.Apply(skeleton);
        SCOPED_TRACE(state.GetCurrent(0)->trackTime());
        EXPECT_EQ(skeleton.FindSlot("flash")->attachment.has_value(), c.flashShown);
        EXPECT_NEAR(skeleton.FindSlot("arm")->color.a, c.armAlpha, 1e-3f);
    }
    // The attachment named by a key comes from the skin that has it.
    EXPECT_EQ(skeleton.FindSlot("arm")->attachment->picture, "hero/arm");
}

TEST(Timeline, AMixFadesFromTheOldPoseToTheNewOne) {
    auto data = Fixture();
    eng::Skeleton skeleton(data);
    eng::AnimationState state(data);
    state.SetAnimation(0, "late", false); // moves the arm to x 1 + 1
    state.Update(0.25f);
    auto next = state.SetAnimation(0, "linear", false); // rotates it, keys no translation
    // The mix length is set on the returned entry before the next Update, so the whole fade runs
    // with it.
    next->mixDuration = 0.5f;
    state.Update(0.25f); // half way through the mix
    state.Apply(skeleton);
    const eng::Bone& arm = skeleton.bones()[1];
    // The new animation is at 0.25, where it turns the arm by 22.5 degrees, and the mix is at 0.25
    // / 0.5. The old one is at 0.5, still on its first translate key, so its x offset of 1 and its
    // scale of 2 both count half: x is 1 + 0.5 and the scale is 1 + 0.5.
    EXPECT_NEAR(arm.rotation, 10 + 0.5f * 22.5f, 1e-2f); // the new animation at half weight over the setup
    EXPECT_NEAR(arm.x, 1.5f, 1e-3f);                     // what only the old one keys fades back
    EXPECT_NEAR(arm.scaleX, 1.5f, 1e-3f);
    state.Update(0.5f); // the mix is over
    state.Apply(skeleton);
    // The reference still points at the live bone, so it shows the pose of the second Apply. The
    // new animation has reached 0.75, and with the mix finished the old one's offset and scale are
    // gone altogether.
    EXPECT_NEAR(arm.rotation, 10 + 90 * 0.75f, 1e-2f);
    EXPECT_NEAR(arm.x, 1, 1e-3f);
    EXPECT_NEAR(arm.scaleX, 1, 1e-3f);
}

TEST(Timeline, AnEmptyAnimationOnAnUpperTrackFadesBackToTheTrackBelow) {
    auto data = Fixture();
    eng::Skeleton skeleton(data);
    eng::AnimationState state(data);
    state.SetAnimation(0, "linear", true);
    state.SetAnimation(1, "wrap", false);
    state.Update(0.5f);
    state.SetEmptyAnimation(1, 1.0f);
    state.Update(0.5f); // half faded; track 0 wrapped to 0
    state.Apply(skeleton);
    // The upper animation keeps running while it fades and reaches its last key, -170. Half way
    // through the one second fade the result is the middle of 10 and -160, which is -75.
    const float below = 10, above = 10 - 170;
    EXPECT_NEAR(std::remainder(skeleton.bones()[1].rotation - (below + above) / 2, 360.0f), 0, 0.5f);
}

TEST(Timeline, BonesNoAnimationKeysStayWhereCodePutThem) {
    std::string error;
    auto data = Parse(R"({"bones": [{"name": "root"}, {"name": "aim", "parent": "root", "x": 3}],
                          "animations": {"idle": {"duration": 1}}})",
                      error);
    ASSERT_TRUE(data) << error;
    EXPECT_FALSE(data->animated());
    eng::Skeleton skeleton(data);
    eng::AnimationState state(data);
    state.SetAnimation(0, "idle", true);
    // The position differs from the setup's x of 3, so an Apply that reset unkeyed bones to the
    // setup pose would show up here.
    skeleton.FindBone("aim")->SetLocalPosition({5, 1});
    state.Update(0.5f);
    state.Apply(skeleton);
    EXPECT_EQ(skeleton.FindBone("aim")->GetLocalPosition(), (eng::Vector2{5, 1}));
}

// Each row breaks one rule, and the error must name both the animation and the reason. Key times
// have to lie within the duration and must not run backwards: 0.2 after 0.5 fails at key [1], and
// 2 fails in an animation one second long.
TEST(Timeline, MalformedTimelinesAreRejectedWithTheirPlace) {
    struct Case {
        const char* animation;
        const char* expected;
    } cases[] = {
        {R"({"duration": 1, "bones": {"nope": {"rotate": [{"time": 0, "angle": 1}]}}})", "unknown bone"},
        {R"({"duration": 1, "bones": {"arm": {"spin": [{"time": 0}]}}})", "unknown timeline \"spin\""},
        {R"({"duration": 1, "bones": {"arm": {"rotate": [{"time": 0.5}, {"time": 0.2}]}}})", "[1]: time outside"},
        {R"({"duration": 1, "bones": {"arm": {"rotate": [{"time": 2}]}}})", "time outside"},
        {R"({"duration": 1, "bones": {"arm": {"rotate": [{"time": 0, "curve": "bezier"}]}}})", "needs \"c\""},
        {R"({"duration": 1, "bones": {"arm": {"rotate": [{"time": 0, "curve": "wobbly"}]}}})", "unknown curve"},
        {R"({"duration": 1, "slots": {"arm": {"attachment": [{"time": 0}]}}})", "attachment name or null"},
        {R"({"duration": 1, "slots": {"arm": {"color": [{"time": 0, "color": "pink"}]}}})", "needs a \"color\""},
        {R"({"duration": 1, "bones": {"arm": {"rotate": []}}})", "expected a list of keys"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.animation);
        std::string error;
        // The bones and the slot around the inserted animation are valid, so the animation is the
        // only thing that can cause the rejection.
        auto data = Parse(std::string(R"({"bones": [{"name": "root"}, {"name": "arm"}], "slots": [{"name": "arm", "bone": "arm"}],
                                          "animations": {"a": )") + c.animation + "}}",
                          error);
        EXPECT_FALSE(data);
        EXPECT_NE(error.find("animations[\"a\"]"), std::string::npos) << error;
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
    }
}

} // namespace
