/*
 * Times the collapse of a wall of cubes as ratios, which depend less on the machine's speed than
 * plain times would. `Wall` writes the level as text, `TimeCollapse` knocks it down and measures,
 * and each benchmark reports the median of its runs.
 */
#include "bench/figures.h"
#include "bench/one_level_game.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "game/cubes/cube_handler.h"

namespace Vantor::Bench {
namespace {

struct Collapse {
    double frameMilliseconds = 0;
    double solverMilliseconds = 0;
};

/// Walls differ only in width, so that their cubes have as many neighbours and fall for as long.
constexpr int WallHeight = 10, WallDepth = 2;

// `cubes` must be a multiple of 20, as the division drops any remainder and the count of fallen
// cubes would then never match. For 240 it gives ten rows of 12, two deep, above a platform just
// as wide.
std::string Wall(int cubes) {
    const int width = cubes / (WallHeight * WallDepth);
    std::string text = fmt::format("difficulty normal\nslice {}\n", WallDepth);
    for (int row = 0; row < WallHeight; ++row) text += "|" + std::string(width, 'W') + "\n";
    return text + "|" + std::string(width, '=') + "\n";
}

/// Knocks the whole wall off its platform, and times the game's frames until the last cube has broken, for 3
/// s at most.
Collapse TimeCollapse(int cubes) {
    OneLevelGame game(Wall(cubes));
    App& app = game.player.GetApp();
    for (CubeHandler* cube : game.Level().GetObject().GetInChildren<CubeHandler>()) {
        cube->Hit();
        // The random part sends the cubes apart, so that they do not all fly as one block.
        cube->rb->AddImpulse(WorldForward * 8.0f + app.random.InUnitSphere());
    }

    const Physics& physics = app.Shared<Physics>();
    const double solverBefore = physics.SolverSeconds();
    const LevelManager& level = game.Level();
    const double milliseconds =
        Milliseconds([&] { game.player.WaitUntil([&] { return level.fallenCubes == cubes; }, 3); });
    // A tenth may still be standing when time runs out: of 240 cubes, 216 fallen are enough and
    // 215 throw.
    if (level.fallenCubes < cubes * 9 / 10) throw std::runtime_error("the wall did not come down");
    return {milliseconds, (physics.SolverSeconds() - solverBefore) * 1000};
}

void CollapseFrameOverSolver(benchmark::State& state) {
    std::vector<double> ratios;
    for ([[maybe_unused]] auto _ : state) {
        const Collapse collapse = TimeCollapse(240);
        ratios.push_back(collapse.frameMilliseconds / collapse.solverMilliseconds);
    }
    ReportFigure(state, Percentile(ratios, 0.5), 1.3, "times the solver's step");
}
BENCHMARK(CollapseFrameOverSolver)->Iterations(9);

void CollapseTimePerCube(benchmark::State& state) {
    std::vector<double> ratios;
    // Both walls are timed in each iteration, so that a slow spell is likelier to weigh on both.
    // Five times the cubes in 7.5 times the time gives 1.5, which just meets the target.
    for ([[maybe_unused]] auto _ : state)
        ratios.push_back((TimeCollapse(500).frameMilliseconds / 500) /
                         (TimeCollapse(100).frameMilliseconds / 100));
    ReportFigure(state, Percentile(ratios, 0.5), 1.5, "times, 500 cubes over 100");
}
BENCHMARK(CollapseTimePerCube)->Iterations(9);

} // namespace
} // namespace Vantor::Bench
