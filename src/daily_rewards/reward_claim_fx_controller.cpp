/*
 * Plays a short animation for each granted reward, one at a time from a queue. `Enqueue` starts
 * `PlayQueue` unless it is already running, and that awaits `FlyOne` for each entry, which flies
 * an icon to a counter and then awaits `PopScale`. Both move through `Animate`, frame by frame.
 * The icon in flight and the counter being popped are kept in members so that `OnHide` can clear
 * up an animation that is half played.
 */
#include "daily_rewards/reward_claim_fx_controller.h"

#include "engine/app.h"
#include "engine/tween/ease.h"
#include "engine/ui/graphics.h"

#include <cmath>

namespace Vantor::DailyRewards {
namespace {

constexpr float LandingScale = 0.4f;
constexpr float PopFactor = 1.25f;
constexpr float PopSeconds = 0.15f;

} // namespace

void RewardClaimFXController::OnShow() {
    if (!manager) return;
    manager->OnSingleRewardGranted.Listen(
        *this, [this](const RewardEntry& reward, bool premium) { Enqueue(reward, premium); });
}

void RewardClaimFXController::OnHide() {
    if (manager) manager->OnSingleRewardGranted.Remove(*this);
    if (_flyingIcon) _flyingIcon->Destroy();
    // A counter hidden in mid-pop would stay swollen, and the next pop would take that for its
    // resting size.
    if (const auto counter = std::exchange(_poppingCounter, nullptr)) counter->localScale = _counterScale;
    _queue.clear();
    // Left set, this would keep `Enqueue` from starting the queue again.
    _isPlaying = false;
}

void RewardClaimFXController::Enqueue(const RewardEntry& reward, bool /*premium*/) {
    _queue.push_back(reward);
    // A running `PlayQueue` finds the new entry by itself, since it loops until the queue is
    // empty.
    if (!_isPlaying) Start(PlayQueue());
}

Handle<Object> RewardClaimFXController::GetTarget(RewardType type) const {
    if (type == RewardType::UnlimitedLives) return livesCounterTarget;
    return type == RewardType::Coins ? coinCounterTarget : boosterInventoryTarget;
}

Routine RewardClaimFXController::PlayQueue() {
    _isPlaying = true;
    while (!_queue.empty()) {
        // Taken out before the first wait, because the queue can grow or be cleared while the icon
        // flies.
        const RewardEntry reward = std::move(_queue.front());
        _queue.pop_front();
        co_await FlyOne(reward);
        co_await GameSeconds(delayBetweenRewards);
    }
    _isPlaying = false;
}

Routine RewardClaimFXController::FlyOne(RewardEntry reward) {
    const Handle<Object> target = GetTarget(reward.type);
    // A reward that is skipped here does not raise `onUnlimitedLivesLanded` either.
    if (!target || !flyIconPrefab || !canvas) co_return;

    Object& icon = GetApp().scene.Spawn(flyIconPrefab, canvas->GetObject());
    _flyingIcon = icon;
    if (auto* image = icon.Get<Image>(); image && iconRegistry)
        image->sprite = iconRegistry->GetIcon(reward.type);
    const Vec3 start = flightStartAnchor ? flightStartAnchor->Position() : icon.Position();
    const Vec3 end = target->Position();

    co_await Animate(flightDuration, [&](float progress) {
        if (!_flyingIcon) return;
        const float covered = Eased(Ease::OutCubic, progress);
        // The path follows the eased progress but the arc the plain one. Halfway through, the icon
        // is at the top of its arc with 87.5% of the way covered.
        _flyingIcon->SetPosition(glm::mix(start, end, covered) +
                                 WorldUp * std::sin(progress * Pi) * arcHeight);
        _flyingIcon->localScale = Vec3(glm::mix(1.0f, LandingScale, covered));
    });
    if (_flyingIcon) _flyingIcon->Destroy();

    co_await PopScale(target);
    if (reward.type == RewardType::UnlimitedLives) onUnlimitedLivesLanded.Raise(reward.unlimitedLivesMinutes);
}

Routine RewardClaimFXController::PopScale(Handle<Object> target) {
    if (!target) co_return;
    _poppingCounter = target;
    // Both halves of the pop scale from this stored size, so the counter returns to it whatever it
    // was.
    _counterScale = target->localScale;
    const auto swell = [&](float share) {
        if (target) target->localScale = _counterScale * glm::mix(1.0f, PopFactor, share);
    };
    co_await Animate(PopSeconds, swell);
    co_await Animate(PopSeconds, [&](float progress) { swell(1 - progress); });
    _poppingCounter = nullptr;
}

// With a duration of 0 `apply` is not called at all.
Routine RewardClaimFXController::Animate(float seconds, std::function<void(float)> apply) {
    for (float elapsed = 0; elapsed < seconds;) {
        elapsed += GetApp().clock.GameDelta();
        apply(Progress(elapsed, seconds));
        co_await NextFrame();
    }
}

} // namespace Vantor::DailyRewards
