/*
 * Keeps colliders in the physics world and finds the point of a shape closest to a given one. A
 * solid collider on an object with a body becomes part of that body; a trigger, or a solid without
 * a body, gets its own actor. `Refresh` makes that choice anew whenever the state changes.
 */
#include "engine/physics/internal/world.h"
#include "engine/physics/physics.h"

#include <glm/gtx/component_wise.hpp>

namespace Vantor {

Collider::Collider(Shape form) : shape(form) {}
Collider::~Collider() = default;

void Collider::SetTrigger(bool isTrigger) {
    if (std::exchange(_isTrigger, isTrigger) != isTrigger && IsActive()) Refresh();
}

void Collider::SetEnabled(bool isEnabled) {
    if (std::exchange(_isEnabled, isEnabled) != isEnabled && IsActive()) Refresh();
}

Body* Collider::GetBody() const {
    return GetObject().Get<Body>();
}

Vec3 Collider::ClosestPoint(Vec3 point) const {
    const Object& object = GetObject();
    const Vec3 centre = object.Position();
    const Vec3 scale = glm::abs(object.Scale());
    if (const auto* sphere = std::get_if<SphereShape>(&shape))
        return MoveTowards(centre, point, sphere->radius * glm::compMax(scale));
    if (std::holds_alternative<GroundShape>(shape)) return {point.x, std::min(point.y, centre.y), point.z};

    const Quat rotation = object.Rotation();
    // Only the rotation is undone; the sizes below are scaled instead, which keeps distances true.
    const Vec3 local = glm::conjugate(rotation) * (point - centre);
    Vec3 nearest;
    if (const auto* disc = std::get_if<DiscShape>(&shape)) {
        const float half = disc->thickness * scale.y / 2;
        nearest = MoveTowards(Vec3(0), {local.x, 0, local.z}, disc->radius * scale.x);
        nearest.y = std::clamp(local.y, -half, half);
    } else {
        const Vec3 half = std::get<BoxShape>(shape).size * scale / 2.0f;
        nearest = glm::clamp(local, -half, half);
    }
    // For a point inside, `nearest` equals `local`, so the point itself comes back.
    return point + rotation * (nearest - local);
}

void Collider::OnShow() {
    _isHidden = false;
    Refresh();
}

void Collider::OnHide() {
    _isHidden = true;
    Refresh();
}

void Collider::Refresh() {
    _ownActor.reset();
    Body* body = GetBody();
    // Needed even when this collider is going away, so that the body lets go of its shape.
    if (body) body->Reshape();
    if (!IsPresent() || (body && !_isTrigger)) return;

    _ownActor = std::make_unique<Actor>(GetApp().Shared<Physics>()._world, GetObject(), nullptr);
    _ownActor->SetColliders({this});
    _ownActor->Enter();
}

} // namespace Vantor
