#pragma once
// Turns the touching pairs of each step into enter, stay and exit callbacks on both objects.
// Pairs are tracked per collider pair (a collider may own several fixtures), in creation order.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include <box2d/box2d.h>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/ContactPoint2D.h"

namespace eng {

class Collider;

class ContactTracker : public b2ContactListener {
public:
    // After a step: compares the touching pairs with the last step's and calls the components.
    void Update(b2World& world);
    // A collider leaves the simulation: its pairs end, with exit callbacks to the sides that had entered
    // (none when `callbacks` is false).
    void EndContactsOf(Collider& collider, bool callbacks);
    // A collider is leaving the simulation (it may be freed after): deliveries under way stop touching it.
    void NoteRemoved(const Collider* collider) {
        if (delivering_ > 0) removed_.push_back(collider);
    }
    // Forgets every pair without callbacks (the world is going away).
    void Clear() { pairs_.clear(); }
    size_t pairCount() const { return pairs_.size(); }

    void BeginContact(b2Contact* contact) override;

private:
    enum class Kind { Enter, Stay, Exit };
    struct Pair {
        uint64_t key;
        Collider* a; // the older collider
        Collider* b;
        bool trigger;
        bool aEntered = false;
        bool bEntered = false;
    };
    struct Touch {
        uint64_t key;
        Collider* a;
        Collider* b;
        bool trigger;
        b2Contact* contact;
        uint32_t order; // its place in the world's contact list: equal touches keep that order
    };
    struct Event {
        Kind kind;
        uint64_t key;
        bool trigger;
        Collider* a;
        Collider* b;
        Handle<Collider> exitA, exitB; // exits only: their pair is gone, so liveness is checked this way
        bool aEntered, bEntered;       // exits: which sides had heard the enter
        size_t firstPoint, pointCount;
        Vector2 relativeVelocity; // of b relative to a
    };

    Pair* Find(uint64_t key, bool trigger);
    void AddPoints(const Touch& touch);
    void Dispatch();
    // Calls the components of `self`'s object (and of its body's object); false when a callback took
    // `self` or `other` out of the simulation, so the caller stops using them.
    bool Deliver(Kind kind, bool trigger, Collider& self, Collider& other, const Event* event, bool selfIsB);
    bool Removed(const Collider* c, size_t since) const;

    std::vector<Pair> pairs_; // sorted by key, then trigger
    std::vector<Pair> nextPairs_;
    std::vector<Touch> touches_;
    std::vector<Event> events_;
    std::vector<ContactPoint2D> points_; // normals as seen by side a
    std::unordered_map<const b2Contact*, b2Vec2> firstTouchVelocity_;
    int delivering_ = 0;                   // callbacks under way, nested
    std::vector<const Collider*> removed_; // colliders removed while they ran
};

} // namespace eng
