/*
 * Drives touches and keys through the UI and checks which object receives them and which events
 * follow. The first fixture stacks overlays above one button and covers raycasts, clicks, button
 * visuals and pointer queries. The second has two on-screen controls and records their events as a
 * short text log, so that order within a frame can be compared as a string. Both run Frames() in
 * SetUp, so the elements have been laid out before a test touches them.
 */
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/TouchButton.h"

namespace {

using eng::Vector2;
using uitest::UiTest;

// Later siblings lie above earlier ones, so whichever overlay is switched on covers Play. The
// canvas is built in a member initialiser, which works because the UiTest base is constructed
// before the members.
struct EventSystemTest : UiTest {
    // A screen with a button, and over it a popup backdrop, a notice and a cut-out overlay, each off at first.
    eng::GameObject* canvas = Canvas(R"(
      {"name": "Play", "components": [{"type": "RectTransform", "sizeDelta": [300, 120]}, {"type": "Image"}, {"type": "Button"}]},
      {"name": "Popup", "active": false, "components": [
          {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
          {"type": "Image", "color": [0, 0, 0, 0.6]}]},
      {"name": "Notice", "active": false, "components": [
          {"type": "RectTransform", "sizeDelta": [800, 200]}, {"type": "CanvasGroup", "blocksRaycasts": false}],
       "children": [{"name": "Back", "components": [{"type": "Image"}]}]},
      {"name": "Banner", "active": false, "components": [
          {"type": "RectTransform", "sizeDelta": [800, 200]}, {"type": "Image", "raycastTarget": false}]},
      {"name": "Tutorial", "active": false, "components": [
          {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}, {"type": "Image"}],
       "children": [{"name": "Hole", "components": [{"type": "RectTransform", "sizeDelta": [320, 140]}, {"type": "InverseMask"}]}]}
    )");
    int clicks = 0;
    // Play has no anchored offset, so it sits in the middle of the screen and this point hits it.
    const Vector2 center{960, 540};

    void SetUp() override {
        Child(canvas, "Play")->GetComponent<eng::Button>()->onClick.AddListener([this] { ++clicks; });
        Frames();
    }
    // A miss becomes an empty string, which lets the tests compare "nothing there" in the same way
    // as a name.
    std::string TopAt(Vector2 p) {
        eng::GameObject* go = eng::EventSystem::Raycast(p);
        return go ? go->name() : "";
    }
};

TEST_F(EventSystemTest, TheTopmostTargetTakesTheTouch) {
    struct Case {
        const char* overlay;
        const char* top;
        int clicks;
        const char* why;
    };
    const std::vector<Case> cases = {
        {"", "Play", 1, "nothing over the button"},
        {"Popup", "Popup", 0, "a popup's backdrop blocks what lies beneath"},
        {"Notice", "Play", 1, "a canvas group that does not block lets touches through"},
        {"Banner", "Play", 1, "a graphic that is not a raycast target lets touches through"},
        {"Tutorial", "Play", 1, "the cut-out shows the button and lets it be pressed"},
    };
    for (const Case& c : cases) {
        // An empty name stands for the case without an overlay, so there is no child to look up.
        eng::GameObject* overlay = *c.overlay ? Child(canvas, c.overlay) : nullptr;
        if (overlay) overlay->SetActive(true);
        Frames();
        // The count is cleared because the fixture's listener keeps adding to it from one case to
        // the next.
        clicks = 0;
        EXPECT_EQ(TopAt(center), c.top) << c.why;
        Tap(center);
        EXPECT_EQ(clicks, c.clicks) << c.why;
        // Switched off again so that the next case has only its own overlay above the button.
        if (overlay) overlay->SetActive(false);
    }
    // Outside the cut-out the tutorial overlay takes the touch.
    Child(canvas, "Tutorial")->SetActive(true);
    // The hole is 320 x 140 around the centre, so it spans 800 to 1120 across and 470 to 610 up,
    // and this point is well outside it.
    EXPECT_EQ(TopAt({100, 100}), "Tutorial");
}

TEST_F(EventSystemTest, ScaledToNothingIsNotThereToTouch) {
    eng::GameObject* popup = Child(canvas, "Popup");
    popup->SetActive(true);
    popup->transform().SetLocalScale({0, 0, 0}); // a zoom animation's hidden state
    Frames();
    EXPECT_EQ(TopAt(center), "Play");
    // No frame runs between the scale change and the raycast, so the raycast has to use the
    // current transform. A zero on one axis leaves no area to hit, just as zero on all three does.
    popup->transform().SetLocalScale({1, 0, 1});
    EXPECT_EQ(TopAt(center), "Play") << "flat along one axis";
    popup->transform().SetLocalScale({0.5f, 0.5f, 1});
    EXPECT_EQ(TopAt(center), "Popup");
    // At half size the backdrop covers 480 to 1440 by 270 to 810, so the corner point misses it,
    // and the 300 x 120 button is not there either.
    EXPECT_EQ(TopAt({100, 100}), "") << "outside the half-size popup there is nothing to touch";
}

// The count reaches 1 with the first tap and must stay there: each later step takes away one
// condition for a click, and the condition is restored before the next step so that failures do
// not mask one another.
TEST_F(EventSystemTest, ClicksNeedTheLiftOverTheSameButtonWhileInteractable) {
    eng::Button* button = Child(canvas, "Play")->GetComponent<eng::Button>();
    int second = 0;
    button->onClick.AddListener([&] { ++second; });

    Tap(center);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(second, 1) << "listeners run in the order they were added";

    Down(center);
    Up({10, 10}); // slid off before lifting
    EXPECT_EQ(clicks, 1);

    button->interactable = false;
    Tap(center);
    EXPECT_EQ(clicks, 1);
    button->interactable = true;

    // The group is on the canvas, not on the button, so this checks that the button looks up
    // through its parents. Its own interactable is true again by now.
    canvas->AddComponent<eng::CanvasGroup>()->interactable = false; // a group above switches it off
    Tap(center);
    EXPECT_EQ(clicks, 1);
    canvas->GetComponent<eng::CanvasGroup>()->interactable = true;

    button->onClick.RemoveAllListeners();
    Tap(center);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button->onClick.listenerCount(), 0);

