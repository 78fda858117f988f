#pragma once

#include "engine/scene/component.h"

#include <map>
#include <string>

namespace Vantor {

/// Plays one of its named states at a time, in game time.
class Animator final : public Component {
public:
    struct State {
        float duration;
        std::function<void(float progress)> pose; ///< Called with 0 first and 1 last.
    };

    std::map<std::string, State, std::less<>> states;

    /// Starts the state from its beginning, in place of whatever plays. An unknown name logs a warning.
    void Play(std::string_view name);
    bool IsPlaying() const { return _playing != nullptr; }

    void OnFrame() override;

private:
    const State* _playing = nullptr;
    float _elapsed = 0;
};

} // namespace Vantor
