// The show and hide animation of UI elements: resting and hidden states of the slides, zoom and fade, their
// delays on real time, linked children, and the two mends (the latest call wins; a hide before the first
// show keeps the real resting state).
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/UIAnimation.h"

namespace {

using game::UIAnimation;
using eng::Vector2;
using eng::Vector3;

// This and kRed repeat the position and colour written in Element's JSON, so they must change
// together with it.
constexpr Vector2 kRest{100, 50};
const eng::Color kRed{1, 0, 0, 1};

class UIAnimationTest : public ::testing::Test {
protected:
    // An element resting at (100, 50), red, at scale 1; `fields` are its UIAnimation's.
    UIAnimation& Element(const std::string& fields, bool active = false, const std::string& children = "") {
        // Each call builds a canvas of its own and points `element` at the new one, so Pos, Scale,
        // Color and Active read the latest element. `fields` follows a comma in the JSON, so it
        // must hold at least one field.
        const std::string json = R"({"name": "Canvas", "components": [{"type": "Canvas"}, {"type": "CanvasScaler"}],
            "children": [{"name": "E", "active": )" +
            std::string(active ? "true" : "false") + R"(, "components": [
              {"type": "RectTransform", "anchoredPosition": [100, 50], "sizeDelta": [200, 100]},
              {"type": "Image", "color": "#FF0000"},
              {"type": "UIAnimation", "inDuration": 0.2, "outDuration": 0.2, )" +
            fields + R"(}],
             "children": [)" +
            children + "]}]}";
        eng::GameObject* canvas = eng::SceneLoader::InstantiateJson(eng::Json::parse(json));
        element = &canvas->transform().Find("E")->gameObject();
        return *element->GetComponent<UIAnimation>();
    }
    // Enable gives a task that has to be started on the component, while Disable is called
    // plainly. The task runs up to its first wait inside StartTask, which lets the tests check the
    // starting state without running a frame.
    void Enable(UIAnimation& a) { a.StartTask(a.Enable()); }
    Vector2 Pos() { return element->GetComponent<eng::RectTransform>()->anchoredPosition(); }
    Vector3 Scale() { return element->transform().localScale(); }
    eng::Color Color() { return element->GetComponent<eng::Image>()->color; }
    bool Active() { return element->activeSelf(); }
    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) engine.RunFrame();
    }
    // Sixty frames make a second, and the added half rounds to the nearest frame: 0.45 s is 27
    // frames.
    void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }

    eng::Engine engine{{.headless = true, .dataDir = GAME_SOURCE_DIR "/data"}};
    eng::GameObject* element = nullptr;
};

void ExpectNear(Vector2 a, Vector2 b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 0.01f) << what;
    EXPECT_NEAR(a.y, b.y, 0.01f) << what;
}

TEST_F(UIAnimationTest, SlidesRestAndHideRelativeToWhereTheyStart) {
    struct Case {
        const char* in;
        const char* out;
        Vector2 hidden;    // after the out-slide
        Vector2 preplaced; // right as the next in-slide starts
    };
    // A slide in starts 3000 from where the element is now, not from where it rests. Bottom after
    // Bottom: hidden at y = 50 - 3000 = -2950, then pre-placed at -5950. Left after Right: hidden
    // at x = 3100, then pre-placed at 3100 - 3000 = 100, which happens to be the resting place.
    // Each slide in still ends at rest.
    const Case cases[] = {
        {"Bottom", "Bottom", {100, 50 - 3000}, {100, 50 - 6000}},
        {"Left", "Right", {100 + 3000, 50}, {100, 50}},
        {"Top", "Left", {100 - 3000, 50}, {100 - 3000, 50 + 3000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.in) + " / " + c.out);
        UIAnimation& a = Element(std::string(R"("animationIn": ")") + c.in + R"(", "animationOut": ")" + c.out + "\"");
        Enable(a);
        EXPECT_TRUE(Active());
        Seconds(0.5);
        ExpectNear(Pos(), kRest, "shown");
        a.Disable();
        Seconds(0.5);
        EXPECT_FALSE(Active());
        ExpectNear(Pos(), c.hidden, "hidden");
        Enable(a);
        ExpectNear(Pos(), c.preplaced, "pre-placed");
        Seconds(0.5);
        ExpectNear(Pos(), kRest, "shown again");
        eng::Engine::Get().DestroyImmediate(element->transform().parent() ? &element->transform().parent()->gameObject()
                                                                          : element);
    }
}

