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
    if (const auto* box = std::get_if<BoxShape>(&shape)) {
        const Quat rotation = object.Rotation();
        const Vec3 half = glm::abs(box->size * object.Scale()) / 2.0f;
        const Vec3 local = glm::conjugate(rotation) * (point - centre);
        return point + rotation * (glm::clamp(local, -half, half) - local);
    }
    if (const auto* sphere = std::get_if<SphereShape>(&shape))
        return MoveTowards(centre, point, sphere->radius * glm::compMax(glm::abs(object.Scale())));
    return {point.x, std::min(point.y, centre.y), point.z};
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
    if (body) body->Reshape();
    if (!IsPresent() || (body && !_isTrigger)) return;

    _ownActor = std::make_unique<Actor>(GetApp().Shared<Physics>()._world, GetObject(), nullptr);
    _ownActor->SetColliders({this});
    _ownActor->Enter();
}

} // namespace Vantor
