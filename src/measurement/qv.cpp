/*
 * Binds the analytics component on the first call and hands out that same binding afterwards, even
 * if it was null.
 */
#include "measurement/qv.h"

#include "core/log.h"

namespace Vantor::QV {

void QV::Initialize(App& app) {
    if (IsInitialized(app)) return;
    app.Shared<State>() = {._analytics = QV_Analytics::Instance(app), ._isInitialized = true};
    Log::Info("[QV] SDK Initialized - Standalone Mode");
}

QV_Analytics* QV::Analytics(App& app) {
    Initialize(app);
    return app.Shared<State>()._analytics.Get();
}

} // namespace Vantor::QV
