#pragma once
// Component types and their fields by name, so one loader builds scenes, prefabs and test fixtures.
//
//   ENG_REGISTER_COMPONENT(Spinner, [](eng::Fields<Spinner>& f) { f("speed", &Spinner::speed); });
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace eng {

using Json = nlohmann::json;

// A prefab named in data; instantiated through the loader.
struct PrefabRef {
    std::string name;
    explicit operator bool() const { return !name.empty(); }
};

// What a field reader needs besides the value: deferred references to other objects of the same file.
class LoadContext {
public:
    // Registers a reference ("#id") to resolve once every object of the file exists.
    void DeferReference(std::string id, std::function<bool(GameObject*)> assign, std::string where) {
        refs_.push_back({std::move(id), std::move(assign), std::move(where)});
    }
    struct Ref {
        std::string id;
        std::function<bool(GameObject*)> assign;
        std::string where;
    };
    std::vector<Ref>& refs() { return refs_; }
    std::string file;
    std::string object;

private:
    std::vector<Ref> refs_;
};

// Reads one JSON value into a field; returns false with a message on a wrong type.
template <class T, class Enable = void> struct FieldCodec;

template <class T>
concept Reflected = requires(T t) {
    T::Reflect;
};

template <class S> class Fields;

template <class T> bool ReadField(const Json& j, T& out, LoadContext& ctx, std::string& err) {
    return FieldCodec<T>::Read(j, out, ctx, err);
}

template <> struct FieldCodec<bool> {
    static bool Read(const Json& j, bool& v, LoadContext&, std::string& e) {
        if (!j.is_boolean()) {
            e = "expected bool";
            return false;
        }
        v = j.get<bool>();
        return true;
    }
};
template <class T> struct FieldCodec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static bool Read(const Json& j, T& v, LoadContext&, std::string& e) {
        if (!j.is_number_integer()) {
            e = "expected integer";
            return false;
        }
        v = j.get<T>();
        return true;
    }
};
template <class T> struct FieldCodec<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static bool Read(const Json& j, T& v, LoadContext&, std::string& e) {
        if (!j.is_number()) {
            e = "expected number";
            return false;
        }
        v = j.get<T>();
        return true;
    }
};
template <class T> struct FieldCodec<T, std::enable_if_t<std::is_enum_v<T>>> {
    static bool Read(const Json& j, T& v, LoadContext&, std::string& e) {
        if (!j.is_number_integer()) {
            e = "expected integer (enum)";
            return false;
        }
        v = static_cast<T>(j.get<int>());
        return true;
    }
};
template <> struct FieldCodec<std::string> {
    static bool Read(const Json& j, std::string& v, LoadContext&, std::string& e) {
        if (!j.is_string()) {
            e = "expected string";
            return false;
        }
        v = j.get<std::string>();
        return true;
    }
};
template <> struct FieldCodec<Json> {
    static bool Read(const Json& j, Json& v, LoadContext&, std::string&) {
        v = j;
        return true;
    }
};
template <> struct FieldCodec<PrefabRef> {
    static bool Read(const Json& j, PrefabRef& v, LoadContext&, std::string& e) {
        if (!j.is_string()) {
            e = "expected prefab name";
            return false;
        }
        v.name = j.get<std::string>();
        return true;
    }
};

bool ReadFloats(const Json& j, float* out, size_t minCount, size_t maxCount, std::string& err);

template <> struct FieldCodec<Vector2> {
    static bool Read(const Json& j, Vector2& v, LoadContext&, std::string& e) {
        float f[2] = {0, 0};
        if (!ReadFloats(j, f, 2, 2, e)) return false;
        v = {f[0], f[1]};
        return true;
    }
};
template <> struct FieldCodec<Vector3> {
    static bool Read(const Json& j, Vector3& v, LoadContext&, std::string& e) {
        float f[3] = {0, 0, 0};
        if (!ReadFloats(j, f, 2, 3, e)) return false;
        v = {f[0], f[1], f[2]};
        return true;
    }
};
// Colours are "#RRGGBB", "#RRGGBBAA" or [r, g, b(, a)] in 0..1.
bool ReadColor(const Json& j, Color& out, std::string& err);
template <> struct FieldCodec<Color> {
    static bool Read(const Json& j, Color& v, LoadContext&, std::string& e) { return ReadColor(j, v, e); }
};
template <> struct FieldCodec<Rect> {
    static bool Read(const Json& j, Rect& v, LoadContext&, std::string& e) {
        float f[4] = {0, 0, 0, 0};
        if (!ReadFloats(j, f, 4, 4, e)) return false;
        v = {f[0], f[1], f[2], f[3]};
        return true;
    }
};

template <class T> struct FieldCodec<std::vector<T>> {
    static bool Read(const Json& j, std::vector<T>& v, LoadContext& ctx, std::string& e) {
        if (!j.is_array()) {
            e = "expected array";
            return false;
        }
        v.clear();
        v.resize(j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            if constexpr (std::is_same_v<T, bool>) {
                if (!j[i].is_boolean()) {
                    e = "[" + std::to_string(i) + "]: expected bool";
                    return false;
                }
                v[i] = j[i].get<bool>();
            } else {
                T& slot = v[i];
                if (!FieldCodec<T>::Read(j[i], slot, ctx, e)) {
                    e = "[" + std::to_string(i) + "]: " + e;
                    return false;
                }
            }
        }
        return true;
    }
};

