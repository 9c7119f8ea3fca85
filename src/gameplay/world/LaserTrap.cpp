/*
 * Start sizes the beam's collider to span the two emitters, then starts one endless coroutine that
 * alternates firing and dark phases. Line, collider and glow are switched there, and each handle
 * is looked up again after a wait because its object may have gone meanwhile. Without both
 * emitters the coroutine is not started.
 */
#include "gameplay/world/LaserTrap.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/LineRenderer.h"

namespace game {

ENG_REGISTER_COMPONENT(LaserTrap, [](eng::Fields<LaserTrap>& f) {
    f("laser1", &LaserTrap::laser1);
    f("laser2", &LaserTrap::laser2);
    f("fx1", &LaserTrap::fx1);
    f("fx2", &LaserTrap::fx2);
    f("delayBetweenInterval", &LaserTrap::delayBetweenInterval, 0.0f, 600.0f);
    f("intervalDuration", &LaserTrap::intervalDuration, 0.0f, 600.0f);
});

void LaserTrap::Start() {
    lineRenderer = GetComponent<eng::LineRenderer>();
    collider2D = GetComponent<eng::BoxCollider2D>();
    eng::GameObject* top = laser1.Get();
    eng::GameObject* bottom = laser2.Get();
    if (!top || !bottom) {
        eng::Log::Warning("Laser {}: needs both emitters", name());
        return;
    }
    if (eng::BoxCollider2D* box = collider2D.Get()) {
        // Local positions serve as collider coordinates, so the emitters must be direct children
        // of this object. With them at y 3 and -1, the offset is y 1 and the height 4.
        const eng::Vector3 a = top->transform().localPosition();
        const eng::Vector3 b = bottom->transform().localPosition();
        box->SetOffset({(a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f});
        box->SetSize({kBeamWidth, std::abs(a.y - b.y)});
    }
    StartCoroutine(Firing());
}

void LaserTrap::ShowGlow(bool on) {
    if (eng::GameObject* glow = fx1.Get()) glow->SetActive(on);
    if (eng::GameObject* glow = fx2.Get()) glow->SetActive(on);
}

eng::Routine LaserTrap::Firing() {
    for (;;) {
        eng::LineRenderer* beam = lineRenderer.Get();
        eng::GameObject* top = laser1.Get();
        eng::GameObject* bottom = laser2.Get();
        if (beam && top && bottom) {
            beam->useWorldSpace = true;
            beam->SetPositions({top->transform().position(), bottom->transform().position()});
        }
        if (eng::BoxCollider2D* box = collider2D.Get()) box->SetEnabled(true);
        co_await eng::WaitForSeconds(intervalDuration);

        ShowGlow(false);
        if (eng::LineRenderer* off = lineRenderer.Get()) off->SetPositionCount(0);
        if (eng::BoxCollider2D* box = collider2D.Get()) box->SetEnabled(false);
        // The dark time is split in halves: with a delay of 2, one second without glow, then one
        // second of warning glow before the beam returns.
        co_await eng::WaitForSeconds(delayBetweenInterval * 0.5f);

        ShowGlow(true);
        co_await eng::WaitForSeconds(delayBetweenInterval * 0.5f);
    }
}

} // namespace game
