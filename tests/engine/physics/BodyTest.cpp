/*
 * Checks rigid bodies, hinge joints, layer collision rules and data error messages by spawning
 * objects from JSON, running fixed steps and reading the results back. Object setup, stepping and
 * the engine come from the shared fixture. Most numbers follow from a step of 0.02 s, so 50 steps
 * are one second. Table-driven tests destroy their objects after each case, so that the next case
 * starts in an empty spot. The tolerances allow for solver and friction error, while values the
 * simulation must not touch are compared exactly.
 */
#include "PhysicsFixture.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

using namespace physicstest;
using eng::GameObject;
using eng::Rigidbody2D;
using eng::Vector2;

namespace {

// For objects that were spawned with a Rigidbody2D; the callers use the result without a null
// check.
Rigidbody2D* BodyOf(GameObject* go) { return go->GetComponent<Rigidbody2D>(); }
Vector2 At(GameObject* go) { return go->transform().position().xy(); }

TEST_F(PhysicsTest, BodiesMoveByGravityForcesAndImpulses) {
    struct Case {
        const char* what;
        eng::Json body;
        // May be null for cases that only need the steps to run.
        std::function<void(Rigidbody2D&)> push; // before the steps
        int steps;
        Vector2 velocity;
    };
    // After 50 steps (1 s) gravity has built up 9.81. An impulse of 10 on mass 2 gives 5 at once.
    // A force of 10 on mass 1 gives 10 * 0.02 = 0.2 in the first step and nothing after it; if it
    // kept acting, five steps would give 1.0.
    const std::vector<Case> cases = {
        {"falls at 9.81 per second each second", {{"type", "Rigidbody2D"}}, nullptr, 50, {0, -9.81f}},
        {"gravity scale doubles the pull", {{"type", "Rigidbody2D"}, {"gravityScale", 2}}, nullptr, 50, {0, -19.62f}},
        {"impulse over the mass",
         {{"type", "Rigidbody2D"}, {"gravityScale", 0}, {"mass", 2}},
         [](Rigidbody2D& rb) {
             rb.AddForce({0, 10}, eng::ForceMode2D::Impulse);
         },
         1,
         {0, 5}},
        {"a force lasts one step",
         {{"type", "Rigidbody2D"}, {"gravityScale", 0}, {"mass", 1}},
         [](Rigidbody2D& rb) {
             rb.AddForce({10, 0});
         },
         5,
         {0.2f, 0}},
        {"velocity set per axis",
         {{"type", "Rigidbody2D"}, {"gravityScale", 0}},
         [](Rigidbody2D& rb) {
             // Sets both axes first, so the case can show that SetVelocityX replaces x and leaves
             // y at 4.
             rb.SetVelocity({3, 4});
             rb.SetVelocityX(-1);
         },
         1,
         {-1, 4}},
        {"kinematic bodies ignore gravity and forces",
         {{"type", "Rigidbody2D"}, {"bodyType", "Kinematic"}},
         [](Rigidbody2D& rb) {
             rb.AddForce({0, 10}, eng::ForceMode2D::Impulse);
         },
         10,
         {0, 0}},
        {"static bodies never move",
         {{"type", "Rigidbody2D"}, {"bodyType", "Static"}},
         [](Rigidbody2D& rb) {
             rb.SetVelocity({5, 0});
         },
         10,
         {0, 0}},
    };
    for (const Case& c : cases) {
        GameObject* go =
            Spawn({{"name", "Body"}, {"position", {0, 100}}, {"components", {{{"type", "BoxCollider2D"}}, c.body}}});
        // Calling an empty std::function throws, so the cases without a push are skipped here.
        if (c.push) c.push(*BodyOf(go));
        Steps(c.steps);
        Vector2 v = BodyOf(go)->velocity();
        EXPECT_NEAR(v.x, c.velocity.x, 0.01f) << c.what;
        EXPECT_NEAR(v.y, c.velocity.y, 0.01f) << c.what;
        // Every case spawns at the same place, so a body left behind would collide with the next
        // one.
        engine.DestroyImmediate(go);
    }
}

TEST_F(PhysicsTest, TransformFollowsTheBodyAndCodeMovesTeleport) {
    GameObject* go = Spawn({{"name", "Body"},
                            {"position", {0, 10, 3}},
                            {"components", {{{"type", "BoxCollider2D"}}, {{"type", "Rigidbody2D"}}}}});
    Steps(50);
    // Semi-implicit Euler over 50 steps of 0.02 s: 9.81 * 0.02^2 * (50 * 51 / 2).
    EXPECT_NEAR(go->transform().position().y, 10 - 5.003f, 0.01f);
    // Depth is no part of the 2D simulation, so it must come through the fall unchanged.
    EXPECT_EQ(go->transform().position().z, 3.0f);
    go->transform().SetPosition({7, 20, 3});
    // The fall left a speed of about 9.81 downwards, which would hide the small one-step drop
    // checked below.
    BodyOf(go)->SetVelocity({0, 0});
    // One step from rest moves the body by 9.81 * 0.02 * 0.02, about 0.004, so it has to start
    // from the new position and not from where it had fallen to.
    Steps(1);
    EXPECT_NEAR(BodyOf(go)->position().x, 7.0f, 1e-4f);
    EXPECT_NEAR(go->transform().position().y, 20 - 9.81f * 0.0004f, 1e-3f);

    // With no angular drag, 90 degrees per second for 50 steps (1 s) turns the body by 90 degrees.
    BodyOf(go)->SetAngularDrag(0);
    BodyOf(go)->SetAngularVelocity(90);
    BodyOf(go)->SetGravityScale(0);
    Steps(50);
    EXPECT_NEAR(go->transform().eulerAngles().z, 90.0f, 0.5f);
    EXPECT_NEAR(BodyOf(go)->rotation(), 90.0f, 0.5f);
}

TEST_F(PhysicsTest, BodyTypeAndSimulationSwitchAtRunTime) {
    GameObject* go = Spawn({{"name", "Body"},
                            {"position", {0, 10}},
                            {"components", {{{"type", "BoxCollider2D"}}, {{"type", "Rigidbody2D"}}}}});
    Rigidbody2D* rb = BodyOf(go);
    rb->SetBodyType(eng::RigidbodyType2D::Static);
    Steps(20);
    EXPECT_EQ(At(go).y, 10.0f);
    rb->SetBodyType(eng::RigidbodyType2D::Dynamic);
    Steps(20);
    // Twenty steps of free fall cover 9.81 * 0.0004 * 210, about 0.82, so y ends near 9.18.
    EXPECT_LT(At(go).y, 9.5f);

    rb->SetSimulated(false);
    go->transform().SetPosition({5, 50, 0}); // moved by code while out of the simulation
    Steps(20);
    EXPECT_EQ(At(go).y, 50.0f);
    // A body taken out of the simulation is not found by queries either.
    EXPECT_EQ(eng::Physics2D::OverlapPoint({5, 50}), nullptr);
    rb->SetSimulated(true);
    // Checked before any step runs: switching the simulation back on must put the body at the
    // place its transform was moved to in the meantime.
    EXPECT_NE(eng::Physics2D::OverlapPoint({5, 50}), nullptr);
    Steps(20);
    EXPECT_LT(At(go).y, 50.0f);
    EXPECT_NEAR(At(go).x, 5.0f, 1e-4f);

    rb->SetFreezeRotation(true);
    rb->AddTorque(5, eng::ForceMode2D::Impulse);
    Steps(10);
    // The frozen rotation swallows the torque completely, hence the exact comparison.
    EXPECT_EQ(rb->angularVelocity(), 0.0f);
}

TEST_F(PhysicsTest, MovingPlatformsCarryWhatStandsOnThem) {
    struct Case {
        const char* what;
        std::string bodyType;
        bool parentRider;                                           // the rider is made the platform's child
        std::function<void(GameObject& platform, int frame)> drive; // before each frame
        Vector2 platformMove;                                       // after 50 frames
        float slack; // how far the rider may lag (friction needs time to get it going)
    };
    // The platform's travel over 50 frames is 2 units/s for 1 s = 2, then 0.04 * 50 = 2, then
    // (0.03, 0.02) * 50 = (1.5, 1). Friction first has to bring the rider up to speed, so those
    // two cases allow a lag of 0.25, while a parented rider has to follow within 0.02.
    const std::vector<Case> cases = {
        {"kinematic body with a velocity, by friction",
         "Kinematic",
         false,
         [](GameObject& p, int f) {
             // Set once, in the first frame; a kinematic body keeps its velocity because neither
             // forces nor gravity change it.
             if (f == 0) BodyOf(&p)->SetVelocity({2, 0});
         },
         {2, 0},
         0.25f},
        {"kinematic body moved with MovePosition, by friction",
         "Kinematic",
         false,
         [](GameObject& p, int) {
             // Moves on from the body's current position, so it has to be repeated in every frame
             // to keep the platform going.
             BodyOf(&p)->MovePosition(BodyOf(&p)->position() + Vector2{0.04f, 0});
         },
         {2, 0},
         0.25f},
        {"transform moved by code, rider parented",
         "Kinematic",
         true,
         [](GameObject& p, int) {
             p.transform().Translate({0.03f, 0.02f, 0});
         },
         {1.5f, 1},
         0.02f},
    };
    for (const Case& c : cases) {
        GameObject* platform = Spawn(Box("Platform", {0, 0}, {4, 0.5f}, c.bodyType));
        // The platform's top is at 0.25 and the rider's bottom at 0.75 - 0.5 = 0.25, so they start
        // out just touching.
        GameObject* rider = Spawn(Box("Rider", {0, 0.75f}, {1, 1}, "Dynamic"));
        // Keeps the rider from tipping over when the platform starts to move beneath it.
        BodyOf(rider)->SetFreezeRotation(true);
        platform->GetComponent<eng::Collider>()->SetFriction(1);
        rider->GetComponent<eng::Collider>()->SetFriction(1);
        Steps(10); // settle
        // Done after settling and before the start positions are read, so neither affects the
        // measured travel.
        if (c.parentRider) rider->transform().SetParent(&platform->transform(), true);
        Vector2 p0 = At(platform), r0 = At(rider);
        for (int f = 0; f < 50; ++f) {
            c.drive(*platform, f);
            engine.RunFrame();
        }
        Vector2 moved = At(platform) - p0;
        EXPECT_NEAR(moved.x, c.platformMove.x, 0.05f) << c.what;
        EXPECT_NEAR(moved.y, c.platformMove.y, 0.05f) << c.what;
        // Compared with the distance the platform really covered, not with the table value, so
        // that the platform's own error is not counted twice.
        Vector2 riderMoved = At(rider) - r0;
        EXPECT_NEAR(riderMoved.x, moved.x, c.slack) << c.what;
        EXPECT_NEAR(riderMoved.y, moved.y, 0.02f) << c.what;
        if (!c.parentRider) {
            EXPECT_NEAR(BodyOf(rider)->velocity().x, 2.0f, 0.02f) << c.what << ": carried at the platform's speed";
        }
        engine.DestroyImmediate(platform);
        // A parented rider is destroyed along with the platform, so destroying it here again would
        // use a dead object.
        if (!c.parentRider) engine.DestroyImmediate(rider);
    }
}

// A chain of links laid out level from a fixed hook, each hinged to the one before.
eng::Json Chain(int links, bool limits) {
    eng::Json children = eng::Json::array();
    // Link i has its centre at 0.25 + 0.5 * i and is 0.5 long, so its left end, the anchor at
    // -0.25, lies at 0.5 * i. That is the right end of link i - 1, or the hook at 0 for the first
    // link.
    for (int i = 0; i < links; ++i) {
        eng::Json hinge = {{"type", "HingeJoint2D"},
                           {"connectedBody", i == 0 ? "#hook" : "#link" + std::to_string(i - 1)},
                           {"anchor", {-0.25, 0}}};
        if (limits) hinge.update({{"useLimits", true}, {"limits", {{"min", -30}, {"max", 30}}}});
        children.push_back({{"name", "Link" + std::to_string(i)},
                            {"id", "link" + std::to_string(i)},
                            {"position", {0.25 + 0.5 * i, 0}},
                            {"components",
                             {{{"type", "BoxCollider2D"}, {"size", {0.5, 0.1}}},
                              {{"type", "Rigidbody2D"}, {"mass", 0.2}, {"drag", 3}, {"angularDrag", 1}},
                              hinge}}});
    }
    // The hook is added last although link 0 refers to it, so "#hook" has to resolve to an object
    // further down the list.
    children.push_back(
        {{"name", "Hook"}, {"id", "hook"}, {"components", {{{"type", "Rigidbody2D"}, {"bodyType", "Static"}}}}});
    return {{"name", "Chain"}, {"position", {0, 10}}, {"children", children}};
}

TEST_F(PhysicsTest, HingeChainHangsFromItsHook) {
    GameObject* chain = Spawn(Chain(5, false));
    // Ten seconds, long enough for the drag to damp the swing of a chain that starts out level.
    Steps(500);
    eng::Transform* root = &chain->transform();
    Vector2 previous{0, 10};
    for (int i = 0; i < 5; ++i) {
        GameObject& link = root->Find("Link" + std::to_string(i))->gameObject();
        EXPECT_TRUE(link.GetComponent<eng::HingeJoint2D>()->isBuilt());
        Vector2 p = At(&link);
        // Link positions are in world space, and the chain's root is at x = 0, so x is the
        // distance from the hook's vertical line.
        EXPECT_NEAR(std::fabs(p.x), 0.0f, 0.15f) << "link " << i << " hangs under the hook";
        EXPECT_LT(p.y, previous.y) << "link " << i;
        previous = p;
    }
    EXPECT_NEAR(previous.y, 10 - 2.25f, 0.1f); // five half-unit links, the last centre a quarter from its end

    // Without the hook the chain falls free.
    engine.DestroyImmediate(&root->Find("Hook")->gameObject());
    Steps(30);
    // The last link must drop more than one unit below its resting place, which it could not do
    // while the chain still held.
    EXPECT_LT(At(&root->Find("Link4")->gameObject()).y, previous.y - 1.0f);
}

TEST_F(PhysicsTest, HingeLimitsStopTheSwing) {
    GameObject* chain = Spawn(Chain(1, true));
    // The single link starts level and swings down under gravity until the limit holds it 30
    // degrees from its start.
    Steps(200);
    auto* hinge = chain->transform().Find("Link0")->gameObject().GetComponent<eng::HingeJoint2D>();
    // The sign depends on the direction of the swing, so only the size of the angle is compared.
    EXPECT_NEAR(std::fabs(hinge->jointAngle()), 30.0f, 1.5f);
    // The Euler angle may read as 330 for a turn of -30. The comparison yields 1 above 180, so 360
    // is taken off: 330 - 360 = -30, whose size is 30.
    EXPECT_NEAR(std::fabs(chain->transform().Find("Link0")->eulerAngles().z -
                          360.0f * (chain->transform().Find("Link0")->eulerAngles().z > 180)),
                30.0f, 1.5f);
}

TEST_F(PhysicsTest, HingeAnchorsAreInTheObjectsOwnSpace) {
    // A link drawn as a scaled unit square, pinned at its left end (-0.5 of its own space is 0.5 units
    // of world away at scale 1, so 0.5 * 2 = 1 here) to a world point.
    GameObject* link = Spawn({{"name", "Link"},
                              {"position", {1, 5}},
                              {"scale", {2, 0.2}},
                              {"components",
                               {{{"type", "BoxCollider2D"}},
                                {{"type", "Rigidbody2D"}, {"drag", 3}, {"angularDrag", 2}},
                                {{"type", "HingeJoint2D"}, {"anchor", {-0.5, 0}}}}}});
    // The pin lies at 1 - 0.5 * 2 = 0 in x and at y = 5. Hanging at rest puts the centre one unit
    // below it, at (0, 4).
    Steps(400);
    auto* hinge = link->GetComponent<eng::HingeJoint2D>();
    EXPECT_NEAR(hinge->connectedAnchor().x, 0.0f, 1e-4f); // the world point it was made at
    EXPECT_NEAR(hinge->connectedAnchor().y, 5.0f, 1e-4f);
    EXPECT_NEAR(At(link).x, 0.0f, 0.02f); // hangs straight down, its centre 1 below the pin
    EXPECT_NEAR(At(link).y, 4.0f, 0.02f);
}

TEST_F(PhysicsTest, CollisionMatrixComesFromData) {
    std::string error;
    // Has to run before the layer lookups, which rely on names that come from the loaded data.
    ASSERT_TRUE(eng::SceneLoader::LoadBuildList(engine, error)) << error;
    int dying = engine.NameToLayer("Dying"), player = engine.NameToLayer("Player"),
        ground = engine.NameToLayer("Ground");
    ASSERT_GE(dying, 0);
    // Asked in both orders, because the rule for a pair of layers must not depend on which one
    // comes first.
    EXPECT_TRUE(eng::Physics2D::GetIgnoreLayerCollision(dying, player));
    EXPECT_TRUE(eng::Physics2D::GetIgnoreLayerCollision(player, dying));
    EXPECT_FALSE(eng::Physics2D::GetIgnoreLayerCollision(dying, ground));
    EXPECT_FALSE(eng::Physics2D::GetIgnoreLayerCollision(player, ground));
}

TEST_F(PhysicsTest, BrokenMatrixFilesLeaveEveryLayerColliding) {
    struct Case {
        const char* what;
        const char* text;
    };
    // The last row mixes an unknown layer name, a pair with one entry and a layer number beyond 31
    // with one valid pair, [3, 4]. A later check uses this row by its index 2, so it has to stay
    // third.
    const std::vector<Case> cases = {
        {"not JSON", "{ignore"},
        {"wrong shape", R"({"ignore_layer_collisions": 5})"},
        {"bad pairs are skipped", R"({"ignore_layer_collisions": [["Nowhere", 3], [1], [40, 2], [3, 4]]})"},
    };
    for (const Case& c : cases) {
        // A new matrix for each case, so that no rule carries over from the file before.
        eng::CollisionMatrix m;
        // With these arguments the JSON parser returns a discarded value for broken text and does
        // not throw, so LoadJson itself has to cope with it.
        eng::Json doc = eng::Json::parse(c.text, nullptr, false);
        m.LoadJson(doc, "test.json");
        EXPECT_TRUE(m.Collides(1, 2)) << c.what;
        EXPECT_TRUE(m.Collides(0, 31)) << c.what;
    }
    eng::CollisionMatrix m;
    m.LoadJson(eng::Json::parse(cases[2].text), "test.json");
    // The file lists the pair as [3, 4], so asking for (4, 3) also shows that it counts in both
    // directions.
    EXPECT_FALSE(m.Collides(4, 3)) << "the good pair still counts";
}

TEST_F(PhysicsTest, DataErrorsNameTheField) {
    // Static because the log sink is a lambda without captures and cannot reach an ordinary local
    // variable.
    static std::string logged;
    // A static keeps its content when the test is repeated within one process.
    logged.clear();
    eng::Log::SetSink([](eng::LogLevel, std::string_view line, void*) { logged += std::string(line) + "\n"; }, nullptr);
    // A bad field must make the whole instantiation return null, not an object with that field
    // left at a default.
    EXPECT_EQ(eng::SceneLoader::InstantiateJson(
                  {{"name", "Bad"}, {"components", {{{"type", "Rigidbody2D"}, {"bodyType", "Floating"}}}}}),
              nullptr);
    EXPECT_NE(logged.find("bodyType"), std::string::npos) << logged;
    // The message has to list the accepted values, so that whoever edits the data can correct it
    // without reading code.
    EXPECT_NE(logged.find("Dynamic, Kinematic, Static"), std::string::npos) << logged;
    logged.clear();
    EXPECT_EQ(eng::SceneLoader::InstantiateJson(
                  {{"name", "Bad"}, {"components", {{{"type", "BoxCollider2D"}, {"size", "big"}}}}}),
              nullptr);
    EXPECT_NE(logged.find("size"), std::string::npos) << logged;
    // Takes the sink out again, so that log lines from later tests do not end up in `logged`.
    eng::Log::SetSink(nullptr, nullptr);
}

} // namespace
