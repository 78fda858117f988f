#pragma once

#include "engine/scene/object.h"

#include <map>

namespace Vantor {

/// The templates that code may ask for by name: `app.Shared<Resources>()`.
struct Resources {
    std::map<std::string, Template> templates;
};

} // namespace Vantor
