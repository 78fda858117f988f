/*
 * Checks which template a level number gets once the templates run out: level 31 of 30 with loop
 * start 10 gives 10 + (31 - 30) % 20 = 11.
 */
#include "game/flow/level_template.h"

#include <gtest/gtest.h>

#include <climits>

namespace Vantor {

TEST(LevelTemplates, RepeatFromTheLoopStartOnceTheyRunOut) {
    const struct {
        int level, count, loopStart, expected;
    } cases[] = {
        {29, 30, 0, 29}, {30, 30, 0, 5}, {54, 30, 0, 29},  {55, 30, 0, 5},       {31, 30, 10, 11},
        {9, 5, 0, 0},    {9, 5, 7, 4},   {77, 30, 40, 29}, {INT_MAX, 30, 0, 22},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TemplateIndexFor(c.level, c.count, c.loopStart), c.expected)
            << c.level << " of " << c.count;
}

} // namespace Vantor
