#pragma once

#include "engine/app.h"

namespace Vantor {

/// The app's rigid-body world: `app.Shared<Physics>()`.
class Physics {
public:
    explicit Physics(App&) {}

    /// Advances by one fixed step, then delivers contacts, trigger entries and joint breaks.
    void Step() {}
};

} // namespace Vantor
