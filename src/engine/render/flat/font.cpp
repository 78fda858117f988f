/*
 * Makes glyphs on demand from three faces and caches them by character. Letters become distance
 * fields and emoji become premultiplied colour pictures, both with boxes in ems from the baseline.
 * The main and symbol faces are each opened at two sizes, one to draw from and one to measure,
 * while kerning is found by comparing the widths of short texts.
 */
#include "engine/render/flat/font.h"

#include "core/log.h"
#include "engine/render/flat/distance_field.h"
#include "engine/render/flat/pixels.h"

#include <SDL_ttf.h>

namespace Vantor {
namespace {

constexpr const char* MainFile = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";
constexpr const char* SymbolFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr const char* EmojiFile = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";

// Pixels to the em. Metrics come in whole pixels, so they are read at a much larger size than is drawn.
constexpr int DrawnEm = 64;
// Rounding to a whole pixel costs at most 1/1024 em here, against 1/64 at the drawn size.
constexpr int MeasuredEm = 1024;
// Emoji pictures are divided by this rather than by the size the face was opened at, so one 120
// pixels high is one em.
constexpr float EmojiEm = 120;

using Face = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

Face Open(const char* file, int size) {
    Face face(TTF_OpenFont(file, size), TTF_CloseFont);
    if (face) TTF_SetFontHinting(face.get(), TTF_HINTING_NONE);
    return face;
}

bool Has(const Face& face, char32_t character) {
    // A face that failed to open has no characters, which lets Make fall through to the next.
    return face && TTF_GlyphIsProvided32(face.get(), character);
}

struct Metrics {
    int left = 0, right = 0, bottom = 0, top = 0, advance = 0;
};

Metrics Measure(const Face& face, char32_t character) {
    Metrics m;
    TTF_GlyphMetrics32(face.get(), character, &m.left, &m.right, &m.bottom, &m.top, &m.advance);
    return m;
}

std::optional<Picture> Render(const Face& face, char32_t character) {
    return TakeSurface(TTF_RenderGlyph32_Blended(face.get(), character, {255, 255, 255, 255}));
}

/// The rows from `first` up to `last`.
Picture Rows(const Picture& picture, int first, int last) {
    const auto row = [&](int y) { return picture.pixels.begin() + std::ptrdiff_t{4} * picture.width * y; };
    return {picture.width, last - first, {row(first), row(last)}};
}

Font::Glyph MakeLetter(const Face& drawn, const Face& measured, char32_t character) {
    Font::Glyph glyph{.advance = static_cast<float>(Measure(measured, character).advance) / MeasuredEm};
    const Metrics metrics = Measure(drawn, character);
    const auto line = Render(drawn, character);
    // A space keeps its advance but has no picture.
    if (!line || character == ' ') return glyph;

    // The glyph comes in a picture of a whole line, which grows where the glyph would stick out of it.
    const int baseline = std::max(TTF_FontAscent(drawn.get()), metrics.top);
    const int first = std::clamp(baseline - metrics.top - 1, 0, line->height);
    const int last = std::clamp(baseline - metrics.bottom + 1, first, line->height);
    glyph.picture = DistanceField(Rows(*line, first, last), static_cast<int>(Font::Spread * DrawnEm));

    // The picture starts at the pen, or left of it when the glyph reaches back. In the example
    // above, the lower edge is (50 - 61) / 64 - 0.1875, about -0.36 em, with the field's margin
    // included.
    const Vec2 corner = Vec2(std::min(metrics.left, 0), baseline - last) / float{DrawnEm} - Font::Spread;
    glyph.box = {corner, corner + Vec2(glyph.picture.width, glyph.picture.height) / float{DrawnEm}};
    return glyph;
}

Font::Glyph MakeEmoji(const Face& face, char32_t character) {
    const auto picture = Render(face, character);
    if (!picture) return {};
    const Vec2 size = Vec2(picture->width, picture->height) / EmojiEm;
    // Centres the emoji on the capitals: one an em high runs from -0.15 to 0.85. Its size is taken
    // before the picture is halved, so halving does not change the box.
    const Vec2 corner(0, (Font::CapHeight - size.y) / 2);
    return {size.x, {corner, corner + size}, Halved(Premultiplied(*picture)), true};
}

/// Control characters, joiners and variation selectors.
bool IsInvisible(char32_t c) {
    return c < ' ' || (c >= 0x200B && c <= 0x200F) || (c >= 0xFE00 && c <= 0xFE0F);
}

} // namespace

struct Font::Faces {
    // Declared before the faces, so the library starts before any is opened and quits only after
    // all are closed.
    struct Library {
        Library() { TTF_Init(); }
        ~Library() { TTF_Quit(); }
    } library;