    // A listener owned by an object ends with it.
    eng::GameObject* owner = engine.CreateGameObject("Owner");
    // The second argument ties the listener to an object. Destroying that object must be enough to
    // silence it, with no explicit removal.
    button->onClick.AddListener([this] { ++clicks; }, owner);
    engine.DestroyImmediate(owner);
    Tap(center);
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, ButtonStateShowsOnItsTargetImage) {
    eng::Button* button = Child(canvas, "Play")->GetComponent<eng::Button>();
    auto* image = Child(canvas, "Play")->GetComponent<eng::Image>();
    EXPECT_EQ(button->targetGraphic.Get(), image) << "the graphic on its own object by default";
    Down(center);
    EXPECT_EQ(image->stateTint(), button->colors.pressedColor);
    Up(center);
    EXPECT_EQ(image->stateTint(), button->colors.normalColor);

    button->transition = eng::Selectable::Transition::SpriteSwap;
    button->spriteState.pressedSprite = "ButtonDown";
    button->spriteState.disabledSprite = "ButtonGrey";
    image->sprite = "Button";
    // The sprite field keeps the normal picture throughout. The swap shows only in activeSprite(),
    // which is why lifting brings "Button" back.
    Down(center);
    EXPECT_EQ(image->activeSprite(), "ButtonDown");
    Up(center);
    EXPECT_EQ(image->activeSprite(), "Button");
    button->interactable = false;
    // Turning a button off is not a pointer event, so a frame is run before the disabled picture
    // is read.
    Frames();
    EXPECT_EQ(image->activeSprite(), "ButtonGrey");
}

TEST_F(EventSystemTest, PointersOverTheUiAreKnown) {
    Down(center, 0);
    Down({5, 5}, 1);
    EXPECT_TRUE(eng::EventSystem::IsPointerOverGameObject(0));
    EXPECT_FALSE(eng::EventSystem::IsPointerOverGameObject(1));
    // Without an id the answer is yes if some pointer is over the UI. Once finger 0 lifts it turns
    // to no, although finger 1 is still down on empty screen.
    EXPECT_TRUE(eng::EventSystem::IsPointerOverGameObject());
    Up(center, 0);
    EXPECT_FALSE(eng::EventSystem::IsPointerOverGameObject());
}

// ---------------------------------------------------------------- HUD touch controls

struct TouchButtonTest : UiTest {
    eng::GameObject* canvas = Canvas(R"(
      {"name": "Left", "components": [{"type": "RectTransform", "anchoredPosition": [-400, 0], "sizeDelta": [200, 200]},
          {"type": "Image"}, {"type": "TouchButton", "key": "Left", "keys": ["A"]}]},
      {"name": "Jump", "components": [{"type": "RectTransform", "anchoredPosition": [400, 0], "sizeDelta": [200, 200]},
          {"type": "Image"}, {"type": "TouchButton"}]}
    )");
    const Vector2 left{560, 540}, jump{1360, 540};
    std::string log; // F first press, P pressed, R released, per control

