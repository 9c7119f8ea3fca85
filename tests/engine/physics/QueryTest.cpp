/*
 * Fires rays, box casts, overlaps and distance queries at small known scenes and compares the
 * answers as text. The helpers turn a hit, point or collider into a string rounded to two
 * decimals, so one table can hold queries with different result types. QueryTest builds a fixed
 * scene before each test, while the shape test spawns one object at a time into an empty one. Most
 * checks run without a step after spawning, so they also need new colliders to be visible to
 * queries at once.
 */
#include "PhysicsFixture.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/physics/Rigidbody2D.h"

using namespace physicstest;
using eng::GameObject;
using eng::Physics2D;
using eng::RaycastHit2D;
using eng::Vector2;

namespace {

// Rounds to two decimals and turns negative zero into plain zero. For -0.001 std::round gives -0,
// which would print as "-0.00" and fail against "0.00".
float Round(float v) {
    float r = std::round(v * 100.0f) / 100.0f;
    return r == 0 ? 0.0f : r;
}
std::string P(Vector2 v) { return fmt::format("({:.2f},{:.2f})", Round(v.x), Round(v.y)); }
std::string Name(const eng::Collider* c) { return c ? c->name() : "none"; }

// A hit as its collider, distance, point and normal; a miss as "miss".
std::string Hit(const RaycastHit2D& h) {
    // A miss has no collider to name, so this test must come before the fields are read.
    if (!h) return "miss";
    return fmt::format("{} d={:.2f} p={} n={}", h.collider->name(), Round(h.distance), P(h.point), P(h.normal));
}
// Box casts touch faces, where the point along the face is not unique: only its height is told.
std::string BoxHit(const RaycastHit2D& h) {
    if (!h) return "miss";
    return fmt::format("{} d={:.2f} py={:.2f} n={}", h.collider->name(), Round(h.distance), Round(h.point.y),
                       P(h.normal));
}
// Describes the items in the order given, joined by "; ", or gives "none" for an empty list. The
// describe function must return a std::string, since the separator is a plain char pointer.
template <class T, class F> std::string Join(const std::vector<T>& items, F describe) {
    std::string out;
    for (const T& i : items) out += (out.empty() ? "" : "; ") + describe(i);
    return out.empty() ? "none" : out;
}

// The ground covers x from -5 to 5 with its top at 0.5, on layer 8. The ball of radius 0.5 sits at
// (3, 3) on layer 9, the trigger zone at (-3, 3), and a box at (6, 3), beyond the ground's end, on
// the layer that default queries skip. The spawn order matters: the overlap cases expect Ground,
// Ball, Zone.
struct QueryTest : PhysicsTest {
    GameObject* ground = nullptr;
    GameObject* ball = nullptr;
    void SetUp() override {
        // The base loads the layer names and clears the heard list before the objects are spawned.
        PhysicsTest::SetUp();
        ground = Spawn(Box("Ground", {0, 0}, {10, 1}, "", false, 8));
        ball = Spawn({{"name", "Ball"},
                      {"layer", 9},
                      {"position", {3, 3}},
                      {"components", {{{"type", "CircleCollider2D"}, {"radius", 0.5}}}}});
        Spawn(Box("Zone", {-3, 3}, {1, 1}, "", true, 0));
        Spawn(Box("Hidden", {6, 3}, {1, 1}, "", false, Physics2D::kIgnoreRaycastLayer));
    }
};

TEST_F(QueryTest, EachQueryReportsHitsMasksStartsInsideAndMisses) {
    const Vector2 down{0, -1};
    const float inf = Physics2D::kInfinity;
    struct Case {
        const char* what;
        std::function<std::string()> run;
        std::string expected;
    };
    eng::Collider* groundCol = ground->GetComponent<eng::Collider>();
    eng::Collider* ballCol = ball->GetComponent<eng::Collider>();
    // The lambdas run later, in the loop below, and take the scene's colliders by reference.
    const std::vector<Case> cases = {
        {"ray onto the ground",
         [&] {
             // From height 5 down to the ground's top at 0.5 is 4.5.
             return Hit(Physics2D::Raycast({0, 5}, down));
         },
         "Ground d=4.50 p=(0.00,0.50) n=(0.00,1.00)"},
        {"ray masked to another layer",
         [&] {
             // The mask holds the ball's layer 9, so the ground on layer 8 is passed over.
             return Hit(Physics2D::Raycast({0, 5}, down, inf, 1 << 9));
         },
         "miss"},
        {"ray too short",
         [&] {
             return Hit(Physics2D::Raycast({0, 5}, down, 4));
         },
         "miss"},
        {"ray not normalised",
         [&] {
             // A direction of length 7 gives the same 4.5, so the distance is in world units and
             // not in multiples of the direction.
             return Hit(Physics2D::Raycast({0, 5}, {0, -7}));
         },
         "Ground d=4.50 p=(0.00,0.50) n=(0.00,1.00)"},
        {"ray starting inside",
         [&] {
             // A ray that starts inside reports distance 0, its own start as the point, and a
             // normal against its direction.
             return Hit(Physics2D::Raycast({1, 0}, {1, 0}));
         },
         "Ground d=0.00 p=(1.00,0.00) n=(-1.00,0.00)"},
        {"ray onto a trigger",
         [&] {
             return Hit(Physics2D::Raycast({-3, 5}, down));
         },
         "Zone d=1.50 p=(-3.00,3.50) n=(0.00,1.00)"},
        {"ray onto a circle",
         [&] {
             return Hit(Physics2D::Raycast({0, 3}, {1, 0}));
         },
         "Ball d=2.50 p=(2.50,3.00) n=(-1.00,0.00)"},
        {"default layers skip Ignore Raycast",
         [&] {
             // Below x = 6 there is no ground, so with Hidden skipped the ray meets nothing.
             return Hit(Physics2D::Raycast({6, 5}, down));
         },
         "miss"},
        {"all layers see it",
         [&] {
             return Hit(Physics2D::Raycast({6, 5}, down, inf, Physics2D::kAllLayers));
         },
         "Hidden d=1.50 p=(6.00,3.50) n=(0.00,1.00)"},
        {"ray all, nearest first",
         [&] {
             return Join(Physics2D::RaycastAll({-3, 10}, down), Hit);
         },
         "Zone d=6.50 p=(-3.00,3.50) n=(0.00,1.00); Ground d=9.50 p=(-3.00,0.50) n=(0.00,1.00)"},
        {"ray all through nothing",
         [&] {
             return Join(Physics2D::RaycastAll({-20, 10}, down), Hit);
         },
         "none"},
        {"box cast onto the ground",
         [&] {
             // The box's lower face starts at 4.5 and stops at 0.5, so it travels 4.0.
             return BoxHit(Physics2D::BoxCast({0, 5}, {1, 1}, 0, down));
         },
         "Ground d=4.00 py=0.50 n=(0.00,1.00)"},
        {"box cast turned 45 degrees lands on its corner",
         [&] {
             // Half the diagonal of a unit box is about 0.71, so the corner starts at 4.29 and
             // travels 3.79. A corner touches at one point, which is why the full Hit text can be
             // compared here.
             return Hit(Physics2D::BoxCast({0, 5}, {1, 1}, 45, down));
         },
         "Ground d=3.79 p=(0.00,0.50) n=(0.00,1.00)"},
        {"box cast masked",
         [&] {
             return BoxHit(Physics2D::BoxCast({0, 5}, {1, 1}, 0, down, inf, 1 << 9));
         },
         "miss"},
        {"box cast too short",
         [&] {
             // Just under the 4.0 that the same cast needs.
             return BoxHit(Physics2D::BoxCast({0, 5}, {1, 1}, 0, down, 3.9f));
         },
         "miss"},
        {"box cast starting inside",
         [&] {
             // The box's lower face is at 0.3, already 0.2 inside the ground, so the cast reports
             // distance 0 and a normal against its direction.
             return BoxHit(Physics2D::BoxCast({0, 0.8f}, {1, 1}, 0, {1, 0}, 5));
         },
         "Ground d=0.00 py=0.50 n=(-1.00,0.00)"},
        {"box cast without direction overlapping",
         [&] {
             // With a zero direction the cast becomes an overlap test, and the normal is zero
             // because there is no direction to oppose.
             return BoxHit(Physics2D::BoxCast({0, 0.8f}, {1, 1}, 0, {0, 0}));
         },
         "Ground d=0.00 py=0.50 n=(0.00,0.00)"},
        {"box cast without direction in the clear",
         [&] {
             return BoxHit(Physics2D::BoxCast({0, 2}, {1, 1}, 0, {0, 0}));
         },
         "miss"},
        {"box cast all, nearest first",
         [&] {
             // The half height is now 0.25: 10 - 0.25 - 3.5 = 6.25 to the zone and 10 - 0.25 - 0.5
             // = 9.25 to the ground.
             return Join(Physics2D::BoxCastAll({-3, 10}, {0.5f, 0.5f}, 0, down), BoxHit);
         },
         "Zone d=6.25 py=3.50 n=(0.00,1.00); Ground d=9.25 py=0.50 n=(0.00,1.00)"},
        {"box cast into a one-slot buffer",
         [&] {
             RaycastHit2D slot[1];
             // Two colliders lie in the path but the buffer holds one, so the count is 1 and the
             // nearest is kept.
             int n = Physics2D::BoxCastNonAlloc({-3, 10}, {0.5f, 0.5f}, 0, down, slot);
             return fmt::format("{} {}", n, BoxHit(slot[0]));
         },
         "1 Zone d=6.25 py=3.50 n=(0.00,1.00)"},
        {"circle overlap",
         [&] {
             return Name(Physics2D::OverlapCircle({3, 3}, 0.1f));
         },
         "Ball"},
        {"circle overlap masked",
         [&] {
             return Name(Physics2D::OverlapCircle({3, 3}, 0.1f, 1 << 8));
         },
         "none"},
        {"circle just touching the ground",
         [&] {
             // The centre is exactly 1.0 above the ground's top: touching counts as overlap, while
             // the radius of 0.99 in the next case falls short.
             return Name(Physics2D::OverlapCircle({0, 1.5f}, 1.0f));
         },
         "Ground"},
        {"circle just short of the ground",
         [&] {
             return Name(Physics2D::OverlapCircle({0, 1.5f}, 0.99f));
         },
         "none"},
        {"circle overlap all, in creation order",
         [&] {
             // By distance the zone (about 2.55) would come before the ball (about 2.66), so this
             // result tells creation order from nearest first.
             return Join(Physics2D::OverlapCircleAll({0, 2}, 3.2f), Name);
         },
         "Ground; Ball; Zone"},
        {"circle overlap into a small buffer leaves the rest",
         [&] {
             // The span covers two slots; the third is filled beforehand and must still hold the
             // ground afterwards, which shows that nothing was written past the span.
             eng::Collider* slots[3] = {nullptr, nullptr, groundCol};
             int n = Physics2D::OverlapCircleNonAlloc({3, 3}, 3.0f, std::span<eng::Collider*>(slots, 2));
             return fmt::format("{} {} {} {}", n, Name(slots[0]), Name(slots[1]), Name(slots[2]));
         },
         "2 Ground Ball Ground"},
        {"point overlap",
         [&] {
             return Name(Physics2D::OverlapPoint({3, 3.4f}));
         },
         "Ball"},
        {"point overlap outside",
         [&] {
             return Name(Physics2D::OverlapPoint({3, 3.6f}));
         },
         "none"},
        {"distance between colliders",
         [&] {
             // The ball's lowest point is at 2.5 and the ground's top at 0.5, hence 2.0. The
             // normal points from the first collider to the second, so swapping the arguments
             // would flip it.
             auto d = Physics2D::Distance(*ballCol, *groundCol);
             return fmt::format("{:.2f} {} {} {} {}", Round(d.distance), P(d.pointA), P(d.pointB), P(d.normal),
                                d.isOverlapped);
         },
         "2.00 (3.00,2.50) (3.00,0.50) (0.00,-1.00) false"},
        {"closest point beside a box",
         [&] {
             // The point is beyond the ground in both x and y, so the nearest place is the corner
             // at (5, 0.5).
             return P(Physics2D::ClosestPoint({7, 3}, *groundCol));
         },
         "(5.00,0.50)"},
        {"closest point above a box",
         [&] {
             return P(groundCol->ClosestPoint({0, 5}));
         },
         "(0.00,0.50)"},
        {"closest point inside is the point",
         [&] {
             return P(groundCol->ClosestPoint({1, 0.2f}));
         },
         "(1.00,0.20)"},
        {"closest point of a circle",
         [&] {
             return P(ballCol->ClosestPoint({3, 6}));
         },
         "(3.00,3.50)"},
        {"bounds",
         [&] {
             auto b = groundCol->bounds();
             return fmt::format("{} {:.2f}x{:.2f}", P(b.Min()), b.width, b.height);
         },
         "(-5.00,-0.50) 10.00x1.00"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.run(), c.expected) << c.what;
}

// The collider is on the child Lid and the body on its parent Crate. The hit names the child's
// collider but carries the body's transform; without a body it carries the transform of the
// collider's own object.
TEST_F(QueryTest, HitsNameTheBodyAndItsTransform) {
    GameObject* crate = Spawn({{"name", "Crate"},
                               {"position", {0, 3}},
                               {"components", {{{"type", "Rigidbody2D"}, {"bodyType", "Static"}}}},
                               {"children", {{{"name", "Lid"}, {"components", {{{"type", "BoxCollider2D"}}}}}}}});
    RaycastHit2D h = Physics2D::Raycast({0, 10}, {0, -1});
    // A miss would leave no collider for the next line to read.
    ASSERT_TRUE(h);
    EXPECT_EQ(h.collider->name(), "Lid");
    EXPECT_EQ(h.rigidbody, crate->GetComponent<eng::Rigidbody2D>());
    EXPECT_EQ(h.transform, &crate->transform());
    // The zone spans x from -3.5 to -2.5, so a ray at -4 passes beside it and reaches the ground.
    RaycastHit2D g = Physics2D::Raycast({-4, 10}, {0, -1});
    EXPECT_EQ(g.rigidbody, nullptr);
    EXPECT_EQ(g.transform, &ground->transform());
}

// A disabled collider and one on an inactive object both drop out of queries without a step in
// between, and the ground is found again once it is enabled.
TEST_F(QueryTest, QueriesSkipCollidersOutOfTheSimulation) {
    auto* box = ground->GetComponent<eng::Collider>();
    box->SetEnabled(false);
    EXPECT_FALSE(Physics2D::Raycast({0, 5}, {0, -1}));
    // Distance has no number to give for a disabled collider and says so through isValid, while
    // ClosestPoint below hands back the point it was asked about.
    EXPECT_EQ(Physics2D::Distance(*box, *ball->GetComponent<eng::Collider>()).isValid, false);
    EXPECT_EQ(box->ClosestPoint({0, 5}).y, 5.0f);
    box->SetEnabled(true);
    ball->SetActive(false);
    EXPECT_EQ(Physics2D::OverlapCircle({3, 3}, 0.1f), nullptr);
    EXPECT_TRUE(Physics2D::Raycast({0, 5}, {0, -1}));
}

// Size and offset changes are seen without a step, unlike the move at the end. The top goes from
// 0.5 to 1.5 with height 3, to 2.5 with the offset, and back to 1.5 when the object moves down by
// 1.
TEST_F(QueryTest, ShapeChangesAtRunTimeShowAtOnce) {
    auto* box = ground->GetComponent<eng::BoxCollider2D>();
    box->SetSize({10, 3});
    EXPECT_EQ(Hit(Physics2D::Raycast({0, 5}, {0, -1})), "Ground d=3.50 p=(0.00,1.50) n=(0.00,1.00)");
    box->SetOffset({0, 1});
    EXPECT_EQ(Hit(Physics2D::Raycast({0, 5}, {0, -1})), "Ground d=2.50 p=(0.00,2.50) n=(0.00,1.00)");
    ground->transform().SetPosition({0, -1, 0}); // static colliders follow their transform at the next step
    Steps(1);
    EXPECT_EQ(Hit(Physics2D::Raycast({0, 5}, {0, -1})), "Ground d=3.50 p=(0.00,1.50) n=(0.00,1.00)");
}

// Uses the plain fixture, because the ground and ball of QueryTest would stand in the way of these
// rays.
TEST_F(PhysicsTest, ShapesFollowTheirTransformAndOutline) {
    struct Case {
        const char* what;
        eng::Json object;
        Vector2 from, dir;
        std::string expected;
    };
    // Wraps one component in an object; the transform keys are merged in at the top level, beside
    // name and components.
    auto one = [](eng::Json component, eng::Json transform = eng::Json::object()) {
        eng::Json o = {{"name", "Shape"}, {"components", {component}}};
        o.update(transform);
        return o;
    };
    const Vector2 left{-1, 0}, down{0, -1}, up{0, 1};
    // The distances follow from the outline. The mirrored offset puts the box's centre at x = -1
    // and its right face at -0.5, so a ray from 5 travels 5.5. In the notch the ray must reach y =
    // 1; a convex hull would stop it at 1.5. The edge falls from (0, 1) to (2, 0), so at x = 1 it
    // is at 0.5 with normal (1, 2) / sqrt(5), or (0.45, 0.89), and the sign flips for a ray from
    // below.
    const std::vector<Case> cases = {
        {"box turned 90 degrees",
         one({{"type", "BoxCollider2D"}, {"size", {2, 1}}}, {{"rotation", 90}}),
         {5, 0},
         left,
         "d=4.50 p=(0.50,0.00) n=(1.00,0.00)"},
        {"box scaled",
         one({{"type", "BoxCollider2D"}}, {{"scale", {2, 1}}}),
         {5, 0},
         left,
         "d=4.00 p=(1.00,0.00) n=(1.00,0.00)"},
        {"offset mirrored by a half turn about y",
         one({{"type", "BoxCollider2D"}, {"offset", {1, 0}}}, {{"rotation", {0, 180, 0}}}),
         {5, 0},
         left,
         "d=5.50 p=(-0.50,0.00) n=(1.00,0.00)"},
        {"circle scaled by the larger axis",
         one({{"type", "CircleCollider2D"}}, {{"scale", {1, 2}}}),
         {5, 0},
         left,
         "d=4.00 p=(1.00,0.00) n=(1.00,0.00)"},
        {"upright capsule, top",
         one({{"type", "CapsuleCollider2D"}, {"size", {1, 3}}}),
         {0, 5},
         down,
         "d=3.50 p=(0.00,1.50) n=(0.00,1.00)"},
        {"upright capsule, side",
         one({{"type", "CapsuleCollider2D"}, {"size", {1, 3}}}),
         {5, 0},
         left,
         "d=4.50 p=(0.50,0.00) n=(1.00,0.00)"},
        {"lying capsule, end",
         one({{"type", "CapsuleCollider2D"}, {"size", {3, 1}}, {"direction", "Horizontal"}}),
         {5, 0},
         left,
         "d=3.50 p=(1.50,0.00) n=(1.00,0.00)"},
        {"concave polygon, in the notch",
         one({{"type", "PolygonCollider2D"}, {"points", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}}}),
         {1.5f, 5},
         down,
         "d=4.00 p=(1.50,1.00) n=(0.00,1.00)"},
        {"concave polygon, on the tower",
         one({{"type", "PolygonCollider2D"}, {"points", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}}}),
         {0.5f, 5},
         down,
         "d=3.00 p=(0.50,2.00) n=(0.00,1.00)"},
        {"edge line from above",
         one({{"type", "EdgeCollider2D"}, {"points", {{-2, 0}, {0, 1}, {2, 0}}}}),
         {1, 5},
         down,
         "d=4.50 p=(1.00,0.50) n=(0.45,0.89)"},
        {"edge line from below",
         one({{"type", "EdgeCollider2D"}, {"points", {{-2, 0}, {0, 1}, {2, 0}}}}),
         {1, -5},
         up,
         "d=5.50 p=(1.00,0.50) n=(-0.45,-0.89)"},
    };
    for (const Case& c : cases) {
        GameObject* go = Spawn(c.object);
        RaycastHit2D h = Physics2D::Raycast(c.from, c.dir);
        std::string got = h ? fmt::format("d={:.2f} p={} n={}", Round(h.distance), P(h.point), P(h.normal)) : "miss";
        EXPECT_EQ(got, c.expected) << c.what;
        // The shapes share the same place, so one left behind could be hit by the next case's ray.
        engine.DestroyImmediate(go);
    }
}

} // namespace
