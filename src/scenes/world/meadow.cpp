/*
 * Builds the two meshes of the meadow out of simple shapes: a floor of thin flat layers and the
 * scenery that stands on it. Both read the same table of trees, so a tree and its shadow move
 * together, and `PathMiddle` steers the path, the gap in the fence and the strip kept free of
 * flowers. Scattered details come from random generators with fixed seeds, so changing the number
 * or order of draws rearranges whatever is drawn afterwards.
 */
#include "scenes/world/meadow.h"

#include "scenes/world/dressing.h"

namespace Vantor::Looks {
namespace {

using namespace Palette;

constexpr Color Grass = Rgb(0x88D957);
constexpr Color Foliage[] = {Rgb(0x43B94E), Rgb(0x5FCB4A), Rgb(0x35AE62), Rgb(0xFF9FCB)};
constexpr float ClearingRadius = 7.5f;

// `foliage` is an index into `Foliage`, used without a check, so it must be from 0 to 3.
struct Tree {
    float x, z, size;
    int foliage;
};

constexpr Tree Trees[] = {
    {-12.5f, 27, 1.3f, 0}, {13.5f, 31, 1.4f, 1}, {-20, 46, 1.4f, 3}, {17, 58, 1.3f, 2},  {-9, 72, 1.2f, 1},
    {7, 84, 1.2f, 3},      {-24, 17, 1.5f, 2},   {23, 19, 1.3f, 3},  {-31, 30, 1.7f, 1}, {33, 36, 1.8f, 0},
    {-47, 44, 1.7f, 3},    {50, 50, 1.7f, 2},    {-38, 70, 1.6f, 2}, {41, 78, 1.6f, 1},
};

/// Where the middle of the path is, this far along Z.
float PathMiddle(float z) {
    // Straight before the clearing, then a curve whose swing grows to its full 5 units at z = 25,
    // so that there is no kink at 0. At z = 21 the middle is at about x = 4.2.
    return z < 0 ? 0 : 5 * std::sin(z / 13) * std::min(z / 25, 1.0f);
}

// Keeps the colour but sets alpha to 0, so that earth and shadows show no mowing. Of the floor's
// layers, the grass alone goes without it.
Color Unmown(Color color) {
    return {Vec3(color), 0};
}

// A ribbon with two vertices a row, from z = -60 to 98. It is full width up to z = 38 and then
// narrows to a point. The wobble of the edges depends on z and side but not on `halfWidth`, so a
// wider ribbon underneath shows an even border.
void AddPath(Mesh& floor, float halfWidth, float y, Color color) {
    constexpr int Rows = 80;
    // Taken before the vertices go in, since the floor already holds other layers and the
    // stitching must start at this one.
    const std::size_t first = floor.vertices.size();
    for (int row = 0; row < Rows; ++row) {
        const float z = -60 + 2.0f * static_cast<float>(row);
        for (const float side : {-1.0f, 1.0f}) {
            const float edge =
                (halfWidth + 0.12f * std::sin(z * 0.5f + side)) * std::min((98 - z) / 60, 1.0f);
            floor.vertices.push_back({{PathMiddle(z) + side * edge, y, z}, WorldUp, {}, Unmown(color)});
        }
    }
    floor.Stitch(first, 2, Rows);
}

/// Darker flecks, so that bare earth has a grain and a scale.
void AddFlecks(Mesh& floor, Color color) {
    const Mesh fleck = Shapes::Disc(1, 9);
    Random random(5);
    for (int i = 0; i < 90; ++i) {
        // The first 60 lie in the clearing, kept 0.4 inside its rim. The other 30 lie on the path
        // before it, where `PathMiddle` is 0 and x needs no shift.
        const Vec2 at = i < 60 ? random.InUnitCircle() * (ClearingRadius - 0.4f)
                               : Vec2{random.Range(-1.1f, 1.1f), random.Range(-34, -ClearingRadius)};
        const float size = random.Range(0.05f, 0.15f);
        floor.Add(fleck, Unmown(color), {.at = {at.x, 0.028f, at.y}, .scale = {size * 1.4f, 1, size}});
    }
}

void AddTree(Mesh& scenery, const Tree& tree) {
    const Color leaves = Foliage[tree.foliage];
    Mesh mesh;
    // The trunk ends at 2.2, inside the largest ball of leaves, which starts at 1.75, so no gap
    // shows between them.
    mesh.Add(Shapes::Sphere(1.55f, 12), leaves, {{0, 3.3f, 0}})
        .Add(Shapes::Sphere(1.05f, 10), leaves, {{-1.05f, 2.45f, -0.3f}})
        .Add(Shapes::Sphere(1.0f, 10), leaves, {{1.1f, 2.5f, -0.25f}})
        .Add(Shapes::Lathe({{0.42f, 0}, {0.26f, 0.5f}, {0.24f, 2.2f}}, 6), Rgb(0xB8743C));
    scenery.Add(mesh, White, {.at = {tree.x, 0, tree.z}, .scale = Vec3{tree.size}});
}

// Has radius 1 and height 1, so that the scale given to a hill or bush is its real radius and
// height.
Mesh Dome(int sides) {
    return Shapes::Lathe({{1, 0}, {0.87f, 0.4f}, {0.68f, 0.7f}, {0.46f, 0.88f}, {0.23f, 0.97f}, {0, 1}},
                         sides);
}

void AddHills(Mesh& scenery) {
    const struct {
        float x, z, radius, height;
    } hills[] = {{-34, 105, 34, 7},  {38, 118, 36, 8.5f}, {-4, 175, 44, 7},  {-92, 120, 42, 11},
                 {100, 110, 40, 10}, {-165, 150, 55, 15}, {175, 160, 60, 16}};
    const Mesh dome = Dome(24);
    for (const auto& hill : hills)
        scenery.Add(dome, Rgb(0x72D162),
                    {.at = {hill.x, 0, hill.z}, .scale = {hill.radius, hill.height, hill.radius * 0.6f}});
}

/// A white tower with a pointed roof and a flag: nothing that could be taken for a target.
void AddTower(Mesh& scenery, Vec3 at, float size, Color roof) {
    Mesh mesh;
    // The wall starts 1 below the tower's base, so that its foot is buried in the slope of the
    // hill it stands on. The bases in `MeadowScenery` must suit the heights of the hills.
    mesh.Add(Shapes::Lathe({{1.15f, -1}, {0.95f, 3.2f}}, 10), Cream)
        .Add(Shapes::Lathe({{1.4f, 3.1f}, {0.55f, 4.3f}, {0.04f, 5.5f}, {0.04f, 6.5f}}, 10), roof)
        .Add(Shapes::Box({0.45f, 0.7f, 0.3f}), Ocean, {{0, 2.1f, -0.9f}})
        .Add(Shapes::Box({0.9f, 0.5f, 0.05f}), Sun, {{0.45f, 6.2f, 0}});
    scenery.Add(mesh, White, {.at = at, .scale = Vec3{size}});
}

/// Behind the clearing, with a gap for the path and bushes at its feet.
void AddFence(Mesh& scenery) {
    const Mesh post = Shapes::Lathe({{0.17f, 0}, {0.17f, 1.15f}, {0, 1.4f}}, 4),
               rail = Shapes::Box({1.6f, 0.15f, 0.08f});
    const Mesh bush = Dome(9);
    // The fence bends towards the clearing at its ends: z is 21 in the middle and about 13.4 at x
    // = 23.
    const auto along = [](float x) { return Vec3{x, 0, 21 - x * x / 70}; };
    for (const float side : {-1.0f, 1.0f}) {
        // Each side starts 2.2 from the path's middle, which leaves a gap from about x = 2 to 6.4,
        // and works outwards.
        for (float x = PathMiddle(21) + side * 2.2f; std::abs(x) < 23; x += side * 1.4f) {
            const Vec3 here = along(x), next = along(x + side * 1.4f);
            scenery.Add(post, White, {here});
            // On the left side both steps in x are negative, so the plain arctangent gives the
            // mirrored angle there. It may ignore which end comes first, because a rail looks the
            // same after half a turn.
            const float turn = glm::degrees(std::atan((here.z - next.z) / (next.x - here.x)));
            for (const float y : {0.4f, 0.9f})
                scenery.Add(rail, Cream, {(here + next) / 2.0f + WorldUp * y, {0, turn, 0}});
        }
        for (const float x : {9.5f, 16.5f, 23.0f}) {
            const Vec3 at = along(side * x) - WorldForward * 1.6f;
            scenery.Add(bush, Foliage[0], {.at = at, .scale = {1.3f, 1.35f, 1.1f}})
                .Add(bush, Foliage[1], {.at = at + Vec3{side * 1.2f, 0, -0.4f}, .scale = Vec3{0.9f}});
        }
    }
}

void AddFlowers(Mesh& scenery) {
    Mesh tuft;
    for (const float lean : {-28.0f, 0.0f, 28.0f})
        tuft.Add(Shapes::Lathe({{0.06f, 0}, {0, 0.36f}}, 3), White, {{-lean / 400, 0, 0}, {0, 0, lean}});
    Mesh petals;
    for (int petal = 0; petal < 5; ++petal)
        petals.Add(Shapes::Disc(0.075f, 6), White,
                   {EulerRotation({0, 72.0f * static_cast<float>(petal), 0}) * WorldForward * 0.105f});

    Random random(11);
    for (int i = 0; i < 170; ++i) {
        // Thickest near the middle, which is all that a portrait window shows.
        const float side = random.Range(-1, 1);
        // The fourth power keeps half of the draws within 4.5 of the middle, as a `side` of 0.5
        // gives 4.5, while a `side` of 1 reaches 24.
        const Vec3 at{side * (8 + 16 * side * side * side * side), 0, random.Range(-24, 17)};
        // Both draws are made before this test, so a tuft that is left out does not shift the ones
        // after it.
        if (glm::length(at) < ClearingRadius + 0.8f || std::abs(at.x - PathMiddle(at.z)) < 2.1f) continue;

        scenery.Add(tuft, Rgb(0x4DBE45), {at});
        // Two tufts in five get a flower. Skipped places count in `i` as well, so the share is not
        // exact.
        if (i % 5 > 1) continue;
        const Vec3 head = at + Vec3{0, 0.3f, -0.1f}, tilt{-40, 0, 0};
        scenery.Add(petals, i % 3 ? White : Candy, {head, tilt})
            .Add(Shapes::Disc(0.06f, 6), Sun, {head + Vec3{0, 0.01f, -0.01f}, tilt});
    }
}

} // namespace

Mesh MeadowFloor() {
    constexpr Color Earth = Rgb(0xF8E2B0), Verge = Rgb(0xE3C88C);
    // The topmost layers come first, so that the ones below are not shaded where they are covered.
    Mesh floor;
    // The heights decide what covers what: flecks at 0.028, clearing at 0.02, path at 0.016, and
    // their borders at 0.01 and 0.006. A new layer needs a height of its own, or it will flicker
    // against its neighbour.
    AddFlecks(floor, Rgb(0xEBD09A));
    floor.Add(Shapes::Disc(ClearingRadius, 56), Unmown(Earth), {{0, 0.02f, 0}});
    AddPath(floor, 1.45f, 0.016f, Earth);
    floor.Add(Shapes::Disc(ClearingRadius + 0.3f, 56), Unmown(Verge), {{0, 0.01f, 0}});
    AddPath(floor, 1.62f, 0.006f, Verge);
    // Shadows fall to the right of the trunks and a little behind them, larger for larger trees.
    // At 0.03 they lie above the other layers.
    for (const Tree& tree : Trees)
        floor.Add(Shapes::Disc(tree.size * 2, 14), Unmown(Rgb(0x62B850)),
                  {{tree.x + tree.size, 0.03f, tree.z + 0.5f}});

    // The middle is a ring of its own, since depth is too coarse across triangles that reach the horizon.
    return floor.Add(Shapes::Lathe({{1400, 0}, {120, 0}, {ClearingRadius - 1, 0}}, 12), Grass,
                     {{0, -0.01f, 0}});
}

Mesh MeadowScenery() {
    Mesh scenery;
    AddFlowers(scenery);
    AddFence(scenery);
    for (const Tree& tree : Trees) AddTree(scenery, tree);
    AddTower(scenery, {-26, 6, 103}, 1.5f, Cherry);
    AddTower(scenery, {-29.5f, 6, 102}, 1.05f, Cherry);
    AddTower(scenery, {30, 7.5f, 116}, 1.4f, Grape);
    AddHills(scenery);
    return scenery;
}

} // namespace Vantor::Looks
