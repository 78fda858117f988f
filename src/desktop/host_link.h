#pragma once

#include "engine/scene/handle.h"

#include <SDL2/SDL.h>

#include <memory>

namespace Vantor {

class DesktopDevice;

/// Carries what the game asks of its device to the real machine: links to the browser, and vibrations to
/// a game pad. Only the windowed game has one, so a scripted run never opens anything.
class HostLink final : public Tracked {
public:
    explicit HostLink(DesktopDevice& device);

    /// Takes up the pad with that device index if it can rumble and none is in use.
    void OnPadAdded(int index);

private:
    using Pad = std::unique_ptr<SDL_Joystick, decltype(&SDL_JoystickClose)>;

    void Rumble(float strength, int milliseconds);

    Pad _pad{nullptr, SDL_JoystickClose};
};

} // namespace Vantor
