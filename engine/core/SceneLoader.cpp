/*
 * Turns JSON data into object trees. One Builder walks an object array: it makes each object,
 * hands it to the scene, applies header, transform and components, then descends into the
 * children, and fills in references once their targets exist. Scene files are built straight into
 * a new scene, while instantiated objects are built in a staging scene, moved to the target scene
 * and then woken if active. Prefab documents come from a cache on the engine. Failures travel up
 * as null or false with a message naming the place in the data.
 */
#include "engine/core/SceneLoader.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/core/Log.h"

namespace eng {
namespace {

// Keeps each parsed prefab under its name, so placing it again reads no file and a file changed
// meanwhile is not picked up. Failed reads are not stored and are tried again on the next request.
struct PrefabCache : Engine::Service {
    std::map<std::string, std::shared_ptr<const Json>> documents;
};

bool ReadJsonFile(const std::string& path, Json& out, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = path + ": cannot open";
        return false;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    // The false makes a syntax error yield a discarded value instead of an exception, and the true
    // lets data files carry comments.
    out = Json::parse(ss.str(), nullptr, false, true);
    if (out.is_discarded()) {
        error = path + ": not valid JSON";
        return false;
    }
    return true;
}

// An object's "name" when it is a text, else the fallback (a name of another type is reported where the
// header is applied; reading it as a text here would throw).
std::string NameOr(const Json& j, const char* fallback) {
    const auto it = j.find("name");
    return it != j.end() && it->is_string() ? it->get<std::string>() : fallback;
}

// How deep objects may nest, children and placed prefabs together; deeper data is refused before it
// can exhaust the stack.
constexpr int kMaxNesting = 32;

// The state of one build: the references still to fill in, the ids they may name, and the message
// of the failure that stopped it. A method that returns false or null has set error, and its
// callers return at once, so the innermost cause is what gets reported. Objects made before the
// failure stay with the scene.
struct Builder {
    LoadContext ctx;
    std::map<std::string, GameObject*> ids;
    std::string error;

    std::string Where(const std::string& object, const std::string& what) const {
        return ctx.file + ": object \"" + object + "\": " + what;
    }

    // An absent key leaves the transform as it is, so a placed prefab keeps its own value unless
    // the placing object gives one. A given value replaces the prefab's and is not combined with
    // it. A position of [4, 5] reads as (4, 5, 0).
    bool ApplyTransform(GameObject& go, const Json& j) {
        std::string e;
        if (auto it = j.find("position"); it != j.end()) {
            Vector3 p;
            if (!ReadField(*it, p, ctx, e)) {
                error = Where(go.name(), "field \"position\": " + e);
                return false;
            }
            go.transform().SetLocalPosition(p);
        }
        // A plain number turns around z: 90 becomes the Euler angles (0, 0, 90).
        if (auto it = j.find("rotation"); it != j.end()) {
            Vector3 r;
            if (it->is_number()) r = {0, 0, it->get<float>()};
            else if (!ReadField(*it, r, ctx, e)) {
                error = Where(go.name(), "field \"rotation\": " + e);
                return false;
            }
            go.transform().SetLocalEulerAngles(r);
        }
        // A plain number scales all three axes. With two numbers the vector reader leaves z at 0,
        // which would flatten the object, so z becomes 1: [2, 3] gives (2, 3, 1).
        if (auto it = j.find("scale"); it != j.end()) {
            Vector3 s;
            if (it->is_number()) {
                float f = it->get<float>();
                s = {f, f, f};
            } else if (!ReadField(*it, s, ctx, e)) {
                error = Where(go.name(), "field \"scale\": " + e);
                return false;
            } else if (it->size() == 2) s.z = 1;
            go.transform().SetLocalScale(s);
        }
        return true;
    }

