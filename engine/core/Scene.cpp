/*
 * Keeps a scene's owned objects in no fixed order, each remembering its slot, and its roots in a
 * meaningful order. Adopt changes ownership alone, so the caller must also add a root or attach to
 * a parent.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"

namespace eng {

void Scene::Adopt(std::unique_ptr<GameObject> object) {
    if (!object) return;
    object->scene_ = this;
    object->sceneSlot_ = owned_.size();
    owned_.push_back(std::move(object));
}

std::unique_ptr<GameObject> Scene::Release(GameObject* object) {
    size_t slot = object->sceneSlot_;
    if (object->scene_ != this || slot >= owned_.size() || owned_[slot].get() != object) return nullptr;
    std::unique_ptr<GameObject> out = std::move(owned_[slot]);
    // The last object fills the gap, so release needs no search: freeing slot 1 of 4 moves slot 3
    // to slot 1.
    if (slot + 1 != owned_.size()) {
        owned_[slot] = std::move(owned_.back());
        owned_[slot]->sceneSlot_ = slot;
    }
    owned_.pop_back();
    if (!object->transform().parent()) RemoveRoot(object);
    object->scene_ = nullptr;
    return out;
}

void Scene::AddRoot(GameObject* object, int index) {
    // A negative index or one past the end appends.
    if (index < 0 || index > static_cast<int>(roots_.size())) roots_.push_back(object);
    else roots_.insert(roots_.begin() + index, object);
}

void Scene::RemoveRoot(GameObject* object) {
    roots_.erase(std::remove(roots_.begin(), roots_.end(), object), roots_.end());
}

} // namespace eng
