#pragma once

#include "engine/scene/single.h"

namespace Vantor {

/// The game's only door to advertising: decides whether an ad may show, and hands it to the mediation.
class AdsHandler final : public Single<AdsHandler> {
public:
    using Callback = std::function<void()>;

    std::string adsIntervalKey = "ads_interval"; ///< Remote value: least seconds between interstitials.
    int defaultAdsInterval = 60;
    int minWinLevelForAds = 3;
    std::string interstitialPlacement = "level_win";
    bool enableDebugLogging = true;

    /// Made on first use.
    static AdsHandler& Instance(App& app) { return FindOrCreate(app, "AdsHandler"); }

    /// `onDone` runs exactly once: at once when nothing shows, else after the ad. Levels count from 1.
    void TryShowInterstitialOnWin(int completedLevel, Callback onDone);

    /// `onUnavailable` runs at once when there is no ad. `onReward` runs at most once, a few frames after
    /// a watched ad has closed. An ad that is closed early or fails to display calls neither. `onEarned`, if
    /// set, runs when the ad has been watched to its end, before it closes.
    void ShowRewarded(Callback onReward, Callback onUnavailable, const std::string& placement,
                      Callback onEarned = {});

    /// Preloads the formats that the level with this index, from 0, may use.
    void ArmAdsForLevel(int currentLevel);

private:
    void OnCreate() override;

    int IntervalSeconds() const;
    void ResetInterval();
    void Note(std::string_view message) const;

    double _lastInterstitialTime = 0;
};

} // namespace Vantor
