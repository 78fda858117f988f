/*
 * Implements an object's place in the tree: world poses worked out on demand from local ones,
 * links between parent and children, and the entry of components. Nothing about the world pose is
 * cached, so a changed parent shows at the next query. Changes that can affect visibility end in
 * the scene's `RefreshActive`, and destruction is handed to the scene too.
 */
#include "engine/scene/object.h"

#include "engine/app.h"
#include "engine/scene/guard.h"

namespace Vantor {
namespace {

/// Owns the delayed call of `Object::DestroyAfter`.
class Fuse final : public Component {};

} // namespace

// Climbs to the root, applying each ancestor's scale, then rotation, then offset. With no anchors
// or rotation, local x 1 under a parent at x 10 with scale 2 gives 10 + 2 * 1 = 12.
Vec3 Object::Position() const {
    Vec3 position = _anchor + localPosition;
    for (const Object* above = _parent; above; above = above->_parent)
        position =
            above->_anchor + above->localPosition + above->localRotation * (above->localScale * position);
    return position;
}

Quat Object::Rotation() const {
    return _parent ? _parent->Rotation() * localRotation : localRotation;
}

Vec3 Object::Scale() const {
    return _parent ? _parent->Scale() * localScale : localScale;
}

Mat4 Object::Matrix() const {
    return _parent ? _parent->Matrix() * LocalMatrix() : LocalMatrix();
}

Mat4 Object::LocalMatrix() const {
    Mat4 matrix = glm::mat4_cast(localRotation);
    // Scaling the columns equals rotation times scale, so points are scaled before they are
    // turned, as in `Position`.
    for (int axis = 0; axis < 3; ++axis) matrix[axis] *= localScale[axis];
    matrix[3] = Vec4(_anchor + localPosition, 1);
    return matrix;
}

void Object::SetPosition(Vec3 position) {
    if (_parent) {
        position = glm::conjugate(_parent->Rotation()) * (position - _parent->Position());
        const Vec3 scale = _parent->Scale();
        // An axis of zero scale puts every local value at the same place, so 0 is stored instead
        // of dividing by zero.
        for (int axis = 0; axis < 3; ++axis)
            position[axis] = scale[axis] != 0 ? position[axis] / scale[axis] : 0;
    }
    localPosition = position - _anchor;
}

void Object::SetRotation(Quat rotation) {
    localRotation = _parent ? glm::conjugate(_parent->Rotation()) * rotation : rotation;
}

Object& Object::AddChild(std::string childName) {
    return _app.scene.Create(std::move(childName), this);
}

void Object::LeaveParent() {
    if (_parent) std::erase(_parent->_children, this);
    _parent = nullptr;
}

void Object::SetParent(Object* parent) {
    LeaveParent();
    _parent = parent;
    if (parent) parent->_children.push_back(this);
    for (Component* component : _components) component->OnParentChanged();
    _app.scene.RefreshActive(*this);
}

// The partition is stable, so the other siblings keep their drawing order.
void Object::MoveToBack() {
    if (_parent)
        std::ranges::stable_partition(_parent->_children, [this](Object* other) { return other == this; });
}

void Object::SetShown(bool isShown) {
    _isShown = isShown;
    _app.scene.RefreshActive(*this);
}

void Object::Destroy() {
    _app.scene._doomedObjects.emplace_back(*this);
}

void Object::DestroyAfter(double seconds) {
    // The fuse's tasks stop when it is destroyed with the object, so the captured `this` is not
    // used after an earlier destruction.
    Add<Fuse>().After(seconds, [this] { Destroy(); });
}

void Object::DestroyNow() {
    _app.scene.DestroyNow(*this);
}

void Object::KeepAcrossScenes() {
    // Must be a root: `DestroyRoots` tests the flag on roots alone, and a child would go with its
    // parent.
    if (_parent) SetParent(nullptr);
    _isKept = true;
}

void Object::Notify(const std::function<void(Component&)>& call) {
    // Iterates over a copy, as a callback may add or remove components. One destroyed on the way
    // is already inactive and is skipped.
    for (Component* component : std::vector(_components))
        if (component->IsActive()) Guarded(typeid(*component), [&] { call(*component); });
}

void Object::Attach(std::unique_ptr<Component> component, const std::type_info& type, Hooks hooks) {
    if (_isDying) throw std::logic_error("a component was added to the destroyed object " + name);
    component->_app = &_app;
    component->_object = this;
    _components.push_back(component.get());
    // Comes last because it may run `OnAttach` and `OnCreate` straight away, and they need the
    // links set above.
    _app.scene.Adopt(std::move(component), type, hooks);
}

} // namespace Vantor
