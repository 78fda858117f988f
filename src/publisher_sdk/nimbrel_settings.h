#pragma once

#include "engine/app.h"

namespace Vantor::Nimbrel::Sdk {

/// The SDK's settings asset. A game that has one provides it to the app before the hooks run.
struct NimbrelSettings {
    static constexpr const char* AssetName = "NimbrelSettings";

    bool autoInitialize = false;
    bool testMode = false; ///< Warnings also show on the screen.
    bool verboseLogging = false;
    bool enableAppsFlyerMmp = false;

    static const NimbrelSettings* LoadOrNull(App& app) { return app.FindService<NimbrelSettings>(); }

    /// Without the asset every switch is off.
    static NimbrelSettings LoadOrDefault(App& app) {
        const NimbrelSettings* asset = LoadOrNull(app);
        return asset ? *asset : NimbrelSettings();
    }
};

} // namespace Vantor::Nimbrel::Sdk
