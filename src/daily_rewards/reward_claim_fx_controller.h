#pragma once

#include "daily_rewards/daily_reward_manager.h"
#include "daily_rewards/reward_icon_registry.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"

#include <deque>

namespace Vantor::DailyRewards {

/// Flies each granted reward to its counter, one after another, and pops the counter. It is only a show:
/// the reward has been granted already. Hiding it clears away whatever it was playing.
class RewardClaimFXController final : public Component {
public:
    Handle<DailyRewardManager> manager;
    std::shared_ptr<const RewardIconRegistry> iconRegistry;
    Handle<Canvas> canvas;
    Template flyIconPrefab;
    Handle<Object> flightStartAnchor; ///< Absent: an icon starts where its template puts it.
    float flightDuration = 0.6f;
    float arcHeight = 60;
    float delayBetweenRewards = 0.25f;

    /// A reward whose counter is absent does not fly.
    Handle<Object> coinCounterTarget, boosterInventoryTarget, livesCounterTarget;

    /// With the minutes, once the lives counter has popped.
    Event<float> onUnlimitedLivesLanded;

    void Enqueue(const RewardEntry& reward, bool premium);
    Handle<Object> GetTarget(RewardType type) const;

    void OnShow() override;
    void OnHide() override;

private:
    Routine PlayQueue();
    Routine FlyOne(RewardEntry reward);
    Routine PopScale(Handle<Object> target);

    /// Calls `apply` with the progress, in this frame and in each one after it until that reaches 1.
    Routine Animate(float seconds, std::function<void(float)> apply);

    std::deque<RewardEntry> _queue;
    bool _isPlaying = false;
    Handle<Object> _flyingIcon;
    Handle<Object> _poppingCounter;
    Vec3 _counterScale{1};
};

} // namespace Vantor::DailyRewards
