#pragma once

#include "measurement/qv_core.h"

namespace Vantor {

/// Has the measurement start-up start cross-promotion, once remote configuration is ready.
void BindCrossPromo(QV::QV_Core& core);

/// The debug panel, closed at first, and the tab at the screen's edge that opens and closes it.
void BuildCrossPromoTestPanel(App& app);

} // namespace Vantor
