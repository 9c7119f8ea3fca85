/*
 * Turns a JSON file into typed values, reporting trouble through a false result and one stored
 * message. Open parses the text and insists on an object at the top. The field readers then look a
 * key up with Find, extend the path with Field and pass the value to the matching value reader,
 * which checks its type and range. Callers are expected to stop at the first false, because a
 * later Fail overwrites the message.
 */
#include "core/data/DataFileReader.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <sstream>

namespace game {

bool DataFileReader::Open(Json& root) {
    std::ifstream in(file_, std::ios::binary);
    if (!in) return Fail("", "cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    // An empty file gets past this check and is reported as invalid JSON by the parse below.
    if (in.bad()) return Fail("", "cannot be read");
    try {
        root = Json::parse(text.str());
    } catch (const Json::parse_error& e) { return Fail("", fmt::format("invalid JSON ({})", e.what())); }
    if (!root.is_object()) return Fail("", "expected an object at the top");
    return true;
}

bool DataFileReader::Fail(std::string_view path, std::string_view what) {
    error_ = path.empty() ? fmt::format("{}: {}", file_, what) : fmt::format("{}: {}: {}", file_, path, what);
    return false;
}

// A top-level key stands alone, without a leading dot; under "heroes[3]" the key "ID" gives
// "heroes[3].ID".
std::string DataFileReader::Field(std::string_view path, std::string_view key) {
    return path.empty() ? std::string(key) : fmt::format("{}.{}", path, key);
}

std::string DataFileReader::Element(std::string_view path, std::size_t index) {
    return fmt::format("{}[{}]", path, index);
}

// The unsigned case comes first because is_number_integer is also true for unsigned values, and
// one above the int64 range would turn negative when read as signed. A number written as 5.0 is
// stored as floating point and is refused. On failure `out` keeps its old value.
bool DataFileReader::IntValue(const Json& value, std::string_view path, int& out) {
    if (value.is_number_unsigned()) {
        const auto v = value.get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
            return Fail(path, "expected int (out of range)");
        out = static_cast<int>(v);
        return true;
    }
    if (value.is_number_integer()) {
        const auto v = value.get<std::int64_t>();
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
            return Fail(path, "expected int (out of range)");
        out = static_cast<int>(v);
        return true;
    }
    return Fail(path, "expected int");
}

bool DataFileReader::FloatValue(const Json& value, std::string_view path, float& out) {
    if (!value.is_number()) return Fail(path, "expected number");
    const double v = value.get<double>();
    // Checked while still a double, since converting a value beyond float's range is undefined;
    // 1e39 is refused here. Whole numbers are accepted too.
    if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max())
        return Fail(path, "expected number (out of range)");
    out = static_cast<float>(v);
    return true;
}

bool DataFileReader::BoolValue(const Json& value, std::string_view path, bool& out) {
    if (!value.is_boolean()) return Fail(path, "expected bool");
    out = value.get<bool>();
    return true;
}

bool DataFileReader::StringValue(const Json& value, std::string_view path, std::string& out) {
    if (!value.is_string()) return Fail(path, "expected string");
    out = value.get<std::string>();
    return true;
}

bool DataFileReader::ObjectValue(const Json& value, std::string_view path) {
    return value.is_object() || Fail(path, "expected object");
}

// The result points into `object`, so it is usable only while that JSON stays alive and unchanged.
// A key holding null counts as present and fails later on its type.
const DataFileReader::Json* DataFileReader::Find(const Json& object, std::string_view path, const char* key) {
    const auto it = object.find(key);
    if (it == object.end()) {
        Fail(Field(path, key), "missing");
        return nullptr;
    }
    return &*it;
}

bool DataFileReader::Int(const Json& object, std::string_view path, const char* key, int& out) {
    const Json* value = Find(object, path, key);
    // The && keeps a missing key from being dereferenced and leaves the "missing" message in
    // place.
    return value && IntValue(*value, Field(path, key), out);
}

bool DataFileReader::Float(const Json& object, std::string_view path, const char* key, float& out) {
    const Json* value = Find(object, path, key);
    return value && FloatValue(*value, Field(path, key), out);
}

bool DataFileReader::Bool(const Json& object, std::string_view path, const char* key, bool& out) {
    const Json* value = Find(object, path, key);
    return value && BoolValue(*value, Field(path, key), out);
}

bool DataFileReader::String(const Json& object, std::string_view path, const char* key, std::string& out) {
    const Json* value = Find(object, path, key);
    return value && StringValue(*value, Field(path, key), out);
}

bool DataFileReader::StringList(const Json& object, std::string_view path, const char* key,
                                std::vector<std::string>& out) {
    // List clears `out` before reading, so a bad element leaves the ones before it in the vector.
    return List(object, path, key, out,
                [this](const Json& v, const std::string& p, std::string& s) { return StringValue(v, p, s); });
}

bool DataFileReader::IntList(const Json& object, std::string_view path, const char* key, std::vector<int>& out) {
    return List(object, path, key, out,
                [this](const Json& v, const std::string& p, int& i) { return IntValue(v, p, i); });
}

} // namespace game
