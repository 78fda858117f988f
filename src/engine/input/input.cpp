/*
 * Collects input events in queues, from which BeginFrame builds the state that the getters report
 * until it runs again.
 */
#include "engine/input/input.h"

#include <utility>

namespace Vantor {

void Input::Scroll(float notches, Vec2 position) {
    _queuedWheel += notches;
    _wheelPosition = position;
}

const Touch* Input::FirstTouchBegan() const {
    return !_touches.empty() && _touches.front().phase == Touch::Phase::Began ? &_touches.front() : nullptr;
}

bool Input::KeyWentDown(std::string_view name) const {
    return std::ranges::find(_keys, name) != _keys.end();
}

void Input::Claim(int id) {
    for (Touch& touch : _touches)
        if (touch.id == id) touch.isOverUi = true;
}

void Input::BeginFrame() {
    _keys = std::exchange(_queuedKeys, {});
    _wheel = std::exchange(_queuedWheel, 0.0f);
    // Ended touches go before the rest become Held, or they would come back to life.
    std::erase_if(_touches, [](const Touch& touch) { return touch.phase == Touch::Phase::Ended; });
    for (Touch& touch : _touches) touch.phase = Touch::Phase::Held;

    auto event = _queue.begin();
    for (; event != _queue.end(); ++event) {
        const auto touch = std::ranges::find(_touches, event->id, &Touch::id);
        if (touch == _touches.end()) {
            // A move or release whose touch is not listed is dropped.
            if (event->phase == Touch::Phase::Began) _touches.push_back(*event);
            continue;
        }
        // This touch has had its change for the frame; the rest of the queue waits for the next.
        if (touch->phase != Touch::Phase::Held) break;
        touch->position = event->position;
        if (event->phase == Touch::Phase::Ended) touch->phase = Touch::Phase::Ended;
    }
    // Only handled events go. If a press and release of one id arrive together, the touch is Began
    // now, and the release stays queued to make it Ended next frame.
    _queue.erase(_queue.begin(), event);
}

} // namespace Vantor
