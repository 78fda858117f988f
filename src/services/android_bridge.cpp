/*
 * Supplies the default `Field`, which throws for every name unless a subclass overrides it.
 */
#include "services/android_bridge.h"

#include <stdexcept>

namespace Vantor {

AndroidValue AndroidObject::Field(const std::string& name) {
    throw std::runtime_error("no such field: " + name);
}

} // namespace Vantor
