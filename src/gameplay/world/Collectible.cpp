#include "gameplay/world/Collectible.h"

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody2D.h"

namespace game {

eng::Transform* Collectible::collector() const {
    eng::GameObject* go = collector_.Get();
    return go ? &go->transform() : nullptr;
}

void Collectible::Start() { body_ = GetComponent<eng::Rigidbody2D>(); }

void Collectible::OnEnable() {
    collector_.Reset();
    if (!parked_) return;
    parked_ = false;
    if (eng::Rigidbody2D* body = body_.Get()) {
        body->SetBodyType(static_cast<eng::RigidbodyType2D>(bodyType_));
        body->SetSimulated(true);
    }
}

void Collectible::OnTriggerEnter2D(eng::Collider& other) {
    if (other.CompareTag(kCollectorTag)) collector_ = &other.gameObject();
}

void Collectible::Update() {
    eng::Transform* to = collector();
    if (!to) return;
    // From here on the pickup is no physics object any more: static, and out of the simulation, since a
    // static body moved into the hero would shove it along.
    if (eng::Rigidbody2D* body = body_.Get(); body && !parked_) {
        parked_ = true;
        bodyType_ = static_cast<int>(body->bodyType());
        body->SetBodyType(eng::RigidbodyType2D::Static);
        body->SetSimulated(false);
    }
    const eng::Vector3 target = to->position();
    const eng::Vector3 p = transform().position();
    const eng::Vector3 d = target - p;
    const float step = speed * eng::Time::deltaTime();
    const float distance = d.Magnitude();
    transform().SetPosition(distance <= step ? target : p + d / distance * step);
    if (eng::Vector3::Distance(transform().position(), target) < kArrived) {
        OnCollected();
        gameObject().SetActive(false);
    }
}

} // namespace game
