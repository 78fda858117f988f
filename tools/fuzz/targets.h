#pragma once

#include "support/test_app.h"

#include <span>

namespace Vantor::Fuzz {

/// What the readers run in: an app whose analytics services are up. One serves many inputs.
class Rig : public TestApp {
public:
    Rig();
};

/// One reader of text that comes from outside the program.
struct Target {
    std::string_view name; ///< Also its folder under `tools/fuzz/seeds/`.
    void (*read)(Rig& rig, const std::string& text);

    /// Throws when the reader does, when it breaks a promise, or when a component lets an exception escape,
    /// in this input's frames or in any since the last input.
    void Run(Rig& rig, const std::string& text) const;
};

std::span<const Target> Targets();

} // namespace Vantor::Fuzz
