#include "sounds/cues.h"
#include "sounds/impacts.h"
#include "sounds/mastering.h"
#include "sounds/music.h"
#include "sounds/wav.h"
#include "sounds/weapons.h"

#include <exception>
#include <iostream>
#include <string>

namespace Vantor::Sounds {

namespace {

// Peaks in dB of full scale. A falling wall plays a hit every 0.08 s and a break every 0.12 s over the
// music and a shot, and these leave that sum room to spare. Ringing sounds seem louder, so they sit lower.
constexpr double musicPeak = -14;
constexpr struct {
    const char* name;
    Clip (*make)();
    double peak;
} effects[] = {
    {"shot", Shot, -8.5},
    {"hit", HitWood, -14},
    {"hit_glass", HitGlass, -15},
    {"hit_metal", HitMetal, -15},
    {"hit_stone", HitStone, -14},
    {"hit_jelly", HitJelly, -15},
    {"break", BreakWood, -14},
    {"break_glass", BreakGlass, -15},
    {"break_stone", BreakStone, -14},
    {"pop", Pop, -13},
    {"explosion", Explosion, -6},
    {"rocket_launch", RocketLaunch, -10},
    {"rocket_flight", RocketFlight, -17},
    {"rocket_impact", RocketImpact, -7},
    {"coin", Coin, -18},
    {"coin_add", CoinAdd, -14},
    {"click", Click, -16},
    {"win", Win, -9},
};

void WriteAll(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    const auto write = [&folder](const std::string& name, std::vector<Clip> channels, double peak) {
        SetPeak(channels, peak);
        WriteWav(folder / (name + ".wav"), channels);
    };
    for (const auto& effect : effects) {
        write(effect.name, {effect.make()}, effect.peak);
    }
    write("music", Music(), musicPeak);
}

} // namespace

} // namespace Vantor::Sounds

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: vantor-sounds OUTPUT_DIR\n";
        return 2;
    }
    try {
        Vantor::Sounds::WriteAll(argv[1]);
    } catch (const std::exception& error) {
        std::cerr << "vantor-sounds: " << error.what() << '\n';
        return 1;
    }
}
