#pragma once

#include "sounds/clip.h"

namespace Vantor::Sounds {

// Cubes knocking and breaking. All are short, because a falling wall plays many at once.

Clip HitWood();
Clip HitGlass();
Clip HitMetal();
Clip HitStone();
Clip HitJelly();
Clip BreakWood();
Clip BreakGlass();
Clip BreakStone();

} // namespace Vantor::Sounds
