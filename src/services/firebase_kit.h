#pragma once

#include "core/json.h"
#include "services/kit_task.h"

namespace Vantor {

/// Firebase's start-up, Crashlytics and Analytics. A refusal throws.
class FirebaseKit {
public:
    enum class DependencyStatus {
        Available,
        UnavailableDisabled,
        UnavailableUpdateRequired,
        UnavailableOther
    };

    virtual ~FirebaseKit() = default;

    virtual KitTask<DependencyStatus> CheckAndFixDependencies() = 0;

    /// Makes the default application if there is none. The dependencies must be available.
    virtual void ObtainDefaultApp() = 0;
    virtual bool HasDefaultApp() const = 0;

    virtual void SetReportUncaughtExceptionsAsFatal(bool isFatal) = 0;

    /// Each value is a text, an integer or a double.
    virtual void LogEvent(const std::string& name, const Json::Map& parameters) = 0;
};

} // namespace Vantor
