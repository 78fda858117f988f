#include "engine/render/world_renderer.h"

#include "engine/app.h"
#include "engine/physics/body.h"
#include "engine/render/camera.h"
#include "engine/render/shapes.h"
#include "engine/render/sprite_view.h"
#include "engine/render/world/art_texture.h"
#include "engine/render/world/particle_batch.h"
#include "engine/render/world/shadow_reach.h"
#include "engine/render/world/shadows.h"
#include "engine/render/world/smooth_target.h"

namespace Vantor {
namespace {

using Choice = MeshBatches::Choice;
using enum Choice::Kind;

constexpr int DecalUnit = 3, SkyUnit = 4;
constexpr int DecalLevels = 5;

/// All that the shaders need to know of the camera and the background.
struct View {
    Mat4 viewProjection{1};
    Mat4 toShadow{1};
    Vec3 eye{0};
    Quat rotation = NoRotation;
    Vec2 half{1};
    Vec2 skySize{1};
    Vec3 haze{1};
    Vec3 tint{1};

    bool operator==(const View&) const = default;
};

/// All that the kept background looks like: the sky, the scenery and ground, and the toys out of reach of
/// moving shadows, lit by the shadows of all that stands still.
struct Background {
    View view;
    glm::ivec2 size;
    int skyLoads;
    std::vector<std::uint64_t> stillScenery, stillGround, stillToys, keptToys;

    bool operator==(const Background&) const = default;
};

/// The world matrix, with a body on the way up taken between its last two steps.
Mat4 DrawMatrix(const Object& object, float blend) {
    if (const Body* body = object.Get<Body>()) return body->DrawMatrix(blend);
    return object.Parent() ? DrawMatrix(*object.Parent(), blend) * object.LocalMatrix()
                           : object.LocalMatrix();
}

void Use(const Gl::Program& program, const View& view) {
    program.Use();
    program.Set("viewProjection", view.viewProjection);
    program.Set("toShadow", view.toShadow);
    program.Set("toSun", ToSun);
    program.Set("shadowOffset", Shadows::ReadOffset);
    program.Set("eye", view.eye);
    program.Set("eyeAxes", glm::mat4_cast(view.rotation));
    program.Set("halfView", view.half);
    program.Set("skySize", view.skySize);
    program.Set("haze", view.haze);
    program.Set("tint", view.tint);
    program.Set("shadowMap", Shadows::DepthUnit);
    program.Set("softShadows", Shadows::SoftUnit);
    program.Set("decals", DecalUnit);
    program.Set("sky", SkyUnit);
}

GLuint BoundFramebuffer() {
    GLint id = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &id);
    return static_cast<GLuint>(id);
}

} // namespace

struct WorldRenderer::State {
    App& app;
    const std::filesystem::path& assets = app.assetDir;

    Gl::Program toyProgram{assets, "world/toy.vert", "world/toy.frag"};
    Gl::Program sceneryProgram{assets, "world/scenery.vert", "world/scenery.frag"};
    Gl::Program groundProgram{assets, "world/ground.vert", "world/ground.frag"};
    Gl::Program particleProgram{assets, "world/particle.vert", "world/particle.frag"};
    ScreenPass skyPass{assets, "world/sky.frag"};

    Gl::Texture decals = LoadArtTexture(assets, "decals", DecalLevels);
    Sprite skySprite;
    Gl::Texture sky{{1, 1}};
    int skyLoads = 0;

    Shadows shadows{assets};
    SmoothTarget target{assets};
    KeptPicture background;
    std::optional<Background> keptBackground;
    std::vector<MapArea> keptShadows; // of the toys that moved when the background was drawn
    MeshBatches meshes;
    ParticleBatch particleBatch;
    std::vector<Particle> particles;

    void LoadSky(const Sprite& sprite);
    View Gather(const Camera& camera);
    int Paint(const View& view, glm::ivec2 size, GLuint framebuffer);
    int KeepBackground(const View& view, glm::ivec2 size, std::span<const MeshBatches::BatchState> toys,
                       std::vector<MapArea> shadows);
    int DrawGround(const View& view, glm::ivec2 size, std::span<const MapArea> shadows);
    void WarmUp();
};

/// With no sprite the sky is clear, and shows the haze.
void WorldRenderer::State::LoadSky(const Sprite& sprite) {
    skySprite = sprite;
    const auto clear = std::make_shared<const Picture>(Picture{2, 2, std::vector<std::uint8_t>(16)});
    sky = LoadArtTexture(assets, sprite ? sprite : Sprite(clear));
    ++skyLoads;
}

View WorldRenderer::State::Gather(const Camera& camera) {
    const Vec3 eye = camera.GetObject().Position();
    View view{camera.ViewProjection(), Shadows::Projection(eye, camera.shadowDistance), eye,
              camera.GetObject().Rotation(), camera.HalfView()};

    const SpriteView* background = app.scene.Find<SpriteView>();
    if (background) {
        view.skySize = background->size;
        view.haze = background->haze;
        view.tint = background->color;
    }
    if (const Sprite sprite = background ? background->sprite : Sprite(); sprite != skySprite)
        LoadSky(sprite);

    const float blend = app.clock.StepBlend();
    meshes.Clear();
    app.scene.ForEach<MeshView>(
        [&](MeshView& mesh) { meshes.Add(mesh, DrawMatrix(mesh.GetObject(), blend)); });
    particles.clear();
    app.scene.ForEach<ParticleEmitter>([&](ParticleEmitter& emitter) { emitter.Collect(particles); });
    return view;
}

