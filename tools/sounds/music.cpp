/*
 * Turns the score into a stereo loop. Four parts read each bar in turn, make a clip for every note
 * and hand it to Place, which adds it to both channels at a time counted from the start of that
 * bar. They share one seeded random stream, so the result repeats exactly, but adding or
 * reordering notes changes the timing and level of those that follow.
 */
#include "sounds/music.h"

#include "sounds/instruments.h"
#include "sounds/mastering.h"
#include "sounds/reverb.h"
#include "sounds/score.h"
#include "sounds/synthesis.h"

#include <cmath>

namespace Vantor::Sounds {

namespace {

constexpr int musicRate = 32000;
constexpr int quaversPerBar = 8;
constexpr double beat = 60 / beatsPerMinute;
constexpr double barLength = 4 * beat;
// Twenty bars of 2.4 seconds make 48 seconds, and a bar added to the score lengthens the loop by
// itself.
constexpr double loopLength = barLength * std::size(score);
/// How far through a beat its second quaver falls; a half would be straight.
constexpr double swing = 0.57;

class Band {
public:
    void Play(const Bar& bar) {
        Melody(bar);
        Harmony(bar);
        Bass(bar);
        Shaker(bar);
        _barStart += barLength;
    }

    std::vector<Clip> Mix() const {
        const auto channel = [](Clip clip, double roomSize) {
            // The echoes are a separate clip laid over the dry sound. They go in before Loop so
            // that those of the last bar wrap round to the first.
            clip.Add(Reverb(clip, 1.6, roomSize), 0.3);
            return Loop(clip, loopLength);
        };
        return {channel(_left, 1), channel(_right, 1.07)};
    }

private:
    /// Plays a note a little unevenly, as a person would. `pan` runs from -1 (left) to 1.
    void Place(const Clip& note, int quaver, double gain, double pan) {
        const double late = _random.Between(0, 0.008);
        const int wholeBeats = quaver / 2;
        // Quaver 3 is one whole beat plus a swung part: 0.6 * 1.57 = 0.942 seconds into the bar,
        // before any lateness.
        const double time = _barStart + beat * (wholeBeats + swing * (quaver % 2)) + late;
        const double level = gain * _random.Between(0.88, 1);
        // The angle runs from 0 to a quarter turn, so the squares of the two gains add up to one
        // and a note keeps its power wherever it sits. At pan 0 each side gets about 0.71.
        const double angle = (pan + 1) * tau / 8;
        _left.Add(note, level * std::cos(angle), time);
        _right.Add(note, level * std::sin(angle), time);
    }

    void Melody(const Bar& bar) {
        for (int quaver = 0; quaver < quaversPerBar; ++quaver) {
            // Quaver 7 reads characters 21 and 22, so rests must be written out to the end; substr
            // throws if it starts past the end.
            const std::string_view note = bar.melody.substr(3 * static_cast<std::size_t>(quaver), 2);
            if (note == "..") {
                continue;
            }
            const double accent = (quaver % 2 == 0 ? 1 : 0.85) * (bar.section == Section::Lull ? 0.7 : 1);
            if (bar.section == Section::Answer) {
                Place(Kalimba(Pitch(note), musicRate), quaver, 0.85 * accent, 0.15);
            } else {
                Place(Marimba(Pitch(note), musicRate), quaver, accent, -0.15);
            }
        }
    }

    void Harmony(const Bar& bar) {
        const auto& voices = bar.chord.voices;
        double pan = 0.5;
        for (std::string_view voice : voices) {
            Place(Pad(Pitch(voice), barLength, musicRate), 0, 0.085, pan);
            pan = -pan;
        }
        // Whichever instrument is not singing accompanies.
        if (bar.section == Section::Answer) {
            // The remainder by 4 turns these quavers into voices 1, 2, 0, 1 and 3, a broken chord.
            for (int quaver : {1, 2, 4, 5, 7}) {
                Place(Marimba(Pitch(voices[static_cast<std::size_t>(quaver) % 4]), musicRate), quaver, 0.26,
                      -0.45);
            }
        } else {
            for (int quaver : {2, 6}) {
                Place(Kalimba(Pitch(voices[1]), musicRate), quaver, 0.15, 0.5);
                Place(Kalimba(Pitch(voices[2]), musicRate), quaver, 0.15, 0.3);
            }
        }
    }

    void Bass(const Bar& bar) {
        const auto pluck = [this](std::string_view note, int quaver, double beats, double gain) {
            Place(Pluck(Pitch(note), beats * beat, musicRate), quaver, gain, 0);
        };
        if (bar.section == Section::Lull) {
            pluck(bar.chord.root, 0, 3.8, 0.6);
            return;
        }
        pluck(bar.chord.root, 0, 1.5, 0.62);
        pluck(bar.chord.root, 3, 0.42, 0.34);
        pluck(bar.chord.fifth, 4, 1.8, 0.52);
    }

    void Shaker(const Bar& bar) {
        for (int quaver = 0; quaver < quaversPerBar; ++quaver) {
            const bool backbeat = quaver % 4 == 2;
            if (backbeat || bar.section != Section::Lull) {
                const Clip shake = Puff(_random, Pass::Band, {4800, 6500, 0.03}, {0.016, 0.15}, musicRate);
                Place(shake, quaver, backbeat ? 0.15 : 0.08, 0.35);
            }
        }
    }

    Random _random{51};
    Clip _left{0, musicRate};
    Clip _right{0, musicRate};
    double _barStart = 0;
};

} // namespace

std::vector<Clip> Music() {
    Band band;
    for (const Bar& bar : score) {
        band.Play(bar);
    }
    return band.Mix();
}

} // namespace Vantor::Sounds
