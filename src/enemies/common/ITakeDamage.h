#pragma once
// The single way the hero's attacks hurt anything: enemies, bosses, boss parts and supply crates.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace game {

class ITakeDamage {
public:
    virtual ~ITakeDamage() = default;
    // `_knockbackForce` is passed by the callers (0 or 1) and read by no receiver; `_grenade` is true
    // only for the hero's grenade blast.
    virtual void TakeDmg(int _dmg, int _knockbackForce, bool _grenade) = 0;

    // The receiver among an object's components, or nullptr. Receivers are components, so a destroyed
    // object never answers.
    static ITakeDamage* Find(const eng::GameObject* object) {
        if (!object || object->isDestroyed()) return nullptr;
        for (const auto& c : object->components())
            if (auto* r = dynamic_cast<ITakeDamage*>(c.get()); r && c->IsAlive()) return r;
        return nullptr;
    }
    // The receiver on an object or the nearest of its parents.
    static ITakeDamage* FindInParents(const eng::GameObject* object) {
        for (const eng::Transform* t = object ? &object->transform() : nullptr; t; t = t->parent())
            if (ITakeDamage* r = Find(&t->gameObject())) return r;
        return nullptr;
    }
};

} // namespace game
