/*
 * Loads a folder of SVG files as text and turns each into pixels only when a size is asked for.
 * Loading reads the shape from the root element, Find gives the art by name, and Rasterised picks
 * or makes a raster for a scale step and stores it in the shared atlas. The regions it returns
 * point into that atlas, so they last no longer than it does.
 */
#include "engine/render/flat/art_library.h"

#include "core/files.h"
#include "core/log.h"
#include "core/numbers.h"
#include "core/strings.h"
#include "engine/render/flat/pixels.h"

#include <SDL_image.h>

namespace Vantor {
namespace {

constexpr float StepsPerOctave = 4;
constexpr float LongestSide = 4096;

/// The numbers in an attribute of the root element.
std::vector<float> RootNumbers(std::string_view svg, std::string_view attribute) {
    // Without an "<svg" the whole text is removed and the result is empty, since removing npos
    // characters would be undefined.
    svg.remove_prefix(std::min(svg.find("<svg"), svg.size()));
    svg = svg.substr(0, svg.find('>'));
    // The leading space and the `="` keep "width" from matching inside "stroke-width".
    const std::size_t start = svg.find(fmt::format(" {}=\"", attribute));
    if (start == std::string_view::npos) return {};

    std::vector<float> numbers;
    // Words that do not parse or are out of range are dropped, so a slice with one bad number no
    // longer has four and is ignored.
    for (const std::string_view word : Split(Split(svg.substr(start), '"')[1], ' '))
        if (const auto number = ParseDouble(word); number && *number >= 0 && *number <= LongestSide)
            numbers.push_back(static_cast<float>(*number));
    return numbers;
}

std::optional<ArtLibrary::Art> ReadArt(const std::filesystem::path& file) {
    std::string source = ReadFile(file).value_or("");
    const auto width = RootNumbers(source, "width"), height = RootNumbers(source, "height");
    if (width.empty() || height.empty() || width[0] < 1 || height[0] < 1) {
        Log::Error("{} is not SVG art with a width and a height", file.string());
        return std::nullopt;
    }

    SpriteShape shape{{width[0], height[0]}};
    if (const auto slice = RootNumbers(source, "data-slice"); slice.size() == 4)
        shape.slice = Vec4(slice[0], slice[1], slice[2], slice[3]);
    return ArtLibrary::Art{shape, std::move(source), {}};
}

Picture Rasterise(const ArtLibrary::Art& art, float scale) {
    const Vec2 size = art.shape.size;
    scale = std::min(scale, LongestSide / std::max(size.x, size.y));

    // The other side is rounded up to whole pixels, so the error is least when that is the longer one.
    const int shorter = std::max(RoundToInt(std::min(size.x, size.y) * scale), 1);
    // The side given as 0 follows from the proportions. Art of 100 by 300 at scale 0.5 asks for a
    // width of 50 and comes out 150 high.
    const bool isTall = size.x < size.y;
    SDL_RWops* stream = SDL_RWFromConstMem(art.source.data(), static_cast<int>(art.source.size()));
    auto picture = TakeSurface(IMG_LoadSizedSVG_RW(stream, isTall ? shorter : 0, isTall ? 0 : shorter));
    SDL_RWclose(stream);

    if (picture && !picture->pixels.empty()) return Premultiplied(std::move(*picture));
    Log::Error("Cannot rasterise art: {}", SDL_GetError());
    // One clear pixel meets the atlas's need for at least one, and is cached like any raster, so
    // the failure is not retried at this step.
    return {1, 1, {0, 0, 0, 0}};
}

} // namespace

int ScaleStep(float scale) {
    constexpr float Tolerance = 0.05f;
    // Scale 1 gives step 0 and 1.5 gives step 3, which is drawn at about 1.68. The tolerance lets
    // 1.005 stay at step 0 rather than rise for a rounding error.
    return RoundToInt(std::ceil(std::log2(std::clamp(scale, 1.0f / 64, 64.0f)) * StepsPerOctave - Tolerance));
}

ArtLibrary::ArtLibrary(const std::filesystem::path& folder, Atlas& atlas) : _atlas(atlas) {
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".svg") _art.emplace(entry.path().stem(), ReadArt(entry.path()));
}

ArtLibrary::Art* ArtLibrary::Find(const std::string& name) {
    // An unknown name leaves an empty entry behind, as a file that failed to load does, so later
    // lookups return null quietly.
    const auto [entry, isNew] = _art.try_emplace(name);
    if (isNew) Log::Error("There is no art named \"{}\"", name);
    return entry->second ? &*entry->second : nullptr;
}

const Region& ArtLibrary::Rasterised(Art& art, float scale) {
    // Linear filtering shrinks cleanly by up to half an octave.
    constexpr int SpareSteps = 2;
    const int step = ScaleStep(scale);
    const auto nearest = art.rasters.lower_bound(step);
    // For step 3 a raster of step 5 is reused, while one of step 2 is too coarse and one of step 6
    // too large.
    if (nearest != art.rasters.end() && nearest->first <= step + SpareSteps) return nearest->second;
    return art.rasters[step] =
               _atlas.Add(Rasterise(art, std::exp2(static_cast<float>(step) / StepsPerOctave)));
}

} // namespace Vantor
