#pragma once
// Reads the fields of one designer data file, checking presence and type as it goes. The first
// problem found becomes the error "<file>: <field path>: <what>", e.g.
// "data/assets/heroes.json: heroes[3].SkinsPrice[1].priceAmount: expected number". Nothing throws.
#include "core/data/GameConst.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

class DataFileReader {
public:
    using Json = nlohmann::json;

    explicit DataFileReader(std::string file) : file_(std::move(file)) {}

    // Reads and parses the whole file into `root`, which must be an object.
    bool Open(Json& root);

    // Records a problem at a field path and returns false.
    bool Fail(std::string_view path, std::string_view what);
    const std::string& error() const { return error_; }
    const std::string& file() const { return file_; }

    // Paths of a field of an object and of an element of an array.
    static std::string Field(std::string_view path, std::string_view key);
    static std::string Element(std::string_view path, std::size_t index);

    // Values at a path.
    bool IntValue(const Json& value, std::string_view path, int& out);
    bool FloatValue(const Json& value, std::string_view path, float& out);
    bool BoolValue(const Json& value, std::string_view path, bool& out);
    bool StringValue(const Json& value, std::string_view path, std::string& out);
    bool ObjectValue(const Json& value, std::string_view path);
    template <class E> bool EnumValue(const Json& value, std::string_view path, E& out) {
        if (!value.is_string()) return Fail(path, fmt::format("expected {} name", EnumNames<E>::type));
        const auto& name = value.get_ref<const std::string&>();
        if (!EnumFromName(name, out)) return Fail(path, fmt::format("unknown {} \"{}\"", EnumNames<E>::type, name));
        return true;
    }

    // Fields of an object (missing is an error).
    const Json* Find(const Json& object, std::string_view path, const char* key);
    bool Int(const Json& object, std::string_view path, const char* key, int& out);
    bool Float(const Json& object, std::string_view path, const char* key, float& out);
    bool Bool(const Json& object, std::string_view path, const char* key, bool& out);
    bool String(const Json& object, std::string_view path, const char* key, std::string& out);
    template <class E> bool Enum(const Json& object, std::string_view path, const char* key, E& out) {
        const Json* value = Find(object, path, key);
        return value && EnumValue(*value, Field(path, key), out);
    }

    // An array field read element by element: readElement(element, elementPath, T&) -> bool.
    template <class T, class ReadElement> bool List(const Json& object, std::string_view path, const char* key,
                                                    std::vector<T>& out, ReadElement readElement) {
        const Json* value = Find(object, path, key);
        if (!value) return false;
        const std::string listPath = Field(path, key);
        if (!value->is_array()) return Fail(listPath, "expected array");
        out.clear();
        out.reserve(value->size());
        for (std::size_t i = 0; i < value->size(); ++i) {
            T item{};
            if (!readElement((*value)[i], Element(listPath, i), item)) return false;
            out.push_back(std::move(item));
        }
        return true;
    }
    bool StringList(const Json& object, std::string_view path, const char* key, std::vector<std::string>& out);
    bool IntList(const Json& object, std::string_view path, const char* key, std::vector<int>& out);

private:
    std::string file_;
    std::string error_;
};

} // namespace game
