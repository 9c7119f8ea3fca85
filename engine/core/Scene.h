#pragma once
// A loaded scene: its name, build index and the objects it owns.
#include <memory>
#include <string>
#include <vector>

namespace eng {

class GameObject;

class Scene {
public:
    Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}
    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    bool isLoaded() const { return loaded_; }
    const std::vector<GameObject*>& roots() const { return roots_; }
    size_t objectCount() const { return owned_.size(); }

    // Internal, for the engine and loaders: ownership and root order.
    void Adopt(std::unique_ptr<GameObject> object);
    std::unique_ptr<GameObject> Release(GameObject* object);
    void AddRoot(GameObject* object, int index = -1);
    void RemoveRoot(GameObject* object);

private:
    friend class Engine;
    std::string name_;
    int buildIndex_;
    bool loaded_ = false;
    std::vector<GameObject*> roots_;
    std::vector<std::unique_ptr<GameObject>> owned_; // every object of the scene, roots and children
};

// Progress of an asynchronous scene load.
struct AsyncOperation {
    bool isDone = false;
    bool failed = false;
    float progress = 0;
    std::string sceneName;
    int buildIndex = -1;
};

} // namespace eng
