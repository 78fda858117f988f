#include "sounds/mastering.h"

#include "sounds/filter.h"
#include "sounds/reverb.h"

#include <algorithm>
#include <numeric>

namespace Vantor::Sounds {

namespace {

constexpr double lowestHertz = 35;
constexpr double highestHertz = 9000;

double Sum(const Clip& clip) {
    return std::accumulate(clip.samples.begin(), clip.samples.end(), 0.0);
}

} // namespace

Clip OneShot(Clip clip, double seconds, double room) {
    clip.Add(Reverb(clip, 0.5, 0.6), room);
    clip.samples.resize(clip.Index(seconds));
    clip = Filtered(Filtered(clip, Pass::High, lowestHertz), Pass::Low, highestHertz);
    clip.Fade(0.0004, seconds / 4);

    // Taking the offset out as a smooth hump leaves the ends at zero.
    Clip hump = Render(seconds, clip.rate, [](double) { return 1.0; });
    hump.Fade(seconds / 2, seconds / 2);
    clip.Add(hump, -Sum(clip) / Sum(hump));
    return clip;
}

Clip Loop(Clip clip, double seconds) {
    // The filter has a tail of its own, which must wrap too.
    clip.samples.resize(clip.samples.size() + clip.Index(0.25));
    clip = Filtered(clip, Pass::High, lowestHertz);
    clip.Wrap(seconds);
    return clip;
}

void SetPeak(std::vector<Clip>& channels, double decibels) {
    double peak = 0;
    for (const Clip& channel : channels) {
        peak = std::max(peak, channel.Peak());
    }
    for (Clip& channel : channels) {
        channel.Scale(FromDecibels(decibels) / peak);
    }
}

} // namespace Vantor::Sounds
