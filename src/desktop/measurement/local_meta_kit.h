/*
 * Journals Meta events once a late answer has marked the kit as initialised. Activating the app is
 * journalled as an event too, under the same condition.
 */
#pragma once

#include "desktop/measurement/local_kit.h"
#include "services/meta_kit.h"

namespace Vantor {

/// Accepts events once it is initialised. A value to sum is journalled as the parameter "value_to_sum".
class LocalMetaKit final : public MetaKit, public LocalKit {
public:
    explicit LocalMetaKit(App& owner) : LocalKit(owner, ServiceModes::Name::Meta, "meta") {}

    void Initialize(std::function<void()> onCompleted) override {
        AnswerLater([this, onCompleted](bool isWell) {
            // The callback runs on failure as well, so the caller must ask IsInitialized(). The
            // flag is set first so that it can do so inside the callback.
            _isInitialized = isWell;
            onCompleted();
        });
    }

    bool IsInitialized() const override { return _isInitialized; }
    void ActivateApp() override { Accept(_isInitialized, "activate_app", {}); }

    void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                     const Json& parameters) override {
        Json::Map members = parameters.Members();
        // The test is for presence, so a sum of 0 is journalled too.
        if (valueToSum) members.emplace_back("value_to_sum", *valueToSum);
        Accept(_isInitialized, name, members);
    }

private:
    bool _isInitialized = false;
};

} // namespace Vantor
