#pragma once
// A pickup lying in the level: once the hero's collector touches it, it stops being a physics object,
// flies straight to the collector and takes effect on arrival, then goes (back to its pool, if pooled).
#include "engine/core/Engine.h"
#include "engine/core/Reflection.h"

namespace eng {
class Rigidbody2D;
}

namespace game {

class Collectible : public eng::Component {
public:
    // The tag of the hero's collector trigger.
    static constexpr const char* kCollectorTag = "ItemCollector";
    // Closer than this it has arrived.
    static constexpr float kArrived = 0.01f;

    float speed = 15; // units per second towards the collector

    // Finds its own body.
    void Start() override;
    // What the pickup does when it arrives.
    virtual void OnCollected() {}

    void OnEnable() override;
    void OnTriggerEnter2D(eng::Collider& other) override;
    void Update() override;

    eng::Transform* collector() const;

    template <class T> static void ReflectCollectible(eng::Fields<T>& f) {
        f("speed", static_cast<float T::*>(&Collectible::speed));
    }

protected:
    eng::Handle<eng::GameObject> collector_; // where the pickup flies; none at first
    eng::Handle<eng::Rigidbody2D> body_;

private:
    // Collected: the body left the simulation; it comes back as it was when the pickup is enabled again.
    bool parked_ = false;
    int bodyType_ = 0;
};

} // namespace game
