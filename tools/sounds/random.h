#pragma once

#include <cstdint>
#include <random>

namespace Vantor::Sounds {

/// Repeatable chance. Draw once per statement: compilers order a call's arguments differently.
class Random {
public:
    explicit Random(std::uint32_t seed) : _engine(seed) {}

    double Between(double low, double high) {
        // The standard fixes the engine's output but not the distributions', so scale it here.
        return low + (high - low) * (static_cast<double>(_engine()) / 4294967296.0);
    }

private:
    std::mt19937 _engine;
};

} // namespace Vantor::Sounds
