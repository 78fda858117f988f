#include "core/random.h"

namespace Vantor {
namespace {

/// A uniform point in the unit ball of any dimension.
template <class Vector> Vector InUnitBall(Random& random) {
    while (true) {
        Vector point{};
        for (int axis = 0; axis < Vector::length(); ++axis) point[axis] = random.Range(-1, 1);
        if (glm::dot(point, point) <= 1) return point;
    }
}

} // namespace

// SplitMix64: the standard library's distributions differ between implementations.
std::uint64_t Random::Next() {
    std::uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

float Random::Value() {
    return static_cast<float>(Next() >> 40) * 0x1p-24f;
}

Vec2 Random::InUnitCircle() {
    return InUnitBall<Vec2>(*this);
}

Vec3 Random::InUnitSphere() {
    return InUnitBall<Vec3>(*this);
}

Quat Random::Rotation() {
    const auto point = InUnitBall<Vec4>(*this);
    return glm::normalize(Quat(point.w, point.x, point.y, point.z));
}

} // namespace Vantor
