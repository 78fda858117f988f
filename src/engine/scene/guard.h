#pragma once

#include <exception>
#include <typeinfo>

namespace Vantor {

void LogEscapedException(const std::type_info& source, const std::exception& failure);

/// Runs a callback on behalf of `source`. An exception that leaves it is logged and goes no further.
template <class Call> void Guarded(const std::type_info& source, Call&& call) {
    try {
        call();
    } catch (const std::exception& failure) {
        LogEscapedException(source, failure);
    }
}

} // namespace Vantor
