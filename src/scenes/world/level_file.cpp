/*
 * Turns the text of level files into plans. `LoadLevels` sorts a folder's files and hands each
 * text to `ParseLevel`, which runs a fresh `Parser` over it. The parser goes line by line, keeping
 * settings in the plan, cube marks in the legend and pictures as slices, and calls `PlaceSlices`
 * after the last line. The slices hold views into the text, so the text must outlive the parse.
 * Mistakes travel as `LevelError` with a line number, to which `ParseLevel` adds the file.
 */
#include "scenes/world/level_file.h"

#include "core/files.h"
#include "core/numbers.h"
#include "core/strings.h"
#include "scenes/world/level_grid.h"

#include <fmt/core.h>

namespace Vantor {
namespace {

using Looks::CubeKind;
using Words = std::vector<std::string_view>;

constexpr int LargestPicture = 32;
constexpr int DeepestLevel = 12;
constexpr float ShieldThickness = 0.4f;

constexpr std::pair<std::string_view, Difficulty> Difficulties[] = {{"normal", Difficulty::Normal},
                                                                    {"medium", Difficulty::Medium},
                                                                    {"hard", Difficulty::Hard},
                                                                    {"expert", Difficulty::Expert}};

constexpr std::pair<std::string_view, CubeKind> Kinds[] = {
    {"wood", CubeKind::Wood}, {"jelly", CubeKind::Jelly},   {"glass", CubeKind::Glass},
    {"iron", CubeKind::Iron}, {"marble", CubeKind::Marble}, {"ice", CubeKind::Ice}};

/// The first letter of each is the mark of a wooden cube in that colour.
constexpr std::pair<std::string_view, Color> Paints[] = {
    {"red", Palette::Cherry},  {"orange", Palette::Tangerine}, {"yellow", Palette::Sun},
    {"green", Palette::Leaf},  {"mint", Palette::Mint},        {"sky", Palette::Sky},
    {"blue", Palette::Ocean},  {"violet", Palette::Grape},     {"pink", Palette::Candy},
    {"white", Palette::Cream}, {"dark", Palette::Ink}};

// Colours use lower-case letters and kinds upper-case ones, so `g` is green wood while `G` is
// glass. Two paints with the same first letter would share a mark, and the later one would win.
Legend StandardLegend() {
    Legend legend{{'W', {CubeKind::Wood}}, {'J', {CubeKind::Jelly}},  {'G', {CubeKind::Glass}},
                  {'I', {CubeKind::Iron}}, {'M', {CubeKind::Marble}}, {'F', {CubeKind::Ice}}};
    for (const auto& [name, paint] : Paints) legend[name.front()] = {CubeKind::Wood, paint};
    return legend;
}

class Parser {
public:
    // Moves the plan out at the end, so a parser serves for one text.
    LevelPlan Parse(std::string_view text) {
        for (const std::string_view line : Split(text, '\n')) {
            ++_line;
            // The cut at `#` comes first, so a remark may follow a picture row too, and `#` cannot
            // be a mark. Spaces between the `|` and the first mark survive the trimming; they keep
            // the columns of the rows aligned.
            const std::string_view content = Trim(line.substr(0, line.find('#')));
            if (content.starts_with('|'))
                ReadRow(content.substr(1));
            else if (!content.empty())
                ReadSetting(content);
        }
        // Waits for the end of the text, so that a `key` line also holds for the pictures above
        // it.
        PlaceSlices(_slices, _legend, _plan);
        if (_plan.cubes.empty()) throw LevelError{1, "the level has no cubes"};
        return std::move(_plan);
    }

private:
    void ReadRow(std::string_view cells) {
        if (_slices.empty()) Fail("a picture must follow a 'slice' line");
        auto& rows = _slices.back().rows;
        // The rows are counted before the new one goes in: the 32nd still fits and the 33rd fails.
        if (std::ssize(cells) > LargestPicture || std::ssize(rows) == LargestPicture)
            Fail(fmt::format("a picture is at most {0} by {0}", LargestPicture));
        rows.push_back({cells, _line});
    }

