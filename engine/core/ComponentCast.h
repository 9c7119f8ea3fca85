#pragma once
// Finding components by type without a full cast per component: a component of exactly the asked type is
// one pointer compare; for other concrete types the answer "does it convert" is worked out once per pair
// of types (a real cast) and remembered, since the class tree never changes while the game runs.
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>

namespace eng {

class Component;

namespace detail {

// Per asked type and per thread: the concrete types seen last and whether they convert. Direct-mapped;
// a slot taken by another type is overwritten, and the answer is then found again among all known ones.
template <class T> struct TypeMatchMemo {
    static constexpr unsigned kSlotBits = 6;
    const std::type_info* types[1u << kSlotBits];
    bool matches[1u << kSlotBits];
};

// Every concrete type seen for T on this thread; the cast runs once per pair of types.
template <class T> bool ConvertsTo(Component* c, const std::type_info* concrete) {
    thread_local std::unordered_map<const std::type_info*, bool> known;
    auto [it, fresh] = known.try_emplace(concrete, false);
    if (fresh) it->second = dynamic_cast<T*>(c) != nullptr;
    return it->second;
}

template <class T> T* ConvertComponent(Component* c) {
    if constexpr (std::is_base_of_v<Component, T>) return static_cast<T*>(c);
    else return dynamic_cast<T*>(c);
}

// The component as a T, or null; `concrete` is the component's own type (Component::concreteType()).
template <class T> T* ComponentAs(Component* c, const std::type_info* concrete) {
    if constexpr (std::is_base_of_v<Component, T>)
        if (concrete == &typeid(T)) return static_cast<T*>(c);
    if (!concrete) return dynamic_cast<T*>(c);
    thread_local TypeMatchMemo<T> memo{};
    const auto bits = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(concrete));
    const auto slot = static_cast<unsigned>((bits * 0x9E3779B97F4A7C15ull) >> (64 - TypeMatchMemo<T>::kSlotBits));
    if (memo.types[slot] != concrete) {
        memo.types[slot] = concrete;
        memo.matches[slot] = ConvertsTo<T>(c, concrete);
    }
    return memo.matches[slot] ? ConvertComponent<T>(c) : nullptr;
}

} // namespace detail
} // namespace eng