    // Runs once for an ordinary object and again for a prefab root, first with the prefab's data
    // and then with the placing object's, so only keys that are present may change anything. The
    // name goes first because the later messages and ctx.object use it.
    bool ApplyHeader(GameObject& go, const Json& j) {
        if (auto it = j.find("name"); it != j.end()) {
            if (!it->is_string()) {
                error = Where(go.name(), "field \"name\": expected string");
                return false;
            }
            go.SetName(it->get<std::string>());
        }
        ctx.object = go.name();
        if (auto it = j.find("tag"); it != j.end()) {
            if (!it->is_string()) {
                error = Where(go.name(), "field \"tag\": expected string");
                return false;
            }
            go.SetTag(it->get<std::string>());
        }
        if (auto it = j.find("layer"); it != j.end()) {
            // Stays -1 for a value that is neither an integer nor a text, so a wrong type fails
            // the same 0 to 31 check as an unknown number.
            int layer = -1;
            if (it->is_number_integer()) layer = it->get<int>();
            else if (it->is_string()) layer = Engine::Get().NameToLayer(it->get<std::string>());
            if (layer < 0 || layer > 31) {
                error = Where(go.name(), "field \"layer\": unknown layer " + it->dump());
                return false;
            }
            go.SetLayer(layer);
        }
        if (auto it = j.find("active"); it != j.end()) {
            if (!it->is_boolean()) {
                error = Where(go.name(), "field \"active\": expected bool");
                return false;
            }
            go.SetActiveWithoutHooks(it->get<bool>());
        }
        if (auto it = j.find("id"); it != j.end()) {
            if (!it->is_string()) {
                error = Where(go.name(), "field \"id\": expected string");
                return false;
            }
            // A repeated id replaces the earlier entry. References are resolved after the objects
            // are built, so all of them then reach the later object.
            ids[it->get<std::string>()] = &go;
        }
        return ApplyTransform(go, j);
    }

    // Without overrideExisting each entry adds a component, so a type listed twice is attached
    // twice. With it, an entry changes the first component of its type and leaves unmentioned
    // fields at the prefab's values; a type the prefab lacks is added.
    bool ApplyComponents(GameObject& go, const Json& list, bool overrideExisting) {
        if (!list.is_array()) {
            error = Where(go.name(), "field \"components\": expected array");
            return false;
        }
        for (size_t i = 0; i < list.size(); ++i) {
            const Json& cj = list[i];
            // find returns end() on a value that is not an object, so the lookup may come before
            // the type check.
            auto type = cj.find("type");
            if (!cj.is_object() || type == cj.end() || !type->is_string()) {
                error = Where(go.name(), "components[" + std::to_string(i) + "]: missing \"type\"");
                return false;
            }
            const std::string typeName = type->get<std::string>();
            const ComponentRegistry::Entry* entry = ComponentRegistry::Instance().Find(typeName);
            if (!entry) {
                error = Where(go.name(), "unknown component type \"" + typeName + "\"");
                return false;
            }
            Component* target = nullptr;
            if (overrideExisting)
                for (auto& c : go.components())
                    if (typeName == c->TypeName()) {
                        target = c.get();
                        break;
                    }
            if (!target) target = go.AttachComponent(entry->create(), false);
            if (auto en = cj.find("enabled"); en != cj.end()) {
                if (!en->is_boolean()) {
                    error = Where(go.name(), typeName + ": field \"enabled\": expected bool");
                    return false;
                }
                target->SetEnabledWithoutHooks(en->get<bool>());
            }
            std::string e;
            ctx.object = go.name();
            if (!entry->read(*target, cj, ctx, e)) {
                error = Where(go.name(), typeName + ": " + e);
                return false;
            }
        }
        return true;
    }

