/*
 * Maps a difficulty to its coin reward, and an ever-growing level index to one of a limited set of
 * templates.
 */
#include "game/flow/level_template.h"

namespace Vantor {

int RewardFor(Difficulty difficulty) {
    switch (difficulty) {
    case Difficulty::Normal: return 20;
    case Difficulty::Medium: return 30;
    case Difficulty::Hard: return 50;
    case Difficulty::Expert: return 100;
    }
    return 0;
}

int TemplateIndexFor(int level, int templateCount, int loopStartIndex) {
    constexpr int EarliestLoopStart = 5;
    if (level < templateCount) return level;

    const int start =
        loopStartIndex < EarliestLoopStart ? EarliestLoopStart : std::min(loopStartIndex, templateCount - 1);
    const int length = templateCount - start;
    // With 12 templates and a loop start of 8, the loop is 4 long, so level 13 plays 8 + (13 - 12)
    // % 4 = 9.
    return length > 0 ? start + (level - templateCount) % length : 0;
}

} // namespace Vantor
