#pragma once
// A pool of inactive copies of its owner's templates (projectiles, effects, coins, summoned enemies),
// handed out by tag. A caller activates what it gets; deactivating it returns it. The pool never
// destroys or shrinks: it fills once on its first frame and then grows only by expansion.
#include <string>
#include <vector>

#include "core/pool/ObjectPoolItem.h"
#include "engine/core/Engine.h"

namespace game {

class ObjectPooler : public eng::Component {
    ENG_COMPONENT(ObjectPooler)
public:
    std::vector<ObjectPoolItem> itemsToPool;                 // designer data, in priority order
    std::vector<eng::Handle<eng::GameObject>> pooledObjects; // every copy made, in creation order

    // Fills the pool: amountToPool copies of each item, in list order, each deactivated at once.
    void Start() override;

    // An inactive copy with this tag (still inactive: the caller activates it), or a new copy of the
    // first expandable item with this tag, or nothing. Before the pool's first frame: nothing.
    eng::GameObject* GetPooledObject(const std::string& tag);

    // True once the pool has made its copies in advance.
    bool IsFilled() const { return filled_; }

private:
    // Makes one inactive copy of an item's template and appends it; nothing when the template is missing.
    eng::GameObject* CreateCopy(const ObjectPoolItem& item);

    // The tag of each item's template, read from its data once the pool runs (same order as itemsToPool).
    std::vector<std::string> templateTags_;
    bool filled_ = false;
};

// The root tag of a prefab as its data gives it ("Untagged" when none); empty when the prefab is missing.
std::string PrefabTag(const std::string& prefab);

} // namespace game
