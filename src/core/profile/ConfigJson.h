#pragma once
// The JSON form of the cloud image's records (fields by name, in declaration order), so the cloud
// record's lists read and write through JsonHelper. A field that is absent or null reads as absent; a
// field of the wrong type fails the read.
#include <nlohmann/json.hpp>

#include "core/profile/Config.h"

namespace game {

namespace detail {
template <class Json, class T> void ReadOptional(const Json& j, const char* name, std::optional<T>& out) {
    if (auto it = j.find(name); it != j.end() && !it->is_null()) out = it->template get<T>();
}
template <class Json, class T> void WriteOptional(Json& j, const char* name, const std::optional<T>& value) {
    if (value) j[name] = *value;
}
} // namespace detail

template <class Json> void to_json(Json& j, const Config::VirtualCharacterData& v) {
    j = Json::object();
    j["ID"] = v.ID;
    detail::WriteOptional(j, "unlocked", v.unlocked);
    detail::WriteOptional(j, "fragmentCount", v.fragmentCount);
    detail::WriteOptional(j, "upgrades", v.upgrades);
    detail::WriteOptional(j, "skins", v.skins);
}

template <class Json> void from_json(const Json& j, Config::VirtualCharacterData& v) {
    v = {};
    v.ID = j.at("ID").template get<int>();
    detail::ReadOptional(j, "unlocked", v.unlocked);
    detail::ReadOptional(j, "fragmentCount", v.fragmentCount);
    detail::ReadOptional(j, "upgrades", v.upgrades);
    detail::ReadOptional(j, "skins", v.skins);
}

template <class Json> void to_json(Json& j, const Config::VirtualLevelData& v) {
    j = Json::object();
    j["map"] = v.map;
    detail::WriteOptional(j, "starCount", v.starCount);
    detail::WriteOptional(j, "progressive", v.progressive);
}

template <class Json> void from_json(const Json& j, Config::VirtualLevelData& v) {
    v = {};
    v.map = j.at("map").template get<int>();
    detail::ReadOptional(j, "starCount", v.starCount);
    detail::ReadOptional(j, "progressive", v.progressive);
}

} // namespace game
