/*
 * Drives the loading bar in two phases and then opens the next scene. The first phase fills a
 * small share of the bar over a minimum time; the second polls a list of service gates and moves
 * the bar towards the share that is ready. A separate timeout routine can set a force flag that
 * ends both phases, so a service that never starts cannot hold the player here. A third routine
 * types out flavour lines and has no effect on progress.
 */
#include "game/loading/loading_screen_controller.h"

#include "ads/qv_ads_applovin.h"
#include "core/log.h"
#include "core/numbers.h"
#include "core/strings.h"
#include "measurement/qv_core.h"
#include "measurement/qv_remote_config.h"
#include "services/apps_flyer_kit.h"

namespace Vantor {
namespace {

// Shared across the app, so a second controller sees the first one's count and can log the
// warning.
struct Controllers {
    int _instanceCount = 0;
};

bool HasAppsFlyerId(App& app) {
    try {
        return !app.Service<AppsFlyerKit>().GetAppsFlyerId().empty();
    } catch (const std::exception&) {
        // A failure to get the service or its id reads as not ready, so the gate is simply polled
        // again on the next frame.
        return false;
    }
}

// With no remote config object there is nothing to wait for, so the gate opens. HasAds does the
// opposite: without its object the gate stays shut until the timeout.
bool HasRemoteConfig(App& app) {
    return !QV::QV_RemoteConfig::Instance(app) || QV::QV_RemoteConfig::AllFetched(app);
}

bool HasAds(App& app) {
    return Nimbrel::QV_Ads_Applovin::Instance(app) && Nimbrel::QV_Ads_Applovin::isInitialized(app);
}

} // namespace

void LoadingScreenController::OnCreate() {
    const int count = ++GetApp().Shared<Controllers>()._instanceCount;
    Log::Info("[Loading] Created on '{}' (id={}, count={}).{}", GetObject().name, GetObject().Id(), count,
              count > 1 ? " WARNING: a second LoadingScreenController exists and should be removed." : "");
    BuildGates();
    ApplyProgress(0);
    if (fancyText) fancyText->text.clear();
}

void LoadingScreenController::OnFirstFrame() {
    Start(TypewriterLoop());
    Start(LoadSequence());
}

void LoadingScreenController::BuildGates() {
    _gates.clear();
    const auto add = [this](bool isWanted, const char* name, auto isReady) {
        if (isWanted) _gates.push_back({name, [this, isReady] { return isReady(GetApp()); }});
    };
    add(waitForFirebase, "Firebase", QV::QV_Core::IsFirebaseInitialized);
    add(waitForRemoteConfig, "RemoteConfig", HasRemoteConfig);
    add(waitForAppMetrica, "AppMetrica", QV::QV_Core::IsAppMetricaInitialized);
    add(waitForFacebook, "Facebook", QV::QV_Core::IsFacebookInitialized);
    add(waitForAppsFlyer, "AppsFlyer", HasAppsFlyerId);
    add(waitForAdmobConsent, "AppLovin(isInitialized)", HasAds);
    // Must come last. With every wait switched off it adds one gate that is always ready, which
    // keeps the division by the gate count in LoadSequence from being by zero.
    add(_gates.empty(), "None", [](App&) { return true; });
}

int LoadingScreenController::CountReadyGates() {
    int ready = 0;
    for (Gate& gate : _gates) {
        if (!gate.IsReady()) continue;
        ++ready;
        // The exchange sets the flag as it reads it, so polling on every frame logs a gate once.
        if (!std::exchange(gate.Logged, true))
            Log::Info("[Loading] Gate ready: {}  ({}/{})", gate.Name, ready, _gates.size());
    }
    return ready;
}

void LoadingScreenController::ApplyProgress(float progress) {
    progress = std::clamp(progress, 0.0f, 1.0f);
    if (progressFill) progressFill->fillAmount = progress;
    if (percentText) percentText->text = fmt::format("{}%", RoundToInt(progress * 100));
}

Routine LoadingScreenController::LoadSequence() {
    Start(SafetyTimeout());
    Log::Info("[Loading] Phase 1 lasts {}s (0 means the scene did not set it).", minimumTimeLoading);

    // Without a minimum time the first phase is skipped, so no part of the bar is set aside for
    // it.
    const float ceiling = minimumTimeLoading > 0 ? IntroFillCeiling : 0;
    const double realStart = GetApp().clock.RealTime();
    float rendered = 0;
    int frames = 0;
    while (rendered < minimumTimeLoading && !_forceComplete) {
        ++frames;
        rendered += FrameStep();
        // Taking the larger value keeps the bar from moving backwards.
        _visibleProgress = std::max(_visibleProgress, ceiling * Progress(rendered, minimumTimeLoading));
        ApplyProgress(_visibleProgress);
        co_await NextFrame();
    }
    Log::Info("[Loading] (id={}) Phase 1 DONE — rendered={:.2f}s over {} frames (real={:.2f}s), forced={}. "
              "Starting gate checks.",
              GetObject().Id(), rendered, frames, GetApp().clock.RealTime() - realStart,
              BoolText(_forceComplete));

    while (true) {
        const float readyShare = static_cast<float>(CountReadyGates()) / static_cast<float>(_gates.size());
        const bool mayFinish = readyShare >= 1 || _forceComplete;
        // The gates share what the first phase left. With a ceiling of 0.2 and 3 of 6 gates ready,
        // the target is 0.2 + 0.8 * 0.5 = 0.6.
        const float target = mayFinish ? 1 : glm::mix(ceiling, 1.0f, readyShare);
        // The bar glides to its target: at a speed of 3 and the longest counted step of 0.05, it
        // moves at most 0.15 in a frame.
        _visibleProgress = MoveTowards(_visibleProgress, target, FrameStep() * fillLerpSpeed);
        ApplyProgress(_visibleProgress);
        rendered += FrameStep();
        // Even a forced finish waits for the bar to fill and for the minimum display time. The
        // time counted in the first phase is included, so the default 2.5 seconds is a total for
        // both.
        if (mayFinish && _visibleProgress >= 0.999f &&
            rendered >= std::max(minimumTimeLoading, minDisplaySeconds))
            break;
        co_await NextFrame();
    }
    EnterGame();
}

void LoadingScreenController::EnterGame() {
    ApplyProgress(1);
    if (_forceComplete)
        Log::Warning(
            "[Loading] Proceeding after safety timeout — one or more SDK gates did not complete in time.");
    else
        Log::Info("[Loading] All SDK gates ready. Entering game.");

    // With automatic loading off, the bar stays full and the scene change is left to other code.
    if (!autoLoadNextScene) return;
    if (nextSceneName.empty()) {
        Log::Error("[Loading] The next scene's name is empty; it must be set on the component.");
        return;
    }
    Log::Info("[Loading] (id={}, minWait={}s) LOADING scene '{}'.", GetObject().Id(), minimumTimeLoading,
              nextSceneName);
    GetApp().scene.Load(nextSceneName);
}

Routine LoadingScreenController::SafetyTimeout() {
    // Real time, not the capped frame step, so slow frames cannot stretch the limit.
    co_await RealSeconds(maxWaitSeconds);
    // The gates are polled afresh, so if all are ready at the deadline the finish is not logged as
    // forced.
    if (CountReadyGates() < std::ssize(_gates)) _forceComplete = true;
}

Routine LoadingScreenController::TypewriterLoop() {
    // Without this check an empty list would make the loop below take a remainder by zero.
    if (!fancyText || fancyLines.empty()) co_return;
    for (std::size_t line = 0;; line = (line + 1) % fancyLines.size()) {
        fancyText->text.clear();
        for (std::size_t typed = 1; typed <= CountCharacters(fancyLines[line]); ++typed) {
            fancyText->text = FirstCharacters(fancyLines[line], typed);
            co_await RealSeconds(typeSpeed);
        }
        co_await RealSeconds(lineHoldSeconds);
    }
}

float LoadingScreenController::FrameStep() const {
    // A stall of 0.4 seconds counts as 0.05, so the counted time can fall behind the real time
    // that is logged beside it.
    return std::min(GetApp().clock.RealDelta(), MaxFrameStep);
}

} // namespace Vantor