TEST_F(UIAnimationTest, ZoomAndFadeComeBackToRestEveryTime) {
    UIAnimation& zoom = Element(R"("animationIn": "Zoom", "animationOut": "Zoom")");
    // The second round starts from the scale of 0 that the first hide left. An animation that took
    // the scale it finds as its resting one would stay at 0 here.
    for (int round = 0; round < 2; ++round) {
        Enable(zoom);
        EXPECT_EQ(Scale(), (Vector3{0, 0, 0})); // pre-placed
        Seconds(0.5);
        EXPECT_EQ(Scale(), (Vector3{1, 1, 1}));
        zoom.Disable();
        Seconds(0.5);
        EXPECT_EQ(Scale(), (Vector3{0, 0, 0}));
        EXPECT_FALSE(Active());
    }

    UIAnimation& fade = Element(R"("animationIn": "Fade", "animationOut": "Fade")");
    Enable(fade);
    // The fade in starts from all zeros, not from red with alpha 0, so the red is blended in as
    // well and has to arrive exactly.
    EXPECT_EQ(Color(), (eng::Color{0, 0, 0, 0}));
    Seconds(0.5);
    EXPECT_EQ(Color(), kRed);
    // Half faded by hand: the fade out still starts from the resting colour.
    element->GetComponent<eng::Image>()->color = {1, 0, 0, 0.5f};
    fade.Disable();
    // Read before any frame, so Disable itself puts the resting colour back over the 0.5 alpha
    // before it fades.
    EXPECT_EQ(Color(), kRed);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(Color().a, 0);
    EXPECT_FALSE(Active());
}

TEST_F(UIAnimationTest, DelaysCountWholeMillisecondsOfRealTimeEvenWhilePaused) {
    UIAnimation& a = Element(R"("animationIn": "Zoom", "inDelay": 0.5)");
    // Scaled time now stands still, so both the delay and the zoom can finish only on unscaled
    // time.
    eng::Time::SetTimeScale(0);
    Enable(a);
    // These 27 frames stop short of the 30 that the delay takes, and the 6 frames further down go
    // past it. The scale is 0 during the wait, so the element is pre-placed before the delay, not
    // after it.
    Seconds(0.45);
    EXPECT_FALSE(Active()); // a hidden element stays hidden through its delay
    EXPECT_EQ(Scale(), (Vector3{0, 0, 0}));
    Seconds(0.1);
    EXPECT_TRUE(Active());
    Seconds(0.3);
    EXPECT_EQ(Scale(), (Vector3{1, 1, 1}));

    // 0.0009 s is 0.9 ms, which makes 0 whole milliseconds, so the element is switched on within
    // the call.
    UIAnimation& quick = Element(R"("animationIn": "Zoom", "inDelay": 0.0009)");
    Enable(quick);
    EXPECT_TRUE(Active()); // below a millisecond: no wait
    // The time scale is static, so a 0 left behind would outlast this test and hold up scaled time
    // in later ones.
    eng::Time::SetTimeScale(1);
}

TEST_F(UIAnimationTest, StaysActiveAfterItsOutAnimationWhenAskedTo) {
    UIAnimation& a = Element(R"("animationIn": "Zoom", "animationOut": "Zoom", "stayActive": true)");
    Enable(a);
    Seconds(0.5);
    a.Disable();
    Seconds(0.5);
    // With stayActive the element is hidden by its scale alone, so being active does not tell
    // whether it can be seen.
    EXPECT_TRUE(Active());
    EXPECT_EQ(Scale(), (Vector3{0, 0, 0}));
}

TEST_F(UIAnimationTest, LinkedChildrenStartTheirOwnDelaysWithTheParent) {
    UIAnimation& a = Element(R"("animationIn": "Zoom", "linkWithChildren": true)", false,
                             R"({"name": "Child", "active": false, "components": [{"type": "RectTransform"},
                                 {"type": "UIAnimation", "animationIn": "Zoom", "inDelay": 0.3, "inDuration": 0.1}]})");
    eng::GameObject& child = element->transform().Find("Child")->gameObject();
    Enable(a);
    EXPECT_TRUE(Active());
    EXPECT_FALSE(child.activeSelf());
    EXPECT_EQ(a.linkedUI.size(), 2u); // itself and the child
    // The child's 0.3 s run from the parent's Enable: it is off at 0.25 s and on at 0.35 s. If
    // they ran from the end of the parent's 0.2 s zoom, the child would come on at 0.5 s.
    Seconds(0.25);
    EXPECT_FALSE(child.activeSelf());
    Seconds(0.1);
    EXPECT_TRUE(child.activeSelf());
    Seconds(0.3);
    EXPECT_EQ(child.transform().localScale(), (Vector3{1, 1, 1}));
}

