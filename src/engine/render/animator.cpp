/*
 * Feeds a state's pose function with progress from elapsed game time, starting at 0 in Play and
 * stopping after the call with 1.
 */
#include "engine/render/animator.h"

#include "core/log.h"
#include "engine/app.h"

namespace Vantor {

void Animator::Play(std::string_view name) {
    const auto found = states.find(name);
    if (found == states.end()) {
        Log::Warning("The animator of {} has no state {}", GetObject().name, name);
        return;
    }
    // Points into the map, so the entry must not be erased while it plays.
    _playing = &found->second;
    _elapsed = 0;
    _playing->pose(0);
}

void Animator::OnFrame() {
    if (!_playing) return;
    _elapsed += GetApp().clock.GameDelta();
    const float progress = Progress(_elapsed, _playing->duration);
    _playing->pose(progress);
    if (progress == 1) _playing = nullptr;
}

} // namespace Vantor
