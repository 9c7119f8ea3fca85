#pragma once
// A set of the 32 physics layers as bits; data gives it as a number, a layer name or a list of names.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/core/Reflection.h"

namespace eng {

struct LayerMask {
    int value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(int bits) : value(bits) {}
    constexpr operator int() const { return value; }

    constexpr bool Contains(int layer) const {
        return layer >= 0 && layer < 32 && (static_cast<uint32_t>(value) & (1u << layer)) != 0;
    }
    // The mask of the named layers; an unknown name adds nothing and is logged.
    static int GetMask(std::initializer_list<std::string_view> names);
    // The layer's index, or -1 when no layer has that name.
    static int NameToLayer(std::string_view name);
    static std::string LayerToName(int layer);
};

template <> struct FieldCodec<LayerMask> {
    static bool Read(const Json& j, LayerMask& v, LoadContext& ctx, std::string& e);
};

} // namespace eng
