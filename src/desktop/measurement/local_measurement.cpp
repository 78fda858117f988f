/*
 * Registers the local kits under their service interfaces, so that code asking the app for one of
 * those interfaces gets the local kit. Only the remote configuration client takes more than the
 * app itself.
 */
#include "desktop/measurement/local_measurement.h"

#include "desktop/measurement/local_app_metrica_kit.h"
#include "desktop/measurement/local_apps_flyer_kit.h"
#include "desktop/measurement/local_firebase_kit.h"
#include "desktop/measurement/local_meta_kit.h"
#include "desktop/measurement/local_remote_config_client.h"

namespace Vantor {

void ProvideLocalMeasurement(App& app, const std::string& remoteSource) {
    app.Provide<FirebaseKit, LocalFirebaseKit>(app);
    app.Provide<MetaKit, LocalMetaKit>(app);
    app.Provide<AppMetricaKit, LocalAppMetricaKit>(app);
    app.Provide<AppsFlyerKit, LocalAppsFlyerKit>(app);
    app.Provide<RemoteConfigClient, LocalRemoteConfigClient>(app, remoteSource);
}

} // namespace Vantor
