#pragma once

#include "engine/scene/handle.h"

#include <coroutine>
#include <exception>
#include <functional>

namespace Vantor {

class Task;

/// What a routine is suspended on. Made by the functions below.
class Wait {
public:
    enum class Kind { Frame, EndOfFrame, GameSeconds, RealSeconds, Condition };

    explicit Wait(Kind kind, double seconds = 0, std::function<bool()> condition = {})
        : _kind(kind), _seconds(seconds), _condition(std::move(condition)) {}

    bool await_ready() const { return _kind == Kind::Condition && _condition(); }
    template <class Promise> void await_suspend(std::coroutine_handle<Promise> routine) {
        Suspend(*routine.promise().task, routine);
    }
    void await_resume() const {}

private:
    friend class Scheduler;

    void Suspend(Task& task, std::coroutine_handle<> routine);

    Kind _kind;
    double _seconds;
    std::function<bool()> _condition;
};

inline Wait NextFrame() {
    return Wait(Wait::Kind::Frame);
}
inline Wait EndOfFrame() {
    return Wait(Wait::Kind::EndOfFrame);
}

/// Timed waits last at least until the next frame.
inline Wait GameSeconds(double seconds) {
    return Wait(Wait::Kind::GameSeconds, seconds);
}
inline Wait RealSeconds(double seconds) {
    return Wait(Wait::Kind::RealSeconds, seconds);
}

/// Tests at once, then every frame. Capture only `this` and references: g++ 12 mishandles owning
/// captures in a lambda written inside a `co_await` expression.
inline Wait Until(std::function<bool()> condition) {
    return Wait(Wait::Kind::Condition, 0, std::move(condition));
}

/// A sequence that runs over frames. Hand it to `Component::Start`, or `co_await` it from another.
/// Take its parameters by value, and never make it a capturing lambda: it outlives the call.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        struct ResumeCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) noexcept {
                return self.promise().caller;
            }
        };

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() { return {}; }
        ResumeCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        Task* task = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr failure;
    };

    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
    ~Routine() {
        if (_frame) _frame.destroy();
    }

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> caller) {
        _frame.promise().task = caller.promise().task;
        _frame.promise().caller = caller;
        return _frame;
    }
    void await_resume() const {
        if (_frame.promise().failure) std::rethrow_exception(_frame.promise().failure);
    }

private:
    friend class Scheduler;

    explicit Routine(std::coroutine_handle<promise_type> frame) : _frame(frame) {}

    std::coroutine_handle<promise_type> _frame;
};

/// A started routine or a delayed call. True until it ends or is stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(Handle<Task> task) : _task(std::move(task)) {}

    explicit operator bool() const { return static_cast<bool>(_task); }
    void Stop();

private:
    Handle<Task> _task;
};

} // namespace Vantor
