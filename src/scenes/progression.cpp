/*
 * Lists the boosters and the items that the player unlocks, with their texts, art and levels. Both
 * functions build a fresh list on each call, and the caller keeps it as the working copy. In both,
 * the levels rise from the first entry to the last.
 */
#include "scenes/progression.h"

namespace Vantor {
namespace {

using enum BoostersHandler::BoosterType;

constexpr int FreeBoosters = 2;

BoostersHandler::BoosterData Booster(BoostersHandler::BoosterType kind, int unlockLevel, const Sprite& art,
                                     std::string name, std::string info) {
    // DoubleBalls, Grenade and BurstFire get the hand guide. A new kind gets it too, unless it is
    // excluded here.
    const bool isAimed = kind != TripleRockets && kind != AdditionalBalls;
    return {.BoosterName = std::move(name),
            .BoosterInfo = std::move(info),
            .typeOfBooster = kind,
            .defaultAmount = FreeBoosters,
            .unlockLevel = unlockLevel,
            .isHandGuide = isAimed,
            .lockedSprite = "booster_locked",
            .unlockedSprite = art,
            .boosterPanelSprite = art,
            .firstUnlockSprite = art};
}

} // namespace

// The booster bar places its buttons in this order. Levels count from 0, so the 2 of the first
// booster means the third level.
std::vector<BoostersHandler::BoosterData> BoosterCatalogue() {
    return {
        Booster(DoubleBalls, 2, "booster_quad", "Quad Shot", "Fire four balls at once!"),
        Booster(TripleRockets, 4, "booster_rockets", "Triple Rockets", "Three rockets hunt down cubes!"),
        Booster(Grenade, 7, "booster_grenade", "Grenade", "Shatter every cube in the blast!"),
        Booster(BurstFire, 9, "booster_burst", "Burst Fire", "Fire three balls in a row!"),
        Booster(AdditionalBalls, 12, "booster_extra", "Extra Balls", "Start with five more balls!"),
    };
}

std::vector<ItemData> ItemCatalogue() {
    return {
        {"item_jelly", "Jelly", "It pops when it hits the ground.", 3},
        {"item_glass", "Glass", "One touch of a ball and it shatters.", 5},
        {"item_iron", "Iron", "Heavy! Knock out what it stands on.", 8},
        {"item_marble", "Marble", "It takes a firm hit to shift.", 11},
        {"item_ice", "Ice", "Slippery. Send it sliding off!", 14},
        {"item_turntable", "Turntable", "The tower turns. Time your shots!", 17},
        {"item_wall", "Shield Wall", "Nothing gets through. Aim around it.", 21},
    };
}

} // namespace Vantor
