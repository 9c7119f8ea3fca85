/*
 * Keeps coroutine chains and delayed calls and advances them when the frame loop asks for a pass.
 * Start runs a chain up to its first wait; SetWait records on the fiber what it waits for, and a
 * later pass checks that and resumes the leaf, the innermost suspended coroutine. Ending a chain
 * only marks its fiber, and Sweep destroys the frames once depth_ is back to 0. byId_ holds the
 * chains that still count as running, so a stopped one leaves it before its frame is gone.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace eng {

namespace detail {

void SetWait(Fiber* fiber, WaitKind kind, double amount, std::function<bool()> condition, uint64_t routineId) {
    if (!fiber) return; // awaited outside the scheduler: nothing can resume it
    const Clocks& c = fiber->scheduler->clocks();
    fiber->wait = kind;
    fiber->frame = c.frameCount;
    fiber->condition = std::move(condition);
    fiber->waitRoutine = routineId;
    switch (kind) {
    case WaitKind::GameSeconds: fiber->until = c.time + amount; break;
    case WaitKind::UnscaledSeconds: fiber->until = c.unscaledTime + amount; break;
    case WaitKind::RealSeconds: fiber->until = c.realtime + amount; break;
    default: fiber->until = 0; break;
    }
}

// Returns the parent's handle so that a waiting parent can continue without going back through a
// pass. At the top of the chain the fiber is marked done, and the no-op handle lets control fall
// back to Resume.
std::coroutine_handle<> FinishStep(PromiseBase& promise) noexcept {
    if (promise.parent) {
        if (promise.fiber) promise.fiber->leaf = promise.parent;
        return promise.parent;
    }
    if (promise.fiber) promise.fiber->done = true;
    return std::noop_coroutine();
}

void LinkChild(PromiseBase& child, std::coroutine_handle<> childHandle, PromiseBase& parentPromise,
               std::coroutine_handle<> parentHandle) {
    child.parent = parentHandle;
    child.fiber = parentPromise.fiber;
    if (child.fiber) child.fiber->leaf = childHandle;
}

} // namespace detail

// An empty handle, no engine or a routine that has already ended means there is nothing to wait
// for, so the awaiting coroutine does not suspend.
bool WaitForRoutine::await_ready() const {
    Engine* e = Engine::TryGet();
    return !routine || !e || !e->scheduler().IsRunning(routine.id);
}

Scheduler::~Scheduler() {
    for (auto& f : fibers_)
        if (f->root) f->root.destroy();
}

RoutineHandle Scheduler::Start(std::coroutine_handle<> root, PromiseBase& promise, const Component* owner,
                               bool stopOnDisable) {
    auto fiber = std::make_unique<Fiber>();
    Fiber* f = fiber.get();
    f->id = nextId_++;
    f->root = root;
    f->leaf = root;
    f->owner = owner;
    f->stopOnDisable = stopOnDisable;
    f->scheduler = this;
    promise.fiber = f;
    fibers_.push_back(std::move(fiber));
    // Registered before the first resume because the chain may end right there; Resume then
    // removes the entry, and the returned handle already reads as not running.
    byId_[f->id] = f;
    RoutineHandle handle{f->id};
    Resume(*f);
    if (depth_ == 0) Sweep();
    return handle;
}

void Scheduler::Stop(RoutineHandle handle) {
    auto it = byId_.find(handle.id);
    if (it == byId_.end()) return;
    it->second->cancelled = true;
    byId_.erase(it);
    if (depth_ == 0) Sweep();
}

void Scheduler::StopOwner(const Component* owner, bool destroyed) {
    for (auto& f : fibers_) {
        if (f->owner != owner || f->done || f->cancelled) continue;
        if (!destroyed && !f->stopOnDisable) continue;
        // Only marked here, since sweeping would move the entries of fibers_ under this loop.
        f->cancelled = true;
        byId_.erase(f->id);
    }
    if (destroyed) CancelInvoke(owner, nullptr);
    if (depth_ == 0) Sweep();
}

bool Scheduler::IsDue(const Fiber& f) const {
    switch (f.wait) {
    case WaitKind::None: return true;
    case WaitKind::NextFrame: return clocks_.frameCount > f.frame;
    // Even a zero delay waits for a later frame. The 1e-7 absorbs rounding in the clock, so an
    // until of 2.5 is already met at 2.49999995.
    case WaitKind::GameSeconds: return clocks_.frameCount > f.frame && clocks_.time >= f.until - 1e-7;
    case WaitKind::UnscaledSeconds: return clocks_.frameCount > f.frame && clocks_.unscaledTime >= f.until - 1e-7;
    case WaitKind::RealSeconds: return clocks_.frameCount > f.frame && clocks_.realtime >= f.until - 1e-7;
    case WaitKind::Condition: return f.condition && f.condition();
    case WaitKind::Routine: return !IsRunning(f.waitRoutine);
    case WaitKind::EndOfFrame:
    case WaitKind::FixedStep: return false; // resumed only at their own points
    }
    return false;
}

void Scheduler::Resume(Fiber& f) {
    // Cleared before the resume because the coroutine sets its next wait while it runs; clearing
    // afterwards would wipe that.
    f.wait = WaitKind::None;
    f.condition = nullptr;
    f.running = true;
    ++depth_;
    f.leaf.resume();
    --depth_;
    f.running = false;
    if (f.done) byId_.erase(f.id);
}

void Scheduler::ResumeFrameWaits() {
    ++depth_;
    // Chains started during the pass land beyond count and have already run to their first wait,
    // so they are left for a later pass. The raised depth_ keeps Sweep from shrinking the vector
    // meanwhile.
    size_t count = fibers_.size();
    for (size_t i = 0; i < count; ++i) {
        Fiber& f = *fibers_[i];
        if (f.done || f.cancelled || f.running) continue;
        if (f.wait == WaitKind::EndOfFrame || f.wait == WaitKind::FixedStep) continue;
        if (IsDue(f)) Resume(f);
    }
    --depth_;
    Sweep();
}

void Scheduler::ResumeKind(WaitKind kind) {
    ++depth_;
    size_t count = fibers_.size();
    for (size_t i = 0; i < count; ++i) {
        Fiber& f = *fibers_[i];
        if (f.done || f.cancelled || f.running || f.wait != kind) continue;
        Resume(f);
    }
    --depth_;
    Sweep();
}

void Scheduler::Sweep() {
    if (depth_ != 0) return;
    // A routine can be cancelled while it runs, for example by stopping itself; its frame must
    // stay until it has returned control to Resume.
    auto dead = [](const std::unique_ptr<Fiber>& f) { return (f->done || f->cancelled) && !f->running; };
    bool any = std::any_of(fibers_.begin(), fibers_.end(), dead);
    if (!any) return;
    // Destroying a chain can end other chains (locals going out of scope), so collect first.
    // The living keep their order, packed in place (a stable partition would take a buffer each time).
    std::vector<std::unique_ptr<Fiber>> ended;
    size_t kept = 0;
    for (size_t i = 0; i < fibers_.size(); ++i) {
        if (dead(fibers_[i])) ended.push_back(std::move(fibers_[i]));
        else if (kept++ != i) fibers_[kept - 1] = std::move(fibers_[i]);
    }
    fibers_.resize(kept);
    // Destructors run by destroy() may call Stop; with depth_ raised that only marks the fiber,
    // which a later Sweep then removes.
    ++depth_;
    for (auto& f : ended) {
        byId_.erase(f->id);
        if (f->root) f->root.destroy();
    }
    --depth_;
}

void Scheduler::Invoke(const Component* owner, const std::string& name, std::function<void()> call, float delay) {
    invokes_.push_back({owner, name, std::move(call), clocks_.time + delay});
}

void Scheduler::CancelInvoke(const Component* owner, const std::string* name) {
    // A null name matches whatever the owner has pending. Entries are marked rather than erased,
    // because a call run by RunDueInvokes may cancel others while that loop is still indexing the
    // list.
    for (auto& inv : invokes_)
        if (inv.owner == owner && (!name || inv.name == *name)) inv.cancelled = true;
}

bool Scheduler::IsInvoking(const Component* owner, const std::string& name) const {
    return std::any_of(invokes_.begin(), invokes_.end(),
                       [&](const Invocation& i) { return !i.cancelled && i.owner == owner && i.name == name; });
}

void Scheduler::RunDueInvokes() {
    if (invoking_) return;
    invoking_ = true;
    for (size_t i = 0; i < invokes_.size(); ++i) {
        if (invokes_[i].cancelled || clocks_.time < invokes_[i].at - 1e-7) continue;
        // Marked and moved out before it runs, because call() may Invoke again and reallocate
        // invokes_.
        invokes_[i].cancelled = true;
        auto call = std::move(invokes_[i].call);
        if (call) call();
    }
    std::erase_if(invokes_, [](const Invocation& i) { return i.cancelled; });
    invoking_ = false;
}

} // namespace eng
