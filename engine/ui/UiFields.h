#pragma once
// Field helpers for the UI components: enums written in data by name ("MiddleCenter") or by number.
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Reflection.h"

namespace eng {

// A field declared in a base class of S (member pointers of a base do not deduce as S's own).
template <class S, class B, class T> void BaseField(Fields<S>& f, const std::string& name, T B::*member) {
    f(name, static_cast<T S::*>(member));
}

template <class S, class B, class E> void EnumField(Fields<S>& f, const std::string& name, E B::*baseMember,
                                                    std::initializer_list<std::pair<const char*, E>> names) {
    E S::*member = static_cast<E S::*>(baseMember);
    auto table = std::make_shared<std::vector<std::pair<std::string, E>>>();
    for (const auto& [n, v] : names) table->emplace_back(n, v);
    f.Custom(name, [member, table](S& s, const Json& j, LoadContext&, std::string& e) {
        if (j.is_number_integer()) {
            int v = j.get<int>();
            for (const auto& [n, value] : *table)
                if (static_cast<int>(value) == v) {
                    s.*member = value;
                    return true;
                }
            e = "no such value " + std::to_string(v);
            return false;
        }
        if (j.is_string()) {
            for (const auto& [n, value] : *table)
                if (n == j.get<std::string>()) {
                    s.*member = value;
                    return true;
                }
        }
        e = "expected one of";
        for (const auto& [n, value] : *table) e += " \"" + n + "\"";
        return false;
    });
}

} // namespace eng