    // Builds one object with everything below it and returns it, or null with error set. A null
    // parent makes it a root of the scene.
    GameObject* BuildOne(const Json& j, Scene& scene, Transform* parent, int depth) {
        // Roots start at depth 0, and a child or a prefab's document adds 1, so depth 32 is built
        // and 33 refused. A prefab that places itself therefore ends in this error instead of
        // recursing without end.
        if (depth > kMaxNesting) {
            error = ctx.file + ": objects nest more than " + std::to_string(kMaxNesting) +
                " levels deep (children and prefabs)";
            return nullptr;
        }
        if (!j.is_object()) {
            error = ctx.file + ": object: expected JSON object";
            return nullptr;
        }
        // A misspelled key stops the load instead of being ignored. A new object key must be added
        // here as well as where it is read.
        static const char* known[] = {"name",     "id",    "tag",        "layer",    "active", "position",
                                      "rotation", "scale", "components", "children", "prefab"};
        for (auto it = j.begin(); it != j.end(); ++it)
            if (std::find_if(std::begin(known), std::end(known), [&](const char* k) { return it.key() == k; }) ==
                std::end(known)) {
                error = Where(NameOr(j, "?"), "unknown field \"" + it.key() + "\"");
                return nullptr;
            }

        GameObject* go = nullptr;
        if (auto pf = j.find("prefab"); pf != j.end()) {
            if (!pf->is_string()) {
                error = Where(NameOr(j, "?"), "field \"prefab\": expected name");
                return nullptr;
            }
            std::string e;
            const Json* doc = SceneLoader::FindPrefab(pf->get<std::string>(), e);
            if (!doc) {
                error = Where(NameOr(j, "?"), e);
                return nullptr;
            }
            // The file label, ids and pending references are set aside while the prefab is built,
            // so its messages name the prefab and two placements of it can use the same ids
            // without clashing.
            std::string file = ctx.file;
            ctx.file = "prefab \"" + pf->get<std::string>() + "\"";
            // A prefab's references resolve among its own objects.
            auto savedIds = std::move(ids);
            auto savedRefs = std::move(ctx.refs());
            ids.clear();
            ctx.refs().clear();
            go = BuildOne(*doc, scene, parent, depth + 1);
            // Must run before the outer ids and file label return, since it looks up the prefab's
            // ids and reports under the prefab's name.
            if (go && !ResolveRefs()) go = nullptr;
            ids = std::move(savedIds);
            ctx.refs() = std::move(savedRefs);
            ctx.file = file;
            if (!go) return nullptr;
            // Applied after the prefab is complete, so the placing object's values win, even over
            // references the prefab has resolved. The outer ids are back in place: an "id" here
            // names the prefab's root for the outer file, while ids inside the prefab stay unknown
            // to it.
            if (!ApplyHeader(*go, j)) return nullptr;
            if (auto comps = j.find("components"); comps != j.end() && !ApplyComponents(*go, *comps, true))
                return nullptr;
        } else {
            auto made = std::make_unique<GameObject>(NameOr(j, "GameObject"));
            go = made.get();
            // Ownership passes to the scene before any data is applied, so a failure below leaves
            // nothing to free here. The parent is attached first too, and the local transform is
            // then set under it.
            scene.Adopt(std::move(made));
            if (parent) parent->AttachChild(&go->transform());
            else scene.AddRoot(go);
            if (!ApplyHeader(*go, j)) return nullptr;
            if (auto comps = j.find("components"); comps != j.end() && !ApplyComponents(*go, *comps, false))
                return nullptr;
        }
        // For a placed prefab these children join those the prefab brought along, and their ids
        // belong to the outer file.
        if (auto children = j.find("children"); children != j.end()) {
            if (!children->is_array()) {
                error = Where(go->name(), "field \"children\": expected array");
                return nullptr;
            }
            for (const Json& c : *children)
                if (!BuildOne(c, scene, &go->transform(), depth + 1)) return nullptr;
        }
        return go;
    }

