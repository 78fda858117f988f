#pragma once

#include "desktop/measurement/local_kit.h"
#include "services/app_metrica_kit.h"

namespace Vantor {

/// Takes any key, and refuses reports until it is activated.
class LocalAppMetricaKit final : public AppMetricaKit, public LocalKit {
public:
    explicit LocalAppMetricaKit(App& owner) : LocalKit(owner, ServiceModes::Name::AppMetrica, "appmetrica") {}

    void Activate(const std::string& apiKey) override;
    bool IsActivated() const override { return _isActivated; }
    void ReportEvent(const std::string& name, const std::string& json) override;
    void ReportAdRevenue(const AdRevenue& revenue) override;

    /// The journal is written at each report, so nothing is ever buffered.
    void SendEventsBuffer() override {}

private:
    bool _isActivated = false;
};

} // namespace Vantor
