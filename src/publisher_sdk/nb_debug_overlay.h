#pragma once

#include "engine/scene/single.h"

namespace Vantor::Nimbrel::Sdk {

/// Lists the SDK's warnings on the screen in test mode, so that a broken integration is hard to miss.
class NBDebugOverlay final : public Single<NBDebugOverlay> {
public:
    static constexpr std::size_t MAX_VISIBLE = 6;
    static constexpr float PANEL_WIDTH = 520;
    static constexpr float ENTRY_MIN_HEIGHT = 52;
    static constexpr float MARGIN = 12;

    /// Makes the overlay on first use. An empty message is ignored.
    static void Push(App& app, std::string_view message);

    static Vec2 PanelSize(float screenWidth, std::size_t messageCount);

    /// Oldest first.
    const std::vector<std::string>& Messages() const { return _messages; }

    void OnCreate() override { Register(); }
    void OnGui(Gui& gui) override;

private:
    void DrawHeader(Gui& gui);
    void DrawMessages(Gui& gui);

    std::vector<std::string> _messages;
};

} // namespace Vantor::Nimbrel::Sdk
