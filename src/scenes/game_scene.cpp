#include "scenes/cross_promo_setup.h"
#include "scenes/scenes.h"

namespace Vantor {

void BuildGameScene(App& app, const Settings& settings) {
    if (settings.testMode) BuildCrossPromoTestPanel(app);
}

} // namespace Vantor
