#pragma once

#include "engine/app.h"
#include "services/ad_kit.h"
#include "services/service_mode.h"

namespace Vantor {

class Json;

/// How one unit of the local kit answers.
struct AdUnitBehaviour {
    double latencySeconds = 0.6;
    double fillRate = 1;    ///< The share of loads that succeed.
    double revenue = 0.012; ///< US dollars for each impression.
    double displayFailureRate = 0;
    /// Set: a watched rewarded ad reports its reward this long after its close instead of before it, as a kit
    /// that breaks its order might. Only tests set it.
    std::optional<double> rewardLateSeconds;
};

/// An ad kit that draws its own test ads and sends nothing anywhere. When told to fail it starts, but fills
/// and displays nothing; when silent it holds its answers, start-up included, until it may speak again.
class LocalAdKit final : public AdKit, public Tracked {
public:
    static constexpr float RewardSeconds = 5;
    static constexpr double ViewRefreshSeconds = 30;

    /// `settings` holds the fields of `AdUnitBehaviour`, and under "units" the same by unit id.
    LocalAdKit(App& app, const Json& settings);

    /// May be changed at any time.
    AdUnitBehaviour& Behaviour(const std::string& unitId);

    std::string Version() const override { return "Local ad kit 1.0"; }
    /// The local kit has no account to sign in to, so it does not even keep the key.
    void SetSdkKey(const std::string&) override {}
    void SetVerboseLogging(bool isOn) override { _isVerbose = isOn; }
    void SetTestDeviceIds(const std::vector<std::string>& ids) override { _hasTestDevices = !ids.empty(); }
    void Initialize() override;
    void ShowMediationDebugger() override;

    void Load(AdKind kind, const std::string& unitId) override;
    bool IsReady(AdKind kind, const std::string& unitId) const override;
    void Show(AdKind kind, const std::string& unitId, const std::string& placement) override;

    void CreateView(AdKind kind, const std::string& unitId, AdViewPosition position) override;
    void ShowView(AdKind kind, const std::string& unitId) override;
    void HideView(AdKind kind, const std::string& unitId) override;
    void MoveView(AdKind kind, const std::string& unitId, AdViewPosition position) override;
    void DestroyView(AdKind kind, const std::string& unitId) override;
    void SetBannerBackground(const std::string& unitId, Color color) override;
    void SetBannerExtraParameter(const std::string& unitId, const std::string& key,
                                 const std::string& value) override;

private:
    using UnitKey = std::pair<AdKind, std::string>;

    struct View {
        AdViewPosition position;
        Color background = Rgb(0x000000);
        bool isShown = false;
        bool isAdaptive = false;
        bool isExpanded = false;
        bool isPaid = false;
        bool isStale = false; // what is drawn no longer matches
        double refreshTime = 0;
        Handle<Object> drawn;
    };

    struct Unit {
        std::optional<double> answerTime; // of the load in flight
        std::optional<AdInfo> ad;
        std::optional<View> view;
    };

    ServiceMode Mode() const { return _app.Shared<ServiceModes>()[ServiceModes::Name::Ads]; }
    double Now() const { return _app.clock.RealTime(); }
    bool Chance(double rate) { return _app.random.Value() < rate; }

    void Poll();
    void Answer(const UnitKey& key, Unit& unit);
    std::optional<AdError> LoadError(const std::string& unitId);
    std::optional<AdError> DisplayError(const std::string& unitId, bool hasAd);

    View* FindView(const UnitKey& key);
    void ChangeView(const UnitKey& key, const std::function<void(View&)>& change);
    void UpdateView(const UnitKey& key, Unit& unit);
    void ClickView(const UnitKey& key, const AdInfo& ad);
    void ReportLateRewards();

    template <class Record>
    void Report(const UnitKey& key, AdEvents::Of<Record> AdEvents::*event, Record record) {
        _app.Post([this, key, event, record] { (Events(key.first).*event).Raise(key.second, record); });
    }

    App& _app;
    AdUnitBehaviour _usual;
    std::map<std::string, AdUnitBehaviour> _behaviours;
    std::map<UnitKey, Unit> _units;
    std::vector<std::pair<double, UnitKey>> _lateRewards; // when each is reported
    std::optional<double> _startTime;
    std::size_t _adsServed = 0;
    Handle<Object> _fullScreenAd, _debugger;
    bool _isInitialized = false;
    bool _isVerbose = false;
    bool _hasTestDevices = false;
};

} // namespace Vantor
