#pragma once

#include "engine/tween/tween.h"

#include <deque>
#include <optional>

namespace Vantor {

struct TweenState final : Tracked {
    /// Puts the target at a point of the way: 0 is the start and 1 the end.
    using Apply = std::function<void(float)>;

    /// Spends `seconds`, and gives what was left over once the tween is complete.
    std::optional<float> Advance(float seconds);
    void Kill();
    bool IsRunning() const { return IsAlive() && owner; }

    Handle<Object> owner;
    Handle<const Object> tag;
    std::function<Apply()> begin; ///< Reads the start values. Empty for a sequence.
    std::deque<std::unique_ptr<TweenState>> steps;
    std::function<void()> onComplete, onKill;
    float duration = 0;
    float delay = 0;
    Ease ease = Ease::OutQuad;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool isRealTime = false;

private:
    std::optional<float> AdvanceValue(float seconds);
    std::optional<float> AdvanceSteps(float seconds);

    Apply _apply;
    double _elapsed = 0;
};

/// The app's running tweens.
class Tweens {
public:
    explicit Tweens(App& app) : _app(app) {}

    TweenState& Add(Object& owner);

    /// Hands a tween over to a sequence.
    std::unique_ptr<TweenState> Release(const TweenState& tween);

    void Kill(const Object& ownerOrTag);
    void Advance();

private:
    App& _app;
    std::vector<std::unique_ptr<TweenState>> _running;
};

} // namespace Vantor
