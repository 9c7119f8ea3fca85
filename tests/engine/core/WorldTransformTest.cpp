/*
 * Checks that world positions, turns and scales stay right after something above an object
 * changes. The gun hangs from an arm on a body, with a crate as a second possible parent. Each
 * case rebuilds that chain, reads the gun's position, makes one change and compares the new world
 * pose with values worked out by hand. The read before the change matters, because a stale cached
 * pose could go unnoticed without it.
 */
#include "CoreFixture.h"

using namespace coretest;
using eng::Vector3;

namespace {

// A gun on an arm on a body, read once so every world pose is cached before each change.
struct WorldTransformTest : EngineTest {
    eng::GameObject* body = engine.CreateGameObject("Body");
    eng::GameObject* arm = engine.CreateGameObject("Arm", &body->transform());
    eng::GameObject* gun = engine.CreateGameObject("Gun", &arm->transform());
    eng::GameObject* crate = engine.CreateGameObject("Crate");
    void SetUp() override {
        EngineTest::SetUp();
        // Local offsets add up along the chain: 1 + 2 + 0 gives x = 3, and the gun's own offset
        // gives y = 1.
        body->transform().SetLocalPosition({1, 0, 0});
        arm->transform().SetLocalPosition({2, 0, 0});
        gun->transform().SetLocalPosition({0, 1, 0});
        crate->transform().SetLocalPosition({10, 0, 0});
        ASSERT_NEAR(gun->transform().position().x, 3, 1e-5);
        (void)gun->transform().rotation();
        (void)gun->transform().lossyScale();
    }
};

void ExpectNear(Vector3 got, Vector3 want, const char* what, const char* field) {
    EXPECT_NEAR(got.x, want.x, 1e-4) << what << " " << field;
    EXPECT_NEAR(got.y, want.y, 1e-4) << what << " " << field;
    EXPECT_NEAR(got.z, want.z, 1e-4) << what << " " << field;
}

struct ChangeCase {
    const char* what;
    std::function<void(WorldTransformTest&)> change;
    Vector3 gunPosition;
    float gunTurn; // degrees about z
    Vector3 gunScale;
};

TEST_F(WorldTransformTest, AChangeAnywhereAboveReachesTheCachedWorldPose) {
    // The gun lies at (2, 1) relative to the body, which is at (1, 0). Turning the body by 90
    // degrees maps that to (-1, 2), giving (0, 2). Scaling it by (2, 3) gives (4, 3), so the gun
    // lands at (5, 3). Turning only the arm by -90 swings the gun's (0, 1) to (1, 0), giving 1 + 2
    // + 1 = 4.
    const ChangeCase cases[] = {
        {"root moved", [](auto& t) { t.body->transform().SetPosition({5, 0, 0}); }, {7, 1, 0}, 0, {1, 1, 1}},
        {"middle moved", [](auto& t) { t.arm->transform().SetLocalPosition({0, 0, 0}); }, {1, 1, 0}, 0, {1, 1, 1}},
        {"root translated", [](auto& t) { t.body->transform().Translate({0, 2, 0}); }, {3, 3, 0}, 0, {1, 1, 1}},
        {"root turned by angles", [](auto& t) { t.body->transform().SetLocalEulerAngles({0, 0, 90}); },
         {0, 2, 0}, 90, {1, 1, 1}},
        {"middle turned by quaternion",
         [](auto& t) { t.arm->transform().SetLocalRotation(eng::Quaternion::Euler(0, 0, 90)); }, {2, 0, 0}, 90,
         {1, 1, 1}},
        {"middle rotated", [](auto& t) { t.arm->transform().Rotate({0, 0, -90}); }, {4, 0, 0}, -90, {1, 1, 1}},
        {"root scaled", [](auto& t) { t.body->transform().SetLocalScale({2, 3, 1}); }, {5, 3, 0}, 0, {2, 3, 1}},
        {"middle moved to another parent",
         [](auto& t) { t.arm->transform().SetParent(&t.crate->transform(), false); }, {12, 1, 0}, 0, {1, 1, 1}},
        {"middle made a root", [](auto& t) { t.arm->transform().SetParent(nullptr, false); }, {2, 1, 0}, 0,
         {1, 1, 1}},
        {"new parent moved after the move",
         [](auto& t) {
             // Keeping the world pose (3, 1) under the crate at 10 makes the local offset (-7, 1),
             // so moving the crate to 20 puts the gun at 13.
             t.gun->transform().SetParent(&t.crate->transform(), true);
             t.crate->transform().SetPosition({20, 0, 0});
         },
         {13, 1, 0}, 0, {1, 1, 1}},
        {"old parent moved after the move",
         [](auto& t) {
             t.gun->transform().SetParent(&t.crate->transform(), true);
             // The gun no longer hangs below the body, so this move must leave it at (3, 1).
             t.body->transform().SetPosition({50, 0, 0});
         },
         {3, 1, 0}, 0, {1, 1, 1}},
        {"own world pose set", [](auto& t) { t.gun->transform().SetPosition({-4, -4, 0}); }, {-4, -4, 0}, 0,
         {1, 1, 1}},
    };
    for (const ChangeCase& c : cases) {
        WorldTransformTest& t = *this;
        // Earlier cases leave parents, offsets, turns and scales changed, so the chain is put back
        // before each one. A new case that alters anything else needs its reset here too.
        body->transform().SetParent(nullptr, false);
        body->transform().SetLocalPosition({1, 0, 0});
        body->transform().SetLocalRotation(eng::Quaternion::Identity());
        body->transform().SetLocalScale({1, 1, 1});
        crate->transform().SetLocalPosition({10, 0, 0});
        arm->transform().SetParent(&body->transform(), false);
        arm->transform().SetLocalPosition({2, 0, 0});
        arm->transform().SetLocalRotation(eng::Quaternion::Identity());
        gun->transform().SetParent(&arm->transform(), false);
        gun->transform().SetLocalPosition({0, 1, 0});
        // Confirms the reset and also makes the gun's position cached again, so the change has
        // something to invalidate.
        ExpectNear(gun->transform().position(), {3, 1, 0}, c.what, "before");

        c.change(t);
        const eng::Transform& g = gun->transform();
        ExpectNear(g.position(), c.gunPosition, c.what, "position");
        ExpectNear(g.lossyScale(), c.gunScale, c.what, "scale");
        // Compares directions and not angles, so -90 and 270 degrees count as the same. A turn of
        // 90 expects (0, 1, 0).
        ExpectNear(g.right(), eng::Quaternion::Euler(0, 0, c.gunTurn) * Vector3::Right(), c.what, "facing");
        ExpectNear(g.TransformPoint({0, 0, 0}), c.gunPosition, c.what, "origin");
        // Going to local space and back must return the same point, whatever the case did to the
        // chain.
        ExpectNear(g.TransformPoint(g.InverseTransformPoint({7, 8, 0})), {7, 8, 0}, c.what, "round trip");
    }
}

// A non-uniform scale above a turned child shears what is below it; points still land where the chain puts them.
TEST_F(WorldTransformTest, AStretchedParentOverATurnedChildMapsPointsThroughTheWholeChain) {
    body->transform().SetLocalScale({2, 1, 1});
    // The arm is turned below the stretched body, so the stretch acts along the gun's local y axis
    // and not its x axis.
    arm->transform().SetLocalEulerAngles({0, 0, 90});
    // The gun's local (0, 1) turns to (-1, 0) under the arm, then stretches to (-2, 0) under the body.
    ExpectNear(gun->transform().position(), {1 + 4 - 2, 0, 0}, "stretched", "position");
    // The point (1, 0) plus the gun's offset is (1, 1), which the arm turns to (-1, 1) and shifts
    // by 2 to (1, 1). The body stretches it to (2, 1) and shifts it by 1 to (3, 1).
    ExpectNear(gun->transform().TransformPoint({1, 0, 0}), {3, 1, 0}, "stretched", "point");
    // Undoes the same steps in reverse order, which a single combined position, turn and scale
    // could not do for a sheared chain.
    ExpectNear(gun->transform().InverseTransformPoint({3, 1, 0}), {1, 0, 0}, "stretched", "inverse");
}

} // namespace
