/*
 * Simulates and draws 2D particles on a canvas, and pulls them to a target. Particles live in the
 * emitter's local space: Spawn adds them, Advance ages, moves and expires them, and Draw maps them
 * to the screen. The attractor edits the same list directly. Once it marks a particle as
 * attracted, Advance only ages it, and the attractor alone decides its movement and its end.
 * Enabling and disabling add and remove both components at UiService.
 */
#include "engine/ui/UIParticle.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Painter.h"
#include "engine/render/Pictures.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiService.h"

namespace eng {
namespace {
constexpr float kGravityPerModifier = 981.0f; // canvas units per second squared (100 units per world unit)
} // namespace

void UIParticle::Reflect(Fields<UIParticle>& f) {
    ReflectGraphic(f);
    f("main", &UIParticle::main);
    f("emission", &UIParticle::emission);
    f("shape", &UIParticle::shape);
    f("colorOverLifetime", &UIParticle::colorOverLifetime);
    f("sprite", &UIParticle::sprite);
    f("useUnscaledTime", &UIParticle::useUnscaledTime);
    f("randomSeed", &UIParticle::randomSeed);
}

void UIParticleAttractor::Reflect(Fields<UIParticleAttractor>& f) {
    f("particleSystem", &UIParticleAttractor::particleSystem);
    f("destinationRadius", &UIParticleAttractor::destinationRadius);
    f("delayRate", &UIParticleAttractor::delayRate);
    f("maxSpeed", &UIParticleAttractor::maxSpeed);
    EnumField(f, "movement", &UIParticleAttractor::movement,
              {{"Linear", Movement::Linear}, {"Smooth", Movement::Smooth}});
}

ENG_REGISTER_COMPONENT(UIParticle, &UIParticle::Reflect);
ENG_REGISTER_COMPONENT(UIParticleAttractor, &UIParticleAttractor::Reflect);

UIParticle::UIParticle() {
    raycastTarget = false;
    main.duration = 1;
    main.looping = false;
    main.playOnAwake = false;
    main.startLifetime = MinMax(1);
    main.startSpeed = MinMax(400);
    main.startSize = MinMax(40);
    main.maxParticles = 200;
    emission.rateOverTime = 0;
    emission.bursts = {ParticleBurst{}};
    shape.kind = ParticleSystem::ShapeKind::Circle;
    shape.radius = 10;
}

void UIParticle::Awake() {
    Graphic::Awake();
    awoken_ = true;
    if (main.playOnAwake) PlayOne();
}

void UIParticle::OnEnable() { Engine::Get().GetService<UiService>().AddParticle(*this); }

void UIParticle::OnDisable() {
    if (auto* ui = Engine::Get().FindService<UiService>()) ui->RemoveParticle(*this);
}

// The seed is applied at the first draw rather than in the constructor, so a value set on the
// field before then counts; later changes to it have no effect. Seed 0 leaves the generator as it
// was constructed.
float UIParticle::Random01() {
    if (!seeded_) {
        seeded_ = true;
        if (randomSeed != 0) random_.seed(randomSeed);
    }
    return std::uniform_real_distribution<float>(0.0f, 1.0f)(random_);
}

// Equal bounds use up no random number, so turning a constant into a range shifts all later values
// of a seeded sequence.
float UIParticle::Pick(const MinMax& m) { return m.min == m.max ? m.max : Lerp(m.min, m.max, Random01()); }

void UIParticle::PlayOne() {
    clock_.Start(!clock_.emitting);
    playing_ = true;
}

// Without `clear`, living particles play out: playing_ stays true until Advance finds the list
// empty.
void UIParticle::StopOne(bool clear) {
    clock_.Stop();
    if (clear) particles_.clear();
    if (particles_.empty()) playing_ = false;
}

void UIParticle::Play(bool withChildren) {
    if (!withChildren) {
        PlayOne();
        return;
    }
    for (UIParticle* p : gameObject().GetComponentsInChildren<UIParticle>(true)) p->PlayOne();
}

void UIParticle::Stop(bool withChildren, bool clear) {
    if (!withChildren) {
        StopOne(clear);
        return;
    }
    for (UIParticle* p : gameObject().GetComponentsInChildren<UIParticle>(true)) p->StopOne(clear);
}

void UIParticle::Clear(bool withChildren) {
    if (!withChildren) {
        particles_.clear();
        return;
    }
    for (UIParticle* p : gameObject().GetComponentsInChildren<UIParticle>(true)) p->particles_.clear();
}

// Works without starting the clock; playing_ is set so that the emitter counts as playing until
// these particles are gone.
void UIParticle::Emit(int count) {
    for (int i = 0; i < count; ++i) Spawn();
    if (count > 0) playing_ = true;
}

void UIParticle::Spawn() {
    // At the limit new particles are dropped, not queued, and no old one is replaced. A negative
    // maxParticles counts as 0.
    if (static_cast<int>(particles_.size()) >= std::max(main.maxParticles, 0)) return;
    Vector2 offset, dir;
    if (shape.kind == ParticleSystem::ShapeKind::Circle) {
        float a = Random01() * 2 * kPi;
        // The square root spreads the points evenly over the disc: a draw of 0.25 gives half the
        // radius, which encloses a quarter of the area. Without it they would crowd at the centre.
        float r = shape.radius * std::sqrt(Random01());
        dir = {std::cos(a), std::sin(a)};
        offset = dir * r;
    } else {
        // Other shapes shoot upwards within `angle` degrees to either side. With angle 30, a draw
        // of 0.5 goes straight up and a draw of 0 leans 30 degrees to the right. The start point
        // lies on a horizontal line, up to `radius` from the centre.
        float a = (Random01() * 2 - 1) * shape.angle * kDeg2Rad;
        dir = {-std::sin(a), std::cos(a)};
        offset = {(Random01() * 2 - 1) * shape.radius, 0};
    }
    Particle p;
    // The lower bound keeps the division by lifetime in Draw valid, and keeps negative values free
    // for the attractor's "arrived" mark.
    p.lifetime = std::max(Pick(main.startLifetime), 1e-3f);
    p.size = Pick(main.startSize);
    p.position = offset;
    p.velocity = dir * Pick(main.startSpeed);
    particles_.push_back(p);
}

void UIParticle::Advance(float gameDelta, float unscaledDelta) {
    float dt = useUnscaledTime ? unscaledDelta : gameDelta;
    // A zero step still goes on while the clock is emitting, so that clock_.Advance gets its call.
    if (dt <= 0 && !clock_.emitting) return;
    Vector2 gravity{0, -kGravityPerModifier * main.gravityModifier};
    for (Particle& p : particles_) {
        p.age += dt;
        if (p.attracted) continue; // the attractor moves it
        // Velocity changes before position, so this step's gravity already counts in the move.
        // With gravityModifier 0.5 and dt 0.1, the vertical speed drops by 49.05.
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
    }
    // Attracted particles outlive their lifetime, or they would vanish on the way to the target.
    std::erase_if(particles_, [](const Particle& p) { return !p.attracted && p.age >= p.lifetime; });

    const int n =
        clock_.Advance(main.duration, main.looping, emission.enabled, emission.rateOverTime, emission.bursts, dt);
    // Spawning comes after the move and the expiry, so new particles start at age 0 on their spawn
    // point, and places freed in this step can be filled again.
    for (int i = 0; i < n; ++i) Spawn();
    if (!clock_.emitting && particles_.empty()) playing_ = false;
}

void UIParticle::Draw(UiDrawContext& ctx) {
    if (particles_.empty()) return;
    const Picture* pic = sprite.empty() ? nullptr : &ctx.pictures.Find(sprite);
    PictureShape kind = pic ? pic->shape : PictureShape::Ellipse;
    std::vector<Vector2>& unit = ctx.unit;
    if (kind == PictureShape::Ellipse) shapes::Ellipse(1, 1, 12, unit);
    else if (kind == PictureShape::Rounded) shapes::RoundedBox(1, 1, 0.25f, unit);
    else unit = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    // The tints multiply: the graphic's own colour, the start colour and, with a sprite, the
    // picture's colour. Colour over lifetime and the canvas alpha follow per particle.
    Color base = MultiplyColor(MultiplyColor(drawColor(), main.startColor), pic ? pic->color : Color::White());
    const LocalToScreen map = ctx.MapOf(transform());
    std::vector<Vector2>& screen = ctx.scratch;
    for (const Particle& p : particles_) {
        Color c = base;
        // The age ratio is clamped because an attracted particle can be older than its lifetime;
        // it then keeps the end colour.
        if (colorOverLifetime.enabled)
            c = MultiplyColor(c,
                              Color::Lerp(colorOverLifetime.start, colorOverLifetime.end, Clamp01(p.age / p.lifetime)));
        c.a *= ctx.alpha;
        if (c.a <= 0) continue;
        screen.clear();
        // The outline is one unit wide around the origin, so `size` is the particle's full width
        // in the emitter's units, before the mapping to the screen.
        for (Vector2 u : unit) screen.push_back(map(p.position + u * p.size));
        ctx.painter.FillConvex(screen, c);
    }
}

// ---------------------------------------------------------------- attractor

void UIParticleAttractor::OnEnable() { Engine::Get().GetService<UiService>().AddAttractor(*this); }

void UIParticleAttractor::OnDisable() {
    if (auto* ui = Engine::Get().FindService<UiService>()) ui->RemoveAttractor(*this);
}

void UIParticleAttractor::Attract(float dt) {
    UIParticle* ps = particleSystem.Get();
    if (!ps || ps->particles().empty()) return;
    // The target in the emitter's space, where its particles live.
    const Transform& emitter = ps->transform();
    Vector3 target3 = emitter.InverseTransformPoint(transform().position());
    Vector2 target{target3.x, target3.y};
    int arrived = 0;
    auto& particles = ps->mutableParticles();
    for (auto& p : particles) {
        // The pull starts at a share of the lifetime: with delayRate 0.5 and lifetime 2, at age 1.
        // The attracted flag then keeps it going.
        if (!p.attracted && p.age < p.lifetime * Clamp01(delayRate)) continue;
        p.attracted = true;
        Vector2 to = target - p.position;
        float distance = to.Magnitude();
        if (distance <= destinationRadius) {
            // Only marked here and erased after the loop, since erasing inside it would invalidate
            // the iteration.
            p.lifetime = -1; // arrived
            ++arrived;
            continue;
        }
        float step = std::max(maxSpeed, 0.0f) * dt;
        // Smooth covers a share of the remaining distance, but at least a quarter of the linear
        // step, so the end doesn't drag on. With maxSpeed 800, dt 0.0625 and distance 400, the
        // linear step is 50, while Smooth moves max(12.5, 200) = 200.
        if (movement == Movement::Smooth)
            step = std::max(step * 0.25f, distance * std::min(1.0f, 8.0f * dt)); // eases in
        // The step is capped at the distance, so a particle can't overshoot the target.
        p.position += to * (std::min(step, distance) / distance);
        p.velocity = {};
        // Tested again after the move, so an arrival counts in this call and not in the next one.
        if (Vector2::Distance(p.position, target) <= destinationRadius) {
            p.lifetime = -1;
            ++arrived;
        }
    }
    std::erase_if(particles, [](const UIParticle::Particle& p) { return p.lifetime < 0; });
    // The event fires once per arrived particle, after the list is settled, so a handler that
    // emits or clears particles doesn't disturb the loop above.
    for (int i = 0; i < arrived; ++i) onAttracted.Invoke();
}

} // namespace eng
