/*
 * Converts vectors and poses between the engine's types and Bullet's, component by component, with
 * no change of axes or units.
 */
#pragma once

#include "core/math.h"

#include <LinearMath/btTransform.h>

namespace Vantor {

struct Pose {
    Vec3 position{0};
    Quat rotation = NoRotation;

    bool operator==(const Pose&) const = default;
};

inline btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}
inline Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

inline btTransform ToBullet(const Pose& pose) {
    const Quat& q = pose.rotation;
    // Bullet's quaternion takes w last, while Quat takes it first.
    return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(pose.position));
}

inline Pose FromBullet(const btTransform& transform) {
    const btQuaternion q = transform.getRotation();
    return {FromBullet(transform.getOrigin()), Quat(q.w(), q.x(), q.y(), q.z())};
}

} // namespace Vantor
