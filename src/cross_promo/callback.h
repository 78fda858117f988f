#pragma once

#include <functional>
#include <string>

namespace Vantor::CrossPromo {

using Action = std::function<void()>;
using ErrorAction = std::function<void(const std::string& message)>;

/// Runs a callback that may be absent. It runs a copy, because a callback often starts the next show, which
/// replaces the stored one.
template <class Signature, class... Args> void RunIfSet(std::function<Signature> callback, Args&&... args) {
    if (callback) callback(std::forward<Args>(args)...);
}

} // namespace Vantor::CrossPromo
