/*
 * Draws a frame by walking the canvases' object trees and feeding painters that fill one shared
 * batcher, which is flushed once at the end. Painters hold everything rasterised for one scale
 * step and are rebuilt when the screen moves to another. New canvases are prepared before anything
 * is painted. A brush passed down by value carries transform, clip and fading from parent to
 * child, so siblings do not affect each other.
 */
#include "engine/render/flat/flat_renderer.h"

#include "engine/app.h"
#include "engine/gui/gui_layer.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"

namespace Vantor {
namespace {

constexpr float DisabledGreyness = 0.85f;

Mat4 ScaledAbout(Vec2 point, Vec2 scale) {
    // Scales first and then moves, so the origin lands on `point`.
    return glm::scale(glm::translate(Mat4(1), Vec3(point, 0)), Vec3(scale, 1));
}

/// Nothing for a canvas in the world that the camera does not face.
std::optional<Brush> RootBrush(const Canvas& canvas) {
    const Vec2 screen = canvas.GetApp().screenSize;
    Brush brush{.clip = {{0, 0}, screen}, .restScale = canvas.PixelsPerUnit()};
    const Object& object = canvas.GetObject();
    if (canvas.mode != Canvas::Mode::World) {
        // Puts the origin in the middle of the screen and turns y downwards: at 1920 by 1080 and
        // scale 1, (10, 10) lands on pixel (970, 530).
        brush.transform = ScaledAbout(screen / 2.0f, Vec2(1, -1) * brush.restScale);
    } else {
        const Camera* camera = Camera::Current(canvas.GetApp());
        if (!camera) return std::nullopt;
        // Works on clip coordinates before the division by w, which Brush::ToScreen does later.
        brush.transform = ScaledAbout(screen / 2.0f, Vec2(1, -1) * screen / 2.0f) * camera->ViewProjection();
        // Here w is the distance ahead of the camera. Only the canvas's own position is tested.
        if ((brush.transform * Vec4(object.Position(), 1)).w < camera->nearPlane) return std::nullopt;
    }
    // The canvas's own matrix is left out because Paint applies it, and it would otherwise count
    // twice.
    if (object.Parent()) brush.transform *= object.Parent()->Matrix();
    return brush;
}

} // namespace

FlatRenderer::Painters::Painters(FlatRenderer& owner, int step)
    : scaleStep(step), atlas(step <= ScaleStep(0.6f) ? 2048 : 4096),
      images(owner._app.assetDir / "art", atlas, owner._pictures, owner._batcher),
      texts(owner._font, atlas, owner._batcher) {}

FlatRenderer::FlatRenderer(App& app) : _app(app), _batcher(app.assetDir) {}

int FlatRenderer::Draw() {
    _pictures.DropDead();
    PrepareForScreen();

    // Hidden panels too, as soon as their canvas appears, so that none holds up the frame that shows it.
    const std::vector<Canvas*> canvases = SortedCanvases(_app);
    // The old value is kept for the whole loop because canvases come in drawing order, not by id.
    // With 5 as the newest, ids 12 and 9 are both prepared, while a running maximum would skip 9.
    // This relies on new canvases having higher ids.
    const int newestBefore = _newestPreparedCanvas;
    for (const Canvas* canvas : canvases) {
        const Object& root = canvas->GetObject();
        if (root.Id() > newestBefore) Prepare(root, canvas->PixelsPerUnit());
        _newestPreparedCanvas = std::max(_newestPreparedCanvas, root.Id());
    }

    for (const Canvas* canvas : canvases)
        if (const auto brush = RootBrush(*canvas)) Paint(canvas->GetObject(), *brush);
    PaintGui();
    return _batcher.Flush(_app.screenSize);
}

void FlatRenderer::PrepareForScreen() {
    const Vec2 ratio = _app.screenSize / Canvas::ReferenceSize;
    const int step = ScaleStep(std::min(ratio.x, ratio.y));
    // Resizing within one step keeps the painters and all their rasters.
    if (_painters && _painters->scaleStep == step) return;

    // This destroys the old atlas with its textures, so no region may be kept across it. The reset
    // below makes Draw prepare every canvas again in the same frame.
    _painters.emplace(*this, step);
    _newestPreparedCanvas = 0;
    WarmUp();
}

// Drivers finish compiling a shader when it first draws.
void FlatRenderer::WarmUp() {
    const auto unseen = [](float x, float y) { return FlatVertex{{x, y}, {}, Color(0), {}}; };
    // The white region runs the textured program and the empty one the plain program. Zero colour
    // with premultiplied blending leaves the framebuffer as it was.
    for (const Region& region : {_painters->atlas.White(), Region{}}) {
        _batcher.Use(region.texture, {{0, 0}, _app.screenSize});
        _batcher.AddQuad({unseen(0, 0), unseen(1, 0), unseen(1, 1), unseen(0, 1)});
    }
    _batcher.Flush(_app.screenSize);
}

void FlatRenderer::Prepare(const Object& object, float restScale) {
    const Rect* rect = object.Get<Rect>();
    if (const Image* image = object.Get<Image>(); image && rect)
        _painters->images.Prepare(*image, rect->LocalBounds(), restScale);
    if (const Text* text = object.Get<Text>()) _painters->texts.Prepare(text->text);
    // Inactive children are included, unlike in Paint.
    for (const Object* child : object.Children()) Prepare(*child, restScale);
}

void FlatRenderer::Paint(const Object& object, Brush brush) {
    brush.transform *= object.LocalMatrix();
    const Rect* rect = object.Get<Rect>();
    const Bounds box = rect ? rect->LocalBounds() : Bounds{};

    if (const Button* button = object.Get<Button>()) {
        const float scale = button->PressScale();
        // Keeps the middle of the button still: with scale 0.9 and a centre at 10, the offset is 1
        // and the centre lands on 1 + 9 = 10.
        brush.transform *= ScaledAbout(box.Center() * (1 - scale), Vec2(scale));
        // A group that is switched off for a moment should not flash grey, so only the button's own flag
        // counts.
        if (!button->interactable) brush.greyness = DisabledGreyness;
    }

    const Bounds visible = Intersection(brush.ToScreen(box), brush.clip);
    if (const Group* group = object.Get<Group>()) {
        brush.alpha *= std::min(group->alpha, 1.0f);
        if (group->clips) brush.clip = visible;
        // Skips the children too, since they can only inherit this alpha and clip or less.
        if (brush.alpha <= 0 || !HasArea(brush.clip)) return;
    }

    // An element outside the clip is skipped, but its children are still visited, as they may lie
    // outside its box. One without area cannot be tested, so it is painted.
    if (HasArea(visible) || !HasArea(box)) {
        if (const Image* image = object.Get<Image>()) _painters->images.Paint(*image, box, brush);
        if (const Text* text = object.Get<Text>()) _painters->texts.Paint(*text, box, brush);
    }

    // A canvas within a canvas draws in its own turn.
    for (const Object* child : object.Children())
        if (child->IsActive() && !child->Get<Canvas>()) Paint(*child, brush);
}

void FlatRenderer::PaintGui() {
    for (const GuiMesh& mesh : _app.Shared<GuiLayer>().Meshes()) {
        const Vec2 corner(mesh.clip.x, mesh.clip.y);
        _batcher.Use(mesh.picture ? _pictures.TextureOf(mesh.picture, PictureCache::Mipmaps::Never) : nullptr,
                     {corner, corner + Vec2(mesh.clip.width, mesh.clip.height)});
        // An empty style means no distance field and no greyness.
        for (const GuiMesh::Vertex& vertex : mesh.triangles)
            _batcher.Add({vertex.position, vertex.uv, Premultiplied(vertex.color), {}});
    }
}

} // namespace Vantor
