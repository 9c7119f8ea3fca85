#pragma once
// One kind of pooled object: which template to copy, how many copies to make in advance, and
// whether the pool may make more when every copy is in use.
#include <limits>

#include "engine/core/Reflection.h"

namespace game {

struct ObjectPoolItem {
    eng::PrefabRef objectToPool; // the template; its tag is the key callers ask by
    int amountToPool = 0;        // copies made when the pool first runs
    bool shouldExpand = false;   // one more copy may be made whenever none is free

    // The most copies one item may make in advance; more is a data error, not a start-up stall. A
    // negative amount makes none (the pool says so).
    static constexpr int kMaxAmountToPool = 1000;

    static void Reflect(eng::Fields<ObjectPoolItem>& f) {
        f("objectToPool", &ObjectPoolItem::objectToPool);
        f("amountToPool", &ObjectPoolItem::amountToPool, std::numeric_limits<int>::min(), kMaxAmountToPool);
        f("shouldExpand", &ObjectPoolItem::shouldExpand);
    }
};

} // namespace game
