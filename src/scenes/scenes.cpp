#include "scenes/scenes.h"

namespace Vantor {

void StartScenes(App& app, const Settings& settings) {
    app.scene.Define(LoadingSceneName, [settings](App& owner) { BuildLoadingScene(owner, settings); });
    app.scene.Define(GameSceneName, [settings](App& owner) { BuildGameScene(owner, settings); });
    app.scene.Load(LoadingSceneName);
}

} // namespace Vantor
