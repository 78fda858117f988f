/*
 * Attaches a virtual gamepad to check that a vibration reaches it, and checks that addresses other
 * than web links are refused and logged.
 */
#include "desktop/desktop_device.h"
#include "desktop/host_link.h"
#include "support/test_player.h"

#include <gtest/gtest.h>

namespace Vantor {

TEST(HostLink, RumblesAPadAndOpensNothingButWebLinks) {
    TestPlayer player;
    DesktopDevice& device = DesktopDevice::Of(player.GetApp());
    Uint16 level = 0;
    {
        HostLink host(device);
        SDL_VirtualJoystickDesc pad{};
        pad.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        // SDL hands this pointer back to Rumble, so level is declared outside the block and
        // outlives the host.
        pad.userdata = &level;
        pad.Rumble = [](void* data, Uint16 low, Uint16) {
            *static_cast<Uint16*>(data) = low;
            return 0;
        };
        host.OnPadAdded(SDL_JoystickAttachVirtualEx(&pad));
        device.Vibrate();
        EXPECT_EQ(level, SDL_MAX_UINT16);

        // The last address shows that starting with http is not enough.
        for (const char* url : {"file:///etc/passwd", "--help", "/usr/bin/xterm", "httpx://a"})
            device.OpenUrl(url);
        EXPECT_EQ(player.log.Count("Only web links"), 4);
    }
    SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
}

} // namespace Vantor
