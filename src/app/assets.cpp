/*
 * Finds the asset folder and reads the settings, merging an optional second file over the shipped
 * one.
 */
#include "app/game.h"
#include "core/files.h"

#include <fmt/core.h>

namespace Vantor {
namespace {

Json ReadSettings(const std::filesystem::path& path) {
    const auto text = ReadFile(path);
    // This first text serves a file that parses but holds, say, a list; Parse replaces it on a
    // syntax error.
    std::string problem = text ? "it is not a JSON object" : "it cannot be opened";
    const auto values = text ? Json::Parse(*text, &problem) : std::nullopt;
    if (!values || !values->IsMap())
        throw std::runtime_error(fmt::format("cannot read the settings {}: {}", path.string(), problem));
    return *values;
}

Json LaidOver(Json base, const Json& overlay) {
    // Only two maps are merged. {"a":{"x":1,"y":2}} under {"a":{"y":3}} gives {"a":{"x":1,"y":3}},
    // while a list is replaced whole.
    if (!base.IsMap() || !overlay.IsMap()) return overlay;
    for (const auto& [key, value] : overlay.Members()) base.Set(key, LaidOver(base[key], value));
    return base;
}

} // namespace

std::filesystem::path FindAssetDir() {
    std::error_code error;
    // Two steps up from the program: /opt/v/bin/vantor leads to /opt/v/share/vantor.
    const auto installed =
        std::filesystem::read_symlink("/proc/self/exe", error).parent_path().parent_path() / "share/vantor";
    return std::filesystem::is_directory(installed / "settings", error) ? installed : VANTOR_SOURCE_ASSETS;
}

Json LoadSettings(const std::filesystem::path& assetDir,
                  const std::optional<std::filesystem::path>& overlay) {
    const Json shipped = ReadSettings(assetDir / "settings/settings.json");
    return overlay ? LaidOver(shipped, ReadSettings(*overlay)) : shipped;
}

} // namespace Vantor