    void ReadSetting(std::string_view content) {
        Words words = Split(content, ' ');
        // Repeated spaces leave empty words, which would otherwise count as values.
        std::erase(words, std::string_view());
        // False means that the setting has another name; a wrong number of values throws. The
        // limits leave out the name itself, so `key` with 2 to 3 values is 3 or 4 words.
        const auto is = [&](std::string_view name, std::size_t least, std::size_t most) {
            if (words[0] != name) return false;
            if (words.size() <= least || words.size() > most + 1)
                Fail(fmt::format("wrong number of values for '{}'", name));
            return true;
        };

        if (is("difficulty", 1, 1))
            _plan.difficulty = Choose(Difficulties, words[1], "difficulty");
        else if (is("spin", 1, 1))
            _plan.spin = Number(words[1], -45, 45);
        else if (is("key", 2, 3))
            ReadKey(words);
        else if (is("shield", 7, 7))
            ReadShield(words);
        else if (is("slice", 0, 1))
            _slices.push_back({.front = _depth, .depth = TakeDepth(words)});
        else if (is("gap", 0, 1))
            TakeDepth(words);
        else
            Fail(fmt::format("unknown setting '{}'", Excerpt(words[0])));
    }

    void ReadKey(const Words& words) {
        if (words[1].size() != 1 || StageMarks.find(words[1]) != std::string_view::npos)
            Fail(fmt::format("'{}' cannot be a cube's mark", Excerpt(words[1])));
        // Replaces the whole style, so a standard mark can be redefined, and loses its old paint
        // unless this line names one.
        CubeStyle& style = _legend[words[1][0]] = {Choose(Kinds, words[2], "kind of cube")};
        if (words.size() > 3) style.paint = Choose(Paints, words[3], "colour");
    }

    void ReadShield(const Words& words) {
        const Vec3 centre{Number(words[1], -12, 12), Number(words[2], 0, 26), Number(words[3], -7, 7)};
        const Vec3 size{Number(words[4], 0.5, 12), Number(words[5], 0.5, 12), ShieldThickness};
        _plan.shields.push_back({{centre, size}, Number(words[6], -12, 12), Number(words[7], 1, 60)});
    }

    // Moves `_depth` on and returns the step, which is 1 when no number is given. A slice must
    // read its front before this call; braced initialisers run in order, so `slice 2`, `gap`,
    // `slice` gives the fronts 0 and 3.
    int TakeDepth(const Words& words) {
        const auto depth = words.size() > 1 ? ParseInteger(words[1]) : 1;
        // Compares with the room left instead of adding first, so a huge number cannot overflow
        // the sum. With 10 cells taken, 2 fits and 3 fails.
        if (!depth || *depth < 1 || *depth > DeepestLevel - _depth)
            Fail(fmt::format("depths are whole numbers from 1 that add up to at most {}", DeepestLevel));
        _depth += static_cast<int>(*depth);
        return static_cast<int>(*depth);
    }

    float Number(std::string_view word, double least, double most) const {
        const auto number = ParseDouble(word);
        // The range is tested as a negated whole because NaN fails both comparisons and must be
        // refused too.
        if (!number || !(*number >= least && *number <= most))
            Fail(fmt::format("'{}' is not a number from {} to {}", Excerpt(word), least, most));
        return static_cast<float>(*number);
    }

    template <class Value, std::size_t Count>
    Value Choose(const std::pair<std::string_view, Value> (&choices)[Count], std::string_view word,
                 std::string_view what) const {
        for (const auto& [name, value] : choices)
            if (name == word) return value;
        Fail(fmt::format("unknown {} '{}'", what, Excerpt(word)));
    }

    [[noreturn]] void Fail(std::string message) const { throw LevelError{_line, std::move(message)}; }

    LevelPlan _plan;
    Legend _legend = StandardLegend();
    std::vector<Slice> _slices;
    int _depth = 0;
    // Raised before each line is read, so the first line is 1.
    int _line = 0;
};

} // namespace

LevelPlan ParseLevel(std::string_view text, const std::filesystem::path& file) {
    try {
        LevelPlan plan = Parser().Parse(text);
        plan.name = file.stem().string();
        return plan;
    } catch (const LevelError& error) {
        throw std::runtime_error(fmt::format("{}:{}: {}", file.string(), error.line, error.message));
    }
}

std::vector<LevelPlan> LoadLevels(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".level") files.push_back(entry.path());
    if (files.empty()) throw std::runtime_error(folder.string() + " holds no levels");
    // A directory lists its entries in no set order. Paths compare as text, so `10.level` comes
    // before `2.level`.
    std::ranges::sort(files);

    std::vector<LevelPlan> plans;
    for (const auto& file : files) {
        const auto text = ReadFile(file);
        if (!text) throw std::runtime_error(file.string() + " cannot be read");
        plans.push_back(ParseLevel(*text, file));
    }
    return plans;
}

} // namespace Vantor