TEST_F(UIAnimationTest, FirstStartPlaysTheInAnimationByItself) {
    UIAnimation& a = Element(R"("animationIn": "Zoom")");
    // The object is only switched on; the test does not call Enable. One frame is 1/60 s of a 0.2
    // s zoom, so a scale still below a half shows that the animation began by itself.
    element->SetActive(true);
    Frames(1);
    EXPECT_FALSE(a.firstOpen);
    EXPECT_LT(Scale().x, 0.5f);
    Seconds(0.5);
    EXPECT_EQ(Scale(), (Vector3{1, 1, 1}));
}

// ---------------------------------------------------------------- mends

TEST_F(UIAnimationTest, TheLatestShowOrHideWins) {
    struct Case {
        const char* what;
        const char* fields;
        bool startShown;
        const char* first; // "show" or "hide"
        double gap;        // seconds before the second call
        bool endShown;
    };
    // The gap decides which phase the second call meets: 0.1 s of a 0.5 s delay, for example. The
    // last case mixes two kinds: the slide out moves the element and a zoom in only scales it, so
    // the show must also put the position back.
    const Case cases[] = {
        {"hide during the in-delay", R"("animationIn": "Zoom", "animationOut": "Zoom", "inDelay": 0.5)", false, "show",
         0.1, false},
        {"hide during the in-tween", R"("animationIn": "Zoom", "animationOut": "Zoom", "inDuration": 1)", false, "show",
         0.3, false},
        {"show during the out-delay", R"("animationIn": "Zoom", "animationOut": "Zoom", "outDelay": 0.5)", true, "hide",
         0.1, true},
        {"show during a long out-tween", R"("animationIn": "Zoom", "animationOut": "Bottom", "outDuration": 1.5)", true,
         "hide", 0.2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UIAnimation& a = Element(c.fields);
        if (c.startShown) {
            Enable(a);
            Seconds(0.5);
        }
        auto call = [&](bool show) { show ? Enable(a) : a.Disable(); };
        const bool firstShow = std::string(c.first) == "show";
        call(firstShow);
        Seconds(c.gap);
        call(!firstShow);
        // Longer than the 1.5 s slide, so the end of the overtaken animation would have come by
        // now. If it still switched the element on or off, the check below would see it.
        Seconds(2.5);
        EXPECT_EQ(Active(), c.endShown);
        if (c.endShown) {
            EXPECT_EQ(Scale(), (Vector3{1, 1, 1}));
            ExpectNear(Pos(), kRest, "at rest");
        }
    }
}

TEST_F(UIAnimationTest, AHideBeforeTheFirstShowKeepsTheRealRestingState) {
    for (const char* kind : {"Zoom", "Fade", "Bottom"}) {
        SCOPED_TRACE(kind);
        UIAnimation& a = Element(std::string(R"("animationIn": ")") + kind + R"(", "animationOut": ")" + kind + "\"");
        // No show has run yet, so the resting state must be known before this hide changes
        // anything. Otherwise the next show would take scale 0, the faded colour or the shifted
        // position for rest. All three are checked for each kind.
        a.Disable();
        Seconds(0.5);
        Enable(a);
        Seconds(0.5);
        EXPECT_TRUE(Active());
        EXPECT_EQ(Scale(), (Vector3{1, 1, 1}));
        EXPECT_EQ(Color(), kRed);
        ExpectNear(Pos(), kRest, "at rest");
    }
}

TEST_F(UIAnimationTest, CancelStopsTheAnimationAndPutsTheElementAtRest) {
    UIAnimation& a = Element(R"("animationIn": "Zoom", "animationOut": "Zoom", "inDelay": 0.3)");
    Enable(a);
    Seconds(0.5);
    a.Disable();
    Seconds(0.1);
    // The 0.2 s zoom out is half way, so both the tween and the switching off at its end are still
    // to come. Cancel has to drop both and restore the scale within the call.
    a.Cancel();
    EXPECT_EQ(Scale(), (Vector3{1, 1, 1}));
    Seconds(1);
    EXPECT_TRUE(Active()); // the hide it stopped does not switch it off later
}

} // namespace
