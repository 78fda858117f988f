#pragma once

#include "engine/gui/gui.h"

namespace Vantor::Nimbrel {

/// The part of the debug panel's scale that follows the screen's size.
float PanelScreenFactor(Vec2 screen);

/// Where the panel opens, in screen pixels: centred, and never smaller than 400 by 500.
GuiRect OpeningPanelRect(Vec2 screen, float sizeMultiplier);

/// A window that is too large for the screen keeps its top left corner on it.
GuiRect HeldOnScreen(GuiRect window, Vec2 screen);

} // namespace Vantor::Nimbrel
