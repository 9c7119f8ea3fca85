/*
 * Turns changes of an object's active flag and added components into lifecycle hooks. Enabling is
 * handed to the engine's AwakeAndEnable, while disabling walks the subtree here, parent before
 * children. Both depend on activeInHierarchy, which needs active flags up to the root and a loaded
 * scene.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace eng {

GameObject::GameObject(std::string name) : name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() {
    MarkDead();
    // Components die before the object so their destructors can still read it.
    while (!components_.empty()) components_.pop_back();
}

void GameObject::SetLayer(int layer) { layer_ = layer; }

bool GameObject::activeInHierarchy() const {
    for (const Transform* t = &transform_; t; t = t->parent())
        if (!t->gameObject().activeSelf_) return false;
    return scene_ && scene_->isLoaded();
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    // Compared before and after the flag changes, so toggling a child under an inactive parent
    // stores the flag but runs no hooks.
    bool was = activeInHierarchy();
    activeSelf_ = value;
    bool now = activeInHierarchy();
    if (was != now) PropagateActive(now);
}

void GameObject::PropagateActive(bool nowActive) {
    Engine* engine = Engine::TryGet();
    if (!engine) return;
    if (nowActive) {
        engine->AwakeAndEnable(*this);
        return;
    }
    // Children first see their parent still active? Disable hooks run parent first, like the enable hooks.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (c->enabledCalled_) engine->OnComponentDisabled(*c);
    }
    for (size_t i = 0; i < transform_.children().size(); ++i) {
        GameObject& child = transform_.children()[i]->gameObject();
        // A child whose own flag is off was already inactive, so its subtree is skipped.
        if (child.activeSelf_) child.PropagateActive(false);
    }
}

Component* GameObject::AttachComponent(std::unique_ptr<Component> component, bool runLifecycle) {
    Component* raw = component.get();
    raw->gameObject_ = this;
    // The dynamic type, not Component; the GetComponent family passes it to its casts.
    raw->concreteType_ = &typeid(*raw);
    components_.push_back(std::move(component));
    if (runLifecycle && activeInHierarchy()) {
        Engine& engine = Engine::Get();
        raw->awoken_ = true;
        raw->Awake();
        // Awake may have disabled or destroyed the component, deactivated the object or already
        // caused the enable, so each is checked again.
        if (raw->enabled_ && !raw->destroying_ && activeInHierarchy() && !raw->enabledCalled_)
            engine.OnComponentEnabled(*raw);
    }
    return raw;
}

// Tests each object's own flag from here down, so an inactive ancestor above the starting object
// goes unnoticed.
void GameObject::ForEachInSubtree(const std::function<void(GameObject&)>& fn, bool includeInactive) {
    if (!includeInactive && !activeSelf_) return;
    fn(*this);
    for (size_t i = 0; i < transform_.children().size(); ++i)
        transform_.children()[i]->gameObject().ForEachInSubtree(fn, includeInactive);
}

} // namespace eng
