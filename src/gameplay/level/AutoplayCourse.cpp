#include "gameplay/level/AutoplayCourse.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "gameplay/hero/PlayerJump.h"
#include "gameplay/world/AutoMovingPlatform.h"
#include "gameplay/world/LaserTrap.h"
#include "gameplay/world/Spring.h"
#include "gameplay/world/WaveSpike.h"

namespace game {

namespace {

bool Ahead(eng::Vector3 hero, eng::Vector3 thing, float reach) {
    const float dx = thing.x - hero.x;
    return dx > 0 && dx <= reach && std::abs(thing.y - hero.y) <= course::kHeightBand;
}

// A beam ahead that is on, or whose emitters glow before it comes on.
bool LaserInTheWay(eng::Vector3 hero) {
    for (LaserTrap* laser : eng::Engine::Get().FindObjectsOfType<LaserTrap>()) {
        const eng::GameObject* top = laser->laser1.Get();
        const eng::GameObject* bottom = laser->laser2.Get();
        if (!top || !bottom) continue;
        const eng::Vector3 a = top->transform().position(), b = bottom->transform().position();
        const float dx = a.x - hero.x;
        const bool inSpan = hero.y >= std::min(a.y, b.y) - course::kHeightBand && hero.y <= std::max(a.y, b.y);
        if (dx <= 0 || dx > course::kLaserWait || !inSpan) continue;
        const eng::BoxCollider2D* beam = laser->collider2D.Get();
        const eng::GameObject* glow = laser->fx1.Get();
        if ((beam && beam->enabled()) || (glow && glow->activeSelf())) return true;
    }
    return false;
}

bool PlatformAhead(eng::Vector3 hero) {
    for (AutoMovingPlatform* rail : eng::Engine::Get().FindObjectsOfType<AutoMovingPlatform>()) {
        const eng::GameObject* platform = rail->platform.Get();
        const eng::GameObject* far = rail->pin2.Get();
        if (platform && far && Ahead(hero, far->transform().position(), course::kPlatformLook)) return true;
    }
    return false;
}

bool SpringAhead(eng::Vector3 hero) {
    for (Spring* spring : eng::Engine::Get().FindObjectsOfType<Spring>())
        if (Ahead(hero, spring->transform().position(), course::kSpringLook)) return true;
    return false;
}

// A spike row in the hero's height band, from its first spike to its last: starting just ahead (on the
// ground), or reaching from under the hero to just ahead of it (in the air).
bool SpikesAhead(eng::Vector3 hero, bool grounded) {
    for (WaveSpike* row : eng::Engine::Get().FindObjectsOfType<WaveSpike>()) {
        const eng::Transform& t = row->transform();
        if (t.childCount() == 0 || std::abs(t.position().y - hero.y) > course::kHeightBand) continue;
        float first = t.GetChild(0)->position().x, last = first;
        for (int i = 1; i < t.childCount(); ++i) {
            first = std::min(first, t.GetChild(i)->position().x);
            last = std::max(last, t.GetChild(i)->position().x);
        }
        first -= course::kSpikeMargin;
        last += course::kSpikeMargin;
        if (grounded && first - hero.x > 0 && first - hero.x <= course::kSpikeLook) return true;
        if (!grounded && hero.x <= last && hero.x + course::kStepLook >= first) return true;
    }
    return false;
}

} // namespace

CourseAhead ReadCourseAhead(const eng::GameObject& hero, const PlayerJump& jump, bool grounded,
                            const std::function<bool(eng::Vector2)>& groundUnder) {
    CourseAhead ahead;
    const eng::Vector3 p = hero.transform().position();
    const bool groundToStepOn = groundUnder({p.x + course::kStepLook, p.y + 0.5f});
    // Riding: no jumping off; walk only while there is platform or ledge ahead.
    const eng::GameObject* under = jump.standingOn.Get();
    if (under && under->CompareTag("MovingPlatform")) {
        ahead.noJump = true;
        ahead.wait = !groundToStepOn;
    } else if (!groundToStepOn && PlatformAhead(p)) {
        // At the edge of a pit a platform crosses: wait for it to come alongside.
        ahead.noJump = true;
        ahead.wait = true;
    }
    if (SpringAhead(p)) ahead.noJump = true;
    if (LaserInTheWay(p)) ahead.wait = true;
    ahead.spikesAhead = SpikesAhead(p, grounded);
    return ahead;
}

} // namespace game
