// Cost of one physics step with 200 dynamic bodies resting on 500 static platforms, plus 100 ray casts,
// 100 box casts and 100 circle overlaps, through the engine's wrapper and on Box2D directly; the ratio
// of the two is the wrapper's overhead (transform sync, contact callbacks, layer masks). Bodies may not
// sleep, so every step really simulates them; the ratio is of the medians of several repetitions.
#include <benchmark/benchmark.h>
#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace {

// The same scene and queries are built twice, once from engine components and once from raw Box2D
// bodies, using the shared constants and position functions below. Each benchmark warms up for 50
// steps, then times one step and 100 rounds of three queries. RatioReporter picks up the medians
// while results are printed, and main divides them at the end. A change of size, count or query on
// one side has to be repeated on the other, or the ratio no longer compares equal work.
constexpr int kPlatformColumns = 25, kPlatformRows = 20; // 500 static colliders
constexpr int kBodies = 200;
constexpr int kQueries = 100;
constexpr float kStep = 0.02f;
constexpr int kWarmUpSteps = 50;
constexpr int kRepetitions = 5;

// Column from the remainder, row from the integer division: platform 30 is column 5, row 1, at
// (20, 3).
b2Vec2 PlatformAt(int i) { return {(i % kPlatformColumns) * 4.0f, (i / kPlatformColumns) * 3.0f}; }
// One body over each of the first 200 platforms, shifted by 0, 0.3 or 0.6: body 31 starts at
// (24.3, 4.5). The largest shift plus a half width of 0.2 is 0.8, inside the platform's half width
// of 1.25, so bodies start fully above their platform.
b2Vec2 BodyAt(int i) {
    return {(i % kPlatformColumns) * 4.0f + 0.3f * static_cast<float>(i % 3), (i / kPlatformColumns) * 3.0f + 1.5f};
}
// Spreads the queries in a fixed order that both benchmarks repeat: query 5 is at (85, 5.5). As 37
// and 100 share no factor, the 100 queries have 100 different x values.
b2Vec2 QueryAt(int k) { return {static_cast<float>((k * 37) % 100), static_cast<float>((k * 13) % 60) + 0.5f}; }

// ---------------------------------------------------------------- through the engine

void BM_WrapperStep(benchmark::State& state) {
    eng::Log::SetMinimumLevel(eng::LogLevel::Warning);
    eng::Engine engine({.headless = true, .headlessStep = kStep});
    std::vector<eng::Collider*> bodies;
    for (int i = 0; i < kPlatformColumns * kPlatformRows; ++i) {
        b2Vec2 p = PlatformAt(i);
        eng::GameObject* go = engine.CreateGameObject("Platform");
        go->transform().SetPosition({p.x, p.y, 0});
        // No Rigidbody2D is added, which is what sets the platforms apart from the moving bodies
        // below.
        go->AddComponent<eng::BoxCollider2D>()->SetSize({2.5f, 0.3f});
    }
    for (int i = 0; i < kBodies; ++i) {
        b2Vec2 p = BodyAt(i);
        eng::GameObject* go = engine.CreateGameObject("Body");
        go->transform().SetPosition({p.x, p.y, 0});
        go->AddComponent<eng::Rigidbody2D>();
        if (i % 2) {
            auto* circle = go->AddComponent<eng::CircleCollider2D>();
            circle->SetRadius(0.2f);
            bodies.push_back(circle);
        } else {
            auto* box = go->AddComponent<eng::BoxCollider2D>();
            box->SetSize({0.4f, 0.4f});
            bodies.push_back(box);
        }
    }
    eng::PhysicsWorld& world = eng::PhysicsWorld::Get();
    // One step runs before the colliders are asked for their Box2D bodies. The warm-up loop then
    // starts at 1, so the total is still 50 steps, as in the direct version.
    world.Step(kStep);
    for (eng::Collider* c : bodies)
        if (b2Body* b = c->box2dBody()) b->SetSleepingAllowed(false);
    for (int i = 1; i < kWarmUpSteps; ++i) world.Step(kStep);
    // Allocated once and reused, so the overlap query has its room for results before timing
    // starts.
    std::vector<eng::Collider*> found(16);
    for (auto _ : state) {
        world.Step(kStep);
        for (int k = 0; k < kQueries; ++k) {
            b2Vec2 q = QueryAt(k);
            benchmark::DoNotOptimize(eng::Physics2D::Raycast({q.x, q.y}, {0, -1}, 5));
            benchmark::DoNotOptimize(eng::Physics2D::BoxCast({q.x, q.y}, {0.5f, 0.5f}, 0, {0, -1}, 3));
            benchmark::DoNotOptimize(eng::Physics2D::OverlapCircleNonAlloc({q.x, q.y}, 1, found));
        }
    }
}
BENCHMARK(BM_WrapperStep)->Unit(benchmark::kMicrosecond)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);

// ---------------------------------------------------------------- on Box2D directly

class ClosestRay : public b2RayCastCallback {
public:
    // Stays null when the ray meets nothing, so each cast needs a new callback object.
    b2Fixture* hit = nullptr;
    // Box2D reports fixtures in no set order. Returning the fraction shortens the ray to this hit,
    // so after a hit at 0.6 only nearer ones can follow, and the last one stored is the closest.
    float ReportFixture(b2Fixture* f, const b2Vec2&, const b2Vec2&, float fraction) override {
        hit = f;
        return fraction;
    }
};

