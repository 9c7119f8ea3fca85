#pragma once
// A scene object: name, tag, layer, active flag, transform and owned components.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace eng {

class Component;
class Scene;

class GameObject : public Object {
public:
    explicit GameObject(std::string name = "GameObject");
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string t) { tag_ = std::move(t); }
    bool CompareTag(std::string_view t) const { return tag_ == t; }
    int layer() const { return layer_; }
    // Changes the layer; the physics world picks the change up at its next step.
    void SetLayer(int layer);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene* scene() const { return scene_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    // Activation cascades to children and runs their enable and disable hooks at once.
    void SetActive(bool value);
    // Sets the flag without running hooks; for loaders building objects that are not awake yet.
    void SetActiveWithoutHooks(bool value) { activeSelf_ = value; }

    // Adds a component; its creation hook runs now when the object is active in a loaded scene.
    template <class T> T* AddComponent() {
        auto c = std::make_unique<T>();
        T* raw = c.get();
        AttachComponent(std::move(c), true);
        return raw;
    }
    Component* AttachComponent(std::unique_ptr<Component> component, bool runLifecycle);

    template <class T> T* GetComponent() const;
    template <class T> std::vector<T*> GetComponents() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Internal: the hook of every component, used by the engine.
    void ForEachInSubtree(const std::function<void(GameObject&)>& fn, bool includeInactive = true);
    bool isDestroyed() const { return destroyed_; }

private:
    friend class Engine;
    friend class Scene;
    friend class Transform;
    friend class Component;
    void PropagateActive(bool nowActive);

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool destroyed_ = false; // queued or done
    bool destroyQueued_ = false;
    Transform transform_;
    Scene* scene_ = nullptr;
    size_t sceneSlot_ = 0; // index in the owning scene's object list
    std::vector<std::unique_ptr<Component>> components_;
};

} // namespace eng

#include "engine/core/Component.h"
#include "engine/core/ComponentCast.h"

namespace eng {

template <class T> T* GameObject::GetComponent() const {
    for (auto& c : components_)
        if (auto* t = detail::ComponentAs<T>(c.get(), c->concreteType_); t && !c->destroying_) return t;
    return nullptr;
}

template <class T> std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
        if (auto* t = detail::ComponentAs<T>(c.get(), c->concreteType_); t && !c->destroying_) out.push_back(t);
    return out;
}

template <class T> T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (Transform* child : transform_.children()) {
        GameObject& go = child->gameObject();
        if (!includeInactive && !go.activeSelf()) continue;
        if (auto* t = go.GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
}

template <class T> std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !activeInHierarchy()) return out;
    auto mine = GetComponents<T>();
    out.insert(out.end(), mine.begin(), mine.end());
    for (Transform* child : transform_.children()) {
        GameObject& go = child->gameObject();
        if (!includeInactive && !go.activeSelf()) continue;
        auto sub = go.GetComponentsInChildren<T>(includeInactive);
        out.insert(out.end(), sub.begin(), sub.end());
    }
    return out;
}

template <class T> T* GameObject::GetComponentInParent() const {
    for (const Transform* t = &transform_; t; t = t->parent())
        if (auto* c = t->gameObject().GetComponent<T>()) return c;
    return nullptr;
}

} // namespace eng
