#pragma once
// Particles emitted over time, over distance travelled and in bursts, simulated in both back ends and drawn
// as small shapes. Play, Stop and Clear act on the child systems too unless told otherwise.
//
// JSON: {"type": "ParticleSystem", "main": {"duration": 1, "looping": false, "startLifetime": [0.5, 1],
//        "startSpeed": 3, "startSize": 0.1, "startColor": "#FFAA00", "gravityModifier": 1},
//        "emission": {"rateOverTime": 0, "bursts": [{"time": 0, "count": 20}]},
//        "shape": {"kind": "circle", "radius": 0.2}, "colorOverLifetime": {"enabled": true, "end": [1, 0, 0, 0]},
//        "picture": "fx/spark"}
#include <random>
#include <string>
#include <vector>

#include "engine/core/Reflection.h"
#include "engine/render/EmissionClock.h"
#include "engine/render/Renderer.h"

namespace eng {

struct Picture;

// A value picked at random between two constants for each particle (equal constants: a fixed value).
struct MinMax {
    float min = 0, max = 0;
    MinMax() = default;
    MinMax(float v) : min(v), max(v) {}
    MinMax(float a, float b) : min(a), max(b) {}
    float constant() const { return max; }
};

// A number, or [min, max].
template <> struct FieldCodec<MinMax> { static bool Read(const Json& j, MinMax& v, LoadContext&, std::string& e); };

class ParticleSystem : public Renderer {
    ENG_COMPONENT(ParticleSystem)
public:
    enum class SimulationSpace { Local = 0, World = 1 };
    enum class ShapeKind { Cone = 0, Circle = 1 };
    enum class ParticleShape { Circle = 0, Square = 1 };

    struct MainModule {
        float duration = 5;
        bool looping = true;
        bool playOnAwake = true;
        MinMax startLifetime{5};
        MinMax startSpeed{5};
        MinMax startSize{0.1f}; // world units
        Color startColor = Color::White();
        float gravityModifier = 0; // times 9.81 units/s^2 downwards
        int maxParticles = 1000;
        SimulationSpace simulationSpace = SimulationSpace::Local;
        static void Reflect(Fields<MainModule>& f);
    };
    struct EmissionModule {
        bool enabled = true;
        float rateOverTime = 10;    // particles per second
        float rateOverDistance = 0; // particles per world unit the emitter moves
        std::vector<ParticleBurst> bursts;
        static void Reflect(Fields<EmissionModule>& f);
    };
    // Cone: along the object's up axis, spread up to `angle` degrees either side, from a base 2 x radius wide.
    // Circle: in every direction from a disc of `radius`.
    struct ShapeModule {
        ShapeKind kind = ShapeKind::Cone;
        float angle = 25;
        float radius = 0.1f;
        static void Reflect(Fields<ShapeModule>& f);
    };
    struct ColorOverLifetimeModule {
        bool enabled = false;
        Color start = Color::White();
        Color end{1, 1, 1, 0};
        static void Reflect(Fields<ColorOverLifetimeModule>& f);
    };
    struct Particle {
        Vector3 position; // in the simulation space
        Vector3 velocity;
        float age = 0, lifetime = 1, size = 0.1f;
    };

    MainModule main;
    EmissionModule emission;
    ShapeModule shape;
    ColorOverLifetimeModule colorOverLifetime;
    ParticleShape particleShape = ParticleShape::Circle;
    std::string picture; // drawn for each particle where the back end has its art; empty: the shape
    unsigned randomSeed = 0; // 0: a fixed seed, so runs repeat

    ParticleSystem() { advances_ = true; }

    // Starts emitting from the start of the cycle (a playing system keeps going).
    void Play(bool withChildren = true);
    // Stops emitting; living particles finish their lives unless `clear`.
    void Stop(bool withChildren = true, bool clear = false);
    // Removes every living particle.
    void Clear(bool withChildren = true);
    // Emits particles now, whether playing or not.
    void Emit(int count);

    // From Play until emission has ended and the last particle has died.
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return clock_.emitting; }
    bool isStopped() const { return !playing_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    float time() const { return clock_.time; }
    const std::vector<Particle>& particles() const { return particles_; }
    // A particle's world position and colour now.
    Vector3 WorldPosition(const Particle& p) const;
    Color ColorOf(const Particle& p) const;

    void Advance(float dt) override;
    void Draw(RenderContext& context) override;
    bool ComputeBounds(Rect& out) const override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void PlayOne();
    void StopOne(bool clear);
    void Spawn();
    float Random01();
    float Pick(const MinMax& m);

    std::vector<Particle> particles_;
    bool playing_ = false;
    EmissionClock clock_;
    float distanceCarry_ = 0;
    Vector3 lastPosition_;
    const Picture* ResolvedPicture();
    const Picture* resolved_ = nullptr;
    std::string resolvedName_;
    std::mt19937 random_{12345u};
    bool seeded_ = false;
};

} // namespace eng
