/*
 * Answers ray, box, circle, point and distance queries against the Box2D world. Casts and overlaps
 * first collect fixtures by bounding box or ray, then test the shapes, filter by layer mask, and
 * reduce the result to one entry per collider in a fixed order. Single-result and NonAlloc forms
 * use the world's scratch buffers, and the All forms share its fixture buffer too, so queries on
 * one world must not overlap. Distance, ClosestPoint and the OverlapPoint that takes a collider
 * read that collider's fixtures directly, without a mask.
 */
#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <cmath>

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include "engine/physics/Box2DConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace eng {

namespace {

// Box2D needs finite segments: longer casts stop here (100 km).
constexpr float kMaxCastDistance = 1e5f;
// Shapes nearer than this count as touching.
constexpr float kTouch = 1e-4f;
// How early Box2D may stop a box cast (its polygon skins), in units.
constexpr float kCastSkin = 0.05f;
// Smallest half-extent of a cast box.
constexpr float kMinHalfExtent = 1e-4f;

bool Finite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
Collider* ColliderOf(const b2Fixture* f) {
    return reinterpret_cast<Collider*>(const_cast<b2Fixture*>(f)->GetUserData().pointer);
}

// The filter for world queries: the collider must be simulated, its Box2D body present and
// enabled, and its object's layer in the mask.
bool Accepts(const Collider* c, int mask) {
    return c && c->simulated() && c->box2dBody() && c->box2dBody()->IsEnabled() &&
        LayerMask(mask).Contains(c->gameObject().layer());
}

// Queries measure the outline itself; the thin skin Box2D keeps around polygons and lines is for contacts.
void SetProxy(b2DistanceProxy& proxy, const b2Fixture* f, int32 child) {
    proxy.Set(f->GetShape(), child);
    // A circle's radius is its real size and must stay; for other shapes the radius is only the
    // skin.
    if (f->GetShape()->GetType() != b2Shape::e_circle) proxy.m_radius = 0;
}

// Both points are in world coordinates. A distance of 0 means the shapes overlap or touch.
struct Gap {
    float distance;
    b2Vec2 onShape; // on the fixture
    b2Vec2 onProbe;
};

Gap Run(b2DistanceInput& in) {
    // With radii counted, a circle is measured from its rim rather than from its centre, on the
    // fixture and on the probe alike.
    in.useRadii = true;
    b2SimplexCache cache;
    // An empty cache makes Box2D start from scratch; the count must be set because the struct does
    // not initialize it.
    cache.count = 0;
    b2DistanceOutput out;
    b2Distance(&out, &cache, &in);
    return {out.distance, out.pointA, out.pointB};
}

// The gap between a fixture's child shape and a probe of points with a radius.
Gap Measure(const b2Fixture* f, int32 child, const b2Vec2* probe, int32 count, float radius,
            const b2Transform& probeXf) {
    b2DistanceInput in;
    SetProxy(in.proxyA, f, child);
    in.proxyB.Set(probe, count, radius);
    in.transformA = f->GetBody()->GetTransform();
    in.transformB = probeXf;
    return Run(in);
}

class FixtureCollector : public b2QueryCallback {
public:
    explicit FixtureCollector(std::vector<b2Fixture*>& out) : fixtures(out) {}
    std::vector<b2Fixture*>& fixtures;
    bool ReportFixture(b2Fixture* f) override {
        fixtures.push_back(f);
        // True asks Box2D to go on with the next fixture.
        return true;
    }
};

// The fixtures whose boxes touch a region, in the world's reusable buffer.
const std::vector<b2Fixture*>& FixturesIn(PhysicsWorld& world, Vector2 lo, Vector2 hi) {
    // The returned list is overwritten by the next call, so a loop over it must not start another
    // query. Box2D's tree boxes are enlarged, so entries are candidates only, and a chain can
    // appear once for each of its segments.
    auto& out = world.queryScratch().fixtures;
    out.clear();
    FixtureCollector collector(out);
    b2AABB box;
    box.lowerBound = ToB2(lo);
    box.upperBound = ToB2(hi);
    world.box2d().QueryAABB(&collector, box);
    return out;
}

RaycastHit2D MakeHit(Collider* c, Vector2 point, Vector2 normal, float distance, float fraction, Vector2 centroid) {
    RaycastHit2D h;
    h.point = point;
    h.normal = normal;
    h.distance = distance;
    h.fraction = fraction;
    h.centroid = centroid;
    h.collider = c;
    h.rigidbody = c->attachedRigidbody();
    // A collider with a body reports the body's transform, which may belong to a different object
    // than the collider.
    h.transform = h.rigidbody ? &h.rigidbody->transform() : &c->transform();
    return h;
}

RaycastHit2D* FindHit(std::vector<RaycastHit2D>& hits, const Collider* c) {
    for (RaycastHit2D& h : hits)
        if (h.collider == c) return &h;
    return nullptr;
}

// Keeps the nearest hit of each collider.
void Consider(std::vector<RaycastHit2D>& hits, const RaycastHit2D& hit) {
    if (RaycastHit2D* old = FindHit(hits, hit.collider)) {
        // On equal distance the earlier hit stays.
        if (hit.distance < old->distance) *old = hit;
        return;
    }
    hits.push_back(hit);
}

void SortHits(std::vector<RaycastHit2D>& hits) {
    std::sort(hits.begin(), hits.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) {
        // Equal distances fall back to the serial, so the order does not depend on how Box2D walks
        // its tree.
        return a.distance != b.distance ? a.distance < b.distance : a.collider->serial() < b.collider->serial();
    });
}

