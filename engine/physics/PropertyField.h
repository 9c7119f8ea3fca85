#pragma once
// Registers a data field that is written through its setter, so a value read from a scene obeys
// the same rules as one set by code.
#include <string>
#include <type_traits>

#include "engine/core/Reflection.h"

namespace eng {

template <class S, class C, class T>
void PropertyField(Fields<S>& fields, const std::string& name, void (C::*setter)(T)) {
    static_assert(std::is_base_of_v<C, S>);
    using Value = std::remove_cvref_t<T>;
    fields.Custom(name, [setter](S& s, const Json& j, LoadContext& ctx, std::string& e) {
        Value v{};
        if (!ReadField(j, v, ctx, e)) return false;
        (s.*setter)(v);
        return true;
    });
}

// An enum written in data as its index or its name.
template <class S, class C, class E, size_t N> void
EnumPropertyField(Fields<S>& fields, const std::string& name, void (C::*setter)(E), const char* const (&names)[N]) {
    static_assert(std::is_base_of_v<C, S> && std::is_enum_v<E>);
    fields.Custom(name, [setter, &names](S& s, const Json& j, LoadContext&, std::string& e) {
        int index = -1;
        if (j.is_number_integer()) index = j.get<int>();
        else if (j.is_string())
            for (size_t i = 0; i < N; ++i)
                if (j.get<std::string>() == names[i]) index = static_cast<int>(i);
        if (index < 0 || index >= static_cast<int>(N)) {
            e = "expected one of";
            for (size_t i = 0; i < N; ++i) e += std::string(i ? ", " : " ") + names[i];
            return false;
        }
        (s.*setter)(static_cast<E>(index));
        return true;
    });
}

} // namespace eng
