/*
 * Builds the measurement objects from the settings and runs the publisher SDK's start-up hooks.
 * The two entry points belong to different moments: the hooks run before the first scene is
 * loaded, and the objects are made while the loading scene is built. Texts are copied from the
 * settings, while switches fall back on the component's own default. Test mode is OR-ed in after
 * the reads, so it can turn a flag on but not off.
 */
#include "scenes/measurement_setup.h"

#include "measurement/apps_flyer_object.h"
#include "measurement/qv_analytics.h"
#include "measurement/qv_event_queue.h"
#include "measurement/qv_remote_config.h"
#include "publisher_sdk/apps_flyer_id_reporter.h"
#include "publisher_sdk/apps_flyer_mmp.h"
#include "publisher_sdk/nb_auto_init.h"
#include "publisher_sdk/nimbrel_settings.h"

namespace Vantor {
namespace {

using QV::QV_RemoteConfig;

/// Leaves the default when the settings hold no truth value.
void ReadSwitch(bool& field, const Json& value) {
    field = value.AsBool().value_or(field);
}

// The match is exact, capitals included: "integer" or an unknown name counts as String.
QV_RemoteConfig::RCType TypeNamed(std::string_view name) {
    using enum QV_RemoteConfig::RCType;
    if (name == "Integer") return Integer;
    if (name == "Bool") return Bool;
    // Json is the enumerator here; inside this function it hides the class of the same name.
    if (name == "Json") return Json;
    if (name == "Float") return Float;
    return String;
}

QV::QV_Core& BuildCore(App& app, const Json& values, bool isTestMode) {
    auto& core = app.scene.Create("QV_Core").Add<QV::QV_Core>();
    core.appMetricaApiKey_Android = values["appMetricaApiKey_Android"].ToText();
    core.facebookAppId_Android = values["facebookAppId_Android"].ToText();
    ReadSwitch(core.enableCrashlyticsReporting, values["enableCrashlyticsReporting"]);
    ReadSwitch(core.reportUncaughtExceptionsAsFatal, values["reportUncaughtExceptionsAsFatal"]);
    ReadSwitch(core.enableDebugLogging, values["enableDebugLogging"]);
    ReadSwitch(core.bypassAds, values["bypassAds"]);
    core.enableDebugLogging |= isTestMode;
    return core;
}

void BuildRemoteConfig(App& app, const Json& values) {
    auto& config = app.scene.Create("QV_RemoteConfig").Add<QV_RemoteConfig>();
    // The default value is carried as text whatever the type; the type beside it tells how it is
    // meant.
    for (const Json& item : values["variables"].Items())
        config.variables.push_back(
            {item["key"].ToText(), TypeNamed(item["type"].ToText()), item["defaultValue"].ToText()});
}

void BuildAppsFlyer(App& app, const Json& values) {
    auto& kit = app.scene.Create("AppsFlyerObject").Add<AppsFlyerObject>();
    // This replaces the whole configuration, so isDebug has to be read after it or it would be
    // lost.
    kit.configuration = {.devKey = values["devKey"].ToText(), .appId = values["appId"].ToText()};
    ReadSwitch(kit.configuration.isDebug, values["isDebug"]);
    ReadSwitch(kit.getConversionData, values["getConversionData"]);
}

} // namespace

void RunMeasurementHooks(App& app, const Settings& settings) {
    using namespace Nimbrel::Sdk;
    // Without a map under this name no settings object is provided, but the hooks below still run.
    if (const Json& values = settings.values[NimbrelSettings::AssetName]; values.IsMap()) {
        auto& asset = app.Provide<NimbrelSettings, NimbrelSettings>();
        ReadSwitch(asset.autoInitialize, values["autoInitialize"]);
        ReadSwitch(asset.testMode, values["testMode"]);
        ReadSwitch(asset.verboseLogging, values["verboseLogging"]);
        ReadSwitch(asset.enableAppsFlyerMmp, values["enableAppsFlyerMmp"]);
        asset.testMode |= settings.testMode;
    }
    // The hooks come after the settings object, so that it is in place when they run.
    NBAutoInit::BeforeFirstScene(app);
    AppsFlyerMmp::BeforeFirstScene(app);
    AppsFlyerIdReporter::BeforeFirstScene(app);
}

QV::QV_Core& BuildMeasurement(App& app, const Settings& settings) {
    auto& core = BuildCore(app, settings.values["measurement"], settings.testMode);
    app.scene.Create("QV_Analytics").Add<QV::QV_Analytics>();
    BuildRemoteConfig(app, settings.values["remoteConfig"]);
    BuildAppsFlyer(app, settings.values["appsFlyer"]);
    // Made now, so that what an earlier launch left in it does not have to wait for a new event.
    QV_EventQueue::Instance(app);
    return core;
}

} // namespace Vantor
