/*
 * Passes a component's timed work to the shared scheduler and its destruction to the scene, either
 * queued for the end of the frame or at once.
 */
#include "engine/scene/component.h"

#include "engine/app.h"
#include "engine/scene/scheduler.h"

namespace Vantor {
namespace {

// Both parameters are taken by value because the routine starts suspended, so its frame must own
// them once the caller has returned.
Routine CallLater(double seconds, std::function<void()> call) {
    co_await GameSeconds(seconds);
    call();
}

} // namespace

RoutineHandle Component::Start(Routine routine) {
    if (_isDying || !_object->IsActive()) return {};
    return _app->Shared<Scheduler>().Start(*this, std::move(routine), false);
}

RoutineHandle Component::After(double seconds, std::function<void()> call) {
    if (_isDying) return {};
    return _app->Shared<Scheduler>().Start(*this, CallLater(seconds, std::move(call)), true);
}

void Component::StopRoutines() {
    for (const Handle<Task>& task : _tasks)
        if (task && !task->SurvivesHiding()) task->Stop();
}

void Component::Destroy() {
    // Queued as a handle, so an entry whose component dies earlier, or that is queued twice, reads
    // as empty and is skipped.
    _app->scene._doomedComponents.emplace_back(*this);
}

void Component::DestroyNow() {
    _app->scene.DestroyNow(*this);
}

} // namespace Vantor
