// The UI root's overlays: notices, the tutorial pointer on the simulated clock, banners, the revive
// countdown, bursts, the debug setters, and touches through blocking and non-blocking overlays.
#include "UiRootFixture.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIParticle.h"
#include "engine/ui/UiService.h"

namespace uiroot {
namespace {

// A screen with two buttons: the tutorial's target on the left, another one on the right.
const std::string kButtons =
    R"(,{"name": "Buttons", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}],
    "children": [
      {"name": "Target", "components": [{"type": "RectTransform", "anchoredPosition": [-400, 0], "sizeDelta": [240, 120]},
                                        {"type": "Image", "sprite": "RoundedBox"}, {"type": "Button"}]},
      {"name": "Other", "components": [{"type": "RectTransform", "anchoredPosition": [400, 0], "sizeDelta": [240, 120]},
                                       {"type": "Image"}, {"type": "Button"}]}]})";

// Screen points (the 1920 x 1080 headless screen, canvas scale 1).
constexpr eng::Vector2 kTargetPoint{960 - 400, 540};
// Half of 1920 x 1080 is the centre, 960, 540; the button sits 400 to its right, so this is the
// middle of its 240 x 120 box at x 1360.
constexpr eng::Vector2 kOtherPoint{960 + 400, 540};

// Each test builds its own root through Root() and then drives it by simulated time; the helpers
// look objects up by their path below that root.
class OverlaysTest : public UiRootTest {
protected:
    game::UIManager& Root() {
        game::UIManager& ui = BuildRoot(kButtons);
        Frames(2);
        return ui;
    }
    // Canvases are updated before the ray is cast, so it meets the layout as it is now. Null means
    // that nothing at the point takes touches.
    eng::GameObject* Hit(eng::Vector2 at) {
        eng::Engine::Get().GetService<eng::UiService>().UpdateCanvases();
        return eng::EventSystem::Raycast(at);
    }
    eng::Vector2 SizeOf(game::UIManager& ui, const char* path) {
        return Find(ui, path)->GetComponent<eng::RectTransform>()->sizeDelta();
    }
    // World positions can be compared across parents, as the tutorial's window and the button it
    // points at need.
    eng::Vector3 WorldOf(game::UIManager& ui, const char* path) {
        return Find(ui, path)->GetComponent<eng::RectTransform>()->position();
    }
};

// The second notice comes at 1.5 s. At 2.5 s it is only 1 s old and has to be at full size; at 4
// s, 2.5 s after it was set, the toast has shrunk to nothing.
TEST_F(OverlaysTest, ASecondNoticeReplacesTheTextAndRestartsTheToast) {
    game::UIManager& ui = Root();
    eng::GameObject& toast = *ui.notice;
    // Looks the label up on each call, so the checks read the current text and not a copy from
    // before the second notice.
    auto text = [&] { return toast.GetComponentInChildren<eng::Text>(true)->text; };
    ui.SetNotice("Insufficient Gold");
    EXPECT_TRUE(toast.activeSelf());
    EXPECT_EQ(text(), "Insufficient Gold");
    EXPECT_FLOAT_EQ(toast.GetComponent<eng::CanvasGroup>()->alpha, 1);
    EXPECT_GT(SizeOf(ui, "Notice").x, 100); // fitted to the text at once
    Seconds(1.5);
    ui.SetNotice("Difficulty Locked");
    EXPECT_EQ(text(), "Difficulty Locked");
    Seconds(1.0); // 2.5 s after the first: its shrink would be done by now
    EXPECT_FLOAT_EQ(toast.transform().localScale().x, 1);
    Seconds(1.5);
    EXPECT_FLOAT_EQ(toast.transform().localScale().x, 0);
    EXPECT_TRUE(toast.activeSelf()); // the toast object stays on
    EXPECT_EQ(Logged("Notice: Insufficient Gold"), 1);
}

