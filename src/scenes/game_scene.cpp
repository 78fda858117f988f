#include "scenes/scenes.h"

namespace Vantor {

void BuildGameScene(App& /*app*/, const Settings& /*settings*/) {}

} // namespace Vantor
