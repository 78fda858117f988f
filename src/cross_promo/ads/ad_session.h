#pragma once

#include "cross_promo/config/cross_promo_ad.h"
#include "engine/clock.h"

namespace Vantor::CrossPromo {

/// What has happened so far in one full-screen show.
class AdSession {
public:
    AdSession(AdPointer ad, const Clock& clock)
        : Ad(std::move(ad)), StartTime(clock.RealTime()), _clock(clock) {}

    AdPointer Ad;
    double StartTime;
    bool RewardEarned = false;
    bool UserClicked = false;

    /// In real seconds.
    float WatchDuration() const { return static_cast<float>(_clock.RealTime() - StartTime); }

private:
    const Clock& _clock;
};

} // namespace Vantor::CrossPromo