// Three moments are told apart: at 0.95 s nothing has opened, at 1.05 s the pointer is on but the
// ring is not, and at 1.35 s the window has grown from nothing to the target's 240 x 120 and the
// ring is on.
TEST_F(OverlaysTest, TutorialOpensOnItsTargetASecondLaterOnUnscaledTime) {
    game::UIManager& ui = Root();
    eng::GameObject* target = Find(ui, "Buttons/Target");
    // With the scale at 0 scaled time stands still, so any step that used it would never come and
    // the checks below would fail.
    eng::Time::SetTimeScale(0);
    ui.SetTutorial(target);
    EXPECT_TRUE(Shown(ui, "Tutorial"));
    EXPECT_FALSE(Find(ui, "Tutorial/Unmask/Ring")->activeSelf());
    EXPECT_FALSE(Find(ui, "Tutorial/Holder/Pointer")->activeSelf());
    EXPECT_EQ(SizeOf(ui, "Tutorial/Unmask"), (eng::Vector2{0, 0}));
    EXPECT_EQ(Find(ui, "Tutorial/Unmask")->GetComponent<eng::Image>()->sprite, "RoundedBox");
    Seconds(0.95);
    EXPECT_FALSE(Find(ui, "Tutorial/Holder/Pointer")->activeSelf());
    Seconds(0.1);
    EXPECT_TRUE(Find(ui, "Tutorial/Holder/Pointer")->activeSelf());
    EXPECT_FALSE(Find(ui, "Tutorial/Unmask/Ring")->activeSelf()); // only once the window has arrived
    Seconds(0.3);
    EXPECT_TRUE(Find(ui, "Tutorial/Unmask/Ring")->activeSelf());
    EXPECT_EQ(SizeOf(ui, "Tutorial/Unmask"), (eng::Vector2{240, 120}));
    const eng::Vector3 at = WorldOf(ui, "Buttons/Target");
    EXPECT_NEAR(WorldOf(ui, "Tutorial/Unmask").x, at.x, 0.5f);
    EXPECT_NEAR(WorldOf(ui, "Tutorial/Holder").x, at.x, 0.5f);
    // The time scale is static state, not part of this root, so it is put back to 1 at the end.
    eng::Time::SetTimeScale(1);
}

// Two cases: a target already off when the tutorial is asked for, and one that goes off at 0.5 s,
// before the step due about a second after the call. At 1.1 s that step has found it off and
// closed the overlay.
TEST_F(OverlaysTest, TutorialOnATargetThatIsOffOrGoesOff) {
    game::UIManager& ui = Root();
    eng::GameObject* target = Find(ui, "Buttons/Target");
    target->SetActive(false);
    ui.SetTutorial(target);
    EXPECT_FALSE(Shown(ui, "Tutorial")); // not even the overlay
    target->SetActive(true);
    ui.SetTutorial(target);
    Seconds(0.5);
    target->SetActive(false);
    Seconds(0.6);
    EXPECT_FALSE(Shown(ui, "Tutorial"));
    EXPECT_FALSE(Find(ui, "Tutorial/Holder/Pointer")->activeSelf());
}

// The first call's step is due at about 1 s, the second's at about 1.5 s. The check at 1.2 s falls
// between them: the overlay must still be on, and the pointer not yet.
TEST_F(OverlaysTest, OnlyTheLatestTutorialCallTakesItsDelayedStep) {
    game::UIManager& ui = Root();
    eng::GameObject* first = Find(ui, "Buttons/Target");
    eng::GameObject* second = Find(ui, "Buttons/Other");
    ui.SetTutorial(first);
    Seconds(0.5);
    ui.SetTutorial(second);
    first->SetActive(false); // the first call's step would now switch the overlay off
    Seconds(0.7);
    EXPECT_TRUE(Shown(ui, "Tutorial"));
    EXPECT_FALSE(Find(ui, "Tutorial/Holder/Pointer")->activeSelf());
    // Now 1.8 s in all and 1.3 s after the second call, so the window has had time to reach the
    // other button.
    Seconds(0.6);
    EXPECT_TRUE(Shown(ui, "Tutorial"));
    EXPECT_NEAR(WorldOf(ui, "Tutorial/Unmask").x, WorldOf(ui, "Buttons/Other").x, 0.5f);

    // Off, then on another button: it starts over with the ring off and a closed window.
    ui.TurnOffTutorial();
    EXPECT_FALSE(Shown(ui, "Tutorial"));
    // It has to be on again before the call, since a target that is off does not open the overlay
    // at all.
    first->SetActive(true);
    ui.SetTutorial(first);
    EXPECT_FALSE(Find(ui, "Tutorial/Unmask/Ring")->activeSelf());
    EXPECT_EQ(SizeOf(ui, "Tutorial/Unmask"), (eng::Vector2{0, 0}));
}

