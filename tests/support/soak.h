#pragma once

#include <gtest/gtest.h>

#include <cstdlib>

/// The reliability scenarios are short unless `VANTOR_SOAK` is set, as scripts/soak.sh does.
namespace Vantor::Soak {

/// A long form is cut into this many tests, each with a seed of its own, so that they can run side by side.
inline constexpr int Shares = 8;

inline bool IsLong() {
    return std::getenv("VANTOR_SOAK") != nullptr;
}

/// The parameters of a scenario: 0, 1 and so on.
inline auto Seeds(int inShortForm) {
    return testing::Range(0, IsLong() ? Shares : inShortForm);
}

} // namespace Vantor::Soak
