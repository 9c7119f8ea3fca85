/*
 * Runs a headless engine in fixed steps and reads where the follow camera stands after each batch
 * of frames. The fixture gives the camera one target and no smoothing, so in most tests it reaches
 * its goal in a single frame and positions can be calculated exactly. The tests then attach one
 * helper at a time, such as limits, a dead zone, a shake or a look-ahead, and compare the view
 * with and without its effect. Moves have to come before the frame that is meant to see them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/camera/CameraForwardFocus.h"
#include "engine/camera/CameraNumericBoundaries.h"
#include "engine/camera/CameraRooms.h"
#include "engine/camera/CameraShake.h"
#include "engine/camera/CameraWindow.h"
#include "engine/camera/FollowCamera.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneLoader.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

namespace {

using eng::Vector2;
using eng::Vector3;

// Seconds per frame: ten frames make the 0.5 s that the zoom and the room transition take.
constexpr double kStep = 0.05;

struct CameraTest : ::testing::Test {
    eng::Engine engine{eng::EngineOptions{.headless = true, .headlessStep = kStep, .dataDir = GAME_SOURCE_DIR "/data"}};
    // The engine creates these objects, and the fixture only borrows the pointers and never
    // deletes them.
    eng::GameObject* camObject = nullptr;
    eng::Camera* cam = nullptr;
    eng::FollowCamera* follow = nullptr;
    eng::GameObject* hero = nullptr;
    Vector2 half; // half the view: 5 high, 16:9 screen

    void SetUp() override {
        eng::TweenManager::Get().Seed(3);
        camObject = engine.CreateGameObject("Main Camera");
        camObject->SetTag("MainCamera");
        camObject->transform().SetPosition({0, 0, -10});
        cam = camObject->AddComponent<eng::Camera>();
        follow = camObject->AddComponent<eng::FollowCamera>();
        // No smoothing means no lag, so one frame is enough to arrive; the smoothing test turns it
        // back on for the horizontal axis.
        follow->horizontalFollowSmoothness = follow->verticalFollowSmoothness = 0;
        hero = engine.CreateGameObject("Hero");
        follow->AddCameraTarget(hero->transform());
        // Read after both components are attached. At size 5 on a 1920 by 1080 screen it is about
        // 8.89 by 5, and the edge calculations below rest on it.
        half = follow->HalfViewSize();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.RunFrame();
    }
    Vector2 View() const { return camObject->transform().position().xy(); }
};

TEST_F(CameraTest, FollowsTheWeightedTargetsWithOffsets) {
    ASSERT_NEAR(half.y, 5, 1e-5);
    ASSERT_NEAR(half.x, 5 * 1920.0f / 1080.0f, 1e-4);
    auto* other = engine.CreateGameObject("Other");
    other->transform().SetPosition({10, 4, 0});
    // Horizontally the target counts three times at 10 + 2 = 12 against the hero once at 0, giving
    // 36 / 4 = 9. With a vertical weight of 0 its height of 4 has no effect, so only offsetY
    // shows.
    follow->AddCameraTarget(other->transform(), 3, 0, 0, {2, 0}); // pulls only sideways
    follow->offsetY = 0.3f;
    Frames(1);
    EXPECT_NEAR(View().x, (0 + 3 * 12) / 4.0f, 1e-4);
    EXPECT_NEAR(View().y, 0.3f, 1e-4);
    EXPECT_EQ(camObject->transform().position().z, -10); // depth is the camera's own

    follow->RemoveCameraTarget(other->transform());
    hero->transform().SetPosition({-3, 2, 0});
    Frames(1);
    EXPECT_NEAR(View().x, -3, 1e-4);
    EXPECT_NEAR(View().y, 2.3f, 1e-4);

    // Without targets the camera holds still; a destroyed target drops out.
    follow->AddCameraTarget(other->transform());
    engine.DestroyImmediate(other);
    // With the hero removed as well, the list can be empty only if the destroyed target was
    // dropped from it.
    follow->RemoveCameraTarget(hero->transform());
    Frames(2);
    EXPECT_TRUE(follow->cameraTargets.empty());
    EXPECT_NEAR(View().x, -3, 1e-3);
}

TEST_F(CameraTest, SmoothingCatchesUpOverTime) {
    follow->horizontalFollowSmoothness = 0.3f;
    // Lets the camera settle on the hero at 0, so that the jump to 10 is the only distance left to
    // smooth.
    Frames(1);
    hero->transform().SetPosition({10, 0, 0});
    Frames(1);
    // After one frame the camera has to have moved, but by less than half the way; 60 more frames
    // give it 3 s to arrive.
    EXPECT_GT(View().x, 0.1f);
    EXPECT_LT(View().x, 5);
    Frames(60);
    EXPECT_NEAR(View().x, 10, 0.01f);
}

TEST_F(CameraTest, NumericBoundariesClampTheView) {
    auto* bounds = camObject->AddComponent<eng::CameraNumericBoundaries>();
    struct Case {
        const char* what;
        Vector3 hero;
        bool l, r, t, b;
        float left, right, top, bottom;
        Vector2 expected;
    };
    const float hx = half.x, hy = half.y;
    // A limit holds the edge of the view, not its centre: a left limit of 0 puts the centre at
    // 8.89, and a bottom of -2 puts it at 3. Limits 0 and 6 are closer together than the 17.8 wide
    // view, so the centre goes midway, to 3. Values of limits that are switched off are left at 0.
    const std::vector<Case> cases = {
        {"left edge holds", {-50, 0, 0}, true, false, false, false, 0, 0, 0, 0, {hx, 0}},
        {"right edge holds", {50, 0, 0}, false, true, false, false, 0, 20, 0, 0, {20 - hx, 0}},
        {"bottom and top", {0, -9, 0}, false, false, true, true, 0, 0, 30, -2, {0, -2 + hy}},
        {"inside the limits nothing changes", {3, 1, 0}, true, true, true, true, -40, 40, 40, -40, {3, 1}},
        {"limits narrower than the view centre it", {7, 0, 0}, true, true, false, false, 0, 6, 0, 0, {3, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One component serves all rows, so each row sets every switch and value and nothing
        // carries over from the row before.
        bounds->useLeftBoundary = c.l;
        bounds->useRightBoundary = c.r;
        bounds->useTopBoundary = c.t;
        bounds->useBottomBoundary = c.b;
        bounds->leftBoundary = c.left;
        bounds->rightBoundary = c.right;
        bounds->topBoundary = c.top;
        bounds->bottomBoundary = c.bottom;
        hero->transform().SetPosition(c.hero);
        Frames(1);
        EXPECT_NEAR(View().x, c.expected.x, 1e-4);
        EXPECT_NEAR(View().y, c.expected.y, 1e-4);
    }
    // Switched off, the limits no longer apply; zooming in lets the view come closer to a limit.
    bounds->SetEnabled(false);
    hero->transform().SetPosition({-50, 0, 0});
    Frames(1);
    EXPECT_NEAR(View().x, -50, 1e-4);
    bounds->SetEnabled(true);
    bounds->useLeftBoundary = true;
    bounds->leftBoundary = 0;
    bounds->useRightBoundary = bounds->useTopBoundary = bounds->useBottomBoundary = false;
    follow->ZoomTo(2, 0.5f).SetEase(eng::Ease::Linear);
    // Ten frames of 0.05 s complete the 0.5 s zoom. The view is then 3.56 to each side, so its
    // centre can come that close to the limit at 0 while the hero is still far to the left.
    Frames(10);
    EXPECT_FLOAT_EQ(cam->orthographicSize, 2);
    EXPECT_NEAR(View().x, 2 * 1920.0f / 1080.0f, 1e-4);
}

TEST_F(CameraTest, RoomConfinesTheCameraUntilItIsLeft) {
    // The room's rectangle is relative to its object: at x 100, the dimensions cover x from 100 to
    // 130 and y from -6 to 6.
    auto* roomObject = eng::SceneLoader::InstantiateJson(eng::Json::parse(R"({"name": "Room", "position": [100, 0, 0],
      "components": [{"type": "CameraRooms", "rooms": [
        {"id": "arena", "dimensions": [0, -6, 30, 12], "transitionDuration": 0.5, "transitionEase": "Linear"}]}]})"));
    ASSERT_NE(roomObject, nullptr);
    auto* rooms = roomObject->GetComponent<eng::CameraRooms>();
    hero->transform().SetPosition({105, 3, 0});
    // Settles the camera on the hero first, because the transition is measured from 105.
    Frames(1);
    ASSERT_NEAR(View().x, 105, 1e-4);

    ASSERT_TRUE(rooms->EnterRoom(0));
    EXPECT_EQ(rooms->currentRoomIndex(), 0);
    // The centre may move only between about 108.89 and 121.11 for the view to stay inside the
    // room.
    const float minX = 100 + half.x, maxX = 130 - half.x;
    Frames(5); // halfway through the transition: no jump
    // 0.25 s of a linear 0.5 s transition is half the way from 105 to 108.89, about 106.94.
    EXPECT_NEAR(View().x, 105 + (minX - 105) * 0.5f, 1e-3);
    Frames(5);
    EXPECT_NEAR(View().x, minX, 1e-4);
    EXPECT_NEAR(View().y, 1, 1e-4); // the room is 12 high: 6 - 5 of room left above the centre

    // The hero runs far beyond the room; the view stays inside it.
    hero->transform().SetPosition({400, 50, 0});
    Frames(1);
    EXPECT_NEAR(View().x, maxX, 1e-4);
    EXPECT_NEAR(View().y, 1, 1e-4);
    EXPECT_TRUE(rooms->EnterRoom(0)); // already in it: nothing restarts
    Frames(1);
    EXPECT_NEAR(View().x, maxX, 1e-4);
    // There is one room, so index 3 is refused.
    EXPECT_FALSE(rooms->EnterRoom(3));

    rooms->ExitRoom(false);
    // Leaving with false plays no transition: a single frame brings the view to the hero.
    Frames(1);
    EXPECT_NEAR(View().x, 400, 1e-4);
    EXPECT_FALSE(follow->confined());
}

TEST_F(CameraTest, ShakeReturnsToRest) {
    auto* shake = camObject->AddComponent<eng::CameraShake>();
    hero->transform().SetPosition({4, 2, 0});
    Frames(1);
    const eng::ShakePreset* medium = eng::ShakePreset::Find("Medium");
    // The preset is dereferenced below, so a missing one must end the test.
    ASSERT_NE(medium, nullptr);
    ASSERT_TRUE(shake->Shake(eng::ShakePresetRef{"Medium"}));
    float furthest = 0;
    // Rounded up so that the frames cover the whole duration: a 0.52 s shake would need 11 frames,
    // not 10.
    int frames = static_cast<int>(std::ceil(medium->duration / kStep));
    for (int i = 0; i <= frames; ++i) { // one more: float steps may land a hair short of the end
        Frames(1);
        furthest = std::max(furthest, (View() - Vector2{4, 2}).Magnitude());
    }
    EXPECT_GT(furthest, 0.02f);
    // The offset may never exceed the preset's strength, apart from a little float error.
    EXPECT_LE(furthest, medium->strength.Magnitude() + 1e-4f);
    EXPECT_FALSE(shake->isShaking());
    EXPECT_NEAR(View().x, 4, 1e-5);
    EXPECT_NEAR(View().y, 2, 1e-5);
    EXPECT_FALSE(shake->Shake("NoSuchPreset"));

    // Without a follow camera the shake moves the object itself and puts it back.
    auto* lone = engine.CreateGameObject("Lone");
    lone->transform().SetPosition({1, 1, 0});
    auto* loneShake = lone->AddComponent<eng::CameraShake>();
    loneShake->Shake(*medium);
    Frames(2);
    EXPECT_NE(lone->transform().position(), Vector3(1, 1, 0));
    // Two frames have already run, so this goes safely beyond the end of the shake.
    Frames(frames);
    EXPECT_FALSE(loneShake->isShaking());
    EXPECT_NEAR(lone->transform().position().x, 1, 1e-5);
    EXPECT_NEAR(lone->transform().position().y, 1, 1e-5);
}

TEST_F(CameraTest, CameraWindowIsADeadZone) {
    auto* window = camObject->AddComponent<eng::CameraWindow>();
    window->cameraWindowRect = {0, 1, 4, 2}; // 4 wide, 2 high, centred 1 above the view's centre
    Frames(1);
    // Measured instead of assumed, because the window sits off centre and may already have shifted
    // the view in the first frame.
    const Vector2 start = View();
    // Relative to the view's centre the window covers x from -2 to 2 and y from 0 to 2, so 1.5 on
    // both axes is inside and the camera must not move at all.
    hero->transform().SetPosition({start.x + 1.5f, start.y + 1.5f, 0});
    Frames(1);
    EXPECT_EQ(View(), start);
    hero->transform().SetPosition({start.x + 5, start.y - 1, 0});
    Frames(1);
    EXPECT_NEAR(View().x, start.x + 3, 1e-4); // the window's right edge is 2 from the centre
    EXPECT_NEAR(View().y, start.y - 1, 1e-4); // its bottom is at the view's centre
    window->SetEnabled(false);
    Frames(1);
    EXPECT_NEAR(View().x, start.x + 5, 1e-4);
}

TEST_F(CameraTest, ForwardFocusLooksAheadAndCanBeSwitchedOff) {
    auto* focus = camObject->AddComponent<eng::CameraForwardFocus>();
    focus->rightFocus = 3;
    focus->transitionSmoothness = 0;
    // The look-ahead follows the direction of movement, so the hero has to move between frames;
    // simply placing it would not show a steady run.
    for (int i = 0; i < 5; ++i) {
        hero->transform().Translate({0.5f, 0, 0});
        Frames(1);
    }
    EXPECT_NEAR(View().x - hero->transform().position().x, 3, 1e-4);
    Frames(3); // standing still keeps the last look-ahead
    EXPECT_NEAR(View().x - hero->transform().position().x, 3, 1e-4);
    focus->SetEnabled(false);
    Frames(1);
    EXPECT_NEAR(View().x, hero->transform().position().x, 1e-4);
}

TEST_F(CameraTest, SeesLateTweensOfTheSameFrame) {
    // A platform moved in the late pass carries the hero; the camera must not lag a frame behind it.
    hero->transform().SetPosition({0, 0, 0});
    // The hero covers 0.5 units per frame, so a camera that read its position before the late
    // tweens would miss the tolerance below by far.
    eng::Tween::MoveX(hero->transform(), 10, 1).SetEase(eng::Ease::Linear).SetUpdate(eng::TweenUpdate::Late);
    Frames(4);
    EXPECT_NEAR(View().x, hero->transform().position().x, 1e-5);
    EXPECT_GT(View().x, 0);
}

TEST_F(CameraTest, BuiltFromData) {
    // The target is found by its id, hero, although the object is named Player. The expected view
    // is 6 + 1 = 7 across and 1 + 0.5 = 1.5 up.
    auto* root = eng::SceneLoader::InstantiateJson(eng::Json::parse(R"({"name": "Rig", "children": [
      {"name": "Player", "id": "hero", "position": [6, 1, 0]},
      {"name": "Cam", "position": [0, 0, -10], "components": [
        {"type": "Camera", "orthographicSize": 4},
        {"type": "FollowCamera", "cameraTargets": [{"target": "#hero", "targetOffset": [1, 0]}], "offsetY": 0.5},
        {"type": "CameraShake"}]}]})"));
    ASSERT_NE(root, nullptr);
    // Looked up under the new rig, since the fixture's own follow camera exists in the same
    // engine.
    auto* rigCam = root->transform().Find("Cam")->gameObject().GetComponent<eng::FollowCamera>();
    ASSERT_NE(rigCam, nullptr);
    ASSERT_EQ(rigCam->cameraTargets.size(), 1u);
    Frames(1);
    EXPECT_NEAR(rigCam->transform().position().x, 7, 1e-4);
    EXPECT_NEAR(rigCam->transform().position().y, 1.5f, 1e-4);
}

} // namespace
