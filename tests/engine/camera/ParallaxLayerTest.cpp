// Background layers: each moves by its share of the camera's motion, wraps by whole tiles to stay over the
// camera, and stands where the camera put it in the same frame.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/camera/FollowCamera.h"
#include "engine/camera/ParallaxLayer.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"

namespace {

using eng::Vector2;

TEST(ParallaxLayer, MovesByItsShareOfTheCameraAndWrapsByWholeTiles) {
    struct Case {
        const char* what;
        Vector2 factor;
        float tile;
        Vector2 anchor, camera, expected;
    } cases[] = {
        {"camera at the origin: the authored place", {0.5f, 0.5f}, 0, {3, 2}, {0, 0}, {3, 2}},
        {"fixed on the screen", {1, 1}, 0, {0, 4}, {37, 3}, {37, 7}},
        {"fixed in the world", {0, 0}, 0, {5, -1}, {37, 3}, {5, -1}},
        {"half the motion on each axis", {0.5f, 0.5f}, 0, {0, 0}, {20, -4}, {10, -2}},
        {"axes apart", {0.2f, 0.9f}, 0, {1, 1}, {10, 10}, {3, 10}},
        {"camera moving left", {0.25f, 0}, 0, {0, 0}, {-8, 0}, {-2, 0}},
        {"within half a tile: no wrap", {0.5f, 0.5f}, 12, {0, 0}, {10, 0}, {5, 0}},
        {"past half a tile: one tile on", {0.5f, 0.5f}, 12, {0, 0}, {14, 0}, {19, 0}},
        {"far along: whole tiles only", {0.5f, 0}, 12, {0, 0}, {100, 0}, {98, 0}},
        {"wraps backwards too", {0.5f, 0}, 12, {0, 0}, {-100, 0}, {-98, 0}},
        {"a screen-fixed layer never wraps", {1, 1}, 12, {0, 0}, {100, 0}, {100, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Vector2 p = eng::ParallaxLayer::Place(c.anchor, c.camera, c.factor, c.tile);
        EXPECT_NEAR(p.x, c.expected.x, 1e-4f);
        EXPECT_NEAR(p.y, c.expected.y, 1e-4f);
        // Wrapped, the layer's centre is never more than half a tile from the camera.
        if (c.tile > 0) {
            EXPECT_LE(std::abs(p.x - c.camera.x), c.tile / 2 + 1e-4f);
        }
    }
}

TEST(ParallaxLayer, StandsWhereTheCameraPutsItInTheSameFrame) {
    eng::Engine engine{{.headless = true, .dataDir = GAME_SOURCE_DIR "/data"}};
    eng::GameObject* cam = engine.CreateGameObject("Main Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<eng::Camera>();
    auto* follow = cam->AddComponent<eng::FollowCamera>();
    follow->horizontalFollowSmoothness = follow->verticalFollowSmoothness = 0;
    eng::GameObject* hero = engine.CreateGameObject("Hero");
    follow->AddCameraTarget(hero->transform());
    eng::GameObject* hills = engine.CreateGameObject("Hills");
    hills->transform().SetPosition({0, 1, 5});
    hills->AddComponent<eng::ParallaxLayer>()->factor = {0.75f, 0.5f};

    for (float x : {4.0f, 10.0f, 30.0f}) {
        hero->transform().SetPosition({x, 2, 0});
        engine.RunFrame();
        SCOPED_TRACE(x);
        EXPECT_NEAR(hills->transform().position().x, x * 0.75f, 1e-4f);
        EXPECT_NEAR(hills->transform().position().y, 1 + 2 * 0.5f, 1e-4f);
        EXPECT_EQ(hills->transform().position().z, 5); // its depth is its own
    }
    // A disabled layer stays where it was left.
    hills->SetActive(false);
    hero->transform().SetPosition({50, 2, 0});
    engine.RunFrame();
    EXPECT_NEAR(hills->transform().position().x, 30 * 0.75f, 1e-4f);
}

} // namespace
