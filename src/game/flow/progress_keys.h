#pragma once

/// The preference keys of the player's progress. Renaming one loses what players have saved under it.
namespace Vantor::ProgressKey {

inline constexpr const char* CurrentLevel = "CurrentLevel";
inline constexpr const char* Coins = "Coins";
inline constexpr const char* Hearts = "Hearts";
inline constexpr const char* SessionCounter = "SecssionCounter";

/// Despite its name, 1 means that the next reset shows the menu.
inline constexpr const char* AutoPlay = "AutoPlay";

/// The index of the next tutorial step.
inline constexpr const char* Tutorial = "isTutorial";

/// A level index, and how many attempts at it have run out of balls.
inline constexpr const char* FailLevel = "FailLevelNo";
inline constexpr const char* FailCount = "FailCount";

/// 1 once the five extra balls have been pointed out.
inline constexpr const char* FiveBallsExplained = "IsFiveBallCalled";

/// The coins of a won level that the count-up has not yet added to "Coins". A launch that finds some pays
/// them.
inline constexpr const char* WinCoinsOwed = "WinCoinsOwed";

/// The placement of a rewarded ad that has been watched to its end and has not yet paid its heart or booster,
/// such as "free_heart" or "booster_Grenade". A launch that finds one pays it.
inline constexpr const char* AdRewardOwed = "AdRewardOwed";

/// How many takes of the additional-balls booster have yet to bring their five balls. One of them may be on
/// its way into the level just opened: it is settled when its balls land, or when that attempt ends first.
inline constexpr const char* FiveBallsOwed = "FiveBallsOwed";

} // namespace Vantor::ProgressKey
