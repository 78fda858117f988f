#pragma once

#include "engine/app.h"
#include "scenes/settings.h"

namespace Vantor {

inline constexpr const char* LoadingSceneName = "Loading";
inline constexpr const char* GameSceneName = "Vantor Game";

/// Defines both scenes, runs the hooks that come before any scene, and asks for the first.
void StartScenes(App& app, const Settings& settings);

void BuildLoadingScene(App& app, const Settings& settings);
void BuildGameScene(App& app, const Settings& settings);

} // namespace Vantor
