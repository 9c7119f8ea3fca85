/*
 * Simulates short-lived particles and draws each as a picture, square or ellipse. Play starts the
 * emission clock. Advance then moves and removes living particles before asking distance travelled
 * and the clock how many new ones to spawn. Spawn, Emit and the clock's counts all end in the same
 * particle list, which bounds and drawing read back through WorldPosition. Stopping ends emission
 * only, so a system counts as playing until its list is empty.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/core/Engine.h"
#include "engine/render/Painter.h"
#include "engine/render/Pictures.h"
#include "engine/render/RenderService.h"

namespace eng {
namespace {
// Emission counts carry their fractions between frames; the slack keeps float steps (0.02 x 50) from losing one.
} // namespace

bool FieldCodec<MinMax>::Read(const Json& j, MinMax& v, LoadContext&, std::string& e) {
    if (j.is_number()) {
        v = MinMax(j.get<float>());
        return true;
    }
    float f[2] = {0, 0};
    if (!ReadFloats(j, f, 2, 2, e)) {
        e = "expected a number or [min, max]";
        // Replaces the general message from ReadFloats with one that names both accepted forms.
        return false;
    }
    // Reversed limits are put in order: [1, 0.5] is stored as 0.5 to 1.
    v = MinMax(std::min(f[0], f[1]), std::max(f[0], f[1]));
    return true;
}

void ParticleSystem::MainModule::Reflect(Fields<MainModule>& f) {
    f("duration", &MainModule::duration);
    f("looping", &MainModule::looping);
    f("playOnAwake", &MainModule::playOnAwake);
    f("startLifetime", &MainModule::startLifetime);
    f("startSpeed", &MainModule::startSpeed);
    f("startSize", &MainModule::startSize);
    f("startColor", &MainModule::startColor);
    f("gravityModifier", &MainModule::gravityModifier);
    f("maxParticles", &MainModule::maxParticles);
    f.Custom("simulationSpace", [](MainModule& m, const Json& j, LoadContext&, std::string& e) {
        // The name and the enum's number are both accepted, and anything else leaves the setting
        // as it was.
        if (j == "Local" || j == 0) {
            m.simulationSpace = SimulationSpace::Local;
            return true;
        }
        if (j == "World" || j == 1) {
            m.simulationSpace = SimulationSpace::World;
            return true;
        }
        e = "expected \"Local\" or \"World\"";
        return false;
    });
}

void ParticleSystem::EmissionModule::Reflect(Fields<EmissionModule>& f) {
    f("enabled", &EmissionModule::enabled);
    f("rateOverTime", &EmissionModule::rateOverTime);
    f("rateOverDistance", &EmissionModule::rateOverDistance);
    f("bursts", &EmissionModule::bursts);
}

void ParticleSystem::ShapeModule::Reflect(Fields<ShapeModule>& f) {
    f.Custom("kind", [](ShapeModule& s, const Json& j, LoadContext&, std::string& e) {
        if (j == "cone" || j == 0) {
            s.kind = ShapeKind::Cone;
            return true;
        }
        if (j == "circle" || j == 1) {
            s.kind = ShapeKind::Circle;
            return true;
        }
        e = "expected \"cone\" or \"circle\"";
        return false;
    });
    f("angle", &ShapeModule::angle);
    f("radius", &ShapeModule::radius);
}

void ParticleSystem::ColorOverLifetimeModule::Reflect(Fields<ColorOverLifetimeModule>& f) {
    f("enabled", &ColorOverLifetimeModule::enabled);
    f("start", &ColorOverLifetimeModule::start);
    f("end", &ColorOverLifetimeModule::end);
}

ENG_REGISTER_COMPONENT(ParticleSystem, [](Fields<ParticleSystem>& f) {
    Renderer::ReflectRenderer(f);
    f("main", &ParticleSystem::main);
    f("emission", &ParticleSystem::emission);
    f("shape", &ParticleSystem::shape);
    f("colorOverLifetime", &ParticleSystem::colorOverLifetime);
    f("randomSeed", &ParticleSystem::randomSeed);
    f("picture", &ParticleSystem::picture);
    f.Custom("particleShape", [](ParticleSystem& p, const Json& j, LoadContext&, std::string& e) {
        if (j == "circle" || j == 0) {
            p.particleShape = ParticleSystem::ParticleShape::Circle;
            return true;
        }
        if (j == "square" || j == 1) {
            p.particleShape = ParticleSystem::ParticleShape::Square;
            return true;
        }
        e = "expected \"circle\" or \"square\"";
        return false;
    });
});

// ---------------------------------------------------------------- control

void ParticleSystem::Play(bool withChildren) {
    if (!withChildren) {
        PlayOne();
        return;
    }
    for (ParticleSystem* p : gameObject().GetComponentsInChildren<ParticleSystem>()) p->PlayOne();
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
    if (!withChildren) {
        StopOne(clear);
        return;
    }
    for (ParticleSystem* p : gameObject().GetComponentsInChildren<ParticleSystem>(true)) p->StopOne(clear);
}

void ParticleSystem::Clear(bool withChildren) {
    if (!withChildren) {
        particles_.clear();
        return;
    }
    for (ParticleSystem* p : gameObject().GetComponentsInChildren<ParticleSystem>(true)) p->particles_.clear();
}

void ParticleSystem::PlayOne() {
    // Only a system that is still emitting is left alone. One whose emission has ended while
    // particles live starts a new cycle and keeps those particles.
    if (playing_ && clock_.emitting) return;
    // Seeding happens once, on the first play or emit. Later plays continue the random sequence
    // instead of repeating it, and changing randomSeed after that has no effect.
    if (!seeded_) {
        random_.seed(randomSeed ? randomSeed : 12345u);
        seeded_ = true;
    }
    playing_ = true;
    clock_.Start();
    distanceCarry_ = 0;
    // Without this, the distance moved while stopped would count as travel and release particles
    // on the next step.
    lastPosition_ = transform().position();
}

void ParticleSystem::StopOne(bool clear) {
    clock_.Stop();
    if (clear) particles_.clear();
    // With particles still alive the flag stays set, and Advance clears it once the last one dies.
    if (particles_.empty()) playing_ = false;
}

// Leaves the clock and the playing flag untouched. Advance moves the particles either way, and a
// count of zero or less emits nothing.
void ParticleSystem::Emit(int count) {
    if (!seeded_) {
        random_.seed(randomSeed ? randomSeed : 12345u);
        seeded_ = true;
    }
    for (int i = 0; i < count; ++i) Spawn();
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (main.playOnAwake) PlayOne();
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    // Clearing the list also ends playing at once, so a system enabled again starts with no old
    // particles.
    StopOne(true);
}

// ---------------------------------------------------------------- simulation

float ParticleSystem::Random01() { return std::uniform_real_distribution<float>(0.0f, 1.0f)(random_); }
// A fixed value draws no random number, so turning one into a range shifts every later random
// choice of the system.
float ParticleSystem::Pick(const MinMax& m) { return m.min == m.max ? m.max : m.min + (m.max - m.min) * Random01(); }

void ParticleSystem::Spawn() {
    // Particles over the limit are dropped, not queued for later. A negative limit acts as zero.
    if (static_cast<int>(particles_.size()) >= std::max(main.maxParticles, 0)) return;
    Vector3 offset, dir;
    if (shape.kind == ShapeKind::Circle) {
        float a = Random01() * 2 * kPi;
        // The square root spreads points evenly over the disc's area: a draw of 0.25 lands at half
        // the radius, inside which lies a quarter of the area. A plain product would crowd the
        // centre.
        float r = shape.radius * std::sqrt(Random01());
        dir = {std::cos(a), std::sin(a), 0};
        offset = dir * r;
    } else {
        // Angle zero points along +y, and positive angles lean left. With a spread of 25, a draw
        // of 0.5 goes straight up and one near 1 gives about (-0.42, 0.91).
        float a = (Random01() * 2 - 1) * shape.angle * kDeg2Rad;
        dir = {-std::sin(a), std::cos(a), 0};
        offset = {(Random01() * 2 - 1) * shape.radius, 0, 0};
    }
    Particle p;
    // ColorOf divides by the lifetime, so it must stay above zero.
    p.lifetime = std::max(Pick(main.startLifetime), 1e-3f);
    p.size = Pick(main.startSize);
    float speed = Pick(main.startSpeed);
    // World particles take the emitter's placement once, at birth, and stay behind when it moves.
    // Local ones are placed through the transform each time they are read, so they move along with
    // it.
    if (main.simulationSpace == SimulationSpace::World) {
        const Transform& t = transform();
        p.position = t.TransformPoint(offset);
        p.velocity = t.TransformDirection(dir) * speed;
    } else {
        p.position = offset;
        p.velocity = dir * speed;
    }
    particles_.push_back(p);
}

void ParticleSystem::Advance(float dt) {
    // Living particles first, so the ones born this frame start where they are emitted.
    Vector3 gravity{0, -9.81f * main.gravityModifier, 0};
    // Gravity points down in the world, while local particles are stored along the object's axes.
    // Turning it into those axes keeps them falling downwards when the object is rotated.
    if (main.simulationSpace == SimulationSpace::Local) gravity = transform().InverseTransformDirection(gravity);
    for (Particle& p : particles_) {
        p.age += dt;
        // Velocity changes before position, so the step uses the new speed: from rest with
        // gravityModifier 1 and dt 0.1, velocity becomes -0.981 and the particle drops 0.0981.
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
    }
    // Removing the dead before emission frees their places under maxParticles for this step's new
    // particles.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

    if (clock_.emitting) {
        Vector3 here = transform().position();
        if (emission.enabled && emission.rateOverDistance > 0) {
            // Travel adds up across steps, so slow movement still emits: at 4 per unit, a step of
            // 0.1 adds 0.4 to the carry.
            distanceCarry_ += Vector3::Distance(here, lastPosition_) * emission.rateOverDistance;
            for (int i = 0, n = TakeWhole(distanceCarry_); i < n; ++i) Spawn();
        }
        // Updated even when distance emission is off, so switching it on later does not count
        // earlier movement.
        lastPosition_ = here;
        // The clock receives the enabled flag instead of being skipped, so it is advanced on every
        // emitting step.
        const int n =
            clock_.Advance(main.duration, main.looping, emission.enabled, emission.rateOverTime, emission.bursts, dt);
        for (int i = 0; i < n; ++i) Spawn();
    }
    // Checked after spawning, so particles born in the step that ends emission keep the system
    // playing until they die.
    if (!clock_.emitting && particles_.empty()) playing_ = false;
}

// ---------------------------------------------------------------- drawing

Vector3 ParticleSystem::WorldPosition(const Particle& p) const {
    return main.simulationSpace == SimulationSpace::World ? p.position : transform().TransformPoint(p.position);
}

Color ParticleSystem::ColorOf(const Particle& p) const {
    Color c = main.startColor;
    if (colorOverLifetime.enabled) {
        Color g = Color::Lerp(colorOverLifetime.start, colorOverLifetime.end, Clamp01(p.age / p.lifetime));
        // The gradient tints the start colour instead of replacing it: a start alpha of 0.5 under
        // a gradient alpha of 0.5 gives 0.25.
        c = {c.r * g.r, c.g * g.g, c.b * g.b, c.a * g.a};
    }
    return c;
}

bool ParticleSystem::ComputeBounds(Rect& out) const {
    if (particles_.empty()) return false;
    bool first = true;
    float x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    for (const Particle& p : particles_) {
        Vector3 w = WorldPosition(p);
        float h = p.size * 0.5f;
        // The box begins at the first particle; beginning at zero would stretch it to the world
        // origin.
        if (first) {
            x0 = w.x - h;
            x1 = w.x + h;
            y0 = w.y - h;
            y1 = w.y + h;
            first = false;
        }
        x0 = std::min(x0, w.x - h);
        x1 = std::max(x1, w.x + h);
        y0 = std::min(y0, w.y - h);
        y1 = std::max(y1, w.y + h);
    }
    out = {x0, y0, x1 - x0, y1 - y0};
    return true;
}

const Picture* ParticleSystem::ResolvedPicture() {
    if (picture.empty()) return nullptr;
    // The lookup is repeated only when the picture name changes, so renaming it at run time takes
    // effect on the next draw. The pointer is borrowed, not owned.
    if (!resolved_ || resolvedName_ != picture) {
        resolved_ = &Engine::Get().GetService<RenderService>().pictures().Find(picture);
        resolvedName_ = picture;
    }
    // An entry without art counts as no picture, and the particle shape is drawn instead.
    return resolved_->svg.empty() ? nullptr : resolved_;
}

void ParticleSystem::Draw(RenderContext& ctx) {
    float ppu = ctx.view.pixelsPerUnit();
    const Picture* art = ResolvedPicture();
    for (const Particle& p : particles_) {
        Vector2 at = ctx.view.ToScreen(WorldPosition(p));
        // A radius of at least 0.75 pixels keeps tiny or distant particles visible: size 0.1 at 10
        // pixels per unit would otherwise be 0.5.
        float r = std::max(p.size * 0.5f * ppu, 0.75f);
        Color c = ColorOf(p);
        if (art) {
            const Vector2 quad[4] = {
                {at.x - r, at.y - r}, {at.x + r, at.y - r}, {at.x + r, at.y + r}, {at.x - r, at.y + r}};
            // When the back end has no texture, this particle falls through to its plain shape.
            if (ctx.painter.DrawPicture(*art, quad, c)) continue;
        }
        // Circles under 4 pixels across are drawn as squares, which take 4 points where an ellipse
        // takes at least 12.
        if (particleShape == ParticleShape::Square || r < 2)
            ctx.painter.FillRect({at.x - r, at.y - r, 2 * r, 2 * r}, c);
        else ctx.painter.FillEllipse(at, {r, r}, c);
    }
}

} // namespace eng
