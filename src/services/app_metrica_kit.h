#pragma once

#include "core/json.h"

namespace Vantor {

/// A refusal throws, and no message holds the API key.
class AppMetricaKit {
public:
    /// Outboxes store these numbers.
    enum class AdType { AppOpen, Banner, Interstitial, Mrec, Native, Rewarded, Other };

    struct AdRevenue {
        double revenue = 0;
        std::string currency;
        std::string adNetwork;
        std::string adUnitId;
        std::string adPlacementId;
        AdType adType = AdType::Other;
        std::string precision;
        Json::Map payload;
    };

    virtual ~AppMetricaKit() = default;

    /// Takes effect on a later frame; poll `IsActivated`.
    virtual void Activate(const std::string& apiKey) = 0;
    virtual bool IsActivated() const = 0;

    /// An empty `json` reports the bare event.
    virtual void ReportEvent(const std::string& name, const std::string& json) = 0;
    virtual void ReportAdRevenue(const AdRevenue& revenue) = 0;
    virtual void SendEventsBuffer() = 0;
};

} // namespace Vantor
