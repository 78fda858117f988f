/*
 * Assembles the toy castle of the menu from the same cubes and turntable that the world uses.
 * `MenuDiorama` hangs the castle on the table, so that both turn together, and the camera on the
 * outer object, so that it stays still. The helpers take the place of a piece's foot in castle
 * space, where y = 0 is the table's top.
 */
#include "engine/render/camera.h"
#include "game/effects/auto_rotate.h"
#include "scenes/world/dressing.h"

namespace Vantor::Looks {
namespace {

using namespace Palette;

/// A pointed roof for one cube, with a golden knob.
Mesh RoofMesh() {
    // The eaves reach 0.72 to 0.74 from the middle, just past a unit cube's corners at 0.707.
    return Mesh()
        .Add(Shapes::Lathe({{0, 0}, {0.72f, 0}, {0.74f, 0.1f}, {0.36f, 0.55f}, {0.05f, 1.15f}}, 16), Cherry)

        .Add(Shapes::Sphere(0.13f, 10), Sun, {{0, 1.2f, 0}});
}

void AddRoof(Object& castle, Vec3 at) {
    AddPart<RoofMesh>(castle, "Roof", {.gloss = 0.6f, .glow = 0.5f}, {at});
}

void AddCube(Object& castle, Vec3 at, CubeKind kind, std::optional<Color> paint = {}) {
    Object& cube = castle.AddChild("Block");
    cube.localPosition = at + WorldUp * 0.5f;
    Cube(cube, kind, paint);
}

// `at` is a place on the ground, so its `y` is the castle's z. The top cube is of the kind
// `crown`; the roof's foot is at `height`, directly on that cube.
void AddTower(Object& castle, Vec2 at, int height, CubeKind crown, Color paint) {
    for (int y = 0; y < height; ++y)
        AddCube(castle, Vec3(at.x, y, at.y), y + 1 == height ? crown : CubeKind::Wood, paint);
    AddRoof(castle, Vec3(at.x, height, at.y));
}

void AddCastle(Object& castle) {
    AddTower(castle, {-1.5f, -1.5f}, 3, CubeKind::Wood, Sky);
    AddTower(castle, {1.5f, -1.5f}, 3, CubeKind::Wood, Grape);
    AddTower(castle, {1.5f, 1.5f}, 3, CubeKind::Wood, Tangerine);
    AddTower(castle, {-1.5f, 1.5f}, 3, CubeKind::Wood, Mint);

    // Four passes fill the walls between the towers and a keep of two by two cubes in the middle.
    // The keep starts at y = 1 and the space under it is empty, which the walls hide; nothing
    // falls, as these cubes have no bodies.
    for (const float along : {-0.5f, 0.5f})
        for (const float side : {-1.0f, 1.0f}) {
            AddCube(castle, {along, 0, side * 1.5f}, CubeKind::Wood);
            AddCube(castle, {side * 1.5f, 0, along}, side < 0 ? CubeKind::Ice : CubeKind::Iron);
            AddCube(castle, {along, 1, side * 0.5f}, CubeKind::Marble);
            AddCube(castle, {along, 2, side * 0.5f}, CubeKind::Jelly);
            AddCube(castle, {along, 3, side * 0.5f}, CubeKind::Wood, Sun);
        }
    AddCube(castle, {0, 4, 0}, CubeKind::Glass);
    AddRoof(castle, {0, 5, 0});
}

} // namespace

void MenuDiorama(Object& object) {
    Object& table = object.AddChild("Turntable");
    // With the table 0.5 thick, its underside is at 0.75, so a post of 0.75 just reaches the
    // ground. Its top is at 1.25, which is why the castle sits 0.25 above the table's middle.
    // These numbers must change together.
    table.localPosition.y = 1;
    table.localRotation = EulerRotation({0, 25, 0});
    Turntable(table, 3.2f, 0.5f, 0.75f);
    table.Add<AutoRotate>().rotationAxix = {0, 14, 0};

    Object& castle = table.AddChild("Castle");
    castle.localPosition.y = 0.25f;
    AddCastle(castle);

    Object& eye = object.AddChild("MenuCamera");
    // Looking down by 8 degrees over a distance of 21 lowers the view by about 3, to y = 4 at the
    // castle's axis.
    eye.localPosition = {0, 6.9f, -21};
    eye.localRotation = EulerRotation({8, 0, 0});
    eye.Add<Camera>().priority = 1;
}

} // namespace Vantor::Looks