// The login reward can open over the menu's first hint: the overlay would let no touch reach the popup and
// the popup would cover the target. The pointer stands aside while a popup is up and points again after it.
TEST_F(OverlaysTest, TutorialStandsAsideWhileAPopupIsUpAndPointsAgainAfterIt) {
    game::UIManager& ui = Root();
    eng::GameObject* target = Find(ui, "Buttons/Target");
    ui.SetTutorial(target);
    // Long enough for the delayed step and the window's opening, so the popup meets a tutorial
    // that is fully up.
    Seconds(1.5);
    ASSERT_TRUE(Find(ui, "Tutorial/Holder/Pointer")->activeSelf());
    game::UIManagerTestAccess::ShowPopup<PopupB>(ui, false);
    Frames(2);
    EXPECT_FALSE(Shown(ui, "Tutorial")) << "the popup takes the touches";
    // Longer than the one-second delay, so a step still pending from before the popup would have
    // fired by now.
    Seconds(2);
    EXPECT_FALSE(Shown(ui, "Tutorial")) << "the hint's delayed step does not bring it back under the popup";
    game::UIManagerTestAccess::HidePopup<PopupB>(ui, false);
    Frames(2);
    EXPECT_TRUE(Shown(ui, "Tutorial"));
    // The overlay is back within two frames, but the pointer is only checked after time for a full
    // new delay and opening.
    Seconds(1.5);
    EXPECT_TRUE(Find(ui, "Tutorial/Holder/Pointer")->activeSelf());
    EXPECT_EQ(Hit(kTargetPoint), target);

    // Turned off under a popup, it stays off.
    game::UIManagerTestAccess::ShowPopup<PopupB>(ui, false);
    Frames(2);
    // Turning it off here must also drop the plan to point again; otherwise hiding the popup would
    // bring the overlay back.
    ui.TurnOffTutorial();
    game::UIManagerTestAccess::HidePopup<PopupB>(ui, false);
    Frames(2);
    EXPECT_FALSE(Shown(ui, "Tutorial"));
}

// The notice, coin burst, countdown and banner are all up together for the first three hits, so
// any one of them that took touches would show up as a wrong object.
TEST_F(OverlaysTest, TouchesPassNonBlockingOverlaysAndOnlyTheWindowOfTheTutorial) {
    game::UIManager& ui = Root();
    eng::GameObject* target = Find(ui, "Buttons/Target");
    eng::GameObject* other = Find(ui, "Buttons/Other");
    ui.SetNotice("Insufficient Gem");
    ui.PlayCoinFX();
    ui.StartReviveCountdown();
    ui.PlayBossFight();
    Frames(2);
    EXPECT_EQ(Hit(kTargetPoint), target);
    EXPECT_EQ(Hit(kOtherPoint), other);
    EXPECT_EQ(Hit({960, 540 + 300}), nullptr); // right on the notice

    ui.SetTutorial(target);
    Seconds(1.5);
    // The target lies within the open window and gets the touch; the other button lies outside it,
    // so the overlay itself takes that one.
    EXPECT_EQ(Hit(kTargetPoint), target);
    EXPECT_EQ(Hit(kOtherPoint), Find(ui, "Tutorial"));
}

// Every banner is checked 0.1 s before and 0.1 s after its time: one of 2.7 s must be on at 2.6 s
// and off at 2.8 s. Each is off again before the next case starts, which matters because two cases
// share each object.
TEST_F(OverlaysTest, BannersSwitchOffAfterTheirTimeEvenWhilePaused) {
    struct Case {
        void (game::UIManager::*play)();
        const char* object;
        const char* animation;
        double offAfter;
    };
    // The animation names are compared letter for letter with the skeleton's and the captions'
    // object names, so a spelling can only change here together with the data.
    const Case cases[] = {{&game::UIManager::PlayBossFight, "Banner", "bossfight", 2.7},
                          {&game::UIManager::PlayMissionStart, "Banner", "mission-start", 2.7},
                          {&game::UIManager::PlayKillAll, "Banner2", "kill all enermies", 3.0},
                          {&game::UIManager::PlayRun, "Banner2", "run", 3.0}};
    game::UIManager& ui = Root();
    eng::Time::SetTimeScale(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.animation);
        (ui.*c.play)();
        auto* graphic = Find(ui, c.object)->GetComponent<eng::SkeletonGraphic>();
        // These are ASSERTs because the lines after them dereference the state and the entry on
        // track 0.
        ASSERT_TRUE(graphic->state());
        ASSERT_TRUE(graphic->state()->GetCurrent(0));
        EXPECT_EQ(graphic->state()->GetCurrent(0)->animation()->name, c.animation);
        // Its caption, where it has captions: the one named after the animation.
        for (eng::Transform* caption : Find(ui, c.object)->transform().children())
            EXPECT_EQ(caption->gameObject().activeSelf(), caption->gameObject().name() == c.animation)
                << caption->gameObject().name();
        Seconds(c.offAfter - 0.1);
        EXPECT_TRUE(Shown(ui, c.object));
        Seconds(0.2);
        EXPECT_FALSE(Shown(ui, c.object));
    }
    eng::Time::SetTimeScale(1);
}

