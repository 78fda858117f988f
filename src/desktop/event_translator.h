#pragma once

#include "core/math.h"

#include <cstdint>
#include <map>

union SDL_Event;

namespace Vantor {

class App;

/// Passes the window's events on to the app: the mouse as the first touch, fingers, the wheel, keys, focus,
/// and minimising as a pause.
class EventTranslator {
public:
    explicit EventTranslator(App& app) : _app(app) {}

    void Translate(const SDL_Event& event, Vec2 pixelsPerPoint);

private:
    void TranslateFinger(const SDL_Event& event);
    void TranslateWindow(int change);

    App& _app;
    std::map<std::int64_t, int> _touchOfFinger;
    int _lastTouch = 0;
};

} // namespace Vantor
