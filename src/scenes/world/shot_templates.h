/*
 * Builders for the three projectiles, and the radius that balls and grenades share.
 */
#pragma once

#include "engine/scene/object.h"

namespace Vantor {

inline constexpr float BallRadius = 0.42f;

void BuildBall(Object& object);
void BuildGrenade(Object& object);
void BuildRocket(Object& object);

} // namespace Vantor