// Receives fixtures from Box2D in no particular order. Its return value steers the cast: -1 skips
// the fixture, a fraction shortens the ray to that point, and 1 keeps the full length.
class RayCollector : public b2RayCastCallback {
public:
    RayCollector(std::vector<RaycastHit2D>& hits, size_t insideCount, int mask, bool firstOnly, float length)
        : hits_(hits), insideCount_(insideCount), mask_(mask), firstOnly_(firstOnly), length_(length) {}
    float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        Collider* c = ColliderOf(f);
        if (!Accepts(c, mask_)) return -1;
        // The first insideCount_ hits are colliders the ray starts in; they already have their hit
        // at distance 0.
        for (size_t i = 0; i < insideCount_; ++i)
            if (hits_[i].collider == c) return -1;
        // The fraction is a share of the whole ray: 0.25 of a 10 unit ray is a distance of 2.5.
        Consider(hits_, MakeHit(c, FromB2(point), FromB2(normal), fraction * length_, fraction, FromB2(point)));
        // For a first-hit cast the ray is cut here, so that Box2D can pass over whatever lies
        // behind.
        return firstOnly_ ? fraction : 1.0f;
    }

private:
    std::vector<RaycastHit2D>& hits_;
    size_t insideCount_;
    int mask_;
    bool firstOnly_;
    float length_;
};

void CastRay(PhysicsWorld& world, Vector2 origin, Vector2 direction, float distance, int mask, bool firstOnly,
             std::vector<RaycastHit2D>& hits) {
    hits.clear();
    // An infinite distance is allowed and clamped below; NaN is refused because clamp would let it
    // through. Bad input gives no hits.
    if (!Finite(origin) || !Finite(direction) || std::isnan(distance)) return;
    Vector2 dir = direction.Normalized();
    float length = std::clamp(distance, 0.0f, kMaxCastDistance);
    // A ray starting inside a collider hits it where it starts, facing back along the ray.
    for (b2Fixture* f : FixturesIn(world, origin - Vector2{kTouch, kTouch}, origin + Vector2{kTouch, kTouch})) {
        Collider* c = ColliderOf(f);
        // The candidate list may repeat a collider, hence FindHit. TestPoint is false for edges
        // and chains, which have no inside, so a ray starting on a line gets no hit from this
        // loop.
        if (!Accepts(c, mask) || FindHit(hits, c) || !f->TestPoint(ToB2(origin))) continue;
        hits.push_back(MakeHit(c, origin, -dir, 0, 0, origin));
    }
    // Box2D needs a ray of nonzero length. A first-hit cast that starts inside a collider is
    // already decided, as nothing can be nearer than 0.
    if (length > 0 && dir.SqrMagnitude() > 0 && !(firstOnly && !hits.empty())) {
        // The size is taken before the cast adds to hits, so it counts just the colliders around
        // the origin.
        RayCollector collector(hits, hits.size(), mask, firstOnly, length);
        world.box2d().RayCast(&collector, ToB2(origin), ToB2(origin + dir * length));
    }
    SortHits(hits);
    // Starting inside several colliders leaves several hits at 0; after sorting, the lowest serial
    // wins.
    if (firstOnly && hits.size() > 1) hits.resize(1);
}

