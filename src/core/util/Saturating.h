#pragma once
// Integer sums that stop at the type's limits instead of wrapping: wallet balances and counters stored
// as 32-bit ints stay at the largest (or smallest) value rather than turning negative.
#include <limits>
#include <type_traits>

namespace game::Saturating {

template <class T>
requires std::is_integral_v<T> &&(!std::is_same_v<T, bool>)constexpr T Add(T a, T b) {
    T sum{};
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

template <class T>
requires std::is_integral_v<T> &&(!std::is_same_v<T, bool>)constexpr T Sub(T a, T b) {
    T difference{};
    if (!__builtin_sub_overflow(a, b, &difference)) return difference;
    return b < 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

} // namespace game::Saturating
