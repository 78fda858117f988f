/*
 * Pure geometry for the debug panel: its scale, its opening rectangle and its limits when moved.
 */
#include "ads/debug_panel_layout.h"

namespace Vantor::Nimbrel {

float PanelScreenFactor(Vec2 screen) {
    const float ratio = std::min(screen.x / 1920, screen.y / 1080);
    // A screen of 3840 by 2160 has ratio 2 and gives 1.15; half of 1920 by 1080 gives 0.5, which
    // the clamp lifts to 0.75.
    const float factor = ratio > 1.5f ? 1 + (ratio - 1.5f) * 0.3f : ratio < 0.8f ? ratio : 1;
    return std::clamp(factor, 0.75f, 1.5f);
}

GuiRect OpeningPanelRect(Vec2 screen, float sizeMultiplier) {
    const bool isPortrait = screen.y >= screen.x;
    const Vec2 wanted = sizeMultiplier * (isPortrait ? Vec2(450, 600) : Vec2(500, 700));
    const Vec2 room = screen * (isPortrait ? Vec2(0.9f, 0.6f) : Vec2(0.35f, 0.8f));
    // The minimum is applied last, so on a small screen it beats the share of the screen allowed
    // by room.
    const Vec2 size = glm::max(Vec2(400, 500), glm::min(wanted, room));
    const Vec2 corner = (screen - size) * 0.5f;
    return {corner.x, corner.y, size.x, size.y};
}

GuiRect HeldOnScreen(GuiRect window, Vec2 screen) {
    window.x = std::max(0.0f, std::min(window.x, screen.x - window.width));
    // The outer max wins when the window is wider than the screen and the inner limit is negative.
    window.y = std::max(0.0f, std::min(window.y, screen.y - window.height));
    return window;
}

} // namespace Vantor::Nimbrel