void CastBox(PhysicsWorld& world, Vector2 origin, Vector2 size, float angle, Vector2 direction, float distance,
             int mask, bool firstOnly, std::vector<RaycastHit2D>& hits) {
    hits.clear();
    if (!Finite(origin) || !Finite(size) || !Finite(direction) || !std::isfinite(angle) || std::isnan(distance)) return;
    // Negative sizes count as positive, and a zero size becomes a sliver 0.0002 wide so that the
    // box keeps four distinct corners.
    Vector2 half{std::max(std::fabs(size.x) * 0.5f, kMinHalfExtent),
                 std::max(std::fabs(size.y) * 0.5f, kMinHalfExtent)};
    Vector2 dir = direction.Normalized();
    // Without a direction the cast becomes a plain overlap test at the start.
    float length = dir.SqrMagnitude() > 0 ? std::clamp(distance, 0.0f, kMaxCastDistance) : 0.0f;
    const b2Vec2 corners[4] = {{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}};
    const b2Transform start(ToB2(origin), b2Rot(angle * kDeg2Rad));
    const b2Vec2 travel = ToB2(dir * length);

    // Grows a box around the corners at both ends of the path. A 1 by 1 box at the origin moving 4
    // to the right covers (-0.5, -0.5) to (4.5, 0.5).
    b2Vec2 lo(b2_maxFloat, b2_maxFloat), hi(-b2_maxFloat, -b2_maxFloat);
    for (const b2Vec2& corner : corners) {
        b2Vec2 p = b2Mul(start, corner);
        lo = b2Min(lo, b2Min(p, p + travel));
        hi = b2Max(hi, b2Max(p, p + travel));
    }
    for (b2Fixture* f : FixturesIn(world, FromB2(lo), FromB2(hi))) {
        Collider* c = ColliderOf(f);
        if (!Accepts(c, mask)) continue;
        // A chain has one child per segment and each is swept alone; Consider then keeps the
        // collider's nearest.
        for (int32 child = 0; child < f->GetShape()->GetChildCount(); ++child) {
            b2ShapeCastOutput out;
            // out is filled only by the sweep, so it may be read only when swept is true.
            bool swept = false;
            if (length > 0) {
                b2ShapeCastInput in;
                SetProxy(in.proxyA, f, child);
                in.proxyB.Set(corners, 4, 0);
                in.transformA = f->GetBody()->GetTransform();
                in.transformB = start;
                in.translationB = travel;
                swept = b2ShapeCast(&out, &in);
            }
            // Box2D reports a box that starts overlapping as no hit, and one that starts touching at 0.
            if (!swept || out.lambda <= 0) {
                // The gap at the start settles the unclear cases. When the box is clear of the
                // shape, no sweep hit means a miss, while a hit at 0 goes on to the refinement
                // below.
                if (Measure(f, child, corners, 4, 0, start).distance > kTouch) {
                    if (!swept) continue;
                } else {
                    // Overlapping where it starts: the point is the collider's nearest to the box's centre.
                    const b2Vec2 centre(0, 0);
                    Gap nearest = Measure(f, child, &centre, 1, 0, start);
                    // When the box's centre lies in or on the collider, the centre itself is the
                    // point.
                    Vector2 point = nearest.distance <= kTouch ? origin : FromB2(nearest.onShape);
                    Consider(hits, MakeHit(c, point, -dir, 0, 0, origin));
                    continue;
                }
            }
            // A first-hit cast need not refine what is surely behind the nearest hit so far.
            if (firstOnly && !hits.empty() && out.lambda * length > hits.front().distance + kCastSkin) continue;
            // Box2D stops the cast a skin's width early; close the remaining gap along the cast.
            float lambda = out.lambda;
            b2Transform at(start.p + lambda * travel, start.q);
            Gap gap = Measure(f, child, corners, 4, 0, at);
            if (gap.distance > kTouch) {
                b2Vec2 away = gap.onProbe - gap.onShape;
                away.Normalize();
                // The share of each unit travelled that closes the gap: 1 when moving straight at
                // the surface, 0 when sliding along it.
                float approach = -b2Dot(ToB2(dir), away);
                // With length 10 and a gap of 0.01, a head-on approach adds 0.001 to lambda and an
                // approach of 0.5 adds 0.002. Near-grazing casts are left alone, because dividing
                // by almost nothing would throw the box far ahead.
                if (approach > 0.05f) lambda += gap.distance / (length * approach);
            }
            // Closing the gap can carry the box past the end of the cast, and then it never
            // arrives. The small tolerance absorbs rounding, and the clamp after it keeps the
            // fraction within 1.
            if (lambda > 1.0f + 1e-4f) continue;
            lambda = std::min(lambda, 1.0f);
            // Facing back along the cast stands in when Box2D gives no normal.
            Vector2 normal = out.normal.LengthSquared() > 0 ? FromB2(out.normal) : -dir;
            Consider(
                hits,
                MakeHit(c, FromB2(gap.onShape), normal, lambda * length, lambda, origin + dir * (lambda * length)));
            // Keeps the nearest hit in front for the skip test above.
            if (firstOnly) SortHits(hits);
        }
    }
    SortHits(hits);
    if (firstOnly && hits.size() > 1) hits.resize(1);
}

