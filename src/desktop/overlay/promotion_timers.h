#pragma once

namespace Vantor {

/// When a full-screen promotion may be left, and when it pays. All times are real seconds since it appeared.
struct PromotionTimers {
    static constexpr float RewardAtVideoEnd = -2;

    /// Whatever its timers say, every show offers its close button after this long.
    static constexpr float LongestForcedView = 120;

    /// Negative: no such button until the reward is earned or the video ends.
    float closeDelay = -1;
    float skipDelay = -1;

    /// Positive: that long. `RewardAtVideoEnd`: then. Anything else: no reward.
    float rewardTimer = 0;
    bool isVideo = false;

    bool IsRewardDue(double elapsed, bool hasVideoEnded) const;
    bool CanClose(double elapsed, bool hasVideoEnded) const;

    /// Only while there is no close button.
    bool CanSkip(double elapsed, bool hasVideoEnded) const;
};

} // namespace Vantor
