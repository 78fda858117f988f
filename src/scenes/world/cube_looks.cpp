#include "scenes/world/dressing.h"

namespace Vantor::Looks {
namespace {

Mesh JellyMesh() {
    return Shapes::Box(Vec3{1}, 0.17f, 2);
}

/// A sharp box that shows only a corner of the decal, as a piece of a face would.
Mesh Fragment(Vec3 size, float decalShare) {
    Mesh mesh = Shapes::Box(size);
    for (Mesh::Vertex& vertex : mesh.vertices) vertex.uv *= decalShare;
    return mesh;
}

/// A cube cracked into six chunks that have shifted a little.
Mesh BrokenMesh() {
    const struct {
        Vec3 at, size;
    } chunks[] = {
        {{-0.27f, -0.25f, 0}, {0.44f, 0.46f, 0.86f}},     {{0.25f, -0.3f, -0.25f}, {0.48f, 0.36f, 0.44f}},
        {{0.27f, -0.22f, 0.27f}, {0.42f, 0.5f, 0.42f}},   {{-0.25f, 0.28f, 0.25f}, {0.44f, 0.42f, 0.42f}},
        {{-0.28f, 0.25f, -0.27f}, {0.36f, 0.38f, 0.38f}}, {{0.26f, 0.27f, -0.05f}, {0.42f, 0.4f, 0.66f}},
    };
    Random random(3);
    Mesh mesh;
    for (const auto& chunk : chunks)
        mesh.Add(Fragment(chunk.size, 0.4f), Palette::White, {chunk.at, random.InUnitSphere() * 24.0f});
    return mesh;
}

/// A tapering chip, about `ShardSize` across.
Mesh ShardMesh() {
    Mesh mesh = Fragment(Vec3{ShardSize}, 0.16f);
    for (Mesh::Vertex& vertex : mesh.vertices)
        if (vertex.position.y > 0) vertex.position *= Vec3{0.45f, 1 + vertex.position.x * 2.5f, 0.7f};
    return mesh;
}

Material CubeMaterial(CubeKind kind, std::optional<Color> paint) {
    switch (kind) {
    case CubeKind::Wood: return {paint.value_or(Timber), Decal::WoodGrain, 0.45f};
    case CubeKind::Jelly: return {paint.value_or(Palette::Candy), Decal::Jelly, 0.9f, 0.55f};
    case CubeKind::Glass:
        return {glm::mix(paint.value_or(Palette::Mint), Palette::White, 0.22f), Decal::Glass, 1, 0.65f};
    case CubeKind::Iron: return {Steel, Decal::Iron, 0.7f};
    case CubeKind::Marble: return {Rgb(0xF1EDFA), Decal::Marble, 0.8f, 0.2f};
    case CubeKind::Ice: return {Rgb(0x9ADCFF), Decal::Ice, 0.9f, 0.5f};
    }
    return {};
}

} // namespace

Mesh BlockMesh() {
    return Shapes::Box(Vec3{1}, 0.075f, 1);
}

CubeParts Cube(Object& object, CubeKind kind, std::optional<Color> paint, Vec3 size) {
    Material material = CubeMaterial(kind, paint);
    // Bare wood is a toy block with a picture on it; painted wood stays plain, to make pictures of its own.
    if (kind == CubeKind::Wood && !paint && size == Vec3{1}) {
        const Vec3 at = object.localPosition;
        material.decal = std::fmod(std::abs(std::floor(at.x + 0.25f) + std::floor(at.y + 0.25f)), 2.0f) < 1
                             ? Decal::WoodStar
                             : Decal::WoodRing;
    }

    MeshView& whole = kind == CubeKind::Jelly ? AddPart<JellyMesh, SharpBoxMesh>(object, "Mesh", material)
                                              : AddBlockPart(object, "Mesh", material);
    whole.stretch = size - 1.0f;
    Object& broken =
        AddPart<BrokenMesh>(object, "BrokenMesh", CubeMaterial(kind, paint), {.scale = size}).GetObject();
    broken.Hide();
    return {whole.GetObject(), broken};
}

void Shard(Object& object, int shape) {
    constexpr Vec3 Stretches[ShardShapes] = {{0, 0, 0}, {0, 0.16f, -0.1f}, {0.14f, -0.08f, 0}};
    Wear<ShardMesh>(object, CubeMaterial(CubeKind::Marble, {})).stretch =
        Stretches[std::clamp(shape, 0, ShardShapes - 1)];
}

} // namespace Vantor::Looks
