/*
 * Connects a component to its object and to the engine. Identity calls go to the owning
 * GameObject, while coroutines, tasks and delayed calls go to the engine's scheduler with this
 * component as their owner. SetEnabled keeps the flag and runs the lifecycle hooks through the
 * engine, which also keeps its update list and start queue in line.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"

namespace eng {

Component::~Component() { MarkDead(); }

Transform& Component::transform() const { return gameObject_->transform(); }
const std::string& Component::name() const { return gameObject_->name(); }
const std::string& Component::tag() const { return gameObject_->tag(); }
bool Component::CompareTag(std::string_view t) const { return gameObject_->CompareTag(t); }

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroying_ && gameObject_ && gameObject_->activeInHierarchy();
}

void Component::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    // On an inactive object only the flag changes; Engine::AwakeAndEnable reads it when it reaches
    // the component.
    if (!gameObject_ || !gameObject_->activeInHierarchy() || destroying_) return;
    Engine& engine = Engine::Get();
    if (value) {
        if (!awoken_) {
            awoken_ = true;
            Awake();
        }
        // Awake may itself have switched this component off, or off and on again, so both flags
        // are read afresh to keep OnEnable from running wrongly or twice.
        if (enabled_ && !enabledCalled_) engine.OnComponentEnabled(*this);
    } else if (enabledCalled_) {
        engine.OnComponentDisabled(*this);
    }
}

RoutineHandle Component::StartCoroutine(Routine routine) {
    if (!routine.valid() || !isActiveAndEnabled()) return {};
    auto h = routine.Release();
    return Engine::Get().scheduler().Start(h, h.promise(), this, true);
}

void Component::StopCoroutine(const RoutineHandle& handle) { Engine::Get().scheduler().Stop(handle); }

void Component::StopAllCoroutines() { Engine::Get().scheduler().StopOwner(this, false); }

void Component::StartTask(Task<void> task) {
    // Unlike a coroutine, a task may start while the component is disabled.
    if (!task.valid() || destroying_) return;
    auto h = task.Release();
    Engine::Get().scheduler().Start(h, h.promise(), this, false);
}

void Component::Invoke(const std::string& invokeName, std::function<void()> call, float delaySeconds) {
    if (destroying_) return;
    Engine::Get().scheduler().Invoke(this, invokeName, std::move(call), delaySeconds);
}

void Component::CancelInvoke(const std::string& invokeName) {
    Engine::Get().scheduler().CancelInvoke(this, &invokeName);
}
void Component::CancelInvoke() { Engine::Get().scheduler().CancelInvoke(this, nullptr); }
bool Component::IsInvoking(const std::string& invokeName) const {
    return Engine::Get().scheduler().IsInvoking(this, invokeName);
}

} // namespace eng
