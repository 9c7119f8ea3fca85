#pragma once
// The one optional value an event carries: nothing, or the type its row of the event table gives.
#include <chrono>
#include <variant>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace game {

using TimeSpan = std::chrono::duration<double>;

class EventPayload {
public:
    EventPayload() = default;
    EventPayload(int v) : value_(v) {}
    EventPayload(float v) : value_(v) {}
    EventPayload(eng::Vector3 v) : value_(v) {}
    EventPayload(eng::Transform* t) : value_(eng::Handle<eng::GameObject>(t ? &t->gameObject() : nullptr)) {}
    EventPayload(TimeSpan v) : value_(v) {}

    bool empty() const { return std::holds_alternative<std::monostate>(value_); }
    template <class T> bool Is() const { return std::holds_alternative<T>(value_); }
    // The value as the listener expects it; a payload of another kind reads as T's zero value.
    template <class T> T As() const {
        if (const T* v = std::get_if<T>(&value_)) return *v;
        return T{};
    }
    // A transform payload: empty once its object is destroyed.
    eng::Transform* AsTransform() const {
        if (auto* h = std::get_if<eng::Handle<eng::GameObject>>(&value_))
            if (eng::GameObject* go = h->Get()) return &go->transform();
        return nullptr;
    }

private:
    std::variant<std::monostate, int, float, eng::Vector3, eng::Handle<eng::GameObject>, TimeSpan> value_;
};

} // namespace game
