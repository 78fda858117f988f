#pragma once

#include "engine/app.h"
#include "scenes/settings.h"

namespace Vantor {

struct GameOptions {
    AppOptions app;
    Settings settings;
    std::string remote; ///< File or address of the remote configuration.
    std::optional<std::string> tappedNotification;
};

/// The folder of the shipped assets: beside an installed program, else in the source tree.
std::filesystem::path FindAssetDir();

/// The shipped settings with `overlay` laid over them, key by key. Throws `std::runtime_error`, naming the
/// file, when one cannot be read.
Json LoadSettings(const std::filesystem::path& assetDir,
                  const std::optional<std::filesystem::path>& overlay = {});

/// Gives an app its local services, and nothing else.
void ProvideLocalServices(App& app, const GameOptions& options);

/// The whole game on its local services, ready for its first frame.
std::unique_ptr<App> MakeGame(const GameOptions& options);

} // namespace Vantor
