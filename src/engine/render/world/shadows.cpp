#include "engine/render/world/shadows.h"

namespace Vantor {
namespace {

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
    _softTarget.Attach(GL_COLOR_ATTACHMENT0, _soft);
    _soften.Use();
    _soften.Set("shadowMap", DepthUnit);
}

Mat4 Shadows::Projection(Vec3 eye, float distance) {
    const Vec3 slope = ToSun / ToSun.y;
    // Shadows fall away from the sun, so the strip lies a little to that side.
    const float left = eye.x - StripWidth * 0.4f;
    return glm::transpose(
        Mat4{Vec4{1, -slope.x, 0, -left} / StripWidth, Vec4{0, -slope.z, 1, -eye.z} / distance,
             Vec4{0, -1, 0, HighestCaster} / (HighestCaster - LowestCaster), Vec4{0, 0, 0, 1}});
}

int Shadows::Draw(const MeshBatches& batches, const Mat4& projection) {
    const bool hasViewMoved = std::exchange(_projection, projection) != projection;
    const int drawCalls = hasViewMoved || batches.HaveCastersChanged() ? Redraw(batches) : 0;
    _depth.Bind(DepthUnit);
    _soft.Bind(SoftUnit);
    return drawCalls;
}

int Shadows::Redraw(const MeshBatches& batches) const {
    _depthTarget.Bind();
    glViewport(0, 0, _depth.Size().x, _depth.Size().y);
    glClear(GL_DEPTH_BUFFER_BIT);
    _cast.Use();
    _cast.Set("toShadow", _projection);
    // Only the far sides cast, so a lit face never shadows itself.
    glCullFace(GL_FRONT);
    const int drawCalls = batches.DrawCasters();
    glCullFace(GL_BACK);

    _softTarget.Bind();
    glViewport(0, 0, _soft.Size().x, _soft.Size().y);
    _depth.Bind(DepthUnit);
    _soften.Use();
    _soften.Set("reach", 0.5f / Vec2(_soft.Size()));
    return drawCalls + _soften.Draw();
}

} // namespace Vantor
