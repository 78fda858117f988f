#include "bench/figures.h"
#include "bench/one_level_game.h"
#include "core/files.h"
#include "engine/render/offscreen_context.h"
#include "engine/render/screenshot.h"
#include "engine/render/shapes.h"
#include "engine/render/world/art_texture.h"
#include "engine/render/world/shadows.h"
#include "game/boosters/boosters_handler.h"
#include "game/shooting/grenade_handler.h"
#include "playtest/aimer.h"
#include "scenes/world/level_file.h"

namespace Vantor::Bench {
namespace {

/// The unit of drawing cost: one face of a cube that fills the screen, in the cubes' own shader, with no
/// shadow pass, smoothing or interface.
class LitLayer {
public:
    LitLayer(const std::filesystem::path& assets, glm::ivec2 size)
        : _program(assets, "world/toy.vert", "world/toy.frag"), _decals(LoadArtTexture(assets, "decals")),
          _shadows(assets), _color(size), _depth(size, GL_DEPTH_COMPONENT24) {
        if (!Gl::IsSoftware())
            throw std::runtime_error("this figure is for software GL; set LIBGL_ALWAYS_SOFTWARE=1");
        _face.Add(MeshView(std::make_shared<const Mesh>(Shapes::Box({2, 2, 1})), {}), Mat4{1});
        _face.Upload(Eye, Mat4{1});
        _shadows.Draw(_face, Shadows::Projection(Eye, 48));
        _target.Attach(GL_COLOR_ATTACHMENT0, _color);
        _target.Attach(GL_DEPTH_ATTACHMENT, _depth);
        _decals.Bind(0);

        _program.Use();
        _program.Set("viewProjection", Mat4{1});
        _program.Set("toShadow", Shadows::Projection(Eye, 48));
        _program.Set("eye", Eye);
        _program.Set("toSun", ToSun);
        _program.Set("shadowOffset", Shadows::ReadOffset);
        _program.Set("shadowMap", Shadows::DepthUnit);
        glViewport(0, 0, size.x, size.y);
        glEnable(GL_DEPTH_TEST);
        glEnable(GL_CULL_FACE);
        glFrontFace(GL_CW);
    }
    ~LitLayer() { _context.MakeCurrent(); }

    void Draw() const {
        _context.MakeCurrent();
        glClear(GL_DEPTH_BUFFER_BIT);
        _face.Draw(Shading::Toy);
        glFinish();
    }

private:
    static constexpr Vec3 Eye{0, 0, -5};

    OffscreenContext _context;
    Gl::Program _program;
    Gl::Texture _decals;
    Shadows _shadows;
    MeshBatches _face;
    Gl::Texture _color;
    Gl::Renderbuffer _depth;
    Gl::Framebuffer _target;
};

/// The text of the shipped level with the most cubes.
std::string BusiestLevel() {
    std::string busiest;
    std::size_t mostCubes = 0;
    for (const auto& file : std::filesystem::directory_iterator(FindAssetDir() / "levels")) {
        const std::string text = ReadFile(file.path()).value();
        const std::size_t cubes = ParseLevel(text, file.path()).cubes.size();
        if (cubes <= mostCubes) continue;
        mostCubes = cubes;
        busiest = text;
    }
    return busiest;
}

/// The two take turns, so that a busy machine slows both alike. The game runs between frames, and the
/// cannon is nudged each time: shadows are only redrawn when something moves, as it does in play.
void BusiestLevelOverLitLayer(benchmark::State& state) {
    OneLevelGame game(BusiestLevel());
    OffscreenRenderer& renderer = game.player.Renderer();
    const LitLayer layer(FindAssetDir(), game.player.GetApp().screenSize);
    Object& cannon = *game.player.GetApp().scene.FindNamed("Cannon");
    std::vector<double> frames, layers;
    for ([[maybe_unused]] auto _ : state) {
        cannon.localPosition.x = cannon.localPosition.x == 0 ? 0.001f : 0;
        game.player.RunFrame();
        frames.push_back(Milliseconds([&] { renderer.Draw(); }));
        layers.push_back(Milliseconds([&] { layer.Draw(); }));
    }
    ReportFigure(state, Percentile(frames, 0.5), 5 * Percentile(layers, 0.5), "ms, medians");
}
BENCHMARK(BusiestLevelOverLitLayer)->Iterations(200);

/// What a player meets: the busiest level coming down after a grenade, every frame drawn for 2 s from the
/// blast, while the pieces fly. The whole stack moves, so of the kept picture only sky, scenery and the
/// ground away from the shadows are any help.
void BusiestCollapseOverLitLayer(benchmark::State& state) {
    constexpr int Frames = 120;
    std::vector<double> frames, layers;
    for ([[maybe_unused]] auto _ : state) {
        OneLevelGame game(BusiestLevel());
        App& app = game.player.GetApp();
        OffscreenRenderer& renderer = game.player.Renderer();
        const LitLayer layer(FindAssetDir(), app.screenSize);
        const auto target = Playtest::ChooseTarget(app);
        if (!target) throw std::runtime_error("nothing to aim at");
        BoostersHandler::Instance(app)->grenadeBooster->isActive = true;
        game.player.Shoot(*target);
        const auto isBlown = [&] {
            const GrenadeHandler* grenade = app.scene.Find<GrenadeHandler>();
            return !grenade || grenade->hasExploded;
        };
        for (int frame = 0; !isBlown(); ++frame) {
            if (frame == 300) throw std::runtime_error("the grenade touched nothing");
            game.player.RunFrame();
            renderer.Draw();
        }
        for (int frame = 0; frame < Frames; ++frame) {
            game.player.RunFrame();
            frames.push_back(Milliseconds([&] { renderer.Draw(); }));
            layers.push_back(Milliseconds([&] { layer.Draw(); }));
        }
        if (game.Level().fallenCubes == 0) throw std::runtime_error("the blast brought nothing down");
    }
    const double layer = Percentile(layers, 0.5), worst = Percentile(frames, 1);
    ReportFigure(
        state, Percentile(frames, 0.5), 6 * layer,
        fmt::format("ms, medians; the worst frame {:.1f} ms, {:.1f} layers", worst, worst / layer).c_str());
}
BENCHMARK(BusiestCollapseOverLitLayer)->Iterations(3);

void BusiestLevelDrawCalls(benchmark::State& state) {
    OneLevelGame game(BusiestLevel());
    int drawCalls = 0;
    for ([[maybe_unused]] auto _ : state) drawCalls = game.player.Renderer().Draw();
    ReportFigure(state, drawCalls, 40, "draw calls");
}
BENCHMARK(BusiestLevelDrawCalls)->Iterations(1);

} // namespace
} // namespace Vantor::Bench
