/*
 * Holds the tune as constant data, read bar by bar. The section of a bar decides which instruments
 * play and how busy they are, its chord feeds the harmony and bass, and its string gives the
 * melody. Pitches stay as text, a note letter and an octave digit, until they are played. The
 * tempo and the number of bars together set the length of the loop.
 */
#pragma once

#include <array>
#include <string_view>

namespace Vantor::Sounds {

// The bass alone plays root and fifth, so the voices may leave the root out. Those of eMinor7 have
// no E and equal those of g; only the bass tells the two chords apart.
struct Chord {
    std::string_view root;
    std::string_view fifth;
    std::array<std::string_view, 4> voices;
};

namespace Chords {
inline constexpr Chord c{"C3", "G2", {"G3", "C4", "E4", "G4"}};
inline constexpr Chord dMinor7{"D2", "A2", {"A3", "C4", "F4", "A4"}};
inline constexpr Chord eMinor7{"E2", "B2", {"G3", "B3", "D4", "G4"}};
inline constexpr Chord fMajor7{"F2", "C3", {"A3", "C4", "E4", "A4"}};
inline constexpr Chord g{"G2", "D3", {"G3", "B3", "D4", "G4"}};
inline constexpr Chord gSuspended{"G2", "D3", {"A3", "C4", "F4", "A4"}};
inline constexpr Chord aMinor7{"A2", "E2", {"G3", "C4", "E4", "A4"}};
} // namespace Chords

/// The marimba sings the verse, the kalimba answers it, and the lull rests the ear before it starts again.
enum class Section { Verse, Answer, Lull };

struct Bar {
    Section section;
    Chord chord;
    /// Eight quavers, three characters apart; ".." strikes nothing.
    std::string_view melody;
};

inline constexpr double beatsPerMinute = 100;

// Each melody has 23 characters: eight slots of two and seven spaces. Slots are found by position,
// so a missing space shifts every later note.
inline constexpr Bar score[] = {
    {Section::Verse, Chords::c, "E5 .. G5 E5 .. D5 C5 .."},
    {Section::Verse, Chords::aMinor7, ".. A4 C5 E5 .. .. .. .."},
    {Section::Verse, Chords::fMajor7, "A4 .. C5 A4 .. E5 D5 C5"},
    {Section::Verse, Chords::g, "D5 .. .. G4 .. .. .. D5"},
    {Section::Verse, Chords::c, "E5 .. G5 E5 .. A5 G5 .."},
    {Section::Verse, Chords::eMinor7, ".. E5 D5 B4 .. .. G4 .."},
    {Section::Verse, Chords::gSuspended, "A4 .. F5 D5 .. A4 D5 .."},
    {Section::Verse, Chords::c, "C5 .. .. .. .. .. .. .."},

    {Section::Answer, Chords::fMajor7, "A5 .. .. G5 .. .. E5 .."},
    {Section::Answer, Chords::eMinor7, "G5 .. .. D5 .. .. B4 D5"},
    {Section::Answer, Chords::dMinor7, "F5 .. .. D5 .. .. A4 C5"},
    {Section::Answer, Chords::aMinor7, "E5 .. .. .. .. C5 E5 G5"},
    {Section::Answer, Chords::fMajor7, "A5 .. .. C6 .. .. G5 A5"},
    {Section::Answer, Chords::eMinor7, "G5 .. .. E5 .. .. D5 .."},
    {Section::Answer, Chords::dMinor7, "C5 .. D5 F5 .. A5 .. .."},
    {Section::Answer, Chords::g, "G5 .. .. D5 .. .. .. .."},

    {Section::Lull, Chords::aMinor7, ".. .. .. .. E5 .. C5 .."},
    {Section::Lull, Chords::fMajor7, "A4 .. .. .. .. .. .. .."},
    {Section::Lull, Chords::dMinor7, ".. .. .. .. F5 .. C5 .."},
    {Section::Lull, Chords::g, "B4 .. .. .. .. G4 A4 D5"},
};

} // namespace Vantor::Sounds
