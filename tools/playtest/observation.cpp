/*
 * Describes what is on the screen and in the running game, as JSON or as lists of elements and
 * buttons. SeeElements walks the canvases in sorted order, and the texts, buttons and visible
 * names are drawn from that walk, with the GUI layer's controls added after the canvas ones.
 * SeeState joins these with the scene and, when there is a game manager, the state of the game and
 * its cubes.
 */
#include "playtest/observation.h"

#include "engine/gui/gui_layer.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics.h"
#include "engine/ui/pointer.h"
#include "game/cubes/cube_handler.h"
#include "game/flow/game_manager.h"
#include "game/flow/level_manager.h"

#include <array>

namespace Vantor::Playtest {
namespace {

// Gives the first reason why a touch at the center would not press the button, or an empty text
// when there is none. The tests go from the button itself to what lies over it, so a disabled
// button off the screen is reported as disabled.
std::string_view ObstacleTo(App& app, const Button& button, Vec2 center) {
    if (!button.IsInteractable()) return "disabled";
    if (!IsOnScreen(app, center)) return "off the screen";
    // The GUI layer is asked first; below it, another button or no button at the point also counts
    // as covered.
    if (app.Shared<GuiLayer>().Covers(center) || ButtonAt(app, center) != &button) return "covered";
    return {};
}

Json SeeCubes(const Object& level) {
    const Camera* camera = Camera::Current(level.GetApp());
    Json::List cubes;
    // Hidden cubes are listed too, while broken ones are left out.
    for (const CubeHandler* cube : level.GetInChildren<CubeHandler>(Object::Hidden::Include)) {
        if (cube->isBreak) continue;
        const Vec3 position = cube->GetObject().Position();
        // Given as a share of the screen, so pixel 540 of 1080 becomes 0.5 at whatever resolution.
        // Cubes outside the view can fall outside 0 to 1, and without a camera both values are 0.
        const Vec2 onScreen = camera ? camera->WorldToScreen(position) / level.GetApp().screenSize : Vec2(0);
        cubes.push_back(Json::Map{{"x", position.x},
                                  {"y", position.y},
                                  {"z", position.z},
                                  {"held", cube->IsHeld()},
                                  {"screenX", onScreen.x},
                                  {"screenY", onScreen.y}});
    }
    return cubes;
}

void AddGameState(Json& state, const GameManager& game) {
    // The state's number is the index, so the names must keep the order of the enum's values. A
    // number past the last name makes at() throw.
    constexpr std::array stateNames = {"Menu", "Gameplay", "GameOver", "NewItemUnlock"};
    // Without a level the counts are 0 and the cube list is empty, so a reader of the answer finds
    // the same keys either way.
    const LevelManager* level = game.currentLevelObj ? game.currentLevelObj->Get<LevelManager>() : nullptr;
    state.Set("gameState", stateNames.at(static_cast<std::size_t>(game.gameState)));
    state.Set("currentLevel", game.currentLevel);
    state.Set("totalBalls", game.totalBalls);
    state.Set("totalCoins", game.totalCoins);
    state.Set("totalHeart", game.totalHeart);
    state.Set("totalCubes", level ? level->totalCubes : 0);
    state.Set("fallenCubes", level ? level->fallenCubes : 0);
    state.Set("cubes", level ? SeeCubes(level->GetObject()) : Json::List());
}

} // namespace

bool IsOnScreen(const App& app, Vec2 point) {
    return Bounds{Vec2(0), app.screenSize}.Contains(point);
}

std::vector<Object*> SeeElements(App& app) {
    std::vector<Object*> elements;
    for (const Canvas* canvas : SortedCanvases(app))
        for (const Rect* rect : canvas->GetObject().GetInChildren<Rect>())
            elements.push_back(&rect->GetObject());
    return elements;
}

std::vector<SeenButton> SeeButtons(App& app) {
    std::vector<SeenButton> buttons;
    for (const Object* element : SeeElements(app)) {
        const Button* button = element->Get<Button>();
        if (!button) continue;
        // The center of the element's bounds is converted to screen coordinates by the canvas
        // above it, since the obstacle tests work on the screen.
        const Vec2 center =
            FindAbove<Canvas>(*element)->ToScreen(element->Get<Rect>()->WorldBounds().Center());
        buttons.push_back({element->name, center, ObstacleTo(app, *button, center)});
    }
    for (const GuiLayer::Control& control : app.Shared<GuiLayer>().Controls())
        if (control.isButton)
            buttons.push_back(
                {control.text, control.center, control.isReachable ? "" : "disabled or out of view"});
    return buttons;
}

Json SeeTexts(App& app) {
    Json texts = Json::Map();
    // A text is filed under its object's name, but one named Caption takes its parent's: a Caption
    // under PlayButton is listed as PlayButton.
    for (const Object* element : SeeElements(app))
        if (const Text* text = element->Get<Text>())
            texts.Set(element->name == "Caption" ? element->Parent()->name : element->name, text->text);

    // Counts the controls that are not buttons, from gui:1. The numbers follow what is shown at
    // the moment, so the same label can have another key in a later answer.
    int line = 0;
    for (const GuiLayer::Control& control : app.Shared<GuiLayer>().Controls())
        if (!control.isButton) texts.Set("gui:" + std::to_string(++line), control.text);
    return texts;
}

Json SeeState(App& app) {
    // Keeps the first appearance of a name and drops repeats, so the lists stay in the order of
    // the walk.
    const auto addOnce = [](Json::List& names, const std::string& name) {
        if (std::ranges::find(names, Json(name)) == names.end()) names.emplace_back(name);
    };
    Json::List visible, buttons;
    for (const Object* element : SeeElements(app)) addOnce(visible, element->name);
    for (const SeenButton& button : SeeButtons(app))
        if (button.IsReachable()) addOnce(buttons, button.name);

    Json state = Json::Map{{"scene", app.scene.Name()},
                           {"timeScale", app.clock.timeScale},
                           {"visible", visible},
                           {"buttons", buttons},
                           {"texts", SeeTexts(app)}};
    // In a scene without a game manager, gameState and the other game keys are absent rather than
    // zero.
    if (const GameManager* game = GameManager::Instance(app)) AddGameState(state, *game);
    return state;
}

} // namespace Vantor::Playtest
