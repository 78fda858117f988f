/*
 * Spends frame time on tweens: one with `begin` eases a value, and one without it plays its
 * `steps` in order. Time that a finished tween did not need is handed back, so a sequence can pass
 * it to its next step in the same frame. A tween that was killed or lost its owner no longer runs,
 * but its slot stays in the list until the sweep that ends `Tweens::Advance`.
 */
#include "engine/tween/tweens.h"

#include "engine/app.h"
#include "engine/scene/guard.h"

namespace Vantor {

std::optional<float> TweenState::Advance(float seconds) {
    const float waited = std::min(delay, seconds);
    // With a delay of 0.04, a step of 0.1 uses up the delay and leaves 0.06 for the tween itself.
    delay -= waited;
    if (delay > 0) return std::nullopt;

    const auto leftOver = begin ? AdvanceValue(seconds - waited) : AdvanceSteps(seconds - waited);
    // Applying a value or running a step can kill this tween, and then `onComplete` must not run.
    if (!leftOver || !IsRunning()) return std::nullopt;
    if (onComplete) onComplete();
    Kill();
    return leftOver;
}

std::optional<float> TweenState::AdvanceValue(float seconds) {
    if (!_apply) _apply = begin();
    _elapsed += seconds;

    const double total = static_cast<double>(duration) * std::abs(loops);
    const bool isOver = duration <= 0 || (loops > 0 && _elapsed + 1e-5 >= total);
    // The end is pinned to the last lap at t = 1, not to the start of a lap too many. A duration
    // of 0.5 with 3 loops and 1.6 elapsed gives loop 2, t 1 and 0.1 left over.
    const double loop = isOver ? std::abs(loops) - 1 : std::floor(_elapsed / duration);
    const float t = isOver ? 1 : static_cast<float>(_elapsed / duration - loop);

    const bool isReturning = loopType == LoopType::Yoyo && std::fmod(loop, 2) == 1;
    const float lapsAhead = loopType == LoopType::Incremental ? static_cast<float>(loop) : 0;
    _apply(lapsAhead + Eased(ease, isReturning ? 1 - t : t));
    if (!isOver) return std::nullopt;
    return static_cast<float>(std::max(_elapsed - total, 0.0));
}

std::optional<float> TweenState::AdvanceSteps(float seconds) {
    for (; !steps.empty() && IsRunning(); steps.pop_front()) {
        // A step that was killed earlier is dropped without using any time.
        if (!steps.front()->IsRunning()) continue;
        const auto leftOver = steps.front()->Advance(seconds);
        if (!leftOver) return std::nullopt;
        seconds = *leftOver;
    }
    return seconds;
}

void TweenState::Kill() {
    const bool wasRunning = IsRunning();
    // Expiring comes first, so a `Kill` from within `onKill` finds the tween stopped and does not
    // call it again.
    Expire();
    if (wasRunning && onKill) onKill();
}

TweenState& Tweens::Add(Object& owner) {
    TweenState& tween = *_running.emplace_back(std::make_unique<TweenState>());
    tween.owner = owner;
    return tween;
}

std::unique_ptr<TweenState> Tweens::Release(const TweenState& tween) {
    const auto slot = std::ranges::find(_running, &tween, &std::unique_ptr<TweenState>::get);
    if (slot == _running.end()) throw std::logic_error("the tween already belongs to a sequence");
    // The emptied slot stays, so indices hold if this happens during `Advance`.
    return std::move(*slot);
}

void Tweens::Kill(const Object& ownerOrTag) {
    for (std::size_t i = 0, count = _running.size(); i < count; ++i) {
        TweenState* tween = _running[i].get();
        if (tween && (tween->owner.Get() == &ownerOrTag || tween->tag.Get() == &ownerOrTag)) tween->Kill();
    }
}

void Tweens::Advance() {
    // The count is taken once, so tweens added by callbacks wait for the next call; indexing
    // survives the growth of the vector.
    for (std::size_t i = 0, count = _running.size(); i < count; ++i) {
        TweenState* tween = _running[i].get();
        if (!tween || !tween->IsRunning()) continue;
        try {
            tween->Advance(tween->isRealTime ? _app.clock.RealDelta() : _app.clock.GameDelta());
        } catch (const std::exception& failure) {
            LogEscapedException(typeid(Tween), failure);
            // Without an owner the tween counts as stopped, so the sweep below removes it without
            // `onKill`.
            tween->owner = nullptr;
        }
    }
    std::erase_if(_running, [](const auto& tween) { return !tween || !tween->IsRunning(); });
}

} // namespace Vantor
