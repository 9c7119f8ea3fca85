#pragma once
// Timed routines and awaited tasks: C++20 coroutines resumed on the main thread by the frame loop.
//
//   eng::Routine Blink() { co_await eng::WaitForSeconds(0.5f); ... }   // owned by a component
//   eng::Task<int> Fetch() { co_await eng::Delay(1000); co_return 4; }  // real-time delays, values
//
// Awaiting a Routine or Task inside another runs it as a step of the same chain.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <utility>

namespace eng {

class Scheduler;
struct Fiber;

enum class WaitKind {
    None,
    NextFrame,
    GameSeconds,
    UnscaledSeconds,
    RealSeconds,
    Condition,
    EndOfFrame,
    FixedStep,
    Routine
};

struct PromiseBase {
    Fiber* fiber = nullptr;
    std::coroutine_handle<> parent;
    std::suspend_always initial_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { std::terminate(); }
};

namespace detail {
// Sets the wait of the chain that the suspending coroutine belongs to.
void SetWait(Fiber* fiber, WaitKind kind, double amount, std::function<bool()> condition = {}, uint64_t routineId = 0);
// At the end of a step: hands control back to the awaiting step, or ends the chain.
std::coroutine_handle<> FinishStep(PromiseBase& promise) noexcept;
// Starts a step awaited by another step of the same chain.
void LinkChild(PromiseBase& child, std::coroutine_handle<> childHandle, PromiseBase& parentPromise,
               std::coroutine_handle<> parentHandle);

struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    template <class P> std::coroutine_handle<> await_suspend(std::coroutine_handle<P> h) noexcept {
        return FinishStep(h.promise());
    }
    void await_resume() noexcept {}
};
} // namespace detail

class Routine {
public:
    struct promise_type : PromiseBase {
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        detail::FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
    };
    Routine() = default;
    explicit Routine(std::coroutine_handle<promise_type> h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    ~Routine() { Reset(); }

    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    template <class P> std::coroutine_handle<> await_suspend(std::coroutine_handle<P> awaiting) {
        detail::LinkChild(handle_.promise(), handle_, awaiting.promise(), awaiting);
        return handle_;
    }
    void await_resume() const noexcept {}

    std::coroutine_handle<promise_type> Release() { return std::exchange(handle_, {}); }
    bool valid() const { return static_cast<bool>(handle_); }

private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    std::coroutine_handle<promise_type> handle_;
};

template <class T> class Task;

namespace detail {
template <class T> struct TaskPromise : PromiseBase {
    std::optional<T> value;
    Task<T> get_return_object();
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_value(T v) { value = std::move(v); }
};
template <> struct TaskPromise<void> : PromiseBase {
    Task<void> get_return_object();
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
};
} // namespace detail

template <class T = void> class Task {
public:
    using promise_type = detail::TaskPromise<T>;
    Task() = default;
    explicit Task(std::coroutine_handle<promise_type> h) : handle_(h) {}
    Task(Task&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Task& operator=(Task&& o) noexcept {
        if (this != &o) {
            Reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    ~Task() { Reset(); }

    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    template <class P> std::coroutine_handle<> await_suspend(std::coroutine_handle<P> awaiting) {
        detail::LinkChild(handle_.promise(), handle_, awaiting.promise(), awaiting);
        return handle_;
    }
    T await_resume() {
        if constexpr (!std::is_void_v<T>) return std::move(*handle_.promise().value);
    }

    std::coroutine_handle<promise_type> Release() { return std::exchange(handle_, {}); }
    bool valid() const { return static_cast<bool>(handle_); }

private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    std::coroutine_handle<promise_type> handle_;
};

namespace detail {
template <class T> Task<T> TaskPromise<T>::get_return_object() {
    return Task<T>(std::coroutine_handle<TaskPromise<T>>::from_promise(*this));
}
inline Task<void> TaskPromise<void>::get_return_object() {
    return Task<void>(std::coroutine_handle<TaskPromise<void>>::from_promise(*this));
}

template <WaitKind K> struct TimedWait {
    double amount;
    bool await_ready() const noexcept { return false; }
    template <class P> void await_suspend(std::coroutine_handle<P> h) { SetWait(h.promise().fiber, K, amount); }
    void await_resume() const noexcept {}
};
} // namespace detail

// Resumes at the next frame's routine step.
struct NextFrame : detail::TimedWait<WaitKind::NextFrame> {
    NextFrame() : TimedWait{0} {}
};
// Waits seconds of game time (stops while the time scale is 0).
struct WaitForSeconds : detail::TimedWait<WaitKind::GameSeconds> {
    explicit WaitForSeconds(double s) : TimedWait{s} {}
};
// Waits seconds of unscaled time.
struct WaitForSecondsUnscaled : detail::TimedWait<WaitKind::UnscaledSeconds> {
    explicit WaitForSecondsUnscaled(double s) : TimedWait{s} {}
};
// Waits seconds of real time.
struct WaitForSecondsRealtime : detail::TimedWait<WaitKind::RealSeconds> {
    explicit WaitForSecondsRealtime(double s) : TimedWait{s} {}
};
// Waits milliseconds of real time (the task facility's delay).
struct Delay : detail::TimedWait<WaitKind::RealSeconds> {
    explicit Delay(int milliseconds) : TimedWait{milliseconds / 1000.0} {}
};
// Resumes after the frame has been drawn.
struct WaitForEndOfFrame : detail::TimedWait<WaitKind::EndOfFrame> {
    WaitForEndOfFrame() : TimedWait{0} {}
};
// Resumes after the next physics step.
struct WaitForFixedUpdate : detail::TimedWait<WaitKind::FixedStep> {
    WaitForFixedUpdate() : TimedWait{0} {}
};

// Resumes once the condition holds (checked each frame at the routine step).
struct WaitUntil {
    std::function<bool()> condition;
    bool await_ready() const { return condition(); }
    template <class P> void await_suspend(std::coroutine_handle<P> h) {
        detail::SetWait(h.promise().fiber, WaitKind::Condition, 0, condition);
    }
    void await_resume() const noexcept {}
};
struct WaitWhile {
    std::function<bool()> condition;
    bool await_ready() const { return !condition(); }
    template <class P> void await_suspend(std::coroutine_handle<P> h) {
        auto c = condition;
        detail::SetWait(h.promise().fiber, WaitKind::Condition, 0, [c] { return !c(); });
    }
    void await_resume() const noexcept {}
};

// Identifies a started routine; empty when the start did not happen.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

// Waits for another started routine to end.
struct WaitForRoutine {
    RoutineHandle routine;
    bool await_ready() const;
    template <class P> void await_suspend(std::coroutine_handle<P> h) {
        detail::SetWait(h.promise().fiber, WaitKind::Routine, 0, {}, routine.id);
    }
    void await_resume() const noexcept {}
};

} // namespace eng
