#pragma once

#include "publisher_sdk/start_up_hook.h"

namespace Vantor::Nimbrel::Sdk {

/// Initialises the SDK as soon as Firebase has a default application, unless the game does so first.
class NBAutoInit final : public StartUpHook {
public:
    static constexpr float POLL_INTERVAL_SECONDS = 0.5f;
    static constexpr float TIMEOUT_SECONDS = 300;

    /// Acts only when the settings ask for it.
    static void BeforeFirstScene(App& app);

private:
    Routine Work() override;
};

} // namespace Vantor::Nimbrel::Sdk
