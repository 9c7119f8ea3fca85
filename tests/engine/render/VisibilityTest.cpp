/*
 * Checks when objects hear that they came into view or left it. Each rendered frame compares what
 * the camera sees with the frame before, and a VisibilityProbe on each object writes the hooks it
 * receives into the fixture's shared list. The tests change something, run a frame and empty the
 * list with Take, so each comparison holds only the calls since the last Take. Moving, switching
 * off, destroying and losing the camera are all tried this way.
 */
#include "RenderFixture.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

using namespace rendertest;

namespace {

// Records the visibility hooks its object receives.
class VisibilityProbe : public eng::Component {
public:
    // Has to be set before the first frame, as the hooks use it unchecked. The list belongs to the
    // fixture.
    std::vector<std::string>* log = nullptr;
    bool hideWhenInvisible = false;
    void OnBecameVisible() override { log->push_back(name() + ":visible"); }
    void OnBecameInvisible() override {
        // Written before the object is switched off, so the record is in place whatever that sets
        // off.
        log->push_back(name() + ":invisible");
        if (hideWhenInvisible) gameObject().SetActive(false); // a projectile going back to its pool
    }
};

struct VisibilityTest : RenderTest {
    std::vector<std::string> calls;
    eng::Camera* cam = nullptr;
    void SetUp() override { cam = MakeCamera(); }
    eng::GameObject* Sprite(const std::string& name, eng::Vector3 at) {
        auto* go = engine.CreateGameObject(name);
        go->transform().SetPosition(at);
        go->AddComponent<eng::SpriteRenderer>()->sprite = "Square";
        go->AddComponent<VisibilityProbe>()->log = &calls;
        return go;
    }
    // Returns the calls so far and empties the list; a call left in it would show up in the next
    // comparison.
    std::vector<std::string> Take() {
        auto out = calls;
        calls.clear();
        return out;
    }
};

using Calls = std::vector<std::string>;

TEST_F(VisibilityTest, HooksFireWhenTheCameraMovesOverObjects) {
    // The view is 17.8 x 10 units around the camera; each square is 1 unit.
    auto* near = Sprite("Near", {0, 0, 0});
    Sprite("Far", {20, 0, 0});
    Sprite("Edge", {9.3f, 0, 0}); // its left side pokes 0.09 units into the view
    Frames(1);
    // The view reaches 5 * 1920 / 1080 = 8.89 units to each side. Edge starts at 9.3 - 0.5 = 8.8
    // and is just inside; Far starts at 19.5 and hears nothing.
    EXPECT_EQ(Take(), (Calls{"Near:visible", "Edge:visible"}));
    EXPECT_TRUE(near->GetComponent<eng::SpriteRenderer>()->isVisible());

    struct Step {
        float cameraX;
        Calls expected;
    };
    // The steps build on each other, since only changes are reported. At x 11 the view spans 2.11
    // to 19.89: Near ends at 0.5 and is out, Far starts at 19.5 and is in, and Edge stays in view,
    // so it is not called again.
    const std::vector<Step> steps = {
        {0, {}},                                 // nothing changes, nothing is called
        {11, {"Near:invisible", "Far:visible"}}, // Near leaves at the left; Edge and Far are in view
        {30, {"Far:invisible", "Edge:invisible"}},
        {0, {"Near:visible", "Edge:visible"}},
    };
    for (const auto& s : steps) {
        cam->transform().SetPosition({s.cameraX, 0, -10});
        Frames(1);
        auto got = Take();
        // Both lists are sorted because the order of calls within one frame is not what this loop
        // checks.
        std::sort(got.begin(), got.end());
        auto want = s.expected;
        std::sort(want.begin(), want.end());
        EXPECT_EQ(got, want) << "camera at x " << s.cameraX;
    }
}

TEST_F(VisibilityTest, SwitchingOffOrDestroyingAVisibleObjectEndsItsVisibility) {
    auto* a = Sprite("A", {0, 0, 0});
    auto* b = Sprite("B", {1, 0, 0});
    auto* c = Sprite("C", {2, 0, 0});
    Frames(1);
    Take();

    a->SetActive(false); // heard at the next render
    b->GetComponent<eng::SpriteRenderer>()->SetEnabled(false);
    engine.Destroy(c); // gone before it could be told
    Frames(1);
    auto got = Take();
    std::sort(got.begin(), got.end());
    // A hears the hook although it is already inactive, and B although only its renderer is off.
    // C, destroyed before the frame, gets no call.
    EXPECT_EQ(got, (Calls{"A:invisible", "B:invisible"}));
    EXPECT_FALSE(b->GetComponent<eng::SpriteRenderer>()->isVisible());

    a->SetActive(true);
    Frames(1);
    // Switching A back on counts as a new appearance. B's renderer is still off, so B is absent
    // from the list.
    EXPECT_EQ(Take(), (Calls{"A:visible"}));
}

TEST_F(VisibilityTest, AnObjectWithTwoRenderersHearsOncePerChange) {
    auto* go = Sprite("Two", {0, 0, 0});
    auto* label = go->AddComponent<eng::TextMesh>();
    label->text = "a long label reaching far to the right";
    label->alignment = eng::TextAlign::Left;
    Frames(1);
    // Sprite and text both come into view in this frame, yet the object gets one call, not one per
    // renderer.
    EXPECT_EQ(Take(), (Calls{"Two:visible"}));
    // The sprite leaves the view while the text still reaches into it: the object stays visible.
    cam->transform().SetPosition({9.5f, 0, -10});
    Frames(1);
    // With the camera at 9.5 the view starts at 0.61. The sprite ends at 0.5 and is out, while the
    // text starts at 0 and runs on past that edge.
    EXPECT_FALSE(go->GetComponent<eng::SpriteRenderer>()->isVisible());
    EXPECT_TRUE(label->isVisible());
    EXPECT_EQ(Take(), Calls{});
    cam->transform().SetPosition({60, 0, -10});
    Frames(1);
    EXPECT_EQ(Take(), (Calls{"Two:invisible"}));
}

TEST_F(VisibilityTest, AHookMaySwitchItsObjectOffAndNothingIsVisibleWithoutACamera) {
    auto* bullet = Sprite("Bullet", {0, 0, 0});
    bullet->GetComponent<VisibilityProbe>()->hideWhenInvisible = true;
    Frames(1);
    bullet->transform().SetPosition({50, 0, 0});
    // The first frame reports the bullet gone and the hook switches it off; the second shows that
    // switching off brings no further call.
    Frames(2);
    EXPECT_EQ(Take(), (Calls{"Bullet:visible", "Bullet:invisible"}));
    EXPECT_FALSE(bullet->activeSelf());

    Sprite("Other", {0, 0, 0});
    Frames(1);
    Take();
    cam->SetEnabled(false);
    Frames(1);
    // With no camera enabled nothing is in view, so an object that was visible is told so even
    // though it did not move.
    EXPECT_EQ(Take(), (Calls{"Other:invisible"}));
    EXPECT_EQ(render.stats().visible, 0);
}

TEST_F(RenderTest, SpriteBoundsFollowThePictureSizeScaleAndRotation) {
    auto* go = Build(R"({"name": "Banner", "position": [1, 2, 0], "scale": [2, 1, 1],
        "components": [{"type": "SpriteRenderer", "sprite": "SplashBanner", "color": [1, 1, 1, 0.5], "sortingLayer": "Foreground", "sortingOrder": 3}]})");
    auto* sr = go->GetComponent<eng::SpriteRenderer>();
    ASSERT_NE(sr, nullptr);
    EXPECT_FLOAT_EQ(sr->color.a, 0.5f);
    EXPECT_EQ(sr->sortingLayerName, "Foreground");
    EXPECT_EQ(sr->sortingOrder, 3);
    const eng::Vector2 size = sr->size(); // from the picture table
    eng::Rect b = sr->bounds();
    // size is the picture's own size without the scale; the bounds include it, here 2 along x
    // only.
    EXPECT_NEAR(b.width, size.x * 2, 1e-4f);
    EXPECT_NEAR(b.height, size.y, 1e-4f);
    EXPECT_NEAR(b.Center().x, 1, 1e-4f);
    go->transform().SetLocalEulerAngles({0, 0, 90});
    b = sr->bounds();
    // Bounds stay aligned to the world axes. The scale applies before the turn, so after 90
    // degrees the doubled side stands upright and becomes the height.
    EXPECT_NEAR(b.width, size.y, 1e-4f);
    EXPECT_NEAR(b.height, size.x * 2, 1e-4f);
    sr->sprite = "";
    EXPECT_EQ(sr->bounds().width, 0) << "no picture, nothing to see";
}

} // namespace