void OverlapCircleInto(PhysicsWorld& world, Vector2 point, float radius, int mask, std::vector<Collider*>& found) {
    found.clear();
    if (!Finite(point) || !std::isfinite(radius)) return;
    // A negative radius is treated as 0, which leaves a point probe.
    float r = std::max(radius, 0.0f);
    const b2Vec2 centre(0, 0);
    const b2Transform at(ToB2(point), b2Rot(0));
    for (b2Fixture* f : FixturesIn(world, point - Vector2{r, r}, point + Vector2{r, r})) {
        Collider* c = ColliderOf(f);
        // A collider may own several fixtures, and a chain may be listed repeatedly, so those
        // already found are skipped.
        if (!Accepts(c, mask) || std::find(found.begin(), found.end(), c) != found.end()) continue;
        // The gap already has the radius taken off: a surface 2 units from the centre is 0.5 away
        // for radius 1.5 and is reached at radius 2. The first child in reach is enough.
        for (int32 child = 0; child < f->GetShape()->GetChildCount(); ++child)
            if (Measure(f, child, &centre, 1, r, at).distance <= kTouch) {
                found.push_back(c);
                break;
            }
    }
    // Sorted by serial, not by nearness, so results come in a repeatable order.
    std::sort(found.begin(), found.end(),
              [](const Collider* a, const Collider* b) { return a->serial() < b->serial(); });
}

} // namespace

Vector2 Physics2D::gravity() { return PhysicsWorld::Get().gravity(); }
void Physics2D::SetGravity(Vector2 g) { PhysicsWorld::Get().SetGravity(g); }
void Physics2D::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    PhysicsWorld::Get().IgnoreLayerCollision(layerA, layerB, ignore);
}
bool Physics2D::GetIgnoreLayerCollision(int layerA, int layerB) {
    // Collides answers true for layers outside 0 to 31, so such a pair reads as not ignored.
    return !PhysicsWorld::Get().collisionMatrix().Collides(layerA, layerB);
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    PhysicsWorld& world = PhysicsWorld::Get();
    auto& hits = world.queryScratch().hits;
    CastRay(world, origin, direction, distance, layerMask, true, hits);
    // The hit is copied out of the shared buffer, which the next query overwrites. A default
    // RaycastHit2D stands for a miss.
    return hits.empty() ? RaycastHit2D{} : hits.front();
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    std::vector<RaycastHit2D> hits;
    CastRay(PhysicsWorld::Get(), origin, direction, distance, layerMask, false, hits);
    return hits;
}

RaycastHit2D Physics2D::BoxCast(Vector2 origin, Vector2 size, float angle, Vector2 direction, float distance,
                                int layerMask) {
    PhysicsWorld& world = PhysicsWorld::Get();
    auto& hits = world.queryScratch().hits;
    CastBox(world, origin, size, angle, direction, distance, layerMask, true, hits);
    return hits.empty() ? RaycastHit2D{} : hits.front();
}

std::vector<RaycastHit2D> Physics2D::BoxCastAll(Vector2 origin, Vector2 size, float angle, Vector2 direction,
                                                float distance, int layerMask) {
    std::vector<RaycastHit2D> hits;
    CastBox(PhysicsWorld::Get(), origin, size, angle, direction, distance, layerMask, false, hits);
    return hits;
}

int Physics2D::BoxCastNonAlloc(Vector2 origin, Vector2 size, float angle, Vector2 direction,
                               std::span<RaycastHit2D> results, float distance, int layerMask) {
    PhysicsWorld& world = PhysicsWorld::Get();
    auto& hits = world.queryScratch().hits;
    CastBox(world, origin, size, angle, direction, distance, layerMask, false, hits);
    // The full cast is done and sorted first, so a short results span gets the nearest hits. With
    // 5 hits and room for 2, the two nearest are written and 2 is returned, not 5.
    size_t n = std::min(hits.size(), results.size());
    std::copy_n(hits.begin(), n, results.begin());
    return static_cast<int>(n);
}

