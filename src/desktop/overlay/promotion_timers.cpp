/*
 * Works out from the elapsed time and the video's end what the viewer may do. CanClose builds on
 * IsRewardDue and CanSkip on CanClose, so an earned reward opens the close button, which in turn
 * replaces skip.
 */
#include "desktop/overlay/promotion_timers.h"

namespace Vantor {

bool PromotionTimers::IsRewardDue(double elapsed, bool hasVideoEnded) const {
    return rewardTimer > 0 ? elapsed >= rewardTimer : rewardTimer == RewardAtVideoEnd && hasVideoEnded;
}

bool PromotionTimers::CanClose(double elapsed, bool hasVideoEnded) const {
    // An image with the default timers can be closed at once, while a video with the same timers
    // waits for its end or for 120 seconds.
    const bool hasNothingToWaitFor =
        !isVideo && !(rewardTimer > 0) && !(skipDelay >= 0) && !(closeDelay >= 0);
    return (closeDelay >= 0 && elapsed >= closeDelay) || hasVideoEnded ||
           IsRewardDue(elapsed, hasVideoEnded) || hasNothingToWaitFor || elapsed >= LongestForcedView;
}

bool PromotionTimers::CanSkip(double elapsed, bool hasVideoEnded) const {
    return skipDelay >= 0 && elapsed >= skipDelay && !CanClose(elapsed, hasVideoEnded);
}

} // namespace Vantor
