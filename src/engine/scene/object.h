#pragma once

#include "core/math.h"
#include "engine/scene/component.h"

#include <cstdint>
#include <string>
#include <typeinfo>

namespace Vantor {

/// Builds an object: gives it a name, components and children. See `Scene::Spawn`.
using Template = std::function<void(Object&)>;

/// One bit for each of the layers 0 to 31.
using LayerMask = std::uint32_t;
inline constexpr LayerMask AllLayers = ~LayerMask{0};
constexpr LayerMask LayerBit(int layer) {
    return LayerMask{1} << layer;
}

/// A named place in the scene's tree, carrying components. Interface elements are objects too: theirs
/// are canvas units, and their local position is measured from their anchor (see `Rect`).
class Object final : public Tracked {
public:
    std::string name;
    std::string tag;
    int layer = 0;

    Vec3 localPosition{0};
    Quat localRotation = NoRotation;
    Vec3 localScale{1};

    App& GetApp() const { return _app; }

    /// Unique within the app.
    int Id() const { return _id; }

    /// The same four in world space.
    Vec3 Position() const;
    Quat Rotation() const;
    Vec3 Scale() const;
    Mat4 Matrix() const;
    Mat4 LocalMatrix() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);

    Vec3 Right() const { return Rotation() * WorldRight; }
    Vec3 Up() const { return Rotation() * WorldUp; }
    Vec3 Forward() const { return Rotation() * WorldForward; }

    /// Null for a root.
    Object* Parent() const { return _parent; }

    /// In drawing order. Copy the list before a loop that adds, moves or at once destroys children.
    const std::vector<Object*>& Children() const { return _children; }
    Object& AddChild(std::string childName);

    /// Keeps the local pose.
    void SetParent(Object* parent);
    void MoveToBack();

    void SetShown(bool isShown);
    void Show() { SetShown(true); }
    void Hide() { SetShown(false); }

    /// The object's own switch, and that switch together with those of all its parents.
    bool IsShown() const { return _isShown; }
    bool IsActive() const { return _isActive; }

    /// Destroys it with its children: at the end of the frame, later in game time, or at once. Memory is
    /// only ever freed at the end of a frame, so a callback may destroy its own object.
    void Destroy();
    void DestroyAfter(double seconds);
    void DestroyNow();

    /// Makes it a root that outlives scene loads.
    void KeepAcrossScenes();

    template <std::derived_from<Component> T, class... Args> T& Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        // Only the components that override these are visited every step, frame and GUI pass.
        Attach(std::move(component), typeid(T),
               {.step = !requires { { &T::OnStep } -> std::same_as<void (Component::*)()>;
    }
    , .frame = !requires {
        { &T::OnFrame } -> std::same_as<void (Component::*)()>;
    }
    , .gui = !requires {
        { &T::OnGui } -> std::same_as<void (Component::*)(Gui&)>;
    }});
return added;
} // namespace Vantor

/// The first component of that type, or null.
template <class T> T* Get() const {
    for (Component* component : _components)
        if (T* match = As<T>(component)) return match;
    return nullptr;
}

template <class T> std::vector<T*> GetAll() const {
    std::vector<T*> found;
    Collect(found);
    return found;
}

enum class Hidden { Skip, Include };

/// On this object and everything below it, depth first.
template <class T> std::vector<T*> GetInChildren(Hidden hidden = Hidden::Skip) const {
    std::vector<T*> found;
    CollectBelow(found, hidden);
    return found;
}

/// Calls each active component under the usual guard against exceptions.
void Notify(const std::function<void(Component&)>& call);

/// Which recurring callbacks a component overrides.
struct Hooks {
    bool step, frame, gui;
};

private:
friend class Rect;
friend class Scene;

Object(App& app, int id, std::string objectName) : name(std::move(objectName)), _app(app), _id(id) {}

void Attach(std::unique_ptr<Component> component, const std::type_info& type, Hooks hooks);
void LeaveParent();

template <class T> static T* As(Component* component) {
    if constexpr (std::is_final_v<T>)
        return typeid(*component) == typeid(T) ? static_cast<T*>(component) : nullptr;
    else
        return dynamic_cast<T*>(component);
}

template <class T> void Collect(std::vector<T*>& found) const {
    for (Component* component : _components)
        if (T* match = As<T>(component)) found.push_back(match);
}

template <class T> void CollectBelow(std::vector<T*>& found, Hidden hidden) const {
    if (!_isActive && hidden == Hidden::Skip) return;
    Collect(found);
    for (const Object* child : _children) child->CollectBelow(found, hidden);
}

App& _app;
int _id;
Object* _parent = nullptr;
std::vector<Object*> _children;
std::vector<Component*> _components;
Vec3 _anchor{0}; // the point of the parent from which `localPosition` is measured
bool _isShown = true;
bool _isActive = true;
bool _isKept = false;
bool _isDying = false;
}
;

} // namespace Vantor
