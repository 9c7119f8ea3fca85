#pragma once
// Runs the routines, tasks and delayed calls of components at the frame loop's fixed points.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"

namespace eng {

class Component;

struct Fiber {
    uint64_t id = 0;
    std::coroutine_handle<> root;
    std::coroutine_handle<> leaf;
    const Component* owner = nullptr;
    bool stopOnDisable = true;
    WaitKind wait = WaitKind::None;
    double until = 0;
    int frame = 0;
    uint64_t waitRoutine = 0;
    std::function<bool()> condition;
    bool done = false;
    bool cancelled = false;
    bool running = false;
    Scheduler* scheduler = nullptr;
};

class Scheduler {
public:
    explicit Scheduler(const Clocks& clocks) : clocks_(clocks) {}
    ~Scheduler();

    // Starts a chain at once; it runs until its first wait.
    RoutineHandle Start(std::coroutine_handle<> root, PromiseBase& promise, const Component* owner, bool stopOnDisable);
    void Stop(RoutineHandle handle);
    // Ends every chain of a component; on disable only those that stop with it.
    void StopOwner(const Component* owner, bool destroyed);
    bool IsRunning(uint64_t id) const { return byId_.count(id) != 0; }
    size_t runningCount() const { return byId_.size(); }

    // Resumes the chains whose wait has ended at this point of the frame.
    void ResumeFrameWaits();
    void ResumeFixedStepWaits() { ResumeKind(WaitKind::FixedStep); }
    void ResumeEndOfFrameWaits() { ResumeKind(WaitKind::EndOfFrame); }

    void Invoke(const Component* owner, const std::string& name, std::function<void()> call, float delay);
    void CancelInvoke(const Component* owner, const std::string* name);
    bool IsInvoking(const Component* owner, const std::string& name) const;
    void RunDueInvokes();

    const Clocks& clocks() const { return clocks_; }

private:
    void ResumeKind(WaitKind kind);
    bool IsDue(const Fiber& f) const;
    void Resume(Fiber& f);
    void Sweep();

    const Clocks& clocks_;
    std::vector<std::unique_ptr<Fiber>> fibers_;
    std::unordered_map<uint64_t, Fiber*> byId_;
    uint64_t nextId_ = 1;
    int depth_ = 0;

    struct Invocation {
        const Component* owner;
        std::string name;
        std::function<void()> call;
        double at;
        bool cancelled = false;
    };
    std::vector<Invocation> invokes_;
    bool invoking_ = false;
};

} // namespace eng
