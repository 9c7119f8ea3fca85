/*
 * Feeds the engine's input system made-up events and checks what it reports one frame at a time.
 * The tests inject keys, pointers, focus or pause changes, either directly or as SDL events passed
 * through the translator, then call Frame(), and only then read the static query functions.
 * Several tests walk a table in which each row starts from the state the row before it left
 * behind, so rows cannot be reordered or dropped on their own. Phases, deltas and down/up flags
 * hold for a single frame, which is why each expectation belongs to one particular Frame() call.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/SdlInput.h"

namespace {

using eng::Input;
using eng::Key;
using eng::PointerPhase;

// GoogleTest builds a new fixture object for each test, so every test starts with its own headless
// engine and no input left over in this object from the test before.
struct InputTest : ::testing::Test {
    // GAME_SOURCE_DIR has to be a string literal macro, because it is joined to "/data" by literal
    // concatenation.
    eng::Engine engine{eng::EngineOptions{.headless = true, .dataDir = GAME_SOURCE_DIR "/data"}};
    void Frame() { engine.RunFrame(); }
    // down / held / up of one key this frame, as "D H U" letters or "-".
    static std::string KeyState(Key k) {
        // The first operand is made a std::string so that + joins text, and each ?: is in
        // parentheses because it binds more loosely than +.
        return std::string(Input::GetKeyDown(k) ? "D" : "-") + (Input::GetKey(k) ? "H" : "-") +
            (Input::GetKeyUp(k) ? "U" : "-");
    }
};

// Each row gives the events injected before a frame and the J and K states read after it.
TEST_F(InputTest, KeysGoDownStayHeldAndComeUpAcrossFrames) {
    struct Step {
        std::vector<std::pair<Key, bool>> inject;
        std::string j, k;
    };
    // A release drops the held flag at once, so it reads "--U" and not "-HU". In the tap row J
    // goes down and up before one frame: that frame shows "DH-" and the release is put off to the
    // next frame, while K, pressed in an earlier frame, shows its release right away.
    const std::vector<Step> steps = {
        {{{Key::J, true}}, "DH-", "---"},
        {{}, "-H-", "---"},
        {{{Key::J, true}, {Key::K, true}}, "-H-", "DH-"}, // a repeated press changes nothing
        {{{Key::J, false}}, "--U", "-H-"},
        {{}, "---", "-H-"},
        {{{Key::K, false}, {Key::J, true}, {Key::J, false}}, "DH-", "--U"}, // a tap within one frame...
        {{}, "--U", "---"},                                                 // ...is held for that frame
        {{}, "---", "---"},
    };
    for (size_t i = 0; i < steps.size(); ++i) {
        // All events of a row go in before the one Frame() call, so that they count as having
        // happened within the same frame.
        for (auto [key, down] : steps[i].inject) Input::InjectKey(key, down);
        Frame();
        EXPECT_EQ(KeyState(Key::J), steps[i].j) << "frame " << i;
        EXPECT_EQ(KeyState(Key::K), steps[i].k) << "frame " << i;
    }
}

TEST_F(InputTest, KeysByName) {
    Input::InjectKey("l", true);
    Input::InjectKey("Space", true);
    // An unknown name must be ignored without disturbing the two valid presses made before it.
    Input::InjectKey("no such key", true);
    Frame();
    EXPECT_TRUE(Input::GetKey(Key::L));
    EXPECT_TRUE(Input::GetKeyDown("L")) << "names ignore case";
    EXPECT_TRUE(Input::GetKey(Key::Space));
    EXPECT_FALSE(Input::GetKey("no such key"));
    EXPECT_EQ(eng::KeyFromName("F11"), Key::F11);
    // The name "Left" differs from the enumerator LeftArrow, so code that looks keys up by text
    // has to use the name table's spelling.
    EXPECT_STREQ(eng::KeyName(Key::LeftArrow), "Left");
}

TEST_F(InputTest, TwoFingersAtOnceWithTheirOwnPhases) {
    struct Expect {
        int id;
        PointerPhase phase;
        eng::Vector2 pos;
    };
    // Each tuple is pointer id, position and whether the pointer is down. A later "down" for an id
    // that is already down is a move.
    struct Step {
        std::vector<std::tuple<int, eng::Vector2, bool>> inject;
        std::vector<Expect> expected;
    };
    // A pointer without an event in a frame turns Stationary. A lifted one is still listed as
    // Ended for one frame and is gone in the next: pointer 0 ends in the third row and is missing
    // from the fourth. Pointer 1 lifts at (540, 310) after resting at (520, 300), and that frame
    // reports Ended at the new position, not Moved.
    const std::vector<Step> steps = {
        {{{0, {100, 100}, true}, {1, {500, 300}, true}},
         {{0, PointerPhase::Began, {100, 100}}, {1, PointerPhase::Began, {500, 300}}}},
        {{{1, {520, 300}, true}}, {{0, PointerPhase::Stationary, {100, 100}}, {1, PointerPhase::Moved, {520, 300}}}},
        {{{0, {100, 100}, false}}, {{0, PointerPhase::Ended, {100, 100}}, {1, PointerPhase::Stationary, {520, 300}}}},
        {{}, {{1, PointerPhase::Stationary, {520, 300}}}},
        // A touch that lands and lifts between two frames is still seen beginning, then ending.
        {{{2, {10, 10}, true}, {2, {10, 10}, false}},
         {{1, PointerPhase::Stationary, {520, 300}}, {2, PointerPhase::Began, {10, 10}}}},
        {{{1, {540, 310}, false}}, {{1, PointerPhase::Ended, {540, 310}}, {2, PointerPhase::Ended, {10, 10}}}},
        {{}, {}},
    };
    for (size_t i = 0; i < steps.size(); ++i) {
        for (auto [id, pos, down] : steps[i].inject) Input::InjectPointer(id, pos, down);
        Frame();
        // The count catches leftover pointers, which the lookups by id below would not notice.
        ASSERT_EQ(Input::pointerCount(), static_cast<int>(steps[i].expected.size())) << "frame " << i;
        for (size_t k = 0; k < steps[i].expected.size(); ++k) {
            const auto& want = steps[i].expected[k];
            const eng::Pointer* p = Input::FindPointer(want.id);
            // This has to be an ASSERT, since the next lines dereference p.
            ASSERT_NE(p, nullptr) << "frame " << i << " pointer " << want.id;
            EXPECT_EQ(p->phase, want.phase) << "frame " << i << " pointer " << want.id;
            EXPECT_EQ(p->position, want.pos) << "frame " << i << " pointer " << want.id;
        }
    }
}

TEST_F(InputTest, DeltaIsTheMovementSinceTheLastFrame) {
    Input::InjectPointer(0, {10, 10}, true);
    Frame();
    Input::InjectPointer(0, {15, 10}, true);
    Input::InjectPointer(0, {20, 14}, true);
    Frame();
    // Both moves of the frame add up: from (10, 10) to (20, 14) is (10, 4), where the last event
    // alone would give (5, 4).
    EXPECT_EQ(Input::GetPointer(0).deltaPosition, (eng::Vector2{10, 4}));
    Frame();
    EXPECT_EQ(Input::GetPointer(0).deltaPosition, (eng::Vector2{0, 0}));
    // GetPointer takes an index into the current pointers, unlike FindPointer, which takes an id.
    EXPECT_EQ(Input::GetPointer(5).id, -1) << "out of range reads as no pointer";
}

// The SDL back end's translation: several fingers, the mouse as one more finger, y turned upwards.
TEST_F(InputTest, SdlFingersAndTheMouseBecomePointers) {
    eng::SdlInputTranslator sdl;
    sdl.SetWindowGeometry({640, 360}, {1280, 720}); // a high-density window: 2 pixels per window unit
    auto& input = Input::service();
    // SDL gives finger positions as fractions of the window from 0 to 1, while mouse positions are
    // in window units, so the two need different scaling.
    auto finger = [](Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 1;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    };
    auto mouse = [](Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        // SDL_Event is a union, so only the member that matches the type may be filled in.
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
            e.motion.which = which;
        } else {
            e.button.x = x;
            e.button.y = y;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.which = which;
        }
        return e;
    };
    sdl.Translate(finger(SDL_FINGERDOWN, 77, 0.25f, 0.25f), input);
    sdl.Translate(mouse(SDL_MOUSEBUTTONDOWN, 320, 90), input);
    sdl.Translate(mouse(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_TOUCH_MOUSEID), input); // the finger's mouse echo
    Frame();
    ASSERT_EQ(Input::pointerCount(), 2);
    EXPECT_EQ(Input::GetPointer(0).id, 0);
    // The finger lands at 0.25 * 1280 = 320 and (1 - 0.25) * 720 = 540. The mouse at (320, 90)
    // doubles to (640, 180), and 720 - 180 = 540.
    EXPECT_EQ(Input::GetPointer(0).position, (eng::Vector2{320, 540})) << "finger: y up, in pixels";
    EXPECT_EQ(Input::GetPointer(1).id, 1) << "the mouse takes the next free id";
    EXPECT_EQ(Input::GetPointer(1).position, (eng::Vector2{640, 540}));

    sdl.Translate(mouse(SDL_MOUSEMOTION, 330, 90), input);
    sdl.Translate(finger(SDL_FINGERUP, 77, 0.25f, 0.25f), input);
    Frame();
    EXPECT_EQ(Input::FindPointer(1)->phase, PointerPhase::Moved);
    EXPECT_EQ(Input::FindPointer(0)->phase, PointerPhase::Ended);
    sdl.Translate(mouse(SDL_MOUSEBUTTONUP, 330, 90), input);
    sdl.Translate(finger(SDL_FINGERDOWN, 78, 0.5f, 0.5f), input); // reuses the freed id 0
    Frame();
    EXPECT_EQ(Input::FindPointer(1)->phase, PointerPhase::Ended);
    EXPECT_EQ(Input::FindPointer(0)->phase, PointerPhase::Began);
    sdl.Translate(mouse(SDL_MOUSEMOTION, 100, 100), input); // hovering is not a touch
    Frame();
    EXPECT_EQ(Input::pointerCount(), 1);
}

TEST_F(InputTest, FocusAndBackgroundReachTheirListenersUntilTheOwnerEnds) {
    std::vector<std::string> heard;
    auto* owner = engine.CreateGameObject("Listener");
    // The callbacks hold `heard` by reference and the engine outlives that local, so both are
    // unregistered further down before the test returns.
    Input::AddFocusListener([&](bool f) { heard.push_back(f ? "focus" : "blur"); }, owner);
    int pauseToken = Input::AddPauseListener([&](bool p) { heard.push_back(p ? "background" : "foreground"); });

    Input::InjectFocus(false);
    Input::InjectPause(true);
    Input::InjectPause(true); // no change, no call
    Frame();
    EXPECT_FALSE(Input::isFocused());
    EXPECT_TRUE(Input::isPaused());
    Input::InjectPause(false);
    Input::InjectFocus(true);
    Frame();
    // Calls arrive in the order the changes were injected, and the repeated pause adds no second
    // "background".
    EXPECT_EQ(heard, (std::vector<std::string>{"blur", "background", "foreground", "focus"}));

    // Destroying the owner is enough to drop the focus listener; the pause listener has no owner
    // and needs its token.
    engine.DestroyImmediate(owner);
    Input::RemoveListener(pauseToken);
    heard.clear();
    // The state still changes with nobody listening, and the SDL part below starts from this
    // unfocused, paused state.
    Input::InjectFocus(false);
    Input::InjectPause(true);
    Frame();
    EXPECT_TRUE(heard.empty());

    eng::SdlInputTranslator sdl;
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    sdl.Translate(e, Input::service());
    e.window.event = SDL_WINDOWEVENT_RESTORED; // a restore that follows no minimise is no return from the background
    sdl.Translate(e, Input::service());
    Frame();
    EXPECT_TRUE(Input::isFocused());
    EXPECT_TRUE(Input::isPaused());
    e.type = SDL_APP_DIDENTERFOREGROUND;
    sdl.Translate(e, Input::service());
    Frame();
    EXPECT_FALSE(Input::isPaused());
}

} // namespace
