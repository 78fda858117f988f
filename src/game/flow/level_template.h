#pragma once

#include "engine/scene/object.h"

namespace Vantor {

enum class Difficulty { Normal, Medium, Hard, Expert };

/// A level that can be spawned. `build` puts a `LevelManager` of the same difficulty on the root.
struct LevelTemplate {
    Difficulty difficulty = Difficulty::Normal;
    Template build;
};

/// The coins that winning a level pays.
int RewardFor(Difficulty difficulty);

/// Which template a level index plays. Once the templates run out they repeat from `loopStartIndex`, but
/// never from the first five, which are lessons.
int TemplateIndexFor(int level, int templateCount, int loopStartIndex);

} // namespace Vantor
