#pragma once

#include "desktop/measurement/local_kit.h"
#include "services/apps_flyer_kit.h"

namespace Vantor {

/// Learns a device id, which lasts as long as the data folder, shortly after it is started, and then
/// reports an organic install. Events need not wait for either.
class LocalAppsFlyerKit final : public AppsFlyerKit, public LocalKit {
public:
    explicit LocalAppsFlyerKit(App& owner) : LocalKit(owner, ServiceModes::Name::AppsFlyer, "appsflyer") {}

    void Start(const Configuration& configuration,
               std::function<void(const std::string&)> onConversionData) override;
    std::string GetAppsFlyerId() const override;
    Json ParseConversionData(const std::string& text) const override;
    void SendEvent(const std::string& name, const Texts& values) override;
    void LogAdRevenue(const AdRevenue& revenue) override;

private:
    void LoadOrMakeId();

    std::string _id;
    bool _isFirstLaunch = false;
};

} // namespace Vantor
