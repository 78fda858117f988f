#pragma once

#include "publisher_sdk/start_up_hook.h"

namespace Vantor::Nimbrel::Sdk {

/// Reports the install's conversion data once per device. The data comes through the preference store, so
/// what arrives too late for one launch is reported by the next.
class AppsFlyerMmp final : public StartUpHook {
public:
    static constexpr double POLL_INTERVAL_SECONDS = 2;
    static constexpr double TIMEOUT_SECONDS = 180;
    static constexpr const char* CONVERSION_DATA_KEY = "AppsflyerNimbrelConversionData";
    static constexpr const char* CONVERSION_SET_KEY = "isAppsflyerNimbrelConversionSet";

    /// Acts only when the settings ask for it and the install is not yet reported.
    static void BeforeFirstScene(App& app);

private:
    Routine Work() override;
    void Report(const std::string& conversionText);
};

} // namespace Vantor::Nimbrel::Sdk
