#pragma once

#include "engine/scene/single.h"
#include "services/apps_flyer_kit.h"

namespace Vantor {

/// The attribution kit's scene object: starts the kit, and stores the conversion data where the publisher
/// SDK looks for it.
class AppsFlyerObject final : public Single<AppsFlyerObject> {
public:
    AppsFlyerKit::Configuration configuration;
    bool getConversionData = true;

    void OnConversionDataSuccess(const std::string& conversionData);

    void OnCreate() override;
};

} // namespace Vantor
