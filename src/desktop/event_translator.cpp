/*
 * Turns SDL events into the app's input, pause and focus calls. Mouse and finger positions both
 * end up in screen pixels, and each finger gets a touch number of its own, kept from its press to
 * its release.
 */
#include "desktop/event_translator.h"

#include "engine/app.h"

#include <SDL.h>

namespace Vantor {
namespace {

constexpr int MouseTouch = 0;

} // namespace

void EventTranslator::Translate(const SDL_Event& event, Vec2 pixelsPerPoint) {
    Input& input = _app.input;
    // Mouse positions come in window points: at two pixels per point, (100, 50) becomes (200,
    // 100).
    const auto pixels = [&](int x, int y) { return Vec2(x, y) * pixelsPerPoint; };

    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT)
            input.Press(MouseTouch, pixels(event.button.x, event.button.y));
        break;
    case SDL_MOUSEMOTION:
        // Motion counts as a drag only while the left button is held.
        if (event.motion.state & SDL_BUTTON_LMASK)
            input.Move(MouseTouch, pixels(event.motion.x, event.motion.y));
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            input.Release(MouseTouch, pixels(event.button.x, event.button.y));
        break;
    case SDL_MOUSEWHEEL:
        input.Scroll(event.wheel.preciseY, pixels(event.wheel.mouseX, event.wheel.mouseY));
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: TranslateFinger(event); break;
    case SDL_KEYDOWN:
        if (!event.key.repeat) input.PressKey(SDL_GetKeyName(event.key.keysym.sym));
        break;
    case SDL_WINDOWEVENT: TranslateWindow(event.window.event); break;
    default: break;
    }
}

void EventTranslator::TranslateFinger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    // SDL gives finger positions as shares of the window, so (0.5, 0.25) on 1920 by 1080 is pixel
    // (960, 270).
    const Vec2 position = Vec2(finger.x, finger.y) * _app.screenSize;
    if (event.type == SDL_FINGERDOWN) {
        // Counting up before use makes the first finger 1, which keeps 0 for the mouse.
        _app.input.Press(_touchOfFinger[finger.fingerId] = ++_lastTouch, position);
        return;
    }

    const auto touch = _touchOfFinger.find(finger.fingerId);
    // A finger whose press was not seen has no touch to move or release.
    if (touch == _touchOfFinger.end()) return;
    if (event.type == SDL_FINGERMOTION) {
        _app.input.Move(touch->second, position);
    } else {
        _app.input.Release(touch->second, position);
        // Forgetting the finger lets SDL use its id again for a new touch.
        _touchOfFinger.erase(touch);
    }
}

void EventTranslator::TranslateWindow(int change) {
    switch (change) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN: _app.SetPaused(true); break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: _app.SetPaused(false); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: _app.SetFocused(true); break;
    case SDL_WINDOWEVENT_FOCUS_LOST: _app.SetFocused(false); break;
    default: break;
    }
}

} // namespace Vantor
