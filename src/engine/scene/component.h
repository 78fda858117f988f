#pragma once

#include "engine/scene/handle.h"
#include "engine/scene/routine.h"

#include <string_view>
#include <vector>

namespace Vantor {

class App;
class Collider;
class Gui;
class Object;
struct Contact;

/// Behaviour on an `Object`. It is not attached yet in its constructor, so set-up goes in `OnCreate`.
/// A hidden object gets no callbacks. An exception that leaves a callback is logged and the frame goes on.
class Component : public Tracked {
public:
    virtual ~Component() = default;

    Object& GetObject() const { return *_object; }
    App& GetApp() const { return *_app; }

    /// Created, not destroyed, and on an object that is shown along with all its parents.
    bool IsActive() const { return _isActive; }

    /// Runs the routine to its first wait. It stops when this is destroyed or its object is hidden, and
    /// does not start on a hidden object.
    RoutineHandle Start(Routine routine);

    /// A delayed call in game time. It survives hiding, but not destruction.
    RoutineHandle After(double seconds, std::function<void()> call);

    /// Stops the routines, and leaves the delayed calls.
    void StopRoutines();

    /// Removes this component alone: at the end of the frame, or at once.
    void Destroy();
    void DestroyNow();

    /// Inside `Object::Add`, hidden or not, before any field is set. For the engine's own components.
    virtual void OnAttach() {}
    virtual void OnParentChanged() {}

    /// Once, when the object is first shown and whatever is building it has finished.
    virtual void OnCreate() {}
    /// After `OnCreate`, and whenever the object is shown again.
    virtual void OnShow() {}
    /// Whenever the object is hidden, and before `OnDestroy`.
    virtual void OnHide() {}
    /// Only if `OnCreate` ran.
    virtual void OnDestroy() {}

    /// Once, before the first `OnStep` or `OnFrame`.
    virtual void OnFirstFrame() {}
    virtual void OnStep() {}
    virtual void OnFrame() {}
    virtual void OnGui(Gui&) {}

    virtual void OnContact(const Contact&) {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnJointBreak() {}

    virtual void OnPause(bool /*isPaused*/) {}
    virtual void OnFocus(bool /*hasFocus*/) {}
    virtual void OnQuit() {}

    /// A message from a platform plugin; see `Scene::SendMessage`.
    virtual void OnMessage(std::string_view /*method*/, std::string_view /*text*/) {}

private:
    friend class Object;
    friend class Scene;
    friend class Scheduler;

    App* _app = nullptr;
    Object* _object = nullptr;
    std::vector<Handle<Task>> _tasks;
    bool _isCreated = false;
    bool _isActive = false;
    bool _hadFirstFrame = false;
    bool _isDying = false;
};

} // namespace Vantor