    Face main = Open(MainFile, DrawnEm), mainMeasured = Open(MainFile, MeasuredEm);
    Face symbols = Open(SymbolFile, DrawnEm), symbolsMeasured = Open(SymbolFile, MeasuredEm);
    Face emoji = Open(EmojiFile, DrawnEm);

    Glyph Make(char32_t character) const {
        // From here on, the symbol face has only plain versions of what the emoji face has in colour.
        constexpr char32_t FirstPictograph = 0x2600;

        // These get an empty glyph with no advance, rather than a question mark.
        if (IsInvisible(character)) return {};
        if (Has(main, character)) return MakeLetter(main, mainMeasured, character);
        const bool isSymbol = Has(symbols, character);
        // The emoji face is used from U+2600 on, or where the symbol face lacks the character. An
        // arrow such as U+2192 stays plain if the symbol face has it.
        if ((character >= FirstPictograph || !isSymbol) && Has(emoji, character))
            return MakeEmoji(emoji, character);
        return isSymbol ? MakeLetter(symbols, symbolsMeasured, character)
                        : MakeLetter(main, mainMeasured, '?');
    }

    /// Between spaces, so that no overhang counts.
    int Width(const std::string& text) const {
        int width = 0;
        TTF_SizeUTF8(mainMeasured.get(), (' ' + text + ' ').c_str(), &width, nullptr);
        return width;
    }
};

Font::Font() : _faces(std::make_unique<Faces>()) {
    // Only the main face is essential; without the others, characters fall back as in Make.
    if (!_faces->main) throw std::runtime_error(fmt::format("cannot read the font {}", MainFile));
    if (!_faces->symbols) Log::Warning("Cannot read the font {}; some symbols will be missing", SymbolFile);
    if (!_faces->emoji) Log::Warning("Cannot read the font {}; emoji will be missing", EmojiFile);
}

// Defined here because unique_ptr needs the complete type of Faces to delete it.
Font::~Font() = default;

const Font::Glyph& Font::GlyphOf(char32_t character) {
    // References handed out stay valid as the map grows, because unordered_map does not move its
    // elements.
    const auto [entry, isNew] = _glyphs.try_emplace(character);
    if (isNew) entry->second = _faces->Make(character);
    return entry->second;
}

float Font::Kerning(char32_t left, char32_t right) {
    // Only pairs from '!' to '~' are measured. Each then fits in one byte, so the key is unique:
    // 'A' and 'V' give 0x4156.
    if (std::min(left, right) <= ' ' || std::max(left, right) > '~') return 0;

    const auto [entry, isNew] = _kerning.try_emplace(left << 8 | right);
    if (isNew) {
        // The typeface keeps its pairs where only the shaper reads them, so they are found by measuring.
        const std::string a(1, static_cast<char>(left)), b(1, static_cast<char>(right));
        // Each width includes the two outer spaces, so the empty text is added back once. If "AV"
        // measures 1700, "A" 1150, "V" 1130 and the spaces alone 500, the change is -80, about
        // -0.08 em.
        const int change = _faces->Width(a + b) - _faces->Width(a) - _faces->Width(b) + _faces->Width("");
        entry->second = static_cast<float>(change) / MeasuredEm;
    }
    return entry->second;
}

} // namespace Vantor
