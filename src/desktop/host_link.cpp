#include "desktop/host_link.h"

#include "core/log.h"
#include "core/strings.h"
#include "desktop/desktop_device.h"

#include <algorithm>

namespace Vantor {
namespace {

/// Links can come from a remote document, and the desktop's opener would start a program for any other kind.
bool IsWebLink(std::string_view url) {
    return url.starts_with("https://") || url.starts_with("http://");
}

void OpenInBrowser(const std::string& url) {
    if (!IsWebLink(url))
        Log::Warning("Only web links can be opened here, not {}", Excerpt(url));
    else if (SDL_OpenURL(url.c_str()) != 0)
        Log::Warning("Cannot open {}: {}", Excerpt(url), SDL_GetError());
}

} // namespace

HostLink::HostLink(DesktopDevice& device) {
    // Where this fails no pad is ever announced, and the game plays without.
    SDL_InitSubSystem(SDL_INIT_JOYSTICK);
    device.onOpenUrl.Listen(*this, OpenInBrowser);
    device.onRumble.Listen(*this,
                           [this](float strength, int milliseconds) { Rumble(strength, milliseconds); });
}

void HostLink::OnPadAdded(int index) {
    if (_pad && SDL_JoystickGetAttached(_pad.get())) return;
    _pad.reset(SDL_JoystickOpen(index));
    if (_pad && !SDL_JoystickHasRumble(_pad.get())) _pad.reset();
}

void HostLink::Rumble(float strength, int milliseconds) {
    if (!_pad) return;
    const auto level = static_cast<Uint16>(std::clamp(strength, 0.0f, 1.0f) * SDL_MAX_UINT16);
    SDL_JoystickRumble(_pad.get(), level, level, static_cast<Uint32>(std::max(milliseconds, 0)));
}

} // namespace Vantor
