#pragma once

#include "core/json.h"

#include <functional>

namespace Vantor {

/// The attribution kit. A refusal throws, and no message holds the developer key.
class AppsFlyerKit {
public:
    using Texts = std::vector<std::pair<std::string, std::string>>;

    struct Configuration {
        std::string devKey;
        std::string appId;
        bool isDebug = false;
    };

    struct AdRevenue {
        std::string monetizationNetwork;
        std::string mediationNetwork;
        std::string currency;
        double revenue = 0;
        Texts additionalParameters;
    };

    static constexpr const char* GoogleAdMob = "GoogleAdMob";

    virtual ~AppsFlyerKit() = default;

    /// With a callback, also asks for the install's conversion data, which comes later as JSON text.
    virtual void Start(const Configuration& configuration,
                       std::function<void(const std::string&)> onConversionData) = 0;

    /// The device id: empty until the kit knows it. May throw.
    virtual std::string GetAppsFlyerId() const = 0;

    /// Throws on malformed text. Well-formed text need not give a map.
    virtual Json ParseConversionData(const std::string& text) const = 0;

    virtual void SendEvent(const std::string& name, const Texts& values) = 0;
    virtual void LogAdRevenue(const AdRevenue& revenue) = 0;
};

} // namespace Vantor
