#pragma once

#include "engine/scene/single.h"
#include "game/flow/level_template.h"

namespace Vantor {

/// On the root of a level: counts its cubes and calls the win. The newest level is the instance.
class LevelManager final : public Single<LevelManager> {
public:
    Difficulty difficulty = Difficulty::Normal;
    int totalCubes = 0;
    int fallenCubes = 0;

    /// Reserved for props that belong to one level.
    Handle<Object> extraBallsBooster, bombBooster, laserBooster, slowMotionBooster;

    /// Each counted cube reports once. The last one wins the attempt, unless it is already lost.
    void CubeFell();

private:
    void OnCreate() override { BecomeInstance(); }
    void OnFirstFrame() override;
    void LevelComplete();
};

} // namespace Vantor
