/*
 * Keeps a booster's count and its first-unlock mark in the preferences, under keys built from the
 * name of its type. Once loaded, the count changes through `StoreCount`, which sets the field and
 * the saved value together; the callers then refresh the button.
 */
#include "core/log.h"
#include "core/numbers.h"
#include "game/boosters/power_up_button_handler.h"

namespace Vantor {
namespace {

using Booster = BoostersHandler::BoosterData;

std::string CountKey(const Booster& booster) {
    return fmt::format("Booster_{}", NameOf(booster.typeOfBooster));
}

std::string FirstUnlockKey(const Booster& booster) {
    return CountKey(booster) + "_firstUnlock";
}

void StoreCount(App& app, Booster& booster, int count) {
    booster.amountRemaining = count;
    app.prefs.SetInt(CountKey(booster), count);
    app.prefs.Save();
}

} // namespace

// These names are part of the saved keys, such as `Booster_Grenade`, so changing one would leave
// the player's stored count behind.
std::string_view NameOf(BoostersHandler::BoosterType kind) {
    using enum BoostersHandler::BoosterType;
    switch (kind) {
    case DoubleBalls: return "DoubleBalls";
    case TripleRockets: return "TripleRockets";
    case Grenade: return "Grenade";
    case BurstFire: return "BurstFire";
    case AdditionalBalls: return "AdditionalBalls";
    }
    return {};
}

void Booster::LoadBoosterValues(App& app) {
    amountRemaining = std::max(0, app.prefs.GetInt(CountKey(*this), defaultAmount));
    isFirstUnlock = app.prefs.GetInt(FirstUnlockKey(*this)) == 0;
}

void Booster::SetFirstUnlock(App& app) {
    isFirstUnlock = false;
    app.prefs.SetInt(FirstUnlockKey(*this), 1);
    app.prefs.Save();
}

void Booster::AddAmount(App& app, int amount) {
    // The saturating sum cannot wrap round before it is limited: 4 plus 3 with a maximum of 5
    // stores 5.
    StoreCount(app, *this, std::max(0, std::min(SaturatingAdd(amountRemaining, amount), maxAmount)));
    if (powerUpButtonHandler) powerUpButtonHandler->UpdateButtonState();
}

bool Booster::ShouldUse(App& app) {
    if (auto* inventory = Instance(app)) inventory->HideBoosterTutorial();

    // In debug mode a booster is neither checked for nor spent.
    if (!inDebug) {
        if (amountRemaining <= 0) {
            Log::Info("<color=red>No boosters remain</color>");
            return false;
        }
        StoreCount(app, *this, amountRemaining - 1);
    }
    // Stays set until the booster is fired or the per-level reset clears it, and `Take` refuses it
    // meanwhile.
    isActive = true;
    if (powerUpButtonHandler) powerUpButtonHandler->UpdateButtonState();
    return true;
}

} // namespace Vantor
