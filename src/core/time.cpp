#include "core/time.h"

#include "core/numbers.h"
#include "core/strings.h"

#include <date/tz.h>

#include <cmath>
#include <ctime>
#include <sstream>

namespace Vantor {
namespace {

using namespace std::chrono;

/// Reads the whole text in one format, as if it were UTC. Only years 1 to 9999 pass.
std::optional<UtcTime> ParseAs(std::string_view text, const std::string& format) {
    std::istringstream stream{std::string(text)};
    UtcTime time;
    date::from_stream(stream, format.c_str(), time);
    if (stream.fail() || stream.peek() != std::char_traits<char>::eof()) return std::nullopt;
    return FromTickCount(TickCount(time));
}

} // namespace

Ticks FromSeconds(double secondCount) {
    constexpr double limit = 10'000 * 365.25 * 86'400;
    if (std::isnan(secondCount)) return {};
    return round<Ticks>(duration<double>(std::clamp(secondCount, -limit, limit)));
}

std::optional<UtcTime> FromTickCount(std::int64_t count) {
    if (count < 1 || count > TickCount(LastInstant)) return std::nullopt;
    return FirstInstant + Ticks{count};
}

std::string TickText(UtcTime time) {
    return std::to_string(TickCount(time));
}

std::optional<UtcTime> ParseTickText(std::string_view text) {
    return FromTickCount(ParseInteger(text).value_or(0));
}

std::string FormatTime(const char* format, UtcTime time) {
    return date::format(format, floor<seconds>(time));
}

std::string FormatTime(const char* format, LocalTime time) {
    return FormatTime(format, UtcTime(time.time_since_epoch()));
}

std::string IsoText(UtcTime time) {
    return FormatTime("%FT%TZ", time);
}

std::string PreciseIsoText(UtcTime time) {
    return date::format("%FT%TZ", time);
}

std::optional<TimeZone> TimeZone::Find(std::string_view name) {
    TimeZone zone;
    try {
        zone._offsetAt = [rules = date::locate_zone(name)](UtcTime time) -> Ticks {
            return rules->get_info(floor<seconds>(time)).offset;
        };
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
    return zone;
}

TimeZone TimeZone::System() {
    // The C library knows every form that TZ can take.
    tzset();
    TimeZone zone;
    zone._offsetAt = [](UtcTime time) -> Ticks {
        const std::time_t count = floor<seconds>(time).time_since_epoch().count();
        std::tm local{};
        return seconds(localtime_r(&count, &local) ? local.tm_gmtoff : 0);
    };
    return zone;
}

LocalTime TimeZone::ToLocal(UtcTime time) const {
    return LocalTime(time.time_since_epoch() + OffsetAt(time));
}

UtcTime TimeZone::ToUtc(LocalTime time) const {
    const UtcTime reading(time.time_since_epoch());
    const UtcTime byOldOffset = reading - OffsetAt(reading - days(1));
    const UtcTime byNewOffset = reading - OffsetAt(reading + days(1));
    return ToLocal(byOldOffset) != time && ToLocal(byNewOffset) == time ? byNewOffset : byOldOffset;
}

std::optional<UtcTime> ParseDateTime(std::string_view text, const TimeZone& zone) {
    text = Trim(text);
    for (const std::string day : {"%F", "%m/%d/%Y", "%Y/%m/%d", "%d.%m.%Y", "%d %b %Y", "%b %d, %Y"}) {
        for (const char* timeOfDay : {"T%T", " %T", "T%R", " %R", " %I:%M:%S %p", " %I:%M %p"}) {
            const std::string format = day + timeOfDay;
            if (const auto time = ParseAs(text, format))
                return zone.ToUtc(LocalTime(time->time_since_epoch()));
            for (const char* offset : {"Z", " %Ez"})
                if (const auto time = ParseAs(text, format + offset)) return time;
        }
        // The library takes a missing time of day as midnight.
        if (const auto time = ParseAs(text, day)) return zone.ToUtc(LocalTime(time->time_since_epoch()));
    }
    return std::nullopt;
}

} // namespace Vantor