    void SetUp() override {
        Watch("Left", "L");
        Watch("Jump", "J");
        Frames();
    }
    // The tag is taken and captured by value, because the listeners run long after this call has
    // returned.
    void Watch(const char* name, std::string tag) {
        auto* b = Child(canvas, name)->GetComponent<eng::TouchButton>();
        b->onPressedFirstTime.AddListener([this, tag] { log += tag + "F "; });
        b->onPressed.AddListener([this, tag] { log += tag + "P "; });
        b->onReleased.AddListener([this, tag] { log += tag + "R "; });
    }
    // Plays one step: a touch is an id with a position and whether it is down. The log is cleared
    // after the injection and before the frames, so the result holds just what those frames
    // raised. Fingers not mentioned stay as they were.
    std::string Frame(const std::vector<std::pair<int, std::pair<Vector2, bool>>>& touches = {}) {
        for (const auto& [id, t] : touches) eng::Input::InjectPointer(id, t.first, t.second);
        log.clear();
        Frames();
        return log;
    }
};

TEST_F(TouchButtonTest, TwoFingersHoldTwoControlsAcrossFrames) {
    struct Step {
        std::vector<std::pair<int, std::pair<Vector2, bool>>> touches;
        const char* events;
    };
    // The steps share one history and cannot be reordered. Left spans 460 to 660 across, so moving
    // finger 0 to (700, 300) leaves it, yet the hold continues. Later finger 1 joins on the same
    // control, and the release comes only when the second of the two lifts.
    const std::vector<Step> steps = {
        {{{0, {left, true}}}, "LF LP "}, // first press, and held in the same frame
        {{}, "LP "},
        {{{1, {jump, true}}}, "JF LP JP "},    // a second finger on another control
        {{{0, {{700, 300}, true}}}, "LP JP "}, // sliding off keeps holding
        {{{1, {jump, false}}}, "JR LP "},
        {{{1, {left, true}}}, "LP "},  // a second finger on a held control: no new first press
        {{{0, {left, false}}}, "LP "}, // still held by the other finger
        {{{1, {left, false}}}, "LR "},
        {{}, ""},
    };
    for (size_t i = 0; i < steps.size(); ++i) EXPECT_EQ(Frame(steps[i].touches), steps[i].events) << "frame " << i;
}

TEST_F(TouchButtonTest, AKeyHoldsItLikeAFingerAndSwitchingOffReleases) {
    eng::Input::InjectKey("Left", true);
    EXPECT_EQ(Frame(), "LF LP ");
    EXPECT_EQ(Frame(), "LP ");
    eng::Input::InjectKey("Left", false);
    EXPECT_EQ(Frame(), "LR ");

    // A second key holds it like a second finger: released only when both are up.
    eng::Input::InjectKey("A", true);
    EXPECT_EQ(Frame(), "LF LP ");
    eng::Input::InjectKey("Left", true);
    EXPECT_EQ(Frame(), "LP ");
    eng::Input::InjectKey("A", false);
    EXPECT_EQ(Frame(), "LP ");
    eng::Input::InjectKey("Left", false);
    EXPECT_EQ(Frame(), "LR ");

    // Switched off while held: released at once, so the hero does not keep running.
    EXPECT_EQ(Frame({{0, {left, true}}}), "LF LP ");
    log.clear();
    // No frame runs before the log is read, so the release must be raised inside SetActive itself.
    // The finger is still down at this point; lifting it afterwards must not release a second
    // time, and switching the control back on must not press it.
    Child(canvas, "Left")->SetActive(false);
    EXPECT_EQ(log, "LR ");
    EXPECT_EQ(Frame({{0, {left, false}}}), "");
    Child(canvas, "Left")->SetActive(true);
    EXPECT_EQ(Frame(), "");
}

} // namespace
