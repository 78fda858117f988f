#pragma once

#include "core/math.h"
#include "engine/scene/event.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace Vantor {

enum class AdKind { Interstitial, Rewarded, Banner, MREC, AppOpen };

inline constexpr std::array AllAdKinds{AdKind::Interstitial, AdKind::Rewarded, AdKind::Banner, AdKind::MREC,
                                       AdKind::AppOpen};

/// Banners and medium rectangles lie over the game; the other kinds take the whole screen.
constexpr bool IsAdView(AdKind kind) {
    return kind == AdKind::Banner || kind == AdKind::MREC;
}

enum class AdViewPosition {
    TopLeft,
    TopCenter,
    TopRight,
    Centered,
    CenterLeft,
    CenterRight,
    BottomLeft,
    BottomCenter,
    BottomRight
};

/// The enumerators' names.
std::string_view NameOf(AdKind kind);
std::string_view NameOf(AdViewPosition position);

/// What the kit knows of one loaded or shown ad.
struct AdInfo {
    std::string AdUnitIdentifier;
    std::string AdFormat;
    std::string NetworkName;
    std::string CreativeIdentifier;
    double Revenue = 0; ///< US dollars.
    std::string RevenuePrecision;
    std::string DspName;
};

struct AdError {
    int Code = 0;
    std::string Message;
};

struct AdReward {
    std::string Label;
    int Amount = 0;
};

struct AdKitConfiguration {
    std::string CountryCode;
    bool IsTestModeEnabled = false;
};

/// The events of one kind of ad. Each begins with the ad unit's id.
struct AdEvents {
    template <class Record> using Of = Event<const std::string&, const Record&>;

    Of<AdInfo> loaded, displayed, hidden, clicked, revenuePaid, expanded, collapsed;
    Of<AdError> loadFailed, displayFailed;
    Of<AdReward> rewardReceived;
};

/// The mediation kit. Its events arrive on the main thread, never inside the call that caused them.
/// Every load ends as loaded or failed, every full-screen show as a display failure or a close, and a
/// reward comes before its close.
class AdKit {
public:
    virtual ~AdKit() = default;

    Event<const AdKitConfiguration&> onInitialized;
    AdEvents& Events(AdKind kind) { return _events.at(static_cast<std::size_t>(kind)); }

    virtual std::string Version() const = 0;
    virtual void SetSdkKey(const std::string& key) = 0;
    virtual void SetVerboseLogging(bool isOn) = 0;
    virtual void SetTestDeviceIds(const std::vector<std::string>& advertisingIds) = 0;
    virtual void Initialize() = 0;
    virtual void ShowMediationDebugger() = 0;

    /// Full-screen ads. An app-open ad has an empty placement.
    virtual void Load(AdKind kind, const std::string& unitId) = 0;
    virtual bool IsReady(AdKind kind, const std::string& unitId) const = 0;
    virtual void Show(AdKind kind, const std::string& unitId, const std::string& placement) = 0;

    /// Views. One starts hidden, then loads and refreshes by itself. Calls for an unknown one do nothing.
    virtual void CreateView(AdKind kind, const std::string& unitId, AdViewPosition position) = 0;
    virtual void ShowView(AdKind kind, const std::string& unitId) = 0;
    virtual void HideView(AdKind kind, const std::string& unitId) = 0;
    virtual void MoveView(AdKind kind, const std::string& unitId, AdViewPosition position) = 0;
    virtual void DestroyView(AdKind kind, const std::string& unitId) = 0;
    virtual void SetBannerBackground(const std::string& unitId, Color color) = 0;
    virtual void SetBannerExtraParameter(const std::string& unitId, const std::string& key,
                                         const std::string& value) = 0;

private:
    std::array<AdEvents, AllAdKinds.size()> _events;
};

} // namespace Vantor
