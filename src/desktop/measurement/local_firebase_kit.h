/*
 * Journals Firebase events and answers the dependency check late, through a task. Obtaining the
 * default application takes effect at once, whatever the check has said.
 */
#pragma once

#include "desktop/measurement/local_kit.h"
#include "services/firebase_kit.h"

namespace Vantor {

/// Accepts events once it has a default application.
class LocalFirebaseKit final : public FirebaseKit, public LocalKit {
public:
    explicit LocalFirebaseKit(App& owner) : LocalKit(owner, ServiceModes::Name::Firebase, "firebase") {}

    KitTask<DependencyStatus> CheckAndFixDependencies() override {
        // The callback completes its own copy of this task, so copies must share one state for the
        // caller to see the result.
        const KitTask<DependencyStatus> check;
        AnswerLater([check](bool isWell) {
            // An unwell service still completes the task, with a bad status rather than a failure.
            check.Complete(isWell ? DependencyStatus::Available : DependencyStatus::UnavailableOther);
        });
        return check;
    }

    void ObtainDefaultApp() override { _hasDefaultApp = true; }
    bool HasDefaultApp() const override { return _hasDefaultApp; }
    void SetReportUncaughtExceptionsAsFatal(bool isFatal) override { reportsExceptionsAsFatal = isFatal; }

    void LogEvent(const std::string& name, const Json::Map& parameters) override {
        Accept(_hasDefaultApp, name, parameters);
    }

    /// Nothing until the game sets the switch.
    std::optional<bool> reportsExceptionsAsFatal;

private:
    bool _hasDefaultApp = false;
};

} // namespace Vantor
