#pragma once

#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"

namespace Vantor {

/// A pre-level slot of the level panel. Its count is shown and never spent.
struct BoosterData {
    Handle<Button> boosterButton;
    Handle<Text> boosterUnlockText;
    Handle<Text> boosterAmountText;
    int boosterUnlockLevel = 0;
    int boosterCount = 0;
    std::string saveKey;
};

} // namespace Vantor
