#pragma once

#include "measurement/qv_analytics.h"

namespace Vantor::QV {

/// A short way to the analytics component. It binds once, so a component registered later is not seen.
class QV {
public:
    static void Initialize(App& app);
    static bool IsInitialized(App& app) { return app.Shared<State>()._isInitialized; }

    /// Initialises on first use. Null when no component was registered then.
    static QV_Analytics* Analytics(App& app);

private:
    struct State {
        Handle<QV_Analytics> _analytics;
        bool _isInitialized = false;
    };
};

} // namespace Vantor::QV
