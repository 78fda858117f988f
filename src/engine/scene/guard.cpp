/*
 * Logs an exception that left a callback, with the readable name of its source type.
 */
#include "engine/scene/guard.h"

#include "core/log.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Vantor {

void LogEscapedException(const std::type_info& source, const std::exception& failure) {
    // The demangler allocates with `malloc`, hence `free`; on failure it gives null and the raw
    // name is logged.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(source.name(), nullptr, nullptr, nullptr), &std::free);
    Log::Error("Exception in {}: {}", name ? name.get() : source.name(), failure.what());
}

} // namespace Vantor
