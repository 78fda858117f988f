#pragma once

#include "engine/ui/graphics.h"

namespace Vantor {

/// Fills the loading bar while the services start, then loads the game. It never waits for ever.
class LoadingScreenController final : public Component {
public:
    static constexpr float IntroFillCeiling = 0.2f;

    /// Start-up frames are long; counted in full, they would end the warm-up before it is seen.
    static constexpr float MaxFrameStep = 0.05f;

    struct Gate {
        std::string Name;
        std::function<bool()> IsReady;
        bool Logged = false;
    };

    Handle<Image> progressFill;
    Handle<Text> percentText, fancyText;

    std::string nextSceneName = "Vantor Game";
    bool autoLoadNextScene = true;
    float minimumTimeLoading = 1.5f;
    float minDisplaySeconds = 2.5f;
    float maxWaitSeconds = 20;
    float fillLerpSpeed = 3;

    bool waitForFirebase = true;
    bool waitForRemoteConfig = true;
    bool waitForAppMetrica = true;
    bool waitForFacebook = true;
    bool waitForAppsFlyer = true;
    bool waitForAdmobConsent = true;

    float typeSpeed = 0.04f;
    float lineHoldSeconds = 1.6f;
    std::vector<std::string> fancyLines = {
        "Stacking the cubes...",       "Polishing the cannon...",   "Counting cannonballs...",
        "Teaching jelly to wobble...", "Fluffing up the clouds...", "Asking gravity to stand by...",
        "Loosening just one block...", "Shining the coins...",      "Warning the towers..."};

    void BuildGates();

    /// Polls every gate, and logs each the first time that it is found ready.
    int CountReadyGates();
    void ApplyProgress(float progress);

private:
    void OnCreate() override;
    void OnFirstFrame() override;

    Routine LoadSequence();
    Routine SafetyTimeout();
    Routine TypewriterLoop();
    float FrameStep() const;
    void EnterGame();

    float _visibleProgress = 0;
    bool _forceComplete = false;
    std::vector<Gate> _gates;
};

} // namespace Vantor
