#pragma once

#include "engine/app.h"
#include "game/flow/level_template.h"

namespace Vantor {

class SpriteView;

/// The world of the game scene, as the game manager and the boosters need it.
struct PlayField {
    /// Spawning one also moves the camera to frame it, and clears away the shots of the level before.
    std::vector<LevelTemplate> levels;
    Handle<Object> levelSpawnPoint;

    Handle<Object> gameplayObject; ///< The cannon, with its `ShootController`.
    Handle<Object> menuDiorama;    ///< Hidden at first.
    std::vector<Handle<SpriteView>> backgrounds;

    Template rocketPrefab;
    Handle<Object> rocketSpawnPoint, rocketConvergePoint;
    LayerMask cubeLayer = 0;
};

/// Call it inside `Scene::Build`. Throws when a level file is malformed.
PlayField BuildPlayField(App& app);

} // namespace Vantor
