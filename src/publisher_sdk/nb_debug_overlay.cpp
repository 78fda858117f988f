#include "publisher_sdk/nb_debug_overlay.h"

#include <algorithm>

namespace Vantor::Nimbrel::Sdk {
namespace {

constexpr std::size_t MaxMessages = 100;
constexpr float HeaderHeight = 48;

} // namespace

void NBDebugOverlay::Push(App& app, std::string_view message) {
    if (message.empty()) return;
    auto& messages = FindOrCreate(app, "[Nimbrel.Debug]")._messages;
    messages.emplace_back(message);
    if (messages.size() > MaxMessages) messages.erase(messages.begin());
}

Vec2 NBDebugOverlay::PanelSize(float screenWidth, std::size_t messageCount) {
    const auto rows = static_cast<float>(std::min(messageCount, MAX_VISIBLE));
    return {std::min(screenWidth - 2 * MARGIN, PANEL_WIDTH), HeaderHeight + rows * ENTRY_MIN_HEIGHT};
}

} // namespace Vantor::Nimbrel::Sdk
