#pragma once

#include "engine/scene/object.h"

#include <map>
#include <typeindex>
#include <unordered_map>

namespace Vantor {

/// Owns every object and component, and delivers their callbacks in order of creation.
class Scene {
public:
    explicit Scene(App& app) : _app(app) {}

    /// A new, empty root. Outside `Build`, a component added to it is created at once.
    Object& Create(std::string name);

    /// Runs `build` and holds back `OnCreate` until it returns, so that fields can be set first.
    void Build(const std::function<void()>& build);

    /// Builds a template at a world pose, or under a parent.
    Object& Spawn(const Template& what, Vec3 position, Quat rotation = NoRotation);
    Object& Spawn(const Template& what, Object& parent);

    /// Makes a scene known. Its builder runs inside `Build`.
    void Define(std::string name, std::function<void(App&)> builder);

    /// At the start of the next frame, replaces every root that is not kept across scenes.
    void Load(std::string name);
    const std::string& Name() const { return _name; }

    /// Visits the active components of exactly this type, oldest first.
    template <class T, class Visit> void ForEach(Visit&& visit) const {
        const auto& list = OfType(typeid(T));
        for (std::size_t i = 0, count = list.size(); i < count; ++i)
            if (list[i]->IsActive()) visit(static_cast<T&>(*list[i]));
    }

    /// The oldest component of exactly this type on an active object, or null.
    template <class T> T* Find() const {
        for (Component* component : OfType(typeid(T)))
            if (component->IsAlive() && component->GetObject().IsActive()) return static_cast<T*>(component);
        return nullptr;
    }

    /// These see active objects only, oldest first.
    Object* FindNamed(std::string_view name) const;
    std::vector<Object*> FindTagged(std::string_view tag) const;

    /// Delivers `OnMessage` to the object of that name. False when there is none.
    bool SendMessage(std::string_view objectName, std::string_view method, std::string_view text);

    /// Calls every active component that overrides `OnGui`.
    void RunGui(Gui& gui);

    std::size_t ObjectCount() const { return _objects.size(); }

private:
    friend class App;
    friend class Component;
    friend class Object;

    using List = std::vector<Component*>;

    const List& OfType(const std::type_info& type) const;
    Object& Create(std::string name, Object* parent);
    void Adopt(std::unique_ptr<Component> component, const std::type_info& type, Object::Hooks hooks);

    void RefreshActive(Object& object);
    void Refresh(Component& component);
    void RefreshPending();
    void DestroyNow(Object& object);
    void DestroyNow(Component& component);
    void DestroyRoots(bool includeKept);

    void LoadPending();
    void RunFirstFrames();
    void Run(const List& hooks, void (Component::*callback)());
    void Broadcast(const std::function<void(Component&)>& call);
    void EndFrame();

    App& _app;
    std::string _name;
    std::string _nameToLoad;
    std::map<std::string, std::function<void(App&)>> _builders;

    std::vector<std::unique_ptr<Object>> _objects;
    std::vector<std::unique_ptr<Component>> _components;
    mutable std::unordered_map<std::type_index, List> _byType;
    List _pending, _awaitingFirstFrame, _stepHooks, _frameHooks, _guiHooks;
    std::vector<Handle<Object>> _doomedObjects;
    std::vector<Handle<Component>> _doomedComponents;
    int _buildDepth = 0;
    int _lastId = 0;
    bool _hasDead = false;
};

} // namespace Vantor