// Gathers the candidates of a box query. It never empties its list, so the caller clears it before
// each query; keeping one object lets the vector reuse its memory.
class Collect : public b2QueryCallback {
public:
    std::vector<b2Fixture*> fixtures;
    bool ReportFixture(b2Fixture* f) override {
        fixtures.push_back(f);
        // True carries the query on; false would stop it at the first fixture.
        return true;
    }
};

void BM_Box2DStep(benchmark::State& state) {
    b2World world(b2Vec2(0, eng::PhysicsWorld::kDefaultGravityY));
    for (int i = 0; i < kPlatformColumns * kPlatformRows; ++i) {
        b2BodyDef def;
        def.position = PlatformAt(i);
        b2PolygonShape box;
        // SetAsBox takes half extents, so this is the 2.5 by 0.3 platform of the engine version.
        box.SetAsBox(1.25f, 0.15f);
        world.CreateBody(&def)->CreateFixture(&box, 1.0f);
    }
    for (int i = 0; i < kBodies; ++i) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position = BodyAt(i);
        def.angularDamping = 0.05f;
        def.allowSleep = false;
        b2Body* body = world.CreateBody(&def);
        b2FixtureDef fd;
        fd.density = 1;
        fd.friction = 0.4f;
        b2CircleShape circle;
        circle.m_radius = 0.2f;
        b2PolygonShape box;
        box.SetAsBox(0.2f, 0.2f);
        // Odd bodies are circles and even ones boxes, as in the engine version. CreateFixture
        // copies the shape, so these locals may end with the loop pass. The cast gives both
        // branches a common pointer type.
        fd.shape = i % 2 ? static_cast<b2Shape*>(&circle) : &box;
        body->CreateFixture(&fd);
    }
    for (int i = 0; i < kWarmUpSteps; ++i)
        world.Step(kStep, eng::PhysicsWorld::kVelocityIterations, eng::PhysicsWorld::kPositionIterations);

    // Half extents of 0.25 make the 0.5 by 0.5 box of the engine's box cast.
    const b2Vec2 corners[4] = {{-0.25f, -0.25f}, {0.25f, -0.25f}, {0.25f, 0.25f}, {-0.25f, 0.25f}};
    b2CircleShape probe;
    probe.m_radius = 1;
    Collect collect;
    for (auto _ : state) {
        world.Step(kStep, eng::PhysicsWorld::kVelocityIterations, eng::PhysicsWorld::kPositionIterations);
        for (int k = 0; k < kQueries; ++k) {
            b2Vec2 q = QueryAt(k);
            ClosestRay ray;
            world.RayCast(&ray, q, q + b2Vec2(0, -5));
            benchmark::DoNotOptimize(ray.hit);

            collect.fixtures.clear();
            b2AABB swept;
            // The bounds cover the box at its start and after moving 3 down, hence 0.25 + 3 = 3.25
            // below the centre. For a query at (85, 5.5) they span y 2.25 to 5.75.
            swept.lowerBound = q + b2Vec2(-0.25f, -3.25f);
            swept.upperBound = q + b2Vec2(0.25f, 0.25f);
            world.QueryAABB(&collect, swept);
            // A fraction of the 3-unit move: 1 means nothing was in the way, 0.5 a hit after 1.5
            // units. Candidates come unordered, so the smallest is kept.
            float best = 1;
            for (b2Fixture* f : collect.fixtures) {
                b2ShapeCastInput in;
                in.proxyA.Set(f->GetShape(), 0);
                in.proxyB.Set(corners, 4, 0);
                in.transformA = f->GetBody()->GetTransform();
                in.transformB.Set(q, 0);
                in.translationB.Set(0, -3);
                b2ShapeCastOutput out;
                if (b2ShapeCast(&out, &in) && out.lambda < best) best = out.lambda;
            }
            benchmark::DoNotOptimize(best);

            collect.fixtures.clear();
            b2AABB around;
            around.lowerBound = q - b2Vec2(1, 1);
            around.upperBound = q + b2Vec2(1, 1);
            world.QueryAABB(&collect, around);
            int overlapping = 0;
            b2Transform at(q, b2Rot(0));
            // The box query only narrows the search. A shape near a corner of the square, say at
            // (0.9, 0.9) from the centre, is about 1.27 away and outside the circle of radius 1,
            // so each candidate gets an exact test.
            for (b2Fixture* f : collect.fixtures)
                if (b2TestOverlap(&probe, 0, f->GetShape(), 0, at, f->GetBody()->GetTransform())) ++overlapping;
            benchmark::DoNotOptimize(overlapping);
        }
    }
}
BENCHMARK(BM_Box2DStep)->Unit(benchmark::kMicrosecond)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);

// Prints the table as usual, then the wrapper's cost over Box2D's (medians of the repetitions).
class RatioReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> times;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs)
            if (r.aggregate_name == "median") times[r.run_name.function_name] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto wrapper = reporter.times.find("BM_WrapperStep"), direct = reporter.times.find("BM_Box2DStep");
    // A name filter on the command line can leave either benchmark out; then no ratio is printed.
    // Both times are in microseconds, so the units cancel: 300 over 240 prints 1.25.
    if (wrapper != reporter.times.end() && direct != reporter.times.end() && direct->second > 0)
        std::printf("wrapper / Box2D (median of %d): %.2f\n", kRepetitions, wrapper->second / direct->second);
    benchmark::Shutdown();
    return 0;
}
