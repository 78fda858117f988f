#pragma once

#include "engine/scene/component.h"

#include <cstdint>
#include <optional>

namespace Vantor {

/// A started routine, with what its innermost call is waiting for.
class Task final : public Tracked {
public:
    Task(Component& owner, Routine routine, bool survivesHiding)
        : _ownerType(typeid(owner)), _routine(std::move(routine)), _survivesHiding(survivesHiding) {}

    /// Its frames are freed later, since they may be running now.
    void Stop() { Expire(); }
    bool SurvivesHiding() const { return _survivesHiding; }

private:
    friend class Scheduler;
    friend class Wait;

    const std::type_info& _ownerType;
    Routine _routine;
    bool _survivesHiding;
    std::coroutine_handle<> _resumePoint;
    std::optional<Wait> _wait;
    std::int64_t _waitFrame = 0;
    double _waitStart = 0;
};

/// Resumes routines in the order in which they were started.
class Scheduler {
public:
    explicit Scheduler(App& app) : _app(app) {}

    RoutineHandle Start(Component& owner, Routine routine, bool survivesHiding);

    void ResumeDue();
    void ResumeAtEndOfFrame();

    /// Frees the routines that have ended or were stopped. None may be running.
    void Sweep();

private:
    double TimeFor(const Wait& wait) const;
    bool IsDue(const Task& task) const;
    void Resume(Task& task);

    App& _app;
    std::vector<std::unique_ptr<Task>> _tasks;
};

} // namespace Vantor
