/*
 * Drops a small dynamic box onto a wide one and compares what the PhysicsProbe on each object
 * recorded with an expected list. The probes write to one shared list, Heard(), and HeardBy picks
 * out one object's lines and folds repeats, so a long rest reads as a single Stay. The table tests
 * reuse the same object names, so they clear that list before the part they measure. Contacts
 * begin and end through engine steps, so a test changes something, runs Steps and then reads the
 * list.
 */
#include "PhysicsFixture.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

using namespace physicstest;
using eng::GameObject;
using eng::Vector2;

namespace {

// A matrix of three test layers: 20 and 21 ignore each other, 22 touches both.
void SmallMatrix() { eng::Physics2D::IgnoreLayerCollision(20, 21); }

// The trigger flag sits on the ground, while the faller is solid in each case. The last row swaps
// the ignored layers, faller on 21 and ground on 20, so the pair passed as (20, 21) has to be
// ignored in that order too.
TEST_F(PhysicsTest, ContactsFollowTriggerFlagAndLayerMatrix) {
    SmallMatrix();
    struct Case {
        const char* what;
        bool trigger;
        int fallerLayer, groundLayer;
        Strings faller, ground; // what each side hears
        // False both for triggers and for ignored layers: in either case the faller must pass
        // through.
        bool restsOnGround;
    };
    const std::vector<Case> cases = {
        {"solid on one layer",
         false,
         0,
         0,
         {"Faller:CollisionEnter:Ground", "Faller:CollisionStay:Ground"},
         {"Ground:CollisionEnter:Faller", "Ground:CollisionStay:Faller"},
         true},
        {"solid across layers that meet",
         false,
         20,
         22,
         {"Faller:CollisionEnter:Ground", "Faller:CollisionStay:Ground"},
         {"Ground:CollisionEnter:Faller", "Ground:CollisionStay:Faller"},
         true},
        {"solid across layers that ignore each other", false, 20, 21, {}, {}, false},
        {"trigger on one layer",
         true,
         0,
         0,
         {"Faller:TriggerEnter:Ground", "Faller:TriggerStay:Ground", "Faller:TriggerExit:Ground"},
         {"Ground:TriggerEnter:Faller", "Ground:TriggerStay:Faller", "Ground:TriggerExit:Faller"},
         false},
        {"trigger across layers that meet",
         true,
         22,
         21,
         {"Faller:TriggerEnter:Ground", "Faller:TriggerStay:Ground", "Faller:TriggerExit:Ground"},
         {"Ground:TriggerEnter:Faller", "Ground:TriggerStay:Faller", "Ground:TriggerExit:Faller"},
         false},
        {"trigger across layers that ignore each other", true, 21, 20, {}, {}, false},
    };
    for (const Case& c : cases) {
        // The list outlives a case, and each case spawns another "Ground" and "Faller", so old
        // lines would count as new ones.
        Heard().clear();
        GameObject* ground = Spawn(Box("Ground", {0, 0}, {4, 1}, "", c.trigger, c.groundLayer));
        GameObject* faller = Spawn(Box("Faller", {0, 3}, {0.5f, 0.5f}, "Dynamic", false, c.fallerLayer));
        // 100 frames of 0.02 s make 2 s, enough to land and rest, or to drop through and leave the
        // trigger so that its Exit is heard.
        Steps(100);
        EXPECT_EQ(HeardBy("Faller"), c.faller) << c.what;
        EXPECT_EQ(HeardBy("Ground"), c.ground) << c.what;
        float y = faller->transform().position().y;
        // The ground's top is at 0.5 and the faller's half height is 0.25, so its centre rests at
        // 0.75.
        if (c.restsOnGround) EXPECT_NEAR(y, 0.75f, 0.02f) << c.what;
        else EXPECT_LT(y, -1.0f) << c.what;
        // In the solid cases the boxes still touch here, so the count below also shows that
        // destroying a touching pair removes its contact.
        engine.DestroyImmediate(ground);
        engine.DestroyImmediate(faller);
        EXPECT_EQ(eng::PhysicsWorld::Get().contactPairCount(), 0u) << c.what;
    }
}

// Each act runs inside the zone's enter callback, while the step is still handing out contacts.
// The zone must hear one Enter and one Exit whatever happens to the faller. A deferred Destroy
// leaves the faller able to hear both as well, but switching it off, destroying it at once or
// disabling its collider silences it before its own Enter. Those empty lists rest on the zone
// being told before the faller.
TEST_F(PhysicsTest, EndingAContactInsideACallbackIsSafeAndEndsWithAnExit) {
    struct Case {
        const char* what;
        std::function<void(eng::Engine&, GameObject& zone, GameObject& faller)> act; // from the zone's enter
        Strings zone, faller;
    };
    const std::vector<Case> cases = {
        {"faller destroyed at the end of the frame",
         [](eng::Engine& e, GameObject&, GameObject& f) { e.Destroy(&f); },
         {"Zone:TriggerEnter:Faller", "Zone:TriggerExit:Faller"},
         {"Faller:TriggerEnter:Zone", "Faller:TriggerExit:Zone"}},
        {"faller switched off at once",
         [](eng::Engine&, GameObject&, GameObject& f) { f.SetActive(false); },
         {"Zone:TriggerEnter:Faller", "Zone:TriggerExit:Faller"},
         {}},
        {"faller destroyed at once",
         [](eng::Engine& e, GameObject&, GameObject& f) { e.DestroyImmediate(&f); },
         {"Zone:TriggerEnter:Faller", "Zone:TriggerExit:Faller"},
         {}},
        {"faller's collider disabled",
         [](eng::Engine&, GameObject&, GameObject& f) { f.GetComponent<eng::Collider>()->SetEnabled(false); },
         {"Zone:TriggerEnter:Faller", "Zone:TriggerExit:Faller"},
         {}},
        {"zone destroys itself",
         [](eng::Engine& e, GameObject& z, GameObject&) { e.Destroy(&z); },
         {"Zone:TriggerEnter:Faller", "Zone:TriggerExit:Faller"},
         {"Faller:TriggerEnter:Zone", "Faller:TriggerExit:Zone"}},
    };
    for (const Case& c : cases) {
        Heard().clear();
        GameObject* zone = Spawn(Box("Zone", {0, 0}, {4, 1}, "", true));
        GameObject* faller = Spawn(Box("Faller", {0, 1}, {0.5f, 0.5f}, "Dynamic"));
        // An act may destroy either object, so the raw pointers can dangle after Steps; the
        // handles tell which objects are left.
        eng::Handle<GameObject> zoneAlive(zone), fallerAlive(faller);
        // Note records the line before it calls onHeard, so Enter is in the list ahead of an Exit
        // that the act causes. The check on the kind keeps that Exit from running the act again.
        zone->GetComponent<PhysicsProbe>()->onHeard = [&](PhysicsProbe&, const std::string& kind, eng::Collider&) {
            if (kind == "TriggerEnter" && zoneAlive.Get() && fallerAlive.Get()) c.act(engine, *zone, *faller);
        };
        Steps(30);
        EXPECT_EQ(HeardBy("Zone"), c.zone) << c.what;
        EXPECT_EQ(HeardBy("Faller"), c.faller) << c.what;
        // Clean up what the act left alive; destroying an object a second time through the raw
        // pointer would touch freed memory.
        if (zoneAlive.Get()) engine.DestroyImmediate(zoneAlive.Get());
        if (fallerAlive.Get()) engine.DestroyImmediate(fallerAlive.Get());
        EXPECT_EQ(eng::PhysicsWorld::Get().contactPairCount(), 0u) << c.what;
    }
}

// In a Collision, collider and rigidbody belong to the object that was met, while the "other"
// fields belong to the listener. The two sides therefore get swapped colliders and opposite signs
// for normal and velocity.
TEST_F(PhysicsTest, CollisionDataIsSeenFromEachSide) {
    GameObject* ground = Spawn(Box("Ground", {0, 0}, {4, 1}));
    GameObject* faller = Spawn(Box("Faller", {0, 2}, {0.5f, 0.5f}, "Dynamic"));
    Steps(60);
    auto* fp = faller->GetComponent<PhysicsProbe>();
    auto* gp = ground->GetComponent<PhysicsProbe>();
    // One entry each means one Enter, with no bounce that parts the boxes and joins them again.
    // The asserts also guard the [0] accesses below.
    ASSERT_EQ(fp->collisions.size(), 1u);
    ASSERT_EQ(gp->collisions.size(), 1u);
    ASSERT_EQ(fp->firstContacts.size(), 1u);
    ASSERT_EQ(gp->firstContacts.size(), 1u);

    const eng::Collision& mine = fp->collisions[0];
    EXPECT_EQ(mine.collider, ground->GetComponent<eng::Collider>());
    EXPECT_EQ(mine.otherCollider, faller->GetComponent<eng::Collider>());
    // The ground was spawned without a Rigidbody2D, so there is no body to report.
    EXPECT_EQ(mine.rigidbody, nullptr);
    EXPECT_EQ(mine.otherRigidbody, faller->GetComponent<eng::Rigidbody2D>());
    EXPECT_EQ(&mine.gameObject(), ground);
    EXPECT_GT(mine.relativeVelocity.y, 3.0f); // the ground comes up at the falling box
    // The normal points towards the listener: up for the faller, down for the ground. The point
    // lies on the ground's top, at 0.5.
    EXPECT_NEAR(fp->firstContacts[0].normal.y, 1.0f, 1e-4f);
    EXPECT_NEAR(fp->firstContacts[0].point.y, 0.5f, 0.02f);

    const eng::Collision& theirs = gp->collisions[0];
    EXPECT_EQ(theirs.rigidbody, faller->GetComponent<eng::Rigidbody2D>());
    EXPECT_EQ(&theirs.gameObject(), faller);
    EXPECT_LT(theirs.relativeVelocity.y, -3.0f);
    EXPECT_NEAR(gp->firstContacts[0].normal.y, -1.0f, 1e-4f);
}

// The body is on Hero and the collider on its child Feet, each with its own probe. Both must hear
// the contact, and each line names the probe's object, not the collider's.
TEST_F(PhysicsTest, ChildColliderReportsToItsObjectAndToTheBodysObject) {
    Spawn(Box("Ground", {0, 0}, {4, 1}));
    // Feet is centred 0.25 below Hero with half height 0.25, so its bottom is 0.5 below Hero's
    // origin. On a ground top of 0.5 Hero rests at 1.0; freezeRotation keeps it upright so that
    // this sum holds.
    GameObject* hero =
        Spawn({{"name", "Hero"},
               {"position", {0, 2}},
               {"components", {{{"type", "Rigidbody2D"}, {"freezeRotation", true}}, {{"type", "PhysicsProbe"}}}},
               {"children",
                {{{"name", "Feet"},
                  {"position", {0, -0.25}},
                  {"components", {{{"type", "BoxCollider2D"}, {"size", {0.5, 0.5}}}, {{"type", "PhysicsProbe"}}}}}}}});
    Steps(60);
    EXPECT_EQ(HeardBy("Hero"), (Strings{"Hero:CollisionEnter:Ground", "Hero:CollisionStay:Ground"}));
    EXPECT_EQ(HeardBy("Feet"), (Strings{"Feet:CollisionEnter:Ground", "Feet:CollisionStay:Ground"}));
    // The collider hangs on the body: the body rests with its feet on the ground top.
    EXPECT_NEAR(hero->transform().position().y, 1.0f, 0.02f);
}

TEST_F(PhysicsTest, LayerChangeAtRunTimeRefiltersContactsAndQueries) {
    SmallMatrix();
    Spawn(Box("Ground", {0, 0}, {4, 1}, "", false, 20));
    GameObject* faller = Spawn(Box("Faller", {0, 1}, {0.5f, 0.5f}, "Dynamic", false, 22));
    Steps(30);
    ASSERT_NEAR(faller->transform().position().y, 0.75f, 0.02f);
    // The mask holds layer 21 alone and the faller is still on 22, so its own centre finds
    // nothing.
    EXPECT_EQ(eng::Physics2D::OverlapPoint({0, 0.75f}, 1 << 21), nullptr);

    faller->SetLayer(21);
    EXPECT_NE(eng::Physics2D::OverlapPoint({0, 0.75f}, 1 << 21), nullptr); // queries see the new layer at once
    // The contact itself is filtered again during the steps, which deliver the Exit and let the
    // box fall.
    Steps(40);
    EXPECT_EQ(HeardBy("Faller").back(), "Faller:CollisionExit:Ground");
    EXPECT_LT(faller->transform().position().y, -1.0f); // and it falls through the ground it now ignores
}

// One pair of objects goes through four ways of ending a contact, so each case must leave it able
// to touch again. The ground's side is checked because the ground stays on throughout, whereas the
// faller may be inactive and hear nothing.
TEST_F(PhysicsTest, SwitchingCollisionOffWhileTouchingEndsWithAnExitAndComesBack) {
    SmallMatrix();
    Spawn(Box("Ground", {0, 0}, {4, 1}, "", false, 20));
    GameObject* faller = Spawn(Box("Faller", {0, 1}, {0.5f, 0.5f}, "Dynamic", false, 22));
    struct Case {
        const char* what;
        std::function<void()> off, on;
    };
    auto* rb = faller->GetComponent<eng::Rigidbody2D>();
    auto* box = faller->GetComponent<eng::Collider>();
    const std::vector<Case> cases = {
        {"collider disabled", [&] { box->SetEnabled(false); }, [&] { box->SetEnabled(true); }},
        {"body out of the simulation", [&] { rb->SetSimulated(false); }, [&] { rb->SetSimulated(true); }},
        {"object switched off", [&] { faller->SetActive(false); }, [&] { faller->SetActive(true); }},
        {"layer moved to one the ground ignores", [&] { faller->SetLayer(21); }, [&] { faller->SetLayer(22); }},
    };
    for (const Case& c : cases) {
        // Put the faller back at its resting height and let the contact settle. Clearing the list
        // afterwards leaves just the callbacks that off() causes.
        faller->transform().SetPosition({0, 0.75f, 0});
        Steps(10);
        Heard().clear();
        c.off();
        Steps(3);
        EXPECT_EQ(HeardBy("Ground"), (Strings{"Ground:CollisionExit:Faller"})) << c.what;
        // While off, the faller may have dropped into or through the ground. Restoring its place
        // and stopping it before on() makes the contact start again from rest.
        faller->transform().SetPosition({0, 0.75f, 0});
        rb->SetVelocity({0, 0});
        Heard().clear();
        c.on();
        Steps(3);
        EXPECT_EQ(HeardBy("Ground"), (Strings{"Ground:CollisionEnter:Faller", "Ground:CollisionStay:Faller"}))
            << c.what;
    }
}

} // namespace
