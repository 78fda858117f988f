/*
 * Builds platforms, posts, turntables and shield walls out of two primitives, a block and a drum.
 * Sizes are full extents, and the origin is the centre of the slab, post, disc or wall. Legs and
 * stands hang below that, and a height of zero or less leaves them out.
 */
#include "scenes/world/dressing.h"

namespace Vantor::Looks {
namespace {

using namespace Palette;

void AddBlock(Object& parent, const char* name, Vec3 at, Vec3 size, const Material& material) {
    // A block thinner than its own bevels is squashed instead.
    const Vec3 scale = glm::min(size / 0.2f, Vec3{1});
    // Scale times (1 + stretch) gives the size back. A side of 0.1 gets scale 0.5 and stretch
    // -0.8, and 0.5 * 0.2 = 0.1; a side of 3 keeps scale 1 and stretches by 2.
    AddBlockPart(parent, name, material, {.at = at, .scale = scale}).stretch = size / scale - 1.0f;
}

/// Of radius 1 and height 1.
Mesh DrumMesh() {
    return Shapes::Lathe({{0, -0.5f},
                          {0.97f, -0.5f},
                          {0.97f, -0.5f},
                          {1, -0.38f},
                          {1, 0.38f},
                          {0.97f, 0.5f},
                          {0.97f, 0.5f},
                          {0, 0.5f}},
                         40);
}

// Keeps the radius and height of `DrumMesh` but drops its slanted rim, so one scale in `AddDrum`
// fits both.
Mesh DrumCasterMesh() {
    return Shapes::Lathe({{0, -0.5f}, {1, -0.5f}, {1, -0.5f}, {1, 0.5f}, {1, 0.5f}, {0, 0.5f}}, 12);
}

void AddDrum(Object& parent, const char* name, float y, float radius, float height, Color color) {
    AddPart<DrumMesh, DrumCasterMesh>(parent, name, {color},
                                      {.at = {0, y, 0}, .scale = {radius, height, radius}});
}

} // namespace

void Platform(Object& object, Vec3 size, float legHeight) {
    // The lid and the slab share the height without overlapping: at a height of 1 the lid spans
    // 0.3 to 0.5 and the slab -0.5 to 0.3.
    const float top = size.y / 2, lip = std::min(0.2f, size.y * 0.4f);
    AddBlock(object, "Top", {0, top - lip / 2, 0}, {size.x, lip, size.z}, {Cream});
    AddBlock(object, "Slab", {0, -lip / 2, 0}, size + Vec3{0.14f, -lip, 0.14f}, {Ocean});
    if (legHeight <= 0) return;

    const int legs = size.x < 4 ? 1 : 2;
    const float depth = std::max(size.z * 0.6f, 0.7f);
    for (int leg = 0; leg < legs; ++leg) {
        const float x = legs == 1 ? 0 : size.x * (leg == 0 ? -0.3f : 0.3f);
        // The `| 1` makes the count odd, so the first and last bands are both cream. A leg of 2.5
        // gives 4, then 5 bands of 0.5 each.
        const int bands = std::max(1, static_cast<int>(legHeight / 0.55f)) | 1;
        const float band = legHeight / static_cast<float>(bands);
        for (int i = 0; i < bands; ++i)
            AddBlock(object, "Leg", {x, -top - band * (static_cast<float>(i) + 0.5f), 0}, {0.8f, band, depth},
                     {.color = i % 2 ? Cherry : Cream, .glow = 0.55f});
        AddBlock(object, "Foot", {x, -top - legHeight + 0.14f, 0}, {1.4f, 0.28f, depth + 0.6f}, {Ocean});
    }
}

// Only `size.x` sets the width. In C++ -1 % 2 is -1, which still counts as true, so the colours
// alternate evenly on both sides of the middle.
void Post(Object& object, Vec3 size) {
    for (const int band : {-2, -1, 0, 1, 2})
        AddDrum(object, "Band", size.y * static_cast<float>(band) / 5, size.x / 2, size.y / 5,
                band % 2 ? Ink : Sun);
}

void Turntable(Object& object, float radius, float thickness, float postHeight) {
    const float top = thickness / 2;
    // The rim stops 0.04 below the top face, so the cream disc stands slightly proud of it.
    AddDrum(object, "Rim", -0.02f, radius + 0.12f, thickness - 0.04f, Grape);
    AddDrum(object, "Top", top - 0.05f, radius - 0.15f, 0.1f, Cream);

    // Larger discs get more lamps: a radius of 2 gives 14.
    const int lamps = 8 + static_cast<int>(radius * 3);
    for (int i = 0; i < lamps; ++i) {
        const Vec3 degrees{0, 360.0f * static_cast<float>(i) / static_cast<float>(lamps), 0};
        AddBlockPart(object, "Lamp", {.color = Sun, .glow = 0.8f},
                     {EulerRotation(degrees) * WorldForward * (radius + 0.08f), degrees + Vec3{0, 0, 45},
                      Vec3{std::min(thickness * 0.36f, 0.2f)}});
    }
    if (postHeight <= 0) return;
    AddDrum(object, "Post", -top - postHeight / 2, 0.55f, postHeight, Slate);
    AddDrum(object, "Collar", -top - 0.12f, 0.9f, 0.24f, Sun);
    AddDrum(object, "Foot", -top - postHeight + 0.15f, 1.3f, 0.3f, Grape);
}

void ShieldWall(Object& object, Vec3 size) {
    const Color plate = Rgb(0xA6ACCB);
    AddBlock(object, "Wall", {0, 0, 0}, size, {plate, Decal::None, 0.7f});

    const float stripe = std::min(0.42f, size.y * 0.25f);
    // Whole tiles are widened to fill the wall rather than cut. A wall 3 wide and 2 high has a
    // stripe of 0.42, so 3 tiles, each 1 wide.
    const int tiles = std::max(1, static_cast<int>(size.x / (2 * stripe)));
    const float tile = size.x / static_cast<float>(tiles);
    for (int i = 0; i < tiles; ++i)
        AddBlock(object, "Hazard",
                 {tile * (static_cast<float>(i) + 0.5f) - size.x / 2, (stripe - size.y) / 2, 0},
                 {tile + 0.04f, stripe, size.z + 0.08f}, {Sun, Decal::Hazard});

    // A square that fits the area above the stripe, whose centre lies at `stripe / 2`. Its extra
    // depth brings it 0.04 out of each face.
    const float emblem = std::min({size.x * 0.9f, (size.y - stripe) * 0.9f, 2.2f});
    AddBlock(object, "Emblem", {0, stripe / 2, 0}, {emblem, emblem, size.z + 0.08f},
             {plate, Decal::Shield, 0.7f});
}

} // namespace Vantor::Looks
