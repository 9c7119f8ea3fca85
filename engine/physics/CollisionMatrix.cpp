/*
 * Keeps one 32-bit mask per layer and fills the table from JSON that lists the pairs to leave out.
 * Loading starts from all bits set and clears bits through SetIgnore, so a failed load ends with
 * every layer colliding. SetIgnore writes both directions, which keeps the table symmetric.
 */
#include "engine/physics/CollisionMatrix.h"

#include <fstream>

#include "engine/core/Log.h"
#include "engine/physics/LayerMask.h"

namespace eng {

void CollisionMatrix::SetIgnore(int a, int b, bool ignore) {
    if (a < 0 || a >= 32 || b < 0 || b >= 32) {
        Log::Warning("Collision matrix: layer pair ({}, {}) is out of range", a, b);
        return;
    }
    // Pair (3, 5) touches bit 5 of masks_[3] and bit 3 of masks_[5]; with only one written, the
    // answer would depend on argument order.
    auto ua = static_cast<size_t>(a), ub = static_cast<size_t>(b);
    if (ignore) {
        masks_[ua] &= ~(1u << b);
        masks_[ub] &= ~(1u << a);
    } else {
        masks_[ua] |= 1u << b;
        masks_[ub] |= 1u << a;
    }
}

namespace {

// Accepts an index or a layer name; -1 covers an unknown name, an index outside 0 to 31 and any
// other JSON type.
int LayerOf(const Json& item) {
    if (item.is_number_integer()) {
        int layer = item.get<int>();
        return layer >= 0 && layer < 32 ? layer : -1;
    }
    if (item.is_string()) return LayerMask::NameToLayer(item.get<std::string>());
    return -1;
}

} // namespace

void CollisionMatrix::LoadJson(const Json& doc, const std::string& file) {
    // Loading replaces the table, so pairs ignored earlier are forgotten.
    masks_.fill(~0u);
    if (!doc.is_object()) {
        Log::Error("{}: expected an object; every layer collides", file);
        return;
    }
    auto list = doc.find("ignore_layer_collisions");
    if (list == doc.end()) return;
    if (!list->is_array()) {
        Log::Error("{}: \"ignore_layer_collisions\" must be a list of layer pairs; every layer collides", file);
        return;
    }
    for (size_t i = 0; i < list->size(); ++i) {
        const Json& pair = (*list)[i];
        int a = pair.is_array() && pair.size() == 2 ? LayerOf(pair[0]) : -1;
        int b = pair.is_array() && pair.size() == 2 ? LayerOf(pair[1]) : -1;
        if (a < 0 || b < 0) {
            Log::Error("{}: ignore_layer_collisions[{}] is not a pair of known layers: {}", file, i, pair.dump());
            continue;
        }
        SetIgnore(a, b, true);
    }
}

void CollisionMatrix::LoadFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        Log::Warning("No collision matrix at {}; every layer collides", path);
        masks_.fill(~0u);
        return;
    }
    // With exceptions turned off, a parse error comes back as a discarded value.
    Json doc = Json::parse(in, nullptr, false);
    if (doc.is_discarded()) {
        Log::Error("{}: not valid JSON; every layer collides", path);
        masks_.fill(~0u);
        return;
    }
    LoadJson(doc, path);
}

} // namespace eng
