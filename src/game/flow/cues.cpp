#include "game/flow/cues.h"

namespace Vantor {

void PlayClick(App&) {}
void PlayClickWithoutVibration(App&) {}
void PlayRefusal(App&) {}
void PlayCoinSound(App&) {}
void StartMusic(App&) {}
void StopMusic(App&) {}
void VibrateForWin(App&) {}
void VibrateForLoss(App&) {}

} // namespace Vantor
