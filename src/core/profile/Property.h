#pragma once
// A profile property: an empty object whose reads and writes go through the profile's own get and set
// rules, so `Config::GOLD += 10` runs the gold setter with its counters and events like any write.
#include <type_traits>

namespace game {

template <class T, auto Getter, auto Setter>
class Property {
public:
    using value_type = T;

    operator T() const { return Getter(); }
    T Get() const { return Getter(); }

    const Property& operator=(const T& value) const {
        Setter(value);
        return *this;
    }
    const Property& operator+=(const T& value) const requires std::is_arithmetic_v<T> {
        Setter(static_cast<T>(Getter() + value));
        return *this;
    }
    const Property& operator-=(const T& value) const requires std::is_arithmetic_v<T> {
        Setter(static_cast<T>(Getter() - value));
        return *this;
    }
    const Property& operator++() const requires std::is_arithmetic_v<T> { return *this += T{1}; }
    const Property& operator--() const requires std::is_arithmetic_v<T> { return *this -= T{1}; }
};

// A property that is only read.
template <class T, auto Getter>
class ReadOnlyProperty {
public:
    using value_type = T;

    operator T() const { return Getter(); }
    T Get() const { return Getter(); }
};

// A property that is only written.
template <class T, auto Setter>
class WriteOnlyProperty {
public:
    using value_type = T;

    const WriteOnlyProperty& operator=(const T& value) const {
        Setter(value);
        return *this;
    }
};

} // namespace game
