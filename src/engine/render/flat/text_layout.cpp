/*
 * Places the letters of a text in a box. Measure lays the characters on one line in ems, so the
 * same run can be broken again for any letter size without asking the font. BreakLines cuts the
 * run into lines, LargestFittingSize says how big they may be, and LayOutText alternates between
 * the two until the size settles. It then aligns the lines and gives each letter its origin, with
 * y pointing up.
 */
#include "engine/render/flat/text_layout.h"

#include "core/strings.h"

#include <limits>

namespace Vantor {
namespace {

constexpr float Unlimited = std::numeric_limits<float>::infinity();

/// The text on one endless line, in ems.
struct Run {
    std::u32string characters;
    // Holds one entry more than `characters`, so offsets[i + 1] is valid for every character i.
    std::vector<float> offsets{0}; ///< Where each character starts, and the last one ends.
};

struct Line {
    std::size_t begin, end;
    float width;
};

Run Measure(std::string_view text, Font& font) {
    Run run;
    while (!text.empty()) {
        const char32_t character = TakeCharacter(text);
        // Kerning moves the end of the previous character, which is also the start of this one.
        if (!run.characters.empty()) run.offsets.back() += font.Kerning(run.characters.back(), character);
        run.characters.push_back(character);
        run.offsets.push_back(run.offsets.back() + font.GlyphOf(character).advance);
    }
    return run;
}

// With advances of 0.5 and a widest of 2, "aa bb" reaches 2.5 at its last letter and is cut at the
// space into two lines of width 1. A word without a space before it on its line stays whole,
// however wide.
std::vector<Line> BreakLines(const Run& run, float widest) {
    std::vector<Line> lines;
    std::size_t begin = 0, lastSpace = 0;
    const auto endLineAt = [&](std::size_t end) {
        lines.push_back({begin, end, run.offsets[end] - run.offsets[begin]});
        // Skips the space or line feed itself, so it belongs to neither line.
        begin = end + 1;
    };

    for (std::size_t i = 0; i < run.characters.size(); ++i) {
        if (run.characters[i] == '\n')
            endLineAt(i);
        else if (run.characters[i] == ' ')
            lastSpace = i;
        else if (lastSpace > begin && run.offsets[i + 1] - run.offsets[begin] > widest)
            endLineAt(lastSpace);
    }
    // Runs even for an empty text, so there is at least one line; Depth and LargestFittingSize
    // rely on that.
    endLineAt(run.characters.size());
    return lines;
}

/// From the first baseline to the last.
float Depth(const std::vector<Line>& lines) {
    return static_cast<float>(lines.size() - 1) * Font::LineHeight;
}

// The height counts one em beyond the distance between baselines. Lines without width set no limit
// across.
float LargestFittingSize(const std::vector<Line>& lines, Vec2 room) {
    const float width = std::ranges::max(lines, {}, &Line::width).width;
    return std::min(width > 0 ? room.x / width : Unlimited, room.y / (Depth(lines) + 1));
}

} // namespace

TextLayout LayOutText(const Text& text, const Bounds& box, Font& font) {
    const Vec2 room(box.Size().x > 0 ? box.Size().x : Unlimited, box.Size().y > 0 ? box.Size().y : Unlimited);
    const Run run = Measure(text.text, font);

    // Smaller letters wrap differently, so wrapping text comes down in steps.
    constexpr float Step = 0.95f;
    constexpr int MostSteps = 40;
    float size = text.size;
    std::vector<Line> lines = BreakLines(run, text.wraps ? room.x / size : Unlimited);
    // Stops once what remains is less than one step. Forty steps reach about 13% of the asked
    // size.
    for (int i = 0; text.wraps && i < MostSteps && LargestFittingSize(lines, room) < size * Step; ++i) {
        size *= Step;
        lines = BreakLines(run, room.x / size);
    }
    // The remaining shrink keeps the line breaks, which still fit because smaller letters only
    // make the lines narrower.
    size = std::min(size, LargestFittingSize(lines, room));

    const float share = text.align == Text::Align::Left ? 0 : text.align == Text::Align::Right ? 1 : 0.5f;
    TextLayout layout{size, {}};
    layout.letters.reserve(run.characters.size());
    // Centres the span from the top of the first line's capitals to the last baseline. A single
    // line thus has its baseline half a capital's height below the centre.
    float baseline = box.Center().y + (Depth(lines) - Font::CapHeight) * size / 2;
    for (const Line& line : lines) {
        // In a box without width, this aligns the line to the point box.min.x: it starts there,
        // ends there or straddles it.
        const float left = box.min.x + (box.Size().x - line.width * size) * share;
        for (std::size_t i = line.begin; i < line.end; ++i)
            layout.letters.push_back(
                {run.characters[i], {left + (run.offsets[i] - run.offsets[line.begin]) * size, baseline}});
        baseline -= Font::LineHeight * size;
    }
    return layout;
}

} // namespace Vantor