// "#id" names an object of the same file; a component reference takes the first component of that type.
template <class U> struct FieldCodec<Handle<U>> {
    static bool ReadInto(const Json& j, std::function<void(Handle<U>)> assign, LoadContext& ctx, std::string& e) {
        if (j.is_null()) {
            assign(Handle<U>{});
            return true;
        }
        if (!j.is_string() || j.get<std::string>().empty() || j.get<std::string>()[0] != '#') {
            e = "expected reference \"#id\"";
            return false;
        }
        std::string id = j.get<std::string>().substr(1);
        ctx.DeferReference(
            id,
            [assign](GameObject* go) {
                if constexpr (std::is_same_v<U, GameObject>) {
                    assign(Handle<U>(go));
                    return true;
                } else if constexpr (std::is_same_v<U, Transform>) {
                    (void)go;
                    return false;
                } else {
                    U* c = go->GetComponent<U>();
                    if (!c) return false;
                    assign(Handle<U>(c));
                    return true;
                }
            },
            ctx.object);
        return true;
    }
    static bool Read(const Json& j, Handle<U>& v, LoadContext& ctx, std::string& e) {
        return ReadInto(
            j, [&v](Handle<U> h) { v = h; }, ctx, e);
    }
};

// A plain struct with `static void Reflect(eng::Fields<T>&)` reads from a JSON object.
template <class T> struct FieldCodec<T, std::enable_if_t<Reflected<T>>> {
    static bool Read(const Json& j, T& v, LoadContext& ctx, std::string& e);
};

// The field list of one type.
template <class S> class Fields {
public:
    using Reader = std::function<bool(S&, const Json&, LoadContext&, std::string&)>;
    template <class T> Fields& operator()(const std::string& name, T S::*member) {
        readers_[name] = [member](S& s, const Json& j, LoadContext& ctx, std::string& e) {
            return ReadField(j, s.*member, ctx, e);
        };
        return *this;
    }
    // A number field that must lie in lo..hi: a value outside is a data error naming the field, so data
    // the code cannot work with (a camera of size 0, a pool of a million copies) stops the load.
    template <class T>
    Fields& operator()(const std::string& name, T S::*member, T lo, T hi) requires std::is_arithmetic_v<T> {
        readers_[name] = [member, lo, hi](S& s, const Json& j, LoadContext& ctx, std::string& e) {
            T value{};
            if (!ReadField(j, value, ctx, e)) return false;
            if (!(value >= lo && value <= hi)) {
                e = j.dump() + " is outside " + Json(lo).dump() + ".." + Json(hi).dump();
                return false;
            }
            s.*member = value;
            return true;
        };
        return *this;
    }
    // A field read by a custom function (for properties with rules).
    Fields& Custom(const std::string& name, Reader reader) {
        readers_[name] = std::move(reader);
        return *this;
    }

    // Reads every key of a JSON object; an unknown key or a wrong type is an error naming the field.
    bool ReadAll(S& s, const Json& obj, LoadContext& ctx, std::string& err,
                 const std::vector<std::string>& skip = {}) const {
        if (!obj.is_object()) {
            err = "expected object";
            return false;
        }
        for (auto it = obj.begin(); it != obj.end(); ++it) {
            if (std::find(skip.begin(), skip.end(), it.key()) != skip.end()) continue;
            auto r = readers_.find(it.key());
            if (r == readers_.end()) {
                err = "unknown field \"" + it.key() + "\"";
                return false;
            }
            std::string e;
            if (!r->second(s, it.value(), ctx, e)) {
                err = "field \"" + it.key() + "\": " + e;
                return false;
            }
        }
        return true;
    }
    bool Has(const std::string& name) const { return readers_.count(name) != 0; }

private:
    std::map<std::string, Reader> readers_;
};

template <class T>
bool FieldCodec<T, std::enable_if_t<Reflected<T>>>::Read(const Json& j, T& v, LoadContext& ctx, std::string& e) {
    static const Fields<T> fields = [] {
        Fields<T> f;
        T::Reflect(f);
        return f;
    }();
    return fields.ReadAll(v, j, ctx, e);
}

// Every component type the loader can build.
class ComponentRegistry {
public:
    struct Entry {
        std::string name;
        std::function<std::unique_ptr<Component>()> create;
        std::function<bool(Component&, const Json&, LoadContext&, std::string&)> read;
    };
    static ComponentRegistry& Instance();
    void Add(Entry entry) { entries_[entry.name] = std::move(entry); }
    const Entry* Find(const std::string& name) const {
        auto it = entries_.find(name);
        return it == entries_.end() ? nullptr : &it->second;
    }

private:
    std::map<std::string, Entry> entries_;
};

template <class T> struct ComponentRegistrar {
    ComponentRegistrar(const char* name, void (*reflect)(Fields<T>&)) {
        auto fields = std::make_shared<Fields<T>>();
        if (reflect) reflect(*fields);
        ComponentRegistry::Instance().Add(
            {name, [] { return std::unique_ptr<Component>(new T()); },
             [fields](Component& c, const Json& j, LoadContext& ctx, std::string& e) {
                 return fields->ReadAll(static_cast<T&>(c), j, ctx, e, {"type", "enabled"});
             }});
    }
};

} // namespace eng

// Put inside the class body: names the type for the registry.
#define ENG_COMPONENT(Type)                                                                                            \
public:                                                                                                                \
    const char* TypeName() const override { return #Type; }

// Put in the type's source file.
#define ENG_REGISTER_COMPONENT(Type, ...)                                                                              \
    static const ::eng::ComponentRegistrar<Type> eng_registrar_##Type(#Type, __VA_ARGS__)
