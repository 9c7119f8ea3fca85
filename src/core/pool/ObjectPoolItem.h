#pragma once
// One kind of pooled object: which template to copy, how many copies to make in advance, and
// whether the pool may make more when every copy is in use.
#include "engine/core/Reflection.h"

namespace game {

struct ObjectPoolItem {
    eng::PrefabRef objectToPool; // the template; its tag is the key callers ask by
    int amountToPool = 0;        // copies made when the pool first runs
    bool shouldExpand = false;   // one more copy may be made whenever none is free

    static void Reflect(eng::Fields<ObjectPoolItem>& f) {
        f("objectToPool", &ObjectPoolItem::objectToPool);
        f("amountToPool", &ObjectPoolItem::amountToPool);
        f("shouldExpand", &ObjectPoolItem::shouldExpand);
    }
};

} // namespace game
