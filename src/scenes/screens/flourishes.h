#pragma once

#include "scenes/widgets.h"

/// The small movements and pointers that the game's screens share. None of them takes touches.
namespace Vantor {

/// For ever: drifts by `offset` and back, or swells to `scale` and back.
void Bob(Object& object, Vec2 offset, float seconds);
void Breathe(Object& object, float scale, float seconds);

/// Slowly turning rays over a glow, to stand behind a prize.
void AddSunburst(const Widget& parent, Vec2 position, float diameter, Color color);

/// A nudging hand whose finger tip is at `tip` from the anchor. At 0 degrees it points up; at 180, down.
Widget AddHand(const Widget& parent, Vec2 anchor, Vec2 tip, float degrees);

/// A card of advice; gives its text. `textArea` leaves room on the card for anything else.
Text& AddAdvice(const Widget& parent, std::string textName, std::string words, const Placement& card,
                const Placement& textArea = Fill({40, 30}));

/// A hidden holder for advice of the moment. Once shown it lasts until its screen goes, or for `seconds`.
Widget AddHint(const Widget& parent, std::string name, std::optional<float> seconds = {});

/// A hidden holder for a pointer that the game itself takes away. Whatever hides its screen meanwhile hides
/// it only for the while, so it is back with the screen.
Widget AddPointer(const Widget& parent, std::string name);

} // namespace Vantor