Collider* Physics2D::OverlapCircle(Vector2 point, float radius, int layerMask) {
    PhysicsWorld& world = PhysicsWorld::Get();
    auto& found = world.queryScratch().colliders;
    OverlapCircleInto(world, point, radius, layerMask, found);
    // The lowest serial among the colliders in reach, which need not be the nearest.
    return found.empty() ? nullptr : found.front();
}

std::vector<Collider*> Physics2D::OverlapCircleAll(Vector2 point, float radius, int layerMask) {
    std::vector<Collider*> found;
    OverlapCircleInto(PhysicsWorld::Get(), point, radius, layerMask, found);
    return found;
}

int Physics2D::OverlapCircleNonAlloc(Vector2 point, float radius, std::span<Collider*> results, int layerMask) {
    PhysicsWorld& world = PhysicsWorld::Get();
    auto& found = world.queryScratch().colliders;
    OverlapCircleInto(world, point, radius, layerMask, found);
    // When results is too short, the colliders with the highest serials are left out, and the
    // return value counts only those written.
    size_t n = std::min(found.size(), results.size());
    std::copy_n(found.begin(), n, results.begin());
    return static_cast<int>(n);
}

Collider* Physics2D::OverlapPoint(Vector2 point, int layerMask) {
    if (!Finite(point)) return nullptr;
    Collider* best = nullptr;
    for (b2Fixture* f :
         FixturesIn(PhysicsWorld::Get(), point - Vector2{kTouch, kTouch}, point + Vector2{kTouch, kTouch})) {
        Collider* c = ColliderOf(f);
        // The exact point test comes last, so it runs only for a collider that would replace the
        // current best.
        if (Accepts(c, layerMask) && (!best || c->serial() < best->serial()) && f->TestPoint(ToB2(point))) best = c;
    }
    return best;
}

// Asks one collider alone, so layer and mask play no part. Line shapes have no inside and always
// answer false.
bool Physics2D::OverlapPoint(Vector2 point, const Collider& collider) {
    if (!Finite(point) || !collider.simulated()) return false;
    for (const b2Fixture* f : collider.fixtures())
        if (f->TestPoint(ToB2(point))) return true;
    return false;
}

ColliderDistance2D Physics2D::Distance(const Collider& a, const Collider& b) {
    ColliderDistance2D result;
    // The result keeps isValid false here, which is how a caller tells no answer from a distance
    // of 0.
    if (!a.simulated() || !b.simulated() || a.fixtures().empty() || b.fixtures().empty()) return result;
    // Starting at the largest float lets the first measured pair replace it. Each child of one
    // collider is measured against each child of the other, so chains of 10 and 20 segments cost
    // 200 runs.
    Gap best{b2_maxFloat, b2Vec2(0, 0), b2Vec2(0, 0)};
    for (const b2Fixture* fa : a.fixtures())
        for (int32 ca = 0; ca < fa->GetShape()->GetChildCount(); ++ca)
            for (const b2Fixture* fb : b.fixtures())
                for (int32 cb = 0; cb < fb->GetShape()->GetChildCount(); ++cb) {
                    b2DistanceInput in;
                    SetProxy(in.proxyA, fa, ca);
                    SetProxy(in.proxyB, fb, cb);
                    in.transformA = fa->GetBody()->GetTransform();
                    in.transformB = fb->GetBody()->GetTransform();
                    Gap g = Run(in);
                    if (g.distance < best.distance) best = g;
                }
    result.isValid = true;
    result.distance = best.distance;
    result.pointA = FromB2(best.onShape);
    result.pointB = FromB2(best.onProbe);
    result.isOverlapped = best.distance <= kTouch;
    // Within kTouch the two points nearly coincide and give no usable direction, so the normal
    // stays zero.
    if (!result.isOverlapped) result.normal = (result.pointB - result.pointA).Normalized();
    return result;
}

Vector2 Physics2D::ClosestPoint(Vector2 point, const Collider& collider) {
    // A point inside the collider is its own closest point; bad input or a collider out of the
    // simulation also gives the point back unchanged.
    if (!Finite(point) || !collider.simulated() || OverlapPoint(point, collider)) return point;
    const b2Vec2 origin(0, 0);
    const b2Transform at(ToB2(point), b2Rot(0));
    // Starts from the point itself, so a collider without fixtures returns it as it came.
    Gap best{b2_maxFloat, ToB2(point), ToB2(point)};
    for (const b2Fixture* f : collider.fixtures())
        for (int32 child = 0; child < f->GetShape()->GetChildCount(); ++child) {
            Gap g = Measure(f, child, &origin, 1, 0, at);
            if (g.distance < best.distance) best = g;
        }
    return FromB2(best.onShape);
}

} // namespace eng
