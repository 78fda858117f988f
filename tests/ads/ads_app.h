#pragma once

#include "ads/ads_handler.h"
#include "ads/qv_ads_applovin.h"
#include "desktop/ads/local_ad_kit.h"
#include "engine/ui/controls.h"
#include "support/measured_app.h"

namespace Vantor {

/// Measurement, the ad policy and the mediation on the local kit. Every format has the main units X1, X2
/// and X3 and the backfill unit XB, where X is the first letter of its name. Only the formats that a test
/// names load by themselves.
class AdsApp : public MeasuredApp {
public:
    using Mediation = Nimbrel::QV_Ads_Applovin;

    explicit AdsApp(const std::set<AdKind>& loaded, const std::function<void(Mediation&)>& configure = {}) {
        (*this)->prefs.SetInt("CurrentLevel", 10);
        Launch();
        Add<AdsHandler>([](AdsHandler& policy) { policy.defaultAdsInterval = 0; });
        Add<Mediation>([&](Mediation& ads) {
            const auto fill = [&](Nimbrel::AdFormatConfiguration& config, AdKind kind) {
                const std::string x(NameOf(kind).substr(0, 1));
                config.androidAdUnitIds = {x + "1", x + "2", x + "3"};
                config.backfillAndroidAdUnitIds = {x + "B"};
                config.autoLoadEnabled = loaded.contains(kind);
            };
            fill(ads.interstitialConfig, AdKind::Interstitial);
            fill(ads.rewardedConfig, AdKind::Rewarded);
            fill(ads.bannerConfig, AdKind::Banner);
            fill(ads.mrecConfig, AdKind::MREC);
            fill(ads.appOpenConfig, AdKind::AppOpen);
            ads.debugSettings.showDebugUI = false;
            if (configure) configure(ads);
        });
    }

    Mediation& Ads() { return *Mediation::Instance(**this); }
    AdsHandler& Policy() { return AdsHandler::Instance(**this); }
    LocalAdKit& Kit() { return static_cast<LocalAdKit&>((*this)->Service<AdKit>()); }

    bool IsAdOnScreen() { return (*this)->scene.FindNamed("Close:Ad") != nullptr; }
    void CloseAd() { Handle<Object>((*this)->scene.FindNamed("Close:Ad"))->Get<Button>()->onClick.Raise(); }

    /// The rectangle of a unit's banner or medium rectangle, when it is on screen.
    std::optional<Bounds> View(const std::string& unitId) {
        const Object* view = (*this)->scene.FindNamed("Ad:" + unitId);
        return view ? std::optional(view->Get<Rect>()->WorldBounds()) : std::nullopt;
    }
};

/// Counts the calls of the callbacks that it hands out.
struct Calls {
    int count = 0;

    std::function<void()> Callback() {
        return [this] { ++count; };
    }
};

} // namespace Vantor
