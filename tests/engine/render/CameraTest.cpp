/*
 * Checks the camera's conversions between viewport, world and screen coordinates, its dependence
 * on screen size and rotation, and the choice of the main camera. Expected points are worked out
 * by hand and each conversion is tested in both directions, so an error in one cannot be hidden by
 * its inverse. The rendertest fixture supplies the scene and MakeCamera.
 */
#include "RenderFixture.h"

#include "engine/render/Screen.h"

using namespace rendertest;
using eng::Vector3;

namespace {

// The tolerance of a thousandth absorbs float rounding, even for screen values in the thousands,
// and what names the failing case.
void ExpectNear(Vector3 a, Vector3 b, const std::string& what) {
    EXPECT_NEAR(a.x, b.x, 1e-3f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-3f) << what;
    EXPECT_NEAR(a.z, b.z, 1e-3f) << what;
}

TEST_F(RenderTest, CameraConvertsBetweenViewportWorldAndScreen) {
    // Camera at (2, 1, -10), 10 units high on a 1920 x 1080 screen: 17.78 units wide, 108 pixels per unit.
    eng::Camera* cam = MakeCamera({2, 1, -10}, 5);
    // Size 5 is half the view's height, so half the width is 5 x 1920 / 1080 = 8.889.
    const float halfW = 5.0f * 1920.0f / 1080.0f;
    EXPECT_NEAR(cam->aspect(), 1920.0f / 1080.0f, 1e-5f);
    struct Case {
        const char* what;
        Vector3 viewport;
        Vector3 world;
        Vector3 screen;
    };
    // Viewport and screen points carry the distance from the camera in z: 10 in front of z = -10
    // is the world's z = 0. Points outside the view are not clamped: x 1.5 lies one full width
    // right of the centre, at 2 + 17.78, and y -0.25 lies at 1 - 0.75 x 10 = -6.5.
    const std::vector<Case> cases = {
        {"bottom-left corner", {0, 0, 0}, {2 - halfW, -4, -10}, {0, 0, 0}},
        {"top-right corner", {1, 1, 0}, {2 + halfW, 6, -10}, {1920, 1080, 0}},
        {"centre on the z = 0 plane", {0.5f, 0.5f, 10}, {2, 1, 0}, {960, 540, 10}},
        {"bottom centre at the near clip", {0.5f, 0, 0.3f}, {2, -4, -9.7f}, {960, 0, 0.3f}},
        {"outside the view", {1.5f, -0.25f, 10}, {2 + 2 * halfW, -6.5f, 0}, {2880, -270, 10}},
    };
    for (const auto& c : cases) {
        ExpectNear(cam->ViewportToWorldPoint(c.viewport), c.world, std::string(c.what) + ": viewport->world");
        ExpectNear(cam->WorldToViewportPoint(c.world), c.viewport, std::string(c.what) + ": world->viewport");
        ExpectNear(cam->WorldToScreenPoint(c.world), c.screen, std::string(c.what) + ": world->screen");
        ExpectNear(cam->ScreenToWorldPoint(c.screen), c.world, std::string(c.what) + ": screen->world");
    }
    EXPECT_FLOAT_EQ(cam->nearClipPlane, 0.3f);
    // x is the left edge, 2 - 8.889 = -6.889, and the height is twice the camera's size.
    eng::Rect view = cam->ViewRect();
    EXPECT_NEAR(view.x, 2 - halfW, 1e-3f);
    EXPECT_NEAR(view.height, 10, 1e-3f);
}

TEST_F(RenderTest, CameraFollowsTheScreenSizeAndItsOwnRotation) {
    eng::Camera* cam = MakeCamera({0, 0, -10}, 5);
    eng::Screen::SetResolution(1000, 1000);
    EXPECT_EQ(eng::Screen::width(), 1000);
    // At equal sides the view is 10 by 10, so the top-right corner is 5 units from the centre each
    // way.
    ExpectNear(cam->ViewportToWorldPoint({1, 1, 10}), {5, 5, 0}, "square screen");
    eng::Screen::SetResolution(0, 500); // refused: the old size stays
    EXPECT_EQ(eng::Screen::width(), 1000);

    // Turned 90 degrees about z, the view's right points up the world.
    cam->transform().SetLocalEulerAngles({0, 0, 90});
    ExpectNear(cam->ViewportToWorldPoint({1, 0.5f, 10}), {0, 5, 0}, "rotated right edge");
    ExpectNear(cam->WorldToViewportPoint({0, 5, 0}), {1, 0.5f, 10}, "rotated back");
}

TEST_F(RenderTest, MainCameraIsTheTaggedEnabledOne) {
    EXPECT_EQ(eng::Camera::main(), nullptr);
    eng::Camera* other = MakeCamera({0, 0, -10}, 5, "Untagged");
    EXPECT_EQ(eng::Camera::main(), other) << "an untagged camera stands in when none is tagged";
    // Called without a tag, MakeCamera makes one that counts as tagged, and it takes over from the
    // untagged camera although it was created later.
    eng::Camera* tagged = MakeCamera({0, 0, -10}, 5);
    EXPECT_EQ(eng::Camera::main(), tagged);
    tagged->SetEnabled(false);
    EXPECT_EQ(eng::Camera::main(), other);
    // Deactivating the whole object rules a camera out just as disabling the component does, which
    // leaves no candidate.
    other->gameObject().SetActive(false);
    EXPECT_EQ(eng::Camera::main(), nullptr);
    tagged->SetEnabled(true);
    EXPECT_EQ(eng::Camera::main(), tagged);
}

} // namespace
