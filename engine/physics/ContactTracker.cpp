/*
 * Turns Box2D's contact list into enter, stay and exit callbacks per pair of colliders. During the
 * step BeginContact records impact velocities; afterwards Update gathers the touching contacts,
 * sorts them and merges them with the sorted pairs of the last step into a list of events.
 * Dispatch then plays the events through Deliver, which calls the components. Callbacks may remove
 * colliders, so pairs are looked up again after a delivery, and removals are noted while
 * deliveries run.
 */
#include "engine/physics/ContactTracker.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Box2DConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody2D.h"

namespace eng {

namespace {

// The fixture's user data holds its collider's address; Update skips fixtures where it is null.
Collider* ColliderOf(const b2Fixture* f) {
    return reinterpret_cast<Collider*>(const_cast<b2Fixture*>(f)->GetUserData().pointer);
}

// Orders by key, and under one key puts the solid pair before the trigger pair. Pairs, touches and
// the merge in Update must all use this same order.
bool Before(uint64_t keyA, bool triggerA, uint64_t keyB, bool triggerB) {
    return keyA != keyB ? keyA < keyB : (!triggerA && triggerB);
}

} // namespace

void ContactTracker::BeginContact(b2Contact* contact) {
    // The velocities before the solver separates the bodies: what an enter reports as the impact.
    b2Vec2 va = contact->GetFixtureA()->GetBody()->GetLinearVelocity();
    b2Vec2 vb = contact->GetFixtureB()->GetBody()->GetLinearVelocity();
    // Velocity of fixture A's body is subtracted from B's; Update turns the sign when side a is
    // not fixture A.
    firstTouchVelocity_[contact] = vb - va;
}

// Binary search, which works only while pairs_ stays sorted. The pointer is good until pairs_ next
// changes, so it must not be kept across a callback.
ContactTracker::Pair* ContactTracker::Find(uint64_t key, bool trigger) {
    auto it = std::lower_bound(
        pairs_.begin(), pairs_.end(), std::make_pair(key, trigger),
        [](const Pair& p, const std::pair<uint64_t, bool>& k) { return Before(p.key, p.trigger, k.first, k.second); });
    if (it == pairs_.end() || it->key != key || it->trigger != trigger) return nullptr;
    return &*it;
}

void ContactTracker::AddPoints(const Touch& touch) {
    b2Contact* contact = touch.contact;
    const b2Manifold* manifold = contact->GetManifold();
    b2WorldManifold world;
    contact->GetWorldManifold(&world);
    // Box2D's normal points from fixture A to fixture B; side a sees it pointing from b toward a.
    bool aIsFixtureA = ColliderOf(contact->GetFixtureA()) == touch.a;
    Vector2 normal = aIsFixtureA ? -FromB2(world.normal) : FromB2(world.normal);
    // Only the first pointCount entries of the world manifold are filled in. The impulses come
    // from the local manifold, which the solver has written by now.
    for (int32 i = 0; i < manifold->pointCount; ++i)
        points_.push_back({FromB2(world.points[i]), normal, world.separations[i], manifold->points[i].normalImpulse,
                           manifold->points[i].tangentImpulse});
}

void ContactTracker::Update(b2World& world) {
    touches_.clear();
    for (b2Contact* c = world.GetContactList(); c; c = c->GetNext()) {
        if (!c->IsTouching()) continue;
        Collider* ca = ColliderOf(c->GetFixtureA());
        Collider* cb = ColliderOf(c->GetFixtureB());
        // Contacts within one collider, or with a collider that is out of the simulation, make no
        // pair.
        if (!ca || !cb || ca == cb || !ca->world_ || !cb->world_) continue;
        bool trigger = c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor();
        // Putting the lower serial first gives a pair the same key whichever fixture Box2D calls
        // A: serials 7 and 3 make (3 << 32) | 7 in either order.
        if (ca->serial_ > cb->serial_) std::swap(ca, cb);
        uint64_t key = (static_cast<uint64_t>(ca->serial_) << 32) | cb->serial_;
        touches_.push_back({key, ca, cb, trigger, c, static_cast<uint32_t>(touches_.size())});
    }
    // Stable by the list order, without the buffer a stable sort would take every step.
    std::sort(touches_.begin(), touches_.end(), [](const Touch& x, const Touch& y) {
        if (Before(x.key, x.trigger, y.key, y.trigger)) return true;
        return !Before(y.key, y.trigger, x.key, x.trigger) && x.order < y.order;
    });

    events_.clear();
    points_.clear();
    nextPairs_.clear();
    // Both lists are in Before order, so one pass decides each case: a pair without a touch is an
    // exit, a touch without a pair an enter, and a match a stay.
    size_t i = 0, j = 0;
    while (i < pairs_.size() || j < touches_.size()) {
        bool pairFirst = j >= touches_.size() ||
            (i < pairs_.size() && Before(pairs_[i].key, pairs_[i].trigger, touches_[j].key, touches_[j].trigger));
        if (pairFirst) {
            // The exit's Handles are taken here, before any callback of this step runs; Dispatch
            // uses them to learn whether the colliders still exist.
            const Pair& p = pairs_[i++];
            events_.push_back({Kind::Exit,
                               p.key,
                               p.trigger,
                               p.a,
                               p.b,
                               Handle<Collider>(p.a),
                               Handle<Collider>(p.b),
                               p.aEntered,
                               p.bEntered,
                               0,
                               0,
                               {}});
            continue;
        }
        // One pair of colliders may touch through several fixtures: one event with every point.
        size_t end = j + 1;
        while (end < touches_.size() && touches_[end].key == touches_[j].key &&
               touches_[end].trigger == touches_[j].trigger)
            ++end;
        // The first touch of the group, earliest in the contact list, supplies the relative
        // velocity for the whole event.
        const Touch& t = touches_[j];
        // The event stores a range of points_ by index, because the vector may reallocate while
        // later events add to it. A trigger's range stays empty.
        size_t first = points_.size();
        if (!t.trigger)
            for (size_t k = j; k < end; ++k) AddPoints(touches_[k]);
        Vector2 relative;
        // A contact that began in this step reports its velocity before the solver; an older one
        // has no record and reports the bodies' current velocities.
        if (auto it = firstTouchVelocity_.find(t.contact); it != firstTouchVelocity_.end())
            relative = FromB2(it->second);
        else
            relative = FromB2(t.contact->GetFixtureB()->GetBody()->GetLinearVelocity() -
                              t.contact->GetFixtureA()->GetBody()->GetLinearVelocity());
        if (ColliderOf(t.contact->GetFixtureA()) != t.a) relative = -relative;

        // The pair at i cannot sort before this touch here, so comparing key and trigger is
        // enough. A kept pair carries its entered flags over; a new one starts with both false.
        bool existing = i < pairs_.size() && pairs_[i].key == t.key && pairs_[i].trigger == t.trigger;
        Pair p = existing ? pairs_[i++] : Pair{t.key, t.a, t.b, t.trigger};
        nextPairs_.push_back(p);
        events_.push_back({existing ? Kind::Stay : Kind::Enter,
                           t.key,
                           t.trigger,
                           t.a,
                           t.b,
                           {},
                           {},
                           false,
                           false,
                           first,
                           points_.size() - first,
                           relative});
        j = end;
    }
    // The new list must be in place before Dispatch, which looks pairs up in it. Pairs that ended
    // are already gone from it, so EndContactsOf, if a callback leads to it, cannot report their
    // exit a second time.
    pairs_.swap(nextPairs_);
    // Records serve a single step: Box2D may reuse a freed contact's address, and an old entry
    // would then pass for the new contact's.
    firstTouchVelocity_.clear();
    Dispatch();
}

// Looks only at removals from index since onward, so a delivery ignores those from before it
// began.
bool ContactTracker::Removed(const Collider* c, size_t since) const {
    for (size_t i = since; i < removed_.size(); ++i)
        if (removed_[i] == c) return true;
    return false;
}

void ContactTracker::Dispatch() {
    for (size_t i = 0; i < events_.size(); ++i) {
        // A callback may end pairs, but never runs another step, so events_ itself stays put.
        const Event& e = events_[i];
        if (e.kind == Kind::Exit) {
            Collider* a = e.exitA.Get();
            Collider* b = e.exitB.Get();
            // Without both colliders there is nothing left to pass to a callback, so the exit is
            // dropped for both sides.
            if (!a || !b) continue;
            if (e.aEntered) Deliver(Kind::Exit, e.trigger, *a, *b, nullptr, false);
            // The pair is over either way: b hears of it as long as both colliders still exist.
            if (e.bEntered && e.exitA.Get() && e.exitB.Get()) Deliver(Kind::Exit, e.trigger, *b, *a, nullptr, true);
            continue;
        }
        // While its pair lasts both colliders are in the simulation, so alive; a callback that ends the
        // pair stops the rest.
        Pair* p = Find(e.key, e.trigger);
        if (!p) continue;
        // Marked before the call: if the callback ends the pair, EndContactsOf then sends side a
        // its exit, while side b, which has heard nothing, gets none.
        if (e.kind == Kind::Enter) p->aEntered = true;
        if (p->aEntered && !Deliver(e.kind, e.trigger, *e.a, *e.b, &e, false)) continue;
        // The callback may have erased this pair or shifted others in the vector, so the old
        // pointer cannot be used.
        p = Find(e.key, e.trigger);
        if (!p) continue;
        if (e.kind == Kind::Enter) p->bEntered = true;
        if (p->bEntered) Deliver(e.kind, e.trigger, *e.b, *e.a, &e, true);
    }
}

void ContactTracker::EndContactsOf(Collider& collider, bool callbacks) {
    struct Ending {
        Handle<Collider> self, other;
        bool trigger, selfEntered, otherEntered;
    };
    // Pairs are erased first and callbacks run from this copy, since a callback may come back here
    // and change pairs_. Handles are used because it may also destroy either collider.
    std::vector<Ending> endings;
    std::erase_if(pairs_, [&](const Pair& p) {
        if (p.a != &collider && p.b != &collider) return false;
        bool selfIsA = p.a == &collider;
        if (callbacks)
            endings.push_back({Handle<Collider>(&collider), Handle<Collider>(selfIsA ? p.b : p.a), p.trigger,
                               selfIsA ? p.aEntered : p.bEntered, selfIsA ? p.bEntered : p.aEntered});
        return true;
    });
    for (const Ending& e : endings) {
        Collider* self = e.self.Get();
        Collider* other = e.other.Get();
        if (!self || !other) continue;
        if (e.otherEntered) Deliver(Kind::Exit, e.trigger, *other, *self, nullptr, false);
        // The other side's callback has just run, so both Handles are resolved again before this
        // side hears its exit.
        self = e.self.Get();
        other = e.other.Get();
        if (!self || !other) continue;
        if (e.selfEntered) Deliver(Kind::Exit, e.trigger, *self, *other, nullptr, false);
    }
}

bool ContactTracker::Deliver(Kind kind, bool trigger, Collider& self, Collider& other, const Event* event,
                             bool selfIsB) {
    // The collider's own object is called first, then its body's object when that is a different
    // one. The second slot stays null otherwise, so components on a shared object are called once.
    GameObject* targets[2] = {&self.gameObject(), nullptr};
    // Exits may come while an object is being switched off; enters and stays only reach running objects.
    if (kind == Kind::Exit && !targets[0]->activeInHierarchy()) return true;
    // Inside the simulation the stored body is used; outside it the body is looked up through
    // attachedRigidbody().
    Rigidbody2D* selfBody = self.world_ ? self.attached_ : self.attachedRigidbody();
    Rigidbody2D* otherBody = other.world_ ? other.attached_ : other.attachedRigidbody();
    if (selfBody && &selfBody->gameObject() != targets[0]) targets[1] = &selfBody->gameObject();

    Collision collision;
    if (!trigger) {
        collision.collider = &other;
        collision.otherCollider = &self;
        collision.rigidbody = otherBody;
        collision.otherRigidbody = selfBody;
        if (event) {
            // Event data is kept from side a's view, so side b gets the velocity negated and the
            // normals flipped.
            collision.relativeVelocity = selfIsB ? -event->relativeVelocity : event->relativeVelocity;
            collision.SetPoints(std::span<const ContactPoint2D>(points_).subspan(event->firstPoint, event->pointCount),
                                selfIsB);
        }
    }
    // Freeing an object takes its colliders out of the simulation first, so as long as neither collider
    // was removed meanwhile, both colliders and both target objects are still there.
    if (delivering_++ == 0) removed_.clear();
    size_t since = removed_.size();
    bool intact = true;
    for (GameObject* target : targets) {
        if (!target) continue;
        // The size and the element are read anew on each pass, because a callback may change the
        // component list; an iterator could be left dangling.
        for (size_t i = 0; intact && i < target->components().size(); ++i) {
            Component* c = target->components()[i].get();
            switch (kind) {
            case Kind::Enter: trigger ? c->OnTriggerEnter2D(other) : c->OnCollisionEnter2D(collision); break;
            case Kind::Stay: trigger ? c->OnTriggerStay2D(other) : c->OnCollisionStay2D(collision); break;
            case Kind::Exit: trigger ? c->OnTriggerExit2D(other) : c->OnCollisionExit2D(collision); break;
            }
            // The search runs only when something was removed during the call, so a normal
            // callback costs one comparison.
            if (removed_.size() != since) intact = !Removed(&self, since) && !Removed(&other, since);
        }
        // intact is tested first: once a collider was removed, target may be freed and must not be
        // read. An object that was merely switched off ends the loop, yet the result stays true.
        if (!intact || !target->activeInHierarchy()) break;
    }
    --delivering_;
    return intact;
}

} // namespace eng
