/*
 * Owns all objects and components and drives their lives. A new component goes through `Adopt` to
 * `Refresh`, which compares it with its object's state and calls `OnCreate`, `OnShow` or `OnHide`;
 * during `Build` a component not yet created waits in `_pending` instead. Destruction runs its
 * callbacks and empties the handles at once, but memory is freed only in `EndFrame`, so raw
 * pointers in the lists and in running callbacks hold until then. Loops over these lists therefore
 * check the active flag before each call.
 */
#include "engine/scene/scene.h"

#include "core/log.h"
#include "engine/app.h"
#include "engine/scene/guard.h"
#include "engine/scene/scheduler.h"

namespace Vantor {
namespace {

void Call(Component& component, void (Component::*callback)()) {
    Guarded(typeid(component), [&] { (component.*callback)(); });
}

constexpr auto IsDead = [](const auto& tracked) { return !tracked->IsAlive(); };

} // namespace

Object& Scene::Create(std::string name) {
    return Create(std::move(name), nullptr);
}

Object& Scene::Create(std::string name, Object* parent) {
    if (parent && parent->_isDying)
        throw std::logic_error("a child was added to the destroyed object " + parent->name);
    Object& object = *_objects.emplace_back(new Object(_app, ++_lastId, std::move(name)));
    if (parent) {
        object._parent = parent;
        // A new object has no components yet, so copying the parent's state is enough and no
        // refresh is needed.
        object._isActive = parent->_isActive;
        parent->_children.push_back(&object);
    }
    return object;
}

// Builds nest: a template that spawns another raises the depth from 1 to 2, and pending components
// are released only on the return to 0. The depth is also restored when `build` throws, or later
// components would wait for good.
void Scene::Build(const std::function<void()>& build) {
    ++_buildDepth;
    try {
        build();
    } catch (...) {
        --_buildDepth;
        throw;
    }
    if (--_buildDepth == 0) RefreshPending();
}

Object& Scene::Spawn(const Template& what, Vec3 position, Quat rotation) {
    Object& object = Create({});
    object.localPosition = position;
    object.localRotation = rotation;
    Build([&] { what(object); });
    return object;
}

Object& Scene::Spawn(const Template& what, Object& parent) {
    Object& object = parent.AddChild({});
    Build([&] { what(object); });
    return object;
}

void Scene::Define(std::string name, std::function<void(App&)> builder) {
    _builders[std::move(name)] = std::move(builder);
}

// The last valid request before the next load wins. An unknown name is logged and leaves an
// earlier request standing, so `LoadPending` can look the name up without a check.
void Scene::Load(std::string name) {
    if (_builders.contains(name))
        _nameToLoad = std::move(name);
    else
        Log::Error("There is no scene named '{}'.", name);
}

Object* Scene::FindNamed(std::string_view name) const {
    for (const auto& object : _objects)
        if (object->_isActive && object->name == name) return object.get();
    return nullptr;
}

std::vector<Object*> Scene::FindTagged(std::string_view tag) const {
    std::vector<Object*> found;
    for (const auto& object : _objects)
        if (object->_isActive && object->tag == tag) found.push_back(object.get());
    return found;
}

bool Scene::SendMessage(std::string_view objectName, std::string_view method, std::string_view text) {
    Object* receiver = FindNamed(objectName);
    if (receiver) receiver->Notify([&](Component& component) { component.OnMessage(method, text); });
    return receiver != nullptr;
}

void Scene::RunGui(Gui& gui) {
    // A copy, since `OnGui` may add components and so grow the list; those wait for the next pass.
    for (Component* component : List(_guiHooks))
        if (component->_isActive) Guarded(typeid(*component), [&] { component->OnGui(gui); });
}

const Scene::List& Scene::OfType(const std::type_info& type) const {
    // The first query for a type inserts an empty list, which is why the map is mutable. Later
    // insertions of other types leave the returned reference valid.
    return _byType[type];
}

void Scene::Adopt(std::unique_ptr<Component> component, const std::type_info& type, Object::Hooks hooks) {
    Component& adopted = *_components.emplace_back(std::move(component));
    _byType[type].push_back(&adopted);
    if (hooks.step) _stepHooks.push_back(&adopted);
    if (hooks.frame) _frameHooks.push_back(&adopted);
    if (hooks.gui) _guiHooks.push_back(&adopted);
    adopted.OnAttach();
    Refresh(adopted);
}

void Scene::RefreshActive(Object& object) {
    // Every flag is settled before the first callback, so that each callback sees the whole change.
    List changed;
    const auto settle = [&changed](const auto& self, Object& at) -> void {
        const bool isActive = at._isShown && !at._isDying && (!at._parent || at._parent->_isActive);
        // An unchanged object ends the descent, because its children depend on it through this
        // flag alone. Showing a child of a hidden parent thus changes nothing yet.
        if (isActive == at._isActive) return;
        at._isActive = isActive;
        changed.insert(changed.end(), at._components.begin(), at._components.end());
        for (Object* child : at._children) self(self, *child);
    };
    settle(settle, object);
    for (Component* component : changed) Refresh(*component);
}

/// Brings a component's state in line with its object's.
void Scene::Refresh(Component& component) {
    // Evaluated again after `OnCreate`, which may itself hide or destroy the component; `OnShow`
    // must not follow then.
    const auto shouldBeActive = [&component] { return !component._isDying && component._object->_isActive; };
    if (!shouldBeActive()) {
        component.StopRoutines();
        if (std::exchange(component._isActive, false)) Call(component, &Component::OnHide);
        return;
    }
    if (!component._isCreated) {
        if (_buildDepth > 0) {
            _pending.push_back(&component);
            return;
        }
        component._isCreated = true;
        Call(component, &Component::OnCreate);
    }
    // The flag is set before the call, so a refresh from within `OnShow` does not call it twice.
    if (shouldBeActive() && !std::exchange(component._isActive, true)) {
        if (!component._hadFirstFrame) _awaitingFirstFrame.push_back(&component);
        Call(component, &Component::OnShow);
    }
}

void Scene::RefreshPending() {
    // The list is taken out first because `OnCreate` may run a `Build` of its own, which fills and
    // releases `_pending` again.
    for (Component* component : std::exchange(_pending, {})) Refresh(*component);
}

void Scene::DestroyNow(Object& object) {
    // Marking comes first: it stops repeated or re-entrant calls, and makes `RefreshActive` hide
    // the whole subtree before its parts are destroyed.
    if (std::exchange(object._isDying, true)) return;
    RefreshActive(object);
    // Each child removes itself from `_children` as it goes, so the loop needs a copy.
    for (Object* child : std::vector(object._children)) DestroyNow(*child);
    // Last added first, so that a component can still reach those that it was built on.
    const List components = object._components;
    std::for_each(components.rbegin(), components.rend(),
                  [this](Component* component) { DestroyNow(*component); });
    object.LeaveParent();
    object.Expire();
    _hasDead = true;
}

void Scene::DestroyNow(Component& component) {
    if (std::exchange(component._isDying, true)) return;
    Refresh(component);
    if (component._isCreated) Call(component, &Component::OnDestroy);
    // This also ends the delayed calls, which `StopRoutines` spared during the refresh above.
    for (const Handle<Task>& task : component._tasks)
        if (task) task->Stop();
    std::erase(component._object->_components, &component);
    component.Expire();
    _hasDead = true;
}

void Scene::DestroyRoots(bool includeKept) {
    // Newest first. Destroying leaves `_objects` at its size until `EndFrame`, so the indices hold
    // even if a callback appends objects.
    for (std::size_t i = _objects.size(); i-- > 0;) {
        Object& object = *_objects[i];
        if (!object._parent && (includeKept || !object._isKept)) DestroyNow(object);
    }
}

void Scene::LoadPending() {
    if (_nameToLoad.empty()) return;
    DestroyRoots(false);
    // The request is cleared before building, so a builder may itself call `Load` for a later
    // frame.
    _name = std::exchange(_nameToLoad, {});
    Build([this] { _builders.at(_name)(_app); });
}

// A component hidden before its turn is dropped from the queue without its first frame, and
// `Refresh` queues it again when it is next shown.
void Scene::RunFirstFrames() {
    // A first frame may spawn more, and those have theirs in the same pass.
    while (!_awaitingFirstFrame.empty())
        for (Component* component : std::exchange(_awaitingFirstFrame, {}))
            if (component->_isActive && !std::exchange(component->_hadFirstFrame, true))
                Call(*component, &Component::OnFirstFrame);
}

void Scene::Run(const List& hooks, void (Component::*callback)()) {
    // The count is fixed up front and access is by index, since callbacks may append and
    // reallocate the list. Additions wait for the next run, and a component shown midway waits for
    // its first frame.
    for (std::size_t i = 0, count = hooks.size(); i < count; ++i)
        if (hooks[i]->_isActive && hooks[i]->_hadFirstFrame) Call(*hooks[i], callback);
}

void Scene::Broadcast(const std::function<void(Component&)>& call) {
    for (std::size_t i = 0, count = _components.size(); i < count; ++i) {
        Component& component = *_components[i];
        if (component._isActive) Guarded(typeid(component), [&] { call(component); });
    }
}

void Scene::EndFrame() {
    // Repeats because `OnDestroy` may queue further destruction. Handles to anything already
    // destroyed are empty and skipped.
    while (!_doomedObjects.empty() || !_doomedComponents.empty()) {
        for (const Handle<Component>& component : std::exchange(_doomedComponents, {}))
            if (component) DestroyNow(*component);
        for (const Handle<Object>& object : std::exchange(_doomedObjects, {}))
            if (object) DestroyNow(*object);
    }
    _app.Shared<Scheduler>().Sweep();
    if (!std::exchange(_hasDead, false)) return;

    // The lists of raw pointers are purged before the components are freed, as `IsDead` reads
    // through each pointer. Objects go last, so a component's destructor can still reach its own.
    for (auto& [type, list] : _byType) std::erase_if(list, IsDead);
    for (List* list : {&_pending, &_awaitingFirstFrame, &_stepHooks, &_frameHooks, &_guiHooks})
        std::erase_if(*list, IsDead);
    std::erase_if(_components, IsDead);
    std::erase_if(_objects, IsDead);
}

} // namespace Vantor
