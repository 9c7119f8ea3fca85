/*
 * Translates between layer names, indices and mask bits, using the engine's layer table. JSON
 * reading accepts a raw mask, one name or a list, and stores the result only once the whole value
 * has been read.
 */
#include "engine/physics/LayerMask.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace eng {

// Without an engine no name is known, so the answer is -1.
int LayerMask::NameToLayer(std::string_view name) {
    Engine* engine = Engine::TryGet();
    return engine ? engine->NameToLayer(std::string(name)) : -1;
}

std::string LayerMask::LayerToName(int layer) {
    Engine* engine = Engine::TryGet();
    // The range check also guards the array access below; an empty string is the answer for a bad
    // layer.
    if (!engine || layer < 0 || layer >= 32) return {};
    return engine->layerNames()[static_cast<size_t>(layer)];
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    uint32_t bits = 0;
    for (std::string_view name : names) {
        int layer = NameToLayer(name);
        if (layer < 0) {
            Log::Warning("Layer mask: no layer is named \"{}\"", name);
            continue;
        }
        bits |= 1u << layer;
    }
    return static_cast<int>(bits);
}

namespace {

// Adds one layer's bit, or fills e and returns false, leaving bits as they were.
bool AddLayer(const Json& item, uint32_t& bits, std::string& e) {
    int layer = -1;
    if (item.is_number_integer()) layer = item.get<int>();
    else if (item.is_string()) layer = LayerMask::NameToLayer(item.get<std::string>());
    else {
        e = "expected layer name or index";
        return false;
    }
    if (layer < 0 || layer >= 32) {
        e = item.is_string() ? "unknown layer \"" + item.get<std::string>() + "\"" : "layer index out of range";
        return false;
    }
    bits |= 1u << layer;
    return true;
}

} // namespace

bool FieldCodec<LayerMask>::Read(const Json& j, LayerMask& v, LoadContext&, std::string& e) {
    if (j.is_number_integer()) {
        // A bare number is the mask itself: 5 means layers 0 and 2, while [5] means layer 5.
        // Reading 64 bits lets 4294967295 through, which becomes -1, every layer.
        v.value = static_cast<int>(j.get<int64_t>());
        return true;
    }
    uint32_t bits = 0;
    if (j.is_string()) {
        // One bad entry fails the whole field, and v keeps its former value.
        if (!AddLayer(j, bits, e)) return false;
    } else if (j.is_array()) {
        for (const Json& item : j)
            if (!AddLayer(item, bits, e)) return false;
    } else {
        e = "expected layer mask (number, layer name or list of names)";
        return false;
    }
    v.value = static_cast<int>(bits);
    return true;
}

} // namespace eng
