#pragma once
// Base of every long-lived manager: one instance per type, found in the scene or made on first use,
// kept across scene loads.
#include <string>
#include <typeinfo>

#include "engine/core/Engine.h"

namespace game {

std::string ShortTypeName(const std::type_info& type);

template <class T> class Singleton : public eng::Component {
public:
    // Never empty: finds the first active T, or makes a bare one on a new object named after T.
    static T& Instance() {
        if (T* live = instance.Get()) return *live;
        eng::Engine& engine = eng::Engine::Get();
        if (T* found = engine.FindObjectOfType<T>(false)) {
            instance = found;
            return *found;
        }
        eng::GameObject* go = engine.CreateGameObject(ShortTypeName(typeid(T)));
        T* made = go->AddComponent<T>();
        if (!instance.Get()) instance = made;
        return *instance.Get();
    }
    static bool HasInstance() { return static_cast<bool>(instance); }
    // The instance if one exists, without making one.
    static T* TryInstance() { return instance.Get(); }

    void Awake() override {
        // Become a root object.
        transform().SetParent(nullptr, true);
        // A live instance that is another object: this copy goes. (An instance that is this very
        // component, stored by a read before this step, keeps itself.)
        if (T* live = instance.Get(); live && live != static_cast<T*>(this)) {
            eng::Engine::Get().Destroy(&gameObject());
            return;
        }
        // Become the instance and survive scene loads.
        instance = static_cast<T*>(this);
        eng::Engine::Get().DontDestroyOnLoad(&gameObject());
    }

    void OnDestroy() override {
        if (instance.Get() == static_cast<T*>(this)) instance.Reset();
    }

protected:
    // Only the mended identity test differs from a plain copy check; subclasses read `instance` directly.
    static inline eng::Handle<T> instance;
};

} // namespace game
