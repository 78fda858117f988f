/*
 * Plays a small level through three panels and a shot, and sets its slowest frame against the
 * median one. All timed frames go into one list, so both numbers come from the same run.
 */
#include "bench/figures.h"
#include "bench/one_level_game.h"
#include "engine/render/screenshot.h"
#include "game/flow/game_manager.h"

namespace Vantor::Bench {
namespace {

/// A hitch is a frame that takes an ordinary one's time and a whole refresh of the screen on top.
void SlowestOfTheFirstTimes(benchmark::State& state) {
    OneLevelGame game("slice\n|GGG\n|WWW\n|WWW\n|===\n");
    Playtest::Player& player = game.player;
    App& app = player.GetApp();
    OffscreenRenderer& renderer = player.Renderer();
    // One untimed drawing keeps the cost of the first picture out of the samples.
    renderer.Draw();

    std::vector<double> frames;
    const auto play = [&](int count) {
        for (; count > 0; --count)
            frames.push_back(Milliseconds([&] {
                player.RunFrame();
                renderer.Draw();
            }));
    };
    for ([[maybe_unused]] auto _ : state) {
        const GameManager& manager = *GameManager::Instance(app);
        for (const auto& panel : {manager.QuitPanel, manager.purchaseBallPanel, manager.heartPurchasePanel}) {
            panel->Show();
            play(20);
            panel->Hide();
        }
        player.Shoot({0, 3.5f, -0.5f});
        play(180);
        if (game.Level().fallenCubes == 0) throw std::runtime_error("no cube broke");
    }
    // With a median of 4 ms, the slowest frame may take 4 + 16.7 = 20.7 ms.
    ReportFigure(state, Percentile(frames, 1), Percentile(frames, 0.5) + 1000.0 / 60, "ms");
}
// A second iteration in the same game would find the panels already shown once.
BENCHMARK(SlowestOfTheFirstTimes)->Iterations(1);

} // namespace
} // namespace Vantor::Bench