    // Fills in the references put off while reading, which lets a field name an object that comes
    // later in the file. The stored assign functions write straight into component fields by
    // address, so the components must not be moved or destroyed before this runs.
    bool ResolveRefs() {
        for (auto& ref : ctx.refs()) {
            auto it = ids.find(ref.id);
            if (it == ids.end()) {
                error = ctx.file + ": object \"" + ref.where + "\": reference \"#" + ref.id + "\" names no object";
                return false;
            }
            if (!ref.assign(it->second)) {
                error = ctx.file + ": object \"" + ref.where + "\": reference \"#" + ref.id +
                    "\" lacks the component the field needs";
                return false;
            }
        }
        ctx.refs().clear();
        return true;
    }
};

} // namespace

// Returns a scene whose objects are complete and linked but not yet woken; waking them is left to
// the caller. The list of roots is needed just for the call, as the scene keeps its own.
std::unique_ptr<Scene> SceneLoader::BuildScene(const std::string& file, const std::string& name, int buildIndex,
                                               std::string& error) {
    Json doc;
    if (!ReadJsonFile(file, doc, error)) return nullptr;
    auto objects = doc.find("objects");
    if (!doc.is_object() || objects == doc.end()) {
        error = file + ": missing \"objects\"";
        return nullptr;
    }
    auto scene = std::make_unique<Scene>(name, buildIndex);
    std::vector<GameObject*> roots;
    if (!BuildObjects(*objects, *scene, nullptr, file, roots, error))
        return nullptr; // the half-built scene is freed unwoken
    return scene;
}

// One Builder serves the whole array, so objects under different roots can refer to each other,
// and references wait until the last root is built. On failure the scene and roots may hold part
// of the result, so the caller must discard both.
bool SceneLoader::BuildObjects(const Json& objects, Scene& scene, Transform* parent, const std::string& file,
                               std::vector<GameObject*>& roots, std::string& error) {
    if (!objects.is_array()) {
        error = file + ": \"objects\" must be an array";
        return false;
    }
    Builder b;
    b.ctx.file = file;
    for (const Json& j : objects) {
        GameObject* go = b.BuildOne(j, scene, parent, 0);
        if (!go) {
            error = b.error;
            return false;
        }
        roots.push_back(go);
    }
    if (!b.ResolveRefs()) {
        error = b.error;
        return false;
    }
    return true;
}

// The returned document belongs to the cache, and the caller must not free it. Each is held by its
// own shared pointer, so it stays in place while nested prefabs add entries during a build.
const Json* SceneLoader::FindPrefab(const std::string& name, std::string& error) {
    Engine& engine = Engine::Get();
    auto& cache = engine.GetService<PrefabCache>();
    auto it = cache.documents.find(name);
    if (it != cache.documents.end()) return it->second.get();
    // A name may lead into a subfolder, as "ui/button" does, but ".." anywhere in it or a leading
    // slash is refused.
    if (name.find("..") != std::string::npos || name.starts_with('/')) {
        error = "bad prefab name \"" + name + "\"";
        return nullptr;
    }
    Json doc;
    std::string path = engine.dataDir() + "/prefabs/" + name + ".json";
    if (!ReadJsonFile(path, doc, error)) {
        error = "prefab \"" + name + "\": " + error;
        return nullptr;
    }
    auto shared = std::make_shared<const Json>(std::move(doc));
    cache.documents[name] = shared;
    return shared.get();
}

namespace {
// Shared end of the Instantiate calls: builds the object, records its source, moves it to the
// parent's scene or the active one, places it and wakes it. A failed build is logged and returns
// null, and the staging scene frees whatever was made.
GameObject* InstantiateFrom(const Json& object, Transform* parent, const std::string& file,
                            std::optional<Vector3> position, std::optional<Quaternion> rotation,
                            std::shared_ptr<const Json> keep) {
    Engine& engine = Engine::Get();
    Scene* scene = parent ? parent->gameObject().scene() : engine.activeScene();
    // Build detached in a staging scene so no hook runs on a half-built tree.
    Scene staging("staging", -1);
    std::vector<GameObject*> roots;
    std::string error;
    Json list = Json::array({object});
    if (!SceneLoader::BuildObjects(list, staging, nullptr, file, roots, error)) {
        Log::Error("Instantiate failed: {}", error);
        return nullptr;
    }
    GameObject* root = roots.front();
    // Keeps the source data on the root, which is what later lets this object be instantiated
    // again.
    if (keep) {
        auto* src = root->AttachComponent(std::make_unique<SourceTemplate>(), false);
        static_cast<SourceTemplate*>(src)->source = std::move(keep);
        static_cast<SourceTemplate*>(src)->file = file;
    }
    // A scene owns its objects one by one, so every object of the subtree has to move; one left
    // behind would be destroyed with the staging scene.
    std::vector<GameObject*> subtree;
    root->ForEachInSubtree([&](GameObject& go) { subtree.push_back(&go); }, true);
    staging.RemoveRoot(root);
    for (GameObject* go : subtree) scene->Adopt(staging.Release(go));
    if (parent) parent->AttachChild(&root->transform());
    else scene->AddRoot(root);
    // Set after the parent is attached and before waking, so the hooks find the object at its
    // final place.
    if (position) root->transform().SetPosition(*position);
    if (rotation) root->transform().SetRotation(*rotation);
    // An object built inactive is not woken here.
    if (root->activeInHierarchy()) engine.AwakeAndEnable(*root);
    return root;
}
} // namespace

// The early lookup reports a missing prefab before anything is built and leaves the document
// cached for the build. The object is then built from a small placing object, {"prefab": name},
// which also becomes its recorded source.
GameObject* SceneLoader::Instantiate(const std::string& prefab, Transform* parent, std::optional<Vector3> position,
                                     std::optional<Quaternion> rotation) {
    std::string error;
    const Json* doc = FindPrefab(prefab, error);
    if (!doc) {
        Log::Error("Instantiate failed: {}", error);
        return nullptr;
    }
    Json placed = Json::object({{"prefab", prefab}});
    return InstantiateFrom(placed, parent, "prefab \"" + prefab + "\"", position, rotation,
                           std::make_shared<const Json>(placed));
}

// Stores its own copy of the JSON, so the caller's value need not outlive the call.
GameObject* SceneLoader::InstantiateJson(const Json& object, Transform* parent, const std::string& file) {
    return InstantiateFrom(object, parent, file, {}, {}, std::make_shared<const Json>(object));
}

// Builds afresh from the recorded source instead of copying the object, so changes made to the
// original since it was built do not carry over. The copy shares the same source and can be
// instantiated in turn.
GameObject* SceneLoader::Instantiate(GameObject& original, Transform* parent, std::optional<Vector3> position,
                                     std::optional<Quaternion> rotation) {
    auto* src = original.GetComponent<SourceTemplate>();
    if (!src || !src->source) {
        Log::Error("Instantiate failed: \"{}\" was not built from data", original.name());
        return nullptr;
    }
    return InstantiateFrom(*src->source, parent, src->file, position, rotation, src->source);
}

void SceneLoader::InstallSceneBuilder(Engine& engine) {
    // Holds the engine by reference, so the data folder is looked up at each scene load and not
    // fixed at installation.
    engine.SetSceneBuilder([&engine](const std::string& name, int index, std::string& error) {
        return BuildScene(engine.dataDir() + "/scenes/" + name + ".json", name, index, error);
    });
}

bool SceneLoader::LoadBuildList(Engine& engine, std::string& error) {
    Json doc;
    std::string path = engine.dataDir() + "/build_list.json";
    if (!ReadJsonFile(path, doc, error)) return false;
    auto scenes = doc.find("scenes");
    if (!doc.is_object() || scenes == doc.end() || !scenes->is_array()) {
        error = path + ": missing \"scenes\" list";
        return false;
    }
    // Names are gathered in full before the engine gets them, so a bad entry leaves its current
    // build list untouched.
    std::vector<std::string> names;
    for (const Json& s : *scenes) {
        if (!s.is_string()) {
            error = path + ": scenes: expected names";
            return false;
        }
        names.push_back(s.get<std::string>());
    }
    engine.SetBuildList(std::move(names));
    // Layer names are optional: {"8": "Enemy"} names layer 8. An index outside 0 to 31 or a name
    // that is not a text is skipped without failing the load.
    if (auto layers = doc.find("layers"); layers != doc.end() && layers->is_object()) {
        for (auto it = layers->begin(); it != layers->end(); ++it) {
            int index = std::atoi(it.key().c_str());
            if (index >= 0 && index < 32 && it.value().is_string())
                engine.layerNames()[static_cast<size_t>(index)] = it.value().get<std::string>();
        }
    }
    return true;
}

// With no field list, an entry of this type in data may hold just "type" and "enabled". It then
// has no source, a case Instantiate checks for.
ENG_REGISTER_COMPONENT(SourceTemplate, nullptr);

// Parses each .json file below the folder and stops at the first that fails. This covers syntax
// alone; unknown fields, components and references come to light when the data is built.
bool SceneLoader::CheckDataFiles(const std::string& dataDir, std::string& error) {
    std::vector<std::string> files;
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(dataDir, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
        if (it->path().extension() == ".json" && it->is_regular_file(ec)) files.push_back(it->path().string());
    if (ec) {
        error = dataDir + ": cannot list the data files (" + ec.message() + ")";
        return false;
    }
    // Directory order is unspecified, so sorting makes the same broken file be reported first on
    // each run.
    std::sort(files.begin(), files.end());
    Json document;
    for (const std::string& file : files)
        if (!ReadJsonFile(file, document, error)) return false;
    return true;
}

} // namespace eng
