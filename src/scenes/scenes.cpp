/*
 * Registers the two scene builders, each with its own copy of the settings, and runs the
 * measurement hooks before the first load.
 */
#include "scenes/scenes.h"

#include "scenes/measurement_setup.h"

namespace Vantor {

void StartScenes(App& app, const Settings& settings) {
    app.scene.Define(LoadingSceneName, [settings](App& owner) { BuildLoadingScene(owner, settings); });
    app.scene.Define(GameSceneName, [settings](App& owner) { BuildGameScene(owner, settings); });
    RunMeasurementHooks(app, settings);
    app.scene.Load(LoadingSceneName);
}

} // namespace Vantor
