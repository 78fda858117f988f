#pragma once

#include "core/math.h"

#include <cstdint>

namespace Vantor {

/// A seeded source whose sequence is the same with every standard library.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) : _state(seed) {}

    /// In [0, 1).
    float Value();
    float Range(float min, float max) { return min + (max - min) * Value(); }

    /// In [0, count); 0 when `count` is 0.
    std::size_t Index(std::size_t count) { return count > 0 ? Next() % count : 0; }

    /// One element of a list that is not empty.
    template <class List> const auto& Pick(const List& list) { return list.at(Index(list.size())); }

    Vec2 InUnitCircle();
    Vec3 InUnitSphere();
    Quat Rotation();

private:
    std::uint64_t Next();

    std::uint64_t _state;
};

} // namespace Vantor
