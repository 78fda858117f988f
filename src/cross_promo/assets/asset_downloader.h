#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/routine.h"

#include <filesystem>

namespace Vantor {
class App;
}

namespace Vantor::CrossPromo::AssetDownloader {

using Callback = std::function<void(bool isSuccess, std::int64_t sizeBytes)>;

/// Each makes up to `retryCount` + 1 attempts, two seconds of game time apart, and reports exactly once.
/// The target only ever holds a whole file. An image passes through memory; a video is streamed to disk.
Routine DownloadImage(App& app, std::string url, std::filesystem::path target, int timeoutSeconds,
                      int retryCount, Callback onComplete);
Routine DownloadVideo(App& app, std::string url, std::filesystem::path target, int timeoutSeconds,
                      int retryCount, Callback onComplete);

/// Null when the file is missing or is no usable PNG or JPEG.
std::shared_ptr<const Picture> LoadTextureFromDisk(const std::filesystem::path& path);

} // namespace Vantor::CrossPromo::AssetDownloader
