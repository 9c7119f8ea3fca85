#pragma once
// Behaviour attached to a scene object, with the lifecycle hooks the frame loop calls.
#include <functional>
#include <string>
#include <typeinfo>

#include "engine/core/Object.h"

namespace eng {

class GameObject;
class Transform;
class Collider;
struct Collision;
class Routine;
struct RoutineHandle;
template <class T> class Task;

class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    const std::string& name() const;
    const std::string& tag() const;
    bool CompareTag(std::string_view t) const;

    bool enabled() const { return enabled_; }
    // Runs OnEnable/OnDisable at once when the object is active in the hierarchy.
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const;
    // Sets the flag without running hooks; for loaders building objects that are not awake yet.
    void SetEnabledWithoutHooks(bool value) { enabled_ = value; }

    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;

    // Starts a routine owned by this component; it ends when the object is disabled or destroyed.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(const RoutineHandle& handle);
    void StopAllCoroutines();
    // Starts a task owned by this component; it is cancelled when the component is destroyed.
    void StartTask(Task<void> task);
    // Calls a method of this component after a delay of game time; ends with the component.
    void Invoke(const std::string& name, std::function<void()> call, float delaySeconds);
    void CancelInvoke(const std::string& name);
    void CancelInvoke();
    bool IsInvoking(const std::string& name) const;

    // Lifecycle hooks. Each runs only where a subclass overrides it.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter2D(Collider& other) { (void)other; }
    virtual void OnTriggerStay2D(Collider& other) { (void)other; }
    virtual void OnTriggerExit2D(Collider& other) { (void)other; }
    virtual void OnCollisionEnter2D(Collision& collision) { (void)collision; }
    virtual void OnCollisionStay2D(Collision& collision) { (void)collision; }
    virtual void OnCollisionExit2D(Collision& collision) { (void)collision; }
    virtual void OnBecameVisible() {}
    virtual void OnBecameInvisible() {}

    // The registered type name (set by the component registry).
    virtual const char* TypeName() const { return "Component"; }
    // The component's own (most derived) type, known once it is attached to an object.
    const std::type_info* concreteType() const { return concreteType_; }

private:
    friend class GameObject;
    friend class Engine;
    GameObject* gameObject_ = nullptr;
    const std::type_info* concreteType_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool enabledCalled_ = false; // OnEnable ran and OnDisable has not
    bool destroying_ = false;
    int updateSlot_ = -1;
};

} // namespace eng

#include "engine/core/GameObject.h"

namespace eng {
template <class T> T* Component::GetComponent() const { return gameObject_->GetComponent<T>(); }
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T> T* Component::GetComponentInParent() const { return gameObject_->GetComponentInParent<T>(); }
} // namespace eng