// The checks fall at 0.75 s (no effect yet), 0.85 s (one), 1.05 s (two), 2.9 s (still shown) and
// 3.1 s (gone).
TEST_F(OverlaysTest, MissionSuccessPlaysTheConfettiItHasAndGoesAfterThreeSeconds) {
    game::UIManager& ui = Root();
    // Counts an effect while it emits or still has live particles, so a short burst that has
    // stopped emitting is not missed. Each true adds 1.
    auto playing = [&] {
        int n = 0;
        for (auto* p : ui.missionSuccess->GetComponentsInChildren<eng::UIParticle>(true))
            n += p->isEmitting() || p->particleCount() > 0;
        return n;
    };
    ui.PlayMissionSuccess();
    EXPECT_TRUE(Shown(ui, "Success"));
    EXPECT_LT(ui.missionSuccess->transform().localScale().x, 0.5f); // its tween started over
    Seconds(0.75);
    EXPECT_EQ(playing(), 0);
    Seconds(0.1);
    EXPECT_EQ(playing(), 1);
    Seconds(0.2);
    EXPECT_EQ(playing(), 2); // two effects: the third burst has nothing to play
    Seconds(1.85);
    EXPECT_TRUE(Shown(ui, "Success"));
    Seconds(0.2);
    EXPECT_FALSE(Shown(ui, "Success"));
}

// Unlike the banners and the tutorial, the countdown runs on scaled time: two seconds at scale 0
// leave it at 3.
TEST_F(OverlaysTest, ReviveCountdownHoldsWhileTheGameIsPaused) {
    game::UIManager& ui = Root();
    auto text = [&] { return ui.reviveCountdownTxt->text; };
    ui.StartReviveCountdown();
    EXPECT_TRUE(Shown(ui, "Countdown"));
    EXPECT_EQ(text(), "3");
    eng::Time::SetTimeScale(0);
    Seconds(2);
    EXPECT_EQ(text(), "3");
    eng::Time::SetTimeScale(1);
    // The extra 0.05 s puts this check and the later ones just past each change: 2 at 1.05 s, 1 at
    // 2.05 s and off at 3.05 s of running time.
    Seconds(1.05);
    EXPECT_EQ(text(), "2");
    Seconds(1);
    EXPECT_EQ(text(), "1");
    EXPECT_TRUE(Shown(ui, "Countdown"));
    Seconds(1);
    EXPECT_FALSE(Shown(ui, "Countdown"));
}

TEST_F(OverlaysTest, BurstsPlayWithTheRewardSound) {
    game::UIManager& ui = Root();
    // The result is dropped on purpose; the comparison at the end expects the two burst sounds and
    // nothing from building the root.
    Sounds();
    ui.PlayGemFX();
    EXPECT_TRUE(ui.gemFX->isEmitting() || ui.gemFX->particleCount() > 0);
    // The gem burst must leave the coin effect untouched, which is why this is checked before the
    // coins are played.
    EXPECT_EQ(ui.coinFX->particleCount(), 0);
    ui.PlayCoinFX();
    EXPECT_TRUE(ui.coinFX->isEmitting() || ui.coinFX->particleCount() > 0);
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"Reward", "Reward"}));
}

#ifndef NDEBUG
TEST_F(OverlaysTest, DebugSettersSetTheBalance) {
    game::UIManager& ui = Root();
    // Starting from 0 alone could not tell setting from adding. From 125, CheatGold(500) must
    // leave 500 and not 625, and from 9000 the balance has to go down.
    for (int before : {0, 125, 9000}) {
        game::Config::GOLD = before;
        game::Config::GEM = before;
        game::Config::ENERGY = before;
        ui.CheatGold(500);
        ui.CheatGem(40);
        ui.CheatEnergy(80);
        EXPECT_EQ(game::Config::GOLD.Get(), 500) << before;
        EXPECT_EQ(game::Config::GEM.Get(), 40) << before;
        EXPECT_EQ(game::Config::ENERGY.Get(), 80) << before;
    }
}
#endif

} // namespace
} // namespace uiroot
