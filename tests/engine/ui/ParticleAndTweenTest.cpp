/*
 * Two fixtures build their UI from JSON and step it frame by frame, counting 60 frames as one
 * second. The particle tests play a burst of 12 and follow it either to an attractor or to the end
 * of its lifetime. The tween test starts several tweens at once, checks them halfway and after
 * their end, then destroys a target in the middle of a tween.
 */
#include <string>

#include "UiFixture.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIParticle.h"
#include "engine/ui/UiTween.h"

namespace {

using uitest::UiTest;

struct ParticleTest : UiTest {
    eng::GameObject* canvas = Canvas(R"(
      {"name": "CoinFX", "id": "fx", "components": [{"type": "RectTransform"}, {"type": "UIParticle", "randomSeed": 7,
          "main": {"startLifetime": 1, "startSpeed": [100, 200], "startSize": 20},
          "emission": {"bursts": [{"time": 0, "count": 12}]}}]},
      {"name": "Gold", "components": [{"type": "RectTransform", "anchorMin": [1, 1], "anchorMax": [1, 1], "anchoredPosition": [-100, -60]},
          {"type": "UIParticleAttractor", "particleSystem": "#fx", "destinationRadius": 30, "delayRate": 0.2, "maxSpeed": 4000}]}
    )");
    // Both pointers are looked up in canvas, so they must stay declared after it: members are
    // initialised in the order of their declaration.
    eng::UIParticle* fx = Child(canvas, "CoinFX")->GetComponent<eng::UIParticle>();
    eng::UIParticleAttractor* gold = Child(canvas, "Gold")->GetComponent<eng::UIParticleAttractor>();
};

TEST_F(ParticleTest, ABurstFliesToItsAttractorAndEachArrivalIsCounted) {
    int arrived = 0;
    EXPECT_EQ(gold->particleSystem.Get(), fx) << "read from \"#fx\"";
    gold->onAttracted.AddListener([&] { ++arrived; });
    Frames();
    EXPECT_FALSE(fx->isPlaying()) << "a burst waits to be played";
    fx->Play();
    Frames();
    EXPECT_EQ(fx->particleCount(), 12);
    EXPECT_TRUE(fx->isPlaying());
    // Far longer than a lifetime: pulled particles live until they arrive.
    for (int i = 0; i < 120 && fx->particleCount() > 0; ++i) Frames();
    EXPECT_EQ(arrived, 12);
    EXPECT_EQ(fx->particleCount(), 0);
    Frames(60); // the rest of its one-second cycle
    EXPECT_FALSE(fx->isPlaying());
}

TEST_F(ParticleTest, WithoutAnAttractorParticlesEndWithTheirLifeOnGameTime) {
    // With the attractor off nothing prolongs or ends a particle early, which leaves only
    // startLifetime, one second.
    gold->SetEnabled(false);
    fx->Play();
    Frames(30); // half a second
    EXPECT_EQ(fx->particleCount(), 12);
    eng::Time::SetTimeScale(0);
    // These 60 frames would bring the age to 1.5 seconds if they counted, and the burst would be
    // gone.
    Frames(60);
    EXPECT_EQ(fx->particleCount(), 12) << "paused with the game";
    fx->useUnscaledTime = true;
    // Half a second was lived before the pause; 40 unscaled frames add 0.67, which passes the one
    // second of life.
    Frames(40);
    EXPECT_EQ(fx->particleCount(), 0);
    // The scale is set through a static call and not on this fixture's engine, so it is put back
    // before the test ends.
    eng::Time::SetTimeScale(1);
}

struct UiTweenTest : UiTest {
    eng::GameObject* canvas = Canvas(R"(
      {"name": "Frame", "components": [{"type": "RectTransform", "sizeDelta": [100, 100]},
          {"type": "Image", "imageType": "Filled", "fillAmount": 1}, {"type": "CanvasGroup"}],
       "children": [{"name": "Label", "components": [{"type": "Text", "text": "x"}]}]}
    )");
    eng::Image* image = Child(canvas, "Frame")->GetComponent<eng::Image>();
    eng::RectTransform* rt = RectOf(canvas, "Frame");
};

TEST_F(UiTweenTest, ShortcutsMoveTheirValuesAndEndWithTheirTarget) {
    // One second at 60 frames per second.
    eng::UiTween::FillAmount(*image, 0.07f, 1).SetEase(eng::Ease::Linear);
    eng::UiTween::SizeDelta(*rt, {300, 50}, 1).SetEase(eng::Ease::Linear);
    eng::UiTween::AnchorPos(*rt, {200, -100}, 1).SetEase(eng::Ease::Linear);
    eng::UiTween::Fade(*Child(canvas, "Frame")->GetComponent<eng::CanvasGroup>(), 0, 1).SetEase(eng::Ease::Linear);
    auto* label = Child(canvas, "Frame/Label")->GetComponent<eng::Text>();
    eng::UiTween::ColorTo(*label, {1, 0, 0, 1}, 1).SetEase(eng::Ease::Linear);
    Frames(30);
    // Halfway from 1 to 0.07 is 1 - 0.93 / 2 = 0.535. One frame moves the fill by about 0.016 and
    // the width by 3.3, so the tolerances allow for roughly two frames.
    EXPECT_NEAR(image->fillAmount, 0.535f, 0.03f);
    EXPECT_NEAR(rt->sizeDelta().x, 200, 8);
    EXPECT_NEAR(rt->position().x, 960 + 100, 8) << "the Transform follows the anchored position";
    // 70 frames in all, past the end at 60, so the values must now be the exact targets.
    Frames(40);
    EXPECT_FLOAT_EQ(image->fillAmount, 0.07f);
    EXPECT_EQ(rt->sizeDelta(), (eng::Vector2{300, 50}));
    EXPECT_EQ(rt->anchoredPosition(), (eng::Vector2{200, -100}));
    EXPECT_FLOAT_EQ(Child(canvas, "Frame")->GetComponent<eng::CanvasGroup>()->alpha, 0);
    EXPECT_EQ(label->color, (eng::Color{1, 0, 0, 1}));

    eng::UiTween::Fade(*image, 0, 1);
    EXPECT_TRUE(eng::Tween::IsTweeningTarget(image));
    // No frame has run since Fade, so the tween is still pending when its target goes.
    engine.DestroyImmediate(Child(canvas, "Frame"));
    Frames(2); // ends quietly with the image
    EXPECT_FALSE(eng::Tween::IsTweeningTarget(image));
}

} // namespace
