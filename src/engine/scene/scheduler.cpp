/*
 * Drives coroutines for components: starting one runs it at once up to its first wait, and the two
 * resume passes carry it on when that wait is over. A suspension leaves the coroutine handle and
 * its wait in the task, where the passes find them. Ended and stopped tasks stay listed, but
 * skipped, until a sweep frees them.
 */
#include "engine/scene/scheduler.h"

#include "engine/app.h"
#include "engine/scene/guard.h"

namespace Vantor {

void Wait::Suspend(Task& task, std::coroutine_handle<> routine) {
    task._resumePoint = routine;
    task._wait = std::move(*this);
}

void RoutineHandle::Stop() {
    if (_task) _task->Stop();
}

RoutineHandle Scheduler::Start(Component& owner, Routine routine, bool survivesHiding) {
    // Held by pointer, so the reference survives when the first run starts further routines and
    // the list reallocates.
    Task& task = *_tasks.emplace_back(std::make_unique<Task>(owner, std::move(routine), survivesHiding));
    task._routine._frame.promise().task = &task;
    task._resumePoint = task._routine._frame;
    std::erase_if(owner._tasks, [](const Handle<Task>& other) { return !other; });
    owner._tasks.emplace_back(task);

    const RoutineHandle handle(task);
    Guarded(task._ownerType, [&] { Resume(task); });
    return handle;
}

void Scheduler::ResumeDue() {
    for (std::size_t i = 0, count = _tasks.size(); i < count; ++i) {
        Task& task = *_tasks[i];
        // A task started or resumed in this frame waits at least until the next, even for zero
        // seconds.
        if (!task.IsAlive() || task._waitFrame == _app.clock.Frame()) continue;
        try {
            if (IsDue(task)) Resume(task);
        } catch (const std::exception& failure) {
            // A condition that throws leaves its task alive, and would be asked again next frame
            // without this stop.
            task.Stop();
            LogEscapedException(task._ownerType, failure);
        }
    }
}

void Scheduler::ResumeAtEndOfFrame() {
    for (std::size_t i = 0, count = _tasks.size(); i < count; ++i) {
        Task& task = *_tasks[i];
        if (task.IsAlive() && task._wait->_kind == Wait::Kind::EndOfFrame)
            Guarded(task._ownerType, [&] { Resume(task); });
    }
}

void Scheduler::Sweep() {
    std::erase_if(_tasks, [](const auto& task) { return !task->IsAlive(); });
}

double Scheduler::TimeFor(const Wait& wait) const {
    return wait._kind == Wait::Kind::RealSeconds ? _app.clock.RealTime() : _app.clock.GameTime();
}

bool Scheduler::IsDue(const Task& task) const {
    // Without it, rounding would make a wait of a whole number of frames last one more.
    constexpr double tolerance = 1e-5;

    const Wait& wait = *task._wait;
    switch (wait._kind) {
    case Wait::Kind::Frame: return true;
    case Wait::Kind::EndOfFrame: return false;
    case Wait::Kind::Condition: return wait._condition();
    case Wait::Kind::GameSeconds:
    // A wait of 0.5 with 0.499995 elapsed is due, since 0.500005 >= 0.5.
    case Wait::Kind::RealSeconds: return TimeFor(wait) - task._waitStart + tolerance >= wait._seconds;
    }
    return false;
}

void Scheduler::Resume(Task& task) {
    task._resumePoint.resume();
    if (task._routine._frame.done()) {
        task.Stop();
        // The task is stopped first, so it is dead even if this throws.
        task._routine.await_resume();
        return;
    }
    task._waitFrame = _app.clock.Frame();
    task._waitStart = TimeFor(*task._wait);
}

} // namespace Vantor
