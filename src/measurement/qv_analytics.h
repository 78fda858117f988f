#pragma once

#include "core/json.h"
#include "engine/scene/single.h"

#include <deque>

namespace Vantor::QV {

enum class AdFormat { Interstitial, Rewarded, Banner, MREC, AppOpen, Banner2 };

std::string_view NameOf(AdFormat format);

/// The game's one analytics entry. It fans each event out to Firebase, Meta, AppMetrica and AppsFlyer,
/// and may be called before any of them is ready. Parameters are a map, or null for none.
class QV_Analytics final : public Single<QV_Analytics> {
public:
    enum class FTUEState { ftue_start, ftue_complete };
    enum class LevelState {
        level_start,
        level_complete,
        level_fail,
        level_skip,
        level_restart,
        level_pause,
        level_resume
    };

    struct EventData {
        std::string eventName;
        Json parameters;
        float timestamp = 0; ///< Game time.
    };

    static constexpr std::size_t MAX_QUEUE_SIZE = 3;

    void TrackEvent(const std::string& eventName, const Json& parameters = {});

    /// Each of these two reports a number and state once per install. Levels count from 1.
    void TrackFTUE(int stepNumber, const std::string& stepName, FTUEState state);
    void TrackLevelProgression(int levelNumber, LevelState state, const Json& levelData = {});

    /// Whether an ad was there when asked for: `result` is "Available" or "Not_Available".
    void TrackAdEvent(AdFormat adFormat, const std::string& placement, const std::string& result);

    /// One paid impression, in US dollars.
    void ReportMaxAdRevenue(const std::string& adFormat, const std::string& network,
                            const std::string& adUnitId, double revenue, const std::string& precision,
                            const std::string& dspName);

    /// Goes straight to AppMetrica and never to Meta; dropped until the AppMetrica step has ended.
    void TrackChurnBehavior(const Json& churnData);

    void OnCreate() override;
    void OnPause(bool isPaused) override;
    void OnFocus(bool hasFocus) override;
    void OnQuit() override { TrackQuitContext(); }
    void OnDestroy() override { TrackQuitContext(); }

private:
    void Remember(const std::string& eventName, const Json& parameters);
    void SendToNonFirebase(const std::string& eventName, const Json& parameters);
    void TrackQuitContext();

    std::deque<EventData> lastEventsQueue;
    bool quitEventSent = false;
};

} // namespace Vantor::QV