int WorldRenderer::State::Paint(const View& view, glm::ivec2 size, GLuint framebuffer) {
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);

    meshes.Upload(view.eye, view.viewProjection);
    int drawCalls = shadows.Draw(meshes, view.toShadow);

    decals.Bind(DecalUnit);
    sky.Bind(SkyUnit);
    // In software, whatever can be kept from frame to frame is: every pixel and triangle of it would cost
    // the processor again.
    const bool keepsBackground = target.TakesCopies();
    std::vector<MapArea> shadows;
    if (keepsBackground) {
        const std::vector<MeshBatches::BatchState> toys = meshes.Batches(Shading::Toy);
        shadows = MovingShadows(toys, view.toShadow);
        drawCalls += KeepBackground(view, size, toys, shadows);
    }
    target.Begin(size, keepsBackground ? &background : nullptr);
    const auto allBut = [&](std::vector<std::uint64_t> Background::*kept) {
        return keepsBackground ? Choice{AllBut, *keptBackground.*kept} : Choice{};
    };

    // From front to back, so that each pixel is shaded about once. What is drawn over a kept picture loses
    // ties to what it would have been drawn before.
    if (keepsBackground) glDepthFunc(GL_LESS);
    Use(toyProgram, view);
    drawCalls += meshes.Draw(Shading::Toy, allBut(&Background::keptToys));
    Use(sceneryProgram, view);
    drawCalls += meshes.Draw(Shading::Scenery, allBut(&Background::stillScenery));
    glDepthFunc(GL_LEQUAL);
    Use(groundProgram, view);
    drawCalls += meshes.Draw(Shading::Ground, allBut(&Background::stillGround));
    if (keepsBackground) {
        // The kept ground shows the shadows that moving toys cast when it was drawn, where they are now
        // drawn again.
        shadows.insert(shadows.end(), keptShadows.begin(), keptShadows.end());
        drawCalls += DrawGround(view, size, shadows);
    } else {
        Use(skyPass, view);
        drawCalls += skyPass.Draw();
    }

    glDisable(GL_CULL_FACE);
    Use(particleProgram, view);
    drawCalls += particleBatch.Draw(particles);

    glDisable(GL_DEPTH_TEST);
    return drawCalls + target.Finish(framebuffer);
}

/// Draws the background anew when it has changed.
int WorldRenderer::State::KeepBackground(const View& view, glm::ivec2 size,
                                         std::span<const MeshBatches::BatchState> toys,
                                         std::vector<MapArea> shadows) {
    Background now{view,
                   size,
                   skyLoads,
                   meshes.Still(Shading::Scenery),
                   meshes.Still(Shading::Ground),
                   meshes.Still(Shading::Toy),
                   OutOfReach(toys, shadows, view.toShadow)};
    if (now == keptBackground) return 0;
    keptBackground = std::move(now);
    keptShadows = std::move(shadows);

    background.Begin(size);
    Use(toyProgram, view);
    int drawCalls = meshes.Draw(Shading::Toy, {Only, keptBackground->keptToys});
    Use(sceneryProgram, view);
    drawCalls += meshes.Draw(Shading::Scenery, {Only, keptBackground->stillScenery});
    Use(groundProgram, view);
    drawCalls += meshes.Draw(Shading::Ground, {Only, keptBackground->stillGround});
    Use(skyPass, view);
    return drawCalls + skyPass.Draw();
}

/// Draws the kept ground again where the shadows fall, with the ground program in use.
int WorldRenderer::State::DrawGround(const View& view, glm::ivec2 size, std::span<const MapArea> shadows) {
    float low = std::numeric_limits<float>::max(), high = -low;
    for (const MeshBatches::BatchState& ground : meshes.Batches(Shading::Ground)) {
        low = std::min(low, ground.low.y);
        high = std::max(high, ground.high.y);
    }
    const glm::ivec4 pixels = OnScreen(shadows, low, high, view.toShadow, view.viewProjection, size);
    if (low > high || pixels.z == 0 || pixels.w == 0) return 0;

    glEnable(GL_SCISSOR_TEST);
    glScissor(pixels.x, pixels.y, pixels.z, pixels.w);
    const int drawCalls = meshes.Draw(Shading::Ground, {Only, keptBackground->stillGround});
    glDisable(GL_SCISSOR_TEST);
    return drawCalls;
}

/// Drivers finish compiling a shader when it first draws, so draw a little of everything before play.
void WorldRenderer::State::WarmUp() {
    constexpr glm::ivec2 Size{6, 6};
    const auto box = std::make_shared<const Mesh>(Shapes::Box(Vec3{1}));
    for (const Shading shading : {Shading::Toy, Shading::Scenery, Shading::Ground})
        meshes.Add(MeshView(box, {.shading = shading}), Mat4{1});
    particles.push_back({.size = 1});

    const Gl::Texture picture(Size);
    const Gl::Framebuffer scratch;
    scratch.Attach(GL_COLOR_ATTACHMENT0, picture);
    Paint({}, Size, scratch.Id());
}

WorldRenderer::WorldRenderer(App& app) {
    const GLuint framebuffer = BoundFramebuffer();
    _state.reset(new State{app});
    // Choosing one level halves the samples, and decals are too soft to show the step.
    _state->decals.SetParameter(GL_TEXTURE_MIN_FILTER,
                                Gl::IsSoftware() ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR);
    _state->LoadSky({});
    _state->WarmUp();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
}

WorldRenderer::~WorldRenderer() = default;

int WorldRenderer::Draw() {
    const glm::ivec2 size = glm::max(_state->app.screenSize, Vec2{1});
    if (const Camera* camera = Camera::Current(_state->app))
        return _state->Paint(_state->Gather(*camera), size, BoundFramebuffer());

    glViewport(0, 0, size.x, size.y);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    return 0;
}

} // namespace Vantor
