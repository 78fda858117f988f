#include "support/test_player.h"

#include "scenes/scenes.h"

namespace Vantor {
namespace {

GameOptions Configured(GameOptions options, const std::function<void(GameOptions&)>& configure) {
    if (configure) configure(options);
    return options;
}

} // namespace

TestPlayer::TestPlayer(const std::function<void(GameOptions&)>& configure)
    : Player(Configured(TestOptions(folder.Path()), configure)) {}

void TestPlayer::EnterGame() {
    if (!WaitUntil([this] { return GetApp().scene.Name() == GameSceneName; }))
        throw std::runtime_error("the game never opened");
    Wait(0.5);
}

void TestPlayer::TapWhenReady(std::string_view button, double timeoutSeconds) {
    constexpr double entranceSeconds = 0.3;
    if (WaitUntil([&] { return CanTap(button); }, timeoutSeconds)) Wait(entranceSeconds);
    Tap(button);
}

} // namespace Vantor
