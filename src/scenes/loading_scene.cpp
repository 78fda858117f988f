#include "scenes/scenes.h"

namespace Vantor {

void BuildLoadingScene(App& app, const Settings& /*settings*/) {
    app.scene.Load(GameSceneName);
}

} // namespace Vantor
