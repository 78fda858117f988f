/*
 * Draws the SDK's warnings as a panel with a button to clear them all and one to dismiss each.
 * Push adds to a list on the single overlay object, and OnGui draws that list anew on each call,
 * so a button changes what the next call shows. With no messages nothing is drawn.
 */
#include "publisher_sdk/nb_debug_overlay.h"

#include "engine/gui/gui.h"

#include <fmt/core.h>

#include <algorithm>

namespace Vantor::Nimbrel::Sdk {
namespace {

constexpr std::size_t MaxMessages = 100;
constexpr float HeaderHeight = 48;
constexpr float Gap = 4;
constexpr float MessageMinHeight = 44;

const Vec2 PanelPadding{8, 6};
const Vec2 EntryPadding{10, 6};
const Vec2 ClearButtonSize{90, 26};
const Vec2 CloseButtonSize{30, 30};

const Color PanelColor{0.12f, 0.12f, 0.14f, 0.95f};
const Color EntryColor{0.55f, 0.15f, 0.15f, 0.85f};
const GuiStyle TitleStyle{.fontSize = 14, .color = {1, 0.85f, 0.3f, 1}, .bold = true};
const GuiStyle MessageStyle{.fontSize = 12};
const GuiStyle CloseButtonStyle{.bold = true};

} // namespace

void NBDebugOverlay::Push(App& app, std::string_view message) {
    if (message.empty()) return;
    auto& messages = FindOrCreate(app, "[Nimbrel.Debug]")._messages;
    messages.emplace_back(message);
    // One message is added at a time, so removing one is enough to hold the limit of 100.
    if (messages.size() > MaxMessages) messages.erase(messages.begin());
}

Vec2 NBDebugOverlay::PanelSize(float screenWidth, std::size_t messageCount) {
    // The height stops growing at six rows, and the scroll area takes the rest. On a 400 wide
    // screen three messages give 400 - 24 = 376 by 48 + 3 * 52 = 204.
    const auto rows = static_cast<float>(std::min(messageCount, MAX_VISIBLE));
    return {std::min(screenWidth - 2 * MARGIN, PANEL_WIDTH), HeaderHeight + rows * ENTRY_MIN_HEIGHT};
}

void NBDebugOverlay::OnGui(Gui& gui) {
    if (_messages.empty()) return;
    const Vec2 size = PanelSize(GetApp().screenSize.x, _messages.size());
    gui.Area("NBDebugOverlay", {MARGIN, MARGIN, size.x, size.y}, PanelColor, PanelPadding, [&] {
        gui.Row([&] { DrawHeader(gui); });
        gui.Space(Gap);
        gui.Scroll("Messages", 0, [&] { DrawMessages(gui); });
    });
}

void NBDebugOverlay::DrawHeader(Gui& gui) {
    gui.Label(fmt::format("Nimbrel Integration Warnings ({})", _messages.size()), TitleStyle,
              -(ClearButtonSize.x + 2 * Gap));
    // The rows are drawn after the header, so a cleared list simply gives them nothing to loop
    // over.
    if (gui.Button("Clear All", CloseButtonStyle, ClearButtonSize)) _messages.clear();
}

void NBDebugOverlay::DrawMessages(Gui& gui) {
    // Only noted inside the loop and erased after it, since erasing from a vector invalidates the
    // iterators the loop still uses. The end iterator means that no row was dismissed.
    auto dismissed = _messages.end();
    for (auto message = _messages.begin(); message != _messages.end(); ++message) {
        const auto drawRow = [&] {
            gui.Label(*message, MessageStyle, -(CloseButtonSize.x + 2 * Gap), MessageMinHeight);
            if (gui.Button("×", CloseButtonStyle, CloseButtonSize)) dismissed = message;
        };
        gui.Box([&] { gui.Row(drawRow); }, EntryColor, EntryPadding);
        gui.Space(Gap);
    }
    if (dismissed != _messages.end()) _messages.erase(dismissed);
}

} // namespace Vantor::Nimbrel::Sdk
