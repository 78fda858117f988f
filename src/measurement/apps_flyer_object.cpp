/*
 * Starts the AppsFlyer kit from the one registered object and keeps the conversion data it reports
 * in the preferences.
 */
#include "measurement/apps_flyer_object.h"

#include "core/log.h"
#include "publisher_sdk/apps_flyer_mmp.h"

namespace Vantor {

void AppsFlyerObject::OnCreate() {
    if (!Register()) return;
    GetObject().KeepAcrossScenes();

    std::function<void(const std::string&)> onConversionData;
    // With the option off, the kit receives an empty function.
    if (getConversionData)
        onConversionData =
            WhileAlive(*this, [this](const std::string& data) { OnConversionDataSuccess(data); });
    GetApp().Service<AppsFlyerKit>().Start(configuration, std::move(onConversionData));
}

void AppsFlyerObject::OnConversionDataSuccess(const std::string& conversionData) {
    using Nimbrel::Sdk::AppsFlyerMmp;
    Prefs& prefs = GetApp().prefs;
    prefs.SetString(AppsFlyerMmp::CONVERSION_DATA_KEY, conversionData);
    // Set after the data, so whoever finds 1 here also finds the text.
    prefs.SetInt(AppsFlyerMmp::CONVERSION_SET_KEY, 1);
    prefs.Save();
    if (configuration.isDebug) Log::Info("[AppsFlyer] Conversion data: {}", conversionData);
}

} // namespace Vantor
