#pragma once

/// The sounds and vibrations of the game's flow. Each does nothing in a scene that lacks its manager.
namespace Vantor {

class App;

void PlayClick(App& app);
void PlayClickWithoutVibration(App& app);
void PlayRefusal(App& app);
void PlayCoinSound(App& app);
void StartMusic(App& app);
void StopMusic(App& app);
void VibrateForWin(App& app);
void VibrateForLoss(App& app);

} // namespace Vantor
