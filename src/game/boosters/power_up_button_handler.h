#pragma once

#include "game/boosters/boosters_handler.h"

namespace Vantor {

/// The view of one booster's button: its count, the badge that offers more, or its lock.
class PowerUpButtonHandler final : public Component {
public:
    BoostersHandler::BoosterType boosterType = BoostersHandler::BoosterType::DoubleBalls;
    const BoostersHandler::BoosterData* linkedBoosterData = nullptr;
    Handle<Object> remainingTextObject, watchAdObject, LockImage;
    Handle<Text> remainingText;

    void UpdateButtonState();
    void HandleLockState(bool isLock);

private:
    void OnCreate() override { Link(); }
    void Link();
};

} // namespace Vantor
