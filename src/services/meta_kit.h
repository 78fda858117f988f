#pragma once

#include "core/json.h"

#include <functional>

namespace Vantor {

/// The Facebook kit's start-up and Meta app events. A refusal throws.
class MetaKit {
public:
    virtual ~MetaKit() = default;

    /// Calls back on a later frame, whether or not it succeeded.
    virtual void Initialize(std::function<void()> onCompleted) = 0;
    virtual bool IsInitialized() const = 0;

    virtual void ActivateApp() = 0;

    /// `parameters` is a map, or null for none.
    virtual void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                             const Json& parameters) = 0;
};

} // namespace Vantor
