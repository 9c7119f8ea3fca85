#pragma once
// A profile property: an empty object whose reads and writes go through the profile's own get and set
// rules, so `Config::GOLD += 10` runs the gold setter with its counters and events like any write. On
// integer properties += and -= stop at the type's limits instead of wrapping.
#include <type_traits>

#include "core/util/Saturating.h"

namespace game {

template <class T, auto Getter, auto Setter> class Property {
public:
    using value_type = T;

    operator T() const { return Getter(); }
    T Get() const { return Getter(); }

    const Property& operator=(const T& value) const {
        Setter(value);
        return *this;
    }
    const Property& operator+=(const T& value) const requires std::is_arithmetic_v<T> {
        if constexpr (kSaturates) Setter(Saturating::Add(Getter(), value));
        else Setter(static_cast<T>(Getter() + value));
        return *this;
    }
    const Property& operator-=(const T& value) const requires std::is_arithmetic_v<T> {
        if constexpr (kSaturates) Setter(Saturating::Sub(Getter(), value));
        else Setter(static_cast<T>(Getter() - value));
        return *this;
    }
    const Property& operator++() const requires std::is_arithmetic_v<T> { return *this += T{1}; }
    const Property& operator--() const requires std::is_arithmetic_v<T> { return *this -= T{1}; }

private:
    static constexpr bool kSaturates = std::is_integral_v<T> && !std::is_same_v<T, bool>;
};

// A property that is only read.
template <class T, auto Getter> class ReadOnlyProperty {
public:
    using value_type = T;

    operator T() const { return Getter(); }
    T Get() const { return Getter(); }
};

// A property that is only written.
template <class T, auto Setter> class WriteOnlyProperty {
public:
    using value_type = T;

    const WriteOnlyProperty& operator=(const T& value) const {
        Setter(value);
        return *this;
    }
};

} // namespace game
