#pragma once

#include "publisher_sdk/start_up_hook.h"

namespace Vantor::Nimbrel::Sdk {

/// Reports the attribution kit's device id once per device, trying at each launch until it has.
class AppsFlyerIdReporter final : public StartUpHook {
public:
    static constexpr double POLL_INTERVAL_SECONDS = 2;
    static constexpr double TIMEOUT_SECONDS = 180;
    static constexpr const char* SENT_GUARD_KEY = "NBSdk_appsflyer_id_sent";

    /// Acts only when the settings ask for it and the id is not yet reported.
    static void BeforeFirstScene(App& app);

private:
    Routine Work() override;
    bool TryCaptureId();

    std::string _id;
};

} // namespace Vantor::Nimbrel::Sdk
