#pragma once

#include <glm/gtc/quaternion.hpp>

#include <algorithm>

namespace Vantor {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Mat4 = glm::mat4;
using Quat = glm::quat;

/// sRGB with straight alpha.
using Color = glm::vec4;

inline constexpr Vec3 WorldRight{1, 0, 0};
inline constexpr Vec3 WorldUp{0, 1, 0};
inline constexpr Vec3 WorldForward{0, 0, 1};
inline constexpr Quat NoRotation{1, 0, 0, 0};
inline constexpr float Pi = 3.14159265358979f;

struct Ray {
    Vec3 origin{};
    Vec3 direction = WorldForward;
};

constexpr Color Rgb(unsigned hex, float alpha = 1) {
    const auto channel = [hex](int shift) { return static_cast<float>((hex >> shift) & 0xFF) / 255; };
    return {channel(16), channel(8), channel(0), alpha};
}

/// How far `elapsed` is through `duration`, from 0 to 1. A duration of zero or less is already over.
inline float Progress(float elapsed, float duration) {
    return duration > 0 ? std::clamp(elapsed / duration, 0.0f, 1.0f) : 1.0f;
}

/// One of the eight corners of the box from `low` to `high`, by the bits of `corner`: 1 for x, 2 for y and 4
/// for z.
inline Vec3 BoxCorner(Vec3 low, Vec3 high, int corner) {
    return {corner & 1 ? high.x : low.x, corner & 2 ? high.y : low.y, corner & 4 ? high.z : low.z};
}

inline float SquaredLength(Vec3 v) {
    return glm::dot(v, v);
}

/// The unit vector along `v`, or zero when `v` is 1e-5 long or less.
Vec3 Direction(Vec3 v);

/// Turns +Z to `forward`, keeping +Y as near to `up` as it can. No rotation for a zero `forward`.
Quat LookRotation(Vec3 forward, Vec3 up = WorldUp);

/// Degrees about Z, then X, then Y.
Quat EulerRotation(Vec3 degrees);

/// Moves by at most `step`, and lands exactly on the target.
float MoveTowards(float from, float to, float step);
Vec3 MoveTowards(Vec3 from, Vec3 to, float step);

} // namespace Vantor
