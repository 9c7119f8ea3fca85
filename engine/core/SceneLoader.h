#pragma once
// Builds scenes, prefabs and test fixtures from JSON through the component registry.
//
// An object: {"name", "id", "tag", "layer" (number or name), "active", "position", "rotation" (z degrees or
// [x, y, z]), "scale" (number or [x, y, z]), "components": [{"type": "...", "enabled": bool, fields...}],
// "children": [...]} or a placed prefab {"prefab": "Name", ...the same keys override the prefab's root}.
// A scene file: {"objects": [...]}. References "#id" name objects of the same file.
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Reflection.h"

namespace eng {

class SceneLoader {
public:
    // Reads data/scenes/<name>.json into a new scene that is not awake yet; null with an error message on failure.
    static std::unique_ptr<Scene> BuildScene(const std::string& file, const std::string& name, int buildIndex,
                                             std::string& error);
    // Builds objects from a parsed document into a scene (not awake); returns the roots built.
    static bool BuildObjects(const Json& objects, Scene& scene, Transform* parent, const std::string& file,
                             std::vector<GameObject*>& roots, std::string& error);

    // Instantiates a prefab of data/prefabs by name; its creation hooks run before this returns.
    static GameObject* Instantiate(const std::string& prefab, Transform* parent = nullptr,
                                   std::optional<Vector3> position = {}, std::optional<Quaternion> rotation = {});
    // Instantiates an object description given as JSON (test fixtures, inline templates).
    static GameObject* InstantiateJson(const Json& object, Transform* parent = nullptr,
                                       const std::string& file = "<json>");
    // Instantiates a copy of a live object's template (objects built by the loader remember their source).
    static GameObject* Instantiate(GameObject& original, Transform* parent = nullptr,
                                   std::optional<Vector3> position = {}, std::optional<Quaternion> rotation = {});

    // Parsed prefab documents are cached per engine.
    static const Json* FindPrefab(const std::string& name, std::string& error);
    // Installs the engine's scene builder: data/scenes/<name>.json under the engine's data folder.
    static void InstallSceneBuilder(Engine& engine);
    // Reads data/build_list.json ({"scenes": [...]}) into the engine's build list.
    static bool LoadBuildList(Engine& engine, std::string& error);
    // Reads every JSON file under the designer data folder, so a broken one stops the start rather than
    // the level that needs it; false naming the first (in path order) that does not read.
    static bool CheckDataFiles(const std::string& dataDir, std::string& error);
};

// Remembers the JSON an object was built from, so a copy can be instantiated.
class SourceTemplate : public Component {
    ENG_COMPONENT(SourceTemplate)
public:
    std::shared_ptr<const Json> source;
    std::string file;
};

} // namespace eng
