/*
 * Keeps a depth map of the casters along the sunlight and a softened copy of it. Draw has both
 * rendered again only when the projection or a caster has changed, and leaves them bound for the
 * shaders. In software a second depth target holds the casters that stand still, so that a redraw
 * can copy them and draw only the rest.
 */
#include "engine/render/world/shadows.h"

namespace Vantor {
namespace {

using enum MeshBatches::Choice::Kind;

constexpr float StripWidth = 30;
constexpr float LowestCaster = -1, HighestCaster = 40;

} // namespace

Shadows::Shadows(const std::filesystem::path& assetDir)
    : _cast(assetDir, "world/shadow_cast.vert", "world/shadow_cast.frag"),
      _soften(assetDir, "world/shadow_soften.frag"),
      _depth(Gl::IsSoftware() ? glm::ivec2{768, 1024} : glm::ivec2{2048, 2048}, GL_DEPTH_COMPONENT16),
      _soft(Gl::IsSoftware() ? glm::ivec2{256, 320} : glm::ivec2{512, 640}, GL_R8) {
    _depth.SetParameter(GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    _depthTarget.Attach(GL_DEPTH_ATTACHMENT, _depth);
    if (Gl::IsSoftware()) {
        _still.emplace(_depth.Size());
        _still->target.Attach(GL_DEPTH_ATTACHMENT, _still->depth);
    }
    _softTarget.Attach(GL_COLOR_ATTACHMENT0, _soft);
    _soften.Use();
    _soften.Set("shadowMap", DepthUnit);
}

Mat4 Shadows::Projection(Vec3 eye, float distance) {
    const Vec3 slope = ToSun / ToSun.y;
    // Shadows fall away from the sun, so the strip lies a little to that side.
    const float left = eye.x - StripWidth * 0.4f;
    // Written in rows and transposed, as glm takes columns. A point slides along the sunlight to
    // height 0: one 10 up lands 0.5 / 0.74 * 10 = 6.8 further along x. With the eye at x = 0 the
    // map spans x from -12 to 18, and its depth runs from 0 at height 40 to 1 at height -1.
    return glm::transpose(
        Mat4{Vec4{1, -slope.x, 0, -left} / StripWidth, Vec4{0, -slope.z, 1, -eye.z} / distance,
             Vec4{0, -1, 0, HighestCaster} / (HighestCaster - LowestCaster), Vec4{0, 0, 0, 1}});
}

int Shadows::Draw(const MeshBatches& batches, const Mat4& projection) {
    // Redraw reads the stored projection, so it is replaced first. It starts as all zeros, which
    // no result of Projection equals, so the first call draws.
    const bool hasViewMoved = std::exchange(_projection, projection) != projection;
    const int drawCalls = hasViewMoved || batches.HaveCastersChanged() ? Redraw(batches) : 0;
    _depth.Bind(DepthUnit);
    _soft.Bind(SoftUnit);
    return drawCalls;
}

Shadows::StillCasters::StillCasters(glm::ivec2 size) : depth(size, GL_DEPTH_COMPONENT16) {}

int Shadows::Redraw(const MeshBatches& batches) {
    _cast.Use();
    _cast.Set("toShadow", _projection);
    glViewport(0, 0, _depth.Size().x, _depth.Size().y);
    // Only the far sides cast, so a lit face never shadows itself.
    glCullFace(GL_FRONT);
    int drawCalls = 0;
    // When some casters move, those that stand still are most likely the same as before.
    std::vector<std::uint64_t> still =
        _still && batches.HaveCastersChanged() ? batches.Still(Shading::Toy) : std::vector<std::uint64_t>{};
    if (!still.empty()) {
        if (_still->projection != _projection || _still->batches != still) {
            _still->target.Bind();
            glClear(GL_DEPTH_BUFFER_BIT);
            drawCalls += batches.DrawCasters({Only, still});
            _still->projection = _projection;
            _still->batches = std::move(still);
        }
        _depthTarget.Bind();
        _still->target.Bind(GL_READ_FRAMEBUFFER);
        const glm::ivec2 size = _depth.Size();
        // The copy overwrites the whole map, so no clear is needed. Depth can only be copied
        // unfiltered and between equal formats.
        glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
        // `still` may have been moved from by now, so the kept list is used.
        drawCalls += batches.DrawCasters({AllBut, _still->batches});
    } else {
        // What stood still may be moving now, so what was kept of it no longer counts.
        if (_still) _still->batches.clear();
        _depthTarget.Bind();
        glClear(GL_DEPTH_BUFFER_BIT);
        drawCalls += batches.DrawCasters();
    }
    glCullFace(GL_BACK);

    _softTarget.Bind();
    glViewport(0, 0, _soft.Size().x, _soft.Size().y);
    _depth.Bind(DepthUnit);
    _soften.Use();
    // Half a texel of the soft map, in map units.
    _soften.Set("reach", 0.5f / Vec2(_soft.Size()));
    return drawCalls + _soften.Draw();
}

} // namespace Vantor
