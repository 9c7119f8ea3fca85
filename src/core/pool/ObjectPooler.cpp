#include "core/pool/ObjectPooler.h"

#include "engine/core/Log.h"
#include "engine/core/SceneLoader.h"

namespace game {

ENG_REGISTER_COMPONENT(ObjectPooler,
                       [](eng::Fields<ObjectPooler>& f) { f("itemsToPool", &ObjectPooler::itemsToPool); });

std::string PrefabTag(const std::string& prefab) {
    std::string name = prefab;
    // A prefab may itself be a placed prefab; its own "tag" wins over the one it places.
    for (int depth = 0; depth < 32; ++depth) {
        std::string error;
        const eng::Json* doc = eng::SceneLoader::FindPrefab(name, error);
        if (!doc || !doc->is_object()) return {};
        if (auto tag = doc->find("tag"); tag != doc->end() && tag->is_string()) return tag->get<std::string>();
        auto placed = doc->find("prefab");
        if (placed == doc->end() || !placed->is_string()) return "Untagged";
        name = placed->get<std::string>();
    }
    return "Untagged";
}

void ObjectPooler::Start() {
    pooledObjects.clear();
    templateTags_.clear();
    templateTags_.reserve(itemsToPool.size());
    for (const ObjectPoolItem& item : itemsToPool) {
        templateTags_.push_back(PrefabTag(item.objectToPool.name));
        if (templateTags_.back().empty())
            eng::Log::Error("Pool on \"{}\": template \"{}\" does not exist; its tag is never served", name(),
                            item.objectToPool.name);
    }
    filled_ = true;
    for (std::size_t i = 0; i < itemsToPool.size(); ++i) {
        const ObjectPoolItem& item = itemsToPool[i];
        if (templateTags_[i].empty()) continue;
        if (item.amountToPool < 0)
            eng::Log::Warning("Pool on \"{}\": template \"{}\" asks for {} copies; making none", name(),
                              item.objectToPool.name, item.amountToPool);
        for (int n = 0; n < item.amountToPool; ++n)
            if (!CreateCopy(item)) break;
    }
}

eng::GameObject* ObjectPooler::GetPooledObject(const std::string& tag) {
    if (!filled_) {
        eng::Log::Warning("Pool on \"{}\" was asked for \"{}\" before its first frame; it has nothing yet", name(),
                          tag);
        return nullptr;
    }
    // A free copy: a copy counts as free exactly while it is inactive in the hierarchy.
    for (const auto& handle : pooledObjects) {
        eng::GameObject* copy = handle.Get();
        if (copy && !copy->activeInHierarchy() && copy->CompareTag(tag)) return copy;
    }
    // Grow from the first item of that tag allowed to expand.
    // (Items added after the first frame have no tag read yet and are not grown from.)
    for (std::size_t i = 0; i < itemsToPool.size() && i < templateTags_.size(); ++i)
        if (itemsToPool[i].shouldExpand && !templateTags_[i].empty() && templateTags_[i] == tag)
            return CreateCopy(itemsToPool[i]);
    // Nothing: callers test the result.
    return nullptr;
}

eng::GameObject* ObjectPooler::CreateCopy(const ObjectPoolItem& item) {
    // At the template's own place and without a parent, so a copy does not move with its owner.
    eng::GameObject* copy = eng::SceneLoader::Instantiate(item.objectToPool.name);
    if (!copy) return nullptr;
    copy->SetActive(false);
    pooledObjects.emplace_back(copy);
    return copy;
}

} // namespace game
