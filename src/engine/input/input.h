#pragma once

#include "core/math.h"

#include <string>
#include <vector>

namespace Vantor {

/// A finger, or the mouse while its primary button is down.
struct Touch {
    enum class Phase { Began, Held, Ended };

    int id = 0;
    Phase phase = Phase::Began;
    Vec2 position{0};      ///< Screen pixels from the top left.
    bool isOverUi = false; ///< It began on an interface element or a debug panel.
};

/// The platform feeds events at any time; each frame then sees one steady picture of them. A touch is
/// seen to begin and to end in different frames, however quick it was.
class Input {
public:
    void Press(int id, Vec2 position) { _queue.push_back({id, Touch::Phase::Began, position}); }
    void Move(int id, Vec2 position) { _queue.push_back({id, Touch::Phase::Held, position}); }
    void Release(int id, Vec2 position) { _queue.push_back({id, Touch::Phase::Ended, position}); }

    /// Notches of the mouse wheel, positive away from the player.
    void Scroll(float notches, Vec2 position);

    /// Keys go by their printed names, such as "F8".
    void PressKey(std::string name) { _queuedKeys.push_back(std::move(name)); }

    /// Oldest first.
    const std::vector<Touch>& Touches() const { return _touches; }

    /// The first touch, in the frame in which it begins; else null.
    const Touch* FirstTouchBegan() const;

    bool KeyWentDown(std::string_view name) const;
    float Wheel() const { return _wheel; }
    Vec2 WheelPosition() const { return _wheelPosition; }

    /// For the interface: sets `isOverUi` on a touch.
    void Claim(int id);

private:
    friend class App;

    void BeginFrame();

    std::vector<Touch> _queue, _touches;
    std::vector<std::string> _queuedKeys, _keys;
    float _queuedWheel = 0, _wheel = 0;
    Vec2 _wheelPosition{0};
};

} // namespace Vantor
