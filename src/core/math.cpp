/*
 * Builds directions, rotations and bounded steps, with fallbacks for zero vectors, a forward
 * parallel to up and a target already reached.
 */
#include "core/math.h"

namespace Vantor {

Vec3 Direction(Vec3 v) {
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : Vec3(0);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    if (SquaredLength(forward) < 1e-12f) return NoRotation;
    const Vec3 z = glm::normalize(forward);
    Vec3 x = Direction(glm::cross(up, z));
    // Up is parallel to forward here, so world forward stands in for it, or world up once z lies
    // within about 26 degrees of the Z axis.
    if (x == Vec3(0)) x = glm::normalize(glm::cross(std::abs(z.z) < 0.9f ? WorldForward : WorldUp, z));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quat EulerRotation(Vec3 degrees) {
    const Vec3 angles = glm::radians(degrees);
    return glm::angleAxis(angles.y, WorldUp) * glm::angleAxis(angles.x, WorldRight) *
           glm::angleAxis(angles.z, WorldForward);
}

float MoveTowards(float from, float to, float step) {
    return std::abs(to - from) <= step ? to : from + std::copysign(step, to - from);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float step) {
    const float distance = glm::distance(from, to);
    return distance <= step || distance == 0 ? to : from + (to - from) * (step / distance);
}

} // namespace Vantor
