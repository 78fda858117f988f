/*
 * Reads a WAV file through SDL into a `Wave` with its own copy of the samples, accepting 16-bit
 * data in native byte order.
 */
#include "engine/audio/wave.h"

#include "core/log.h"

#include <SDL_audio.h>

#include <memory>

namespace Vantor {

std::optional<Wave> LoadWave(const std::filesystem::path& path) {
    SDL_AudioSpec format{};
    Uint8* bytes = nullptr;
    Uint32 size = 0;
    const bool isLoaded = SDL_LoadWAV(path.c_str(), &format, &bytes, &size) != nullptr;
    // Owned before the check, so a file that loads but has the wrong format is freed too.
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owned(bytes, &SDL_FreeWAV);
    if (!isLoaded || format.format != AUDIO_S16SYS || format.channels > 2) {
        Log::Warning("[Audio] Cannot read the sound {}.", path.string());
        return std::nullopt;
    }
    const auto* samples = reinterpret_cast<const std::int16_t*>(bytes);
    // `size` counts bytes: 88,200 of them are 44,100 samples.
    return Wave{format.channels, format.freq, {samples, samples + size / sizeof(std::int16_t)}};
}

} // namespace Vantor
