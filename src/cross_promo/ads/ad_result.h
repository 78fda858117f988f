/*
 * Names the ways a full-screen show can end and the callback type that reports one.
 */
#pragma once

#include <functional>
#include <string_view>

namespace Vantor::CrossPromo {

/// How a full-screen show ended.
enum class AdResult { Completed, Closed, Clicked, Error };

// The texts are indexed by enumerator value, so both lists must keep the same order.
constexpr std::string_view NameOf(AdResult result) {
    constexpr std::string_view names[] = {"Completed", "Closed", "Clicked", "Error"};
    return names[static_cast<int>(result)];
}

using ResultAction = std::function<void(AdResult)>;

} // namespace Vantor::CrossPromo
