#pragma once
// The process-wide event bus: one callback chain per event id, posted synchronously in registration order.
#include <cstring>
#include <deque>
#include <functional>
#include <map>
#include <vector>

#include "core/Singleton.h"
#include "engine/core/Reflection.h"
#include "core/events/EventID.h"
#include "core/events/EventPayload.h"

namespace game {

// A callback with an identity: equal when it names the same method on the same target. A callback
// bound to a scene object is never called once that object is destroyed.
class EventCallback {
public:
    EventCallback() = default;

    // Binds a method of a scene component; it stops being called when the component is destroyed.
    template <class C> static EventCallback Bind(C* target, void (C::*method)(const EventPayload&)) {
        EventCallback cb;
        cb.fn_ = [target, method](const EventPayload& p) { (target->*method)(p); };
        cb.SetIdentity(target, method);
        if constexpr (std::is_base_of_v<eng::Object, C>)
            cb.life_ = static_cast<const eng::Object*>(target)->LifeToken();
        return cb;
    }
    template <class C> static EventCallback Bind(C* target, void (C::*method)()) {
        EventCallback cb;
        cb.fn_ = [target, method](const EventPayload&) { (target->*method)(); };
        cb.SetIdentity(target, method);
        if constexpr (std::is_base_of_v<eng::Object, C>)
            cb.life_ = static_cast<const eng::Object*>(target)->LifeToken();
        return cb;
    }
    // A free function or lambda, identified by the key its registrant chooses (for removal).
    static EventCallback Lambda(const void* key, std::function<void(const EventPayload&)> fn,
                                const eng::Object* owner = nullptr) {
        EventCallback cb;
        cb.fn_ = std::move(fn);
        cb.target_ = key;
        if (owner) cb.life_ = owner->LifeToken();
        return cb;
    }

    explicit operator bool() const { return static_cast<bool>(fn_); }
    bool operator==(const EventCallback& o) const {
        return target_ == o.target_ && methodSize_ == o.methodSize_ &&
            std::memcmp(method_, o.method_, methodSize_) == 0;
    }
    // False once the bound object is gone.
    bool Alive() const { return !life_ || life_->alive; }
    void operator()(const EventPayload& p) const { fn_(p); }

private:
    template <class C, class M> void SetIdentity(C* target, M method) {
        static_assert(sizeof(M) <= sizeof(method_));
        target_ = target;
        methodSize_ = sizeof(M);
        std::memcpy(method_, &method, sizeof(M));
    }

    std::function<void(const EventPayload&)> fn_;
    const void* target_ = nullptr;
    unsigned char method_[2 * sizeof(void*)] = {};
    size_t methodSize_ = 0;
    std::shared_ptr<eng::detail::Life> life_;
};

class EventDispatcher : public Singleton<EventDispatcher> {
    ENG_COMPONENT(EventDispatcher)
public:
    void RegisterListener(EventID eventID, EventCallback callback);
    void RemoveListener(EventID eventID, const EventCallback& callback);
    void PostEvent(EventID eventID, const EventPayload& param = {});
    void ClearAllListener();
    bool HasId(EventID eventID) const { return _listeners.count(eventID) != 0; }
    size_t ChainLength(EventID eventID) const;

    void OnDestroy() override;

private:
    // A registration; a removal during a post leaves a mark so posts already running still call it.
    struct Entry {
        EventCallback callback;
        uint64_t removedAt = 0;
    };
    struct Chain {
        std::deque<Entry> entries;
        int posting = 0;
        bool hasRemoved = false;
    };
    void Compact(Chain& chain);

    std::map<EventID, Chain> _listeners;
    uint64_t clock_ = 0;
};

// One call from any scene component to the bus.
namespace EventDispatcherExtension {
inline void RegisterListener(const eng::Component* listener, EventID eventID, EventCallback callback) {
    (void)listener;
    EventDispatcher::Instance().RegisterListener(eventID, std::move(callback));
}
inline void PostEvent(const eng::Component* sender, EventID eventID, const EventPayload& param) {
    (void)sender;
    EventDispatcher::Instance().PostEvent(eventID, param);
}
inline void PostEvent(const eng::Component* sender, EventID eventID) {
    (void)sender;
    EventDispatcher::Instance().PostEvent(eventID, EventPayload{});
}
} // namespace EventDispatcherExtension

} // namespace game
