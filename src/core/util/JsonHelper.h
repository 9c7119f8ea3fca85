#pragma once
// Reads and writes a bare array as JSON through a one-field wrapper: {"Items":[...]}.
// An element type reads and writes itself through nlohmann's from_json and to_json.
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace game::JsonHelper {

// The wrapper record: one public field, Items.
template <class T> struct Wrapper { std::vector<T> Items; };

// The items of a wrapper text; none when the text has no "Items" key, is not JSON, or an item does not
// read as a T (the last two with a log line).
template <class T> std::optional<std::vector<T>> FromJson(const std::string& json) {
    const nlohmann::json document = nlohmann::json::parse(json, nullptr, false);
    if (document.is_discarded()) {
        eng::Log::Warning("JSON list: not JSON text ({} characters); reading no list", json.size());
        return std::nullopt;
    }
    if (!document.is_object() || !document.contains("Items")) return std::nullopt;
    const nlohmann::json& items = document["Items"];
    if (!items.is_array()) {
        eng::Log::Warning("JSON list: \"Items\" is not an array; reading no list");
        return std::nullopt;
    }
    Wrapper<T> wrapper;
    try {
        wrapper.Items.reserve(items.size());
        for (const nlohmann::json& item : items) wrapper.Items.push_back(item.get<T>());
    } catch (const nlohmann::json::exception& e) {
        eng::Log::Warning("JSON list: an item does not read ({}); reading no list", e.what());
        return std::nullopt;
    }
    return std::move(wrapper.Items);
}

// The wrapper holding `array`, compact, or indented by four spaces when prettyPrint is true.
template <class T> std::string ToJson(const std::vector<T>& array, bool prettyPrint = false) {
    nlohmann::ordered_json document;
    document["Items"] = nlohmann::ordered_json::array();
    for (const T& item : array) document["Items"].push_back(item);
    return prettyPrint ? document.dump(4) : document.dump();
}

} // namespace game::JsonHelper
