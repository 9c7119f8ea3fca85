#pragma once
// Particles drawn in the UI (coin and gem bursts, confetti), and attractors that pull them to a target.
//
// A UIParticle emits like the world's ParticleSystem and reads the same modules, but lives in its canvas:
// positions, speeds and sizes are canvas units in the emitter's own space, gravity is gravityModifier x 981
// units/s^2 (100 canvas units to a world unit), and it draws in the canvas's order with the groups' alpha.
// It takes no touches. Defaults suit a one-off burst played from code (no play on wake, no looping, a
// burst of 10). It runs on game time unless useUnscaledTime.
//
// A UIParticleAttractor pulls the particles of one UIParticle to its own position once they have lived
// delayRate of their life; a particle that reaches destinationRadius disappears and onAttracted runs.
//
// JSON: {"type": "UIParticle", "sprite": "Coin", "main": {"startLifetime": [0.8, 1.2], "startSpeed": [300, 600],
//        "startSize": 48}, "emission": {"bursts": [{"time": 0, "count": 12}]}, "shape": {"kind": "circle",
//        "radius": 20}, "colorOverLifetime": {"enabled": true, "end": [1, 1, 1, 0]}}
//       {"type": "UIParticleAttractor", "particleSystem": "#coinFX", "destinationRadius": 30, "delayRate": 0.3,
//        "maxSpeed": 2500, "movement": "Smooth"}
#include <random>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiEvent.h"

namespace eng {

class UIParticle : public Graphic {
    ENG_COMPONENT(UIParticle)
public:
    struct Particle {
        Vector2 position; // emitter space, canvas units
        Vector2 velocity;
        float age = 0, lifetime = 1, size = 40;
        bool attracted = false; // pulled by an attractor: lives until it arrives
    };

    ParticleSystem::MainModule main;
    ParticleSystem::EmissionModule emission;
    ParticleSystem::ShapeModule shape;
    ParticleSystem::ColorOverLifetimeModule colorOverLifetime;
    std::string sprite; // the picture of each particle; "" for a round dot
    bool useUnscaledTime = false;
    unsigned randomSeed = 0; // 0: a fixed seed, so runs repeat

    UIParticle();
    static void Reflect(Fields<UIParticle>& f);

    // Starts emitting from the start of the cycle, on this object and the UIParticles under it.
    void Play(bool withChildren = true);
    // Stops emitting; living particles finish their lives unless `clear`.
    void Stop(bool withChildren = true, bool clear = false);
    void Clear(bool withChildren = true);
    // Emits particles now, whether playing or not.
    void Emit(int count);

    bool isPlaying() const { return playing_ && (clock_.emitting || !particles_.empty()); }
    bool isEmitting() const { return clock_.emitting; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    std::vector<Particle>& mutableParticles() { return particles_; }

    // Moves the particles and emits; called by the UI once a frame.
    void Advance(float gameDelta, float unscaledDelta);

    void Draw(UiDrawContext& context) override;
    bool HitTest(Vector2) override { return false; }

    void Awake() override;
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
    std::mt19937 random_{24680u};
    bool seeded_ = false;
    bool awoken_ = false;
};

class UIParticleAttractor : public Component {
    ENG_COMPONENT(UIParticleAttractor)
public:
    enum class Movement { Linear = 0, Smooth = 1 };

    Handle<UIParticle> particleSystem;
    float destinationRadius = 20; // canvas units
    float delayRate = 0;          // share of a particle's life before it is pulled
    float maxSpeed = 2000;        // canvas units per second
    Movement movement = Movement::Linear;
    UiEvent<> onAttracted;

    static void Reflect(Fields<UIParticleAttractor>& f);

    // Pulls this frame's share; called by the UI after the particles moved.
    void Attract(float dt);

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace eng
