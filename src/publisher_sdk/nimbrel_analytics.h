#pragma once

#include "core/json.h"

namespace Vantor {
class App;
}

namespace Vantor::Nimbrel::Sdk {

enum class NBAdFormat { Banner, Mrec, Interstitial, Rewarded, AppOpen };
enum class NBAdResult { Available, NotAvailable };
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

std::string_view NameOf(FTUEState state);
std::string_view NameOf(LevelState state);

/// `parameters`, followed by each member of `extra` whose key they lack.
Json WithExtras(Json parameters, const Json& extra);

/// The publisher SDK's facade, and the only road to Firebase Analytics. Events tracked before
/// `Initialize` wait in the outbox. Parameters are a map, or null for none.
class NimbrelAnalytics {
public:
    static constexpr const char* SESSION_KEY = "NBSdk_session";
    static constexpr std::size_t GA4_MAX_PARAMS = 25;

    /// Paid impressions.
    class AdRevenueSurface {
    public:
        explicit AdRevenueSurface(App& owner) : app(owner) {}

        void Log(const std::string& platform, const std::string& source, const std::string& format,
                 const std::string& adUnit, const std::optional<std::string>& currency, double revenue);

        App& app;
    };

    /// Install attribution.
    class MmpSurface {
    public:
        static constexpr const char* GUARD_KEY = "NBSdk_mmp_install_sent";

        explicit MmpSurface(App& app) : _app(app) {}

        bool IsInstallReported() const;

        /// Once per device.
        void LogInstall(const std::string& source, const std::string& campaign, const std::string& adSet,
                        const std::string& creative);

        /// The whole payload as texts, over as many numbered events as the parameter limit asks.
        void LogAttributionSchema(const std::string& firebaseEventName, const Json& attributionPayload);

    private:
        App& _app;
    };

    static AdRevenueSurface& AdRevenue(App& app);
    static MmpSurface& Mmp(App& app);

    /// Only the first call does anything.
    static void Initialize(App& app);
    static bool IsInitialized(App& app);

    /// The SDK's own count: 0 before `Initialize`.
    static int SessionCount(App& app);

    static void TrackEvent(App& app, const std::string& eventName, const Json& parameters = {});
    static void TrackAdFill(App& app, NBAdFormat adFormat, const std::string& placement, NBAdResult result);
    static void TrackFTUE(App& app, int stepNumber, const std::string& stepName, FTUEState state);

    /// Also reports a level's first completion under a name of its own.
    static void TrackLevelProgression(App& app, int levelNumber, LevelState state,
                                      const Json& levelData = {});

private:
    friend class NBAutoInit;

    struct State {
        bool _isInitialized = false;
        bool _autoInitPolling = false;
        int sessionCount = 0;
    };

    /// Whether the Firebase kit is present and has a default application.
    static bool ProbeFirebase(App& app);
};

} // namespace Vantor::Nimbrel::Sdk
