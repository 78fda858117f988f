#include "scenes/measurement_setup.h"
#include "scenes/scenes.h"

namespace Vantor {

void BuildLoadingScene(App& app, const Settings& settings) {
    BuildMeasurement(app, settings);
    app.scene.Load(GameSceneName);
}

} // namespace Vantor
