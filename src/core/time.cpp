/*
 * Converts instants between ticks, text and local time. Each TimeZone holds a function from a UTC
 * instant to its offset, and an empty one means UTC. Going from local time back to UTC therefore
 * means trying candidate offsets and checking them. ParseDateTime splits the text with a regular
 * expression, passes the day to ParseDay, and consults the zone only when the text states no
 * offset.
 */
#include "core/time.h"

#include "core/numbers.h"
#include "core/strings.h"

#include <date/tz.h>

#include <cmath>
#include <ctime>
#include <regex>
#include <sstream>

namespace Vantor {
namespace {

using namespace std::chrono;

std::optional<sys_days> ParseDay(const std::string& text) {
    // The first format that fits wins, so 03/04/2027 is March 4.
    for (const char* format : {"%F", "%m/%d/%Y", "%Y/%m/%d", "%d.%m.%Y", "%d %b %Y", "%b %d, %Y"}) {
        std::istringstream stream(text);
        sys_days day;
        date::from_stream(stream, format, day);
        // The peek refuses leftovers after a day that read well.
        if (!stream.fail() && stream.peek() == std::char_traits<char>::eof()) return day;
    }
    return std::nullopt;
}

} // namespace

Ticks FromSeconds(double secondCount) {
    // About 3.16e18 ticks; added to the latest instant's 2.53e18 since 1970, it stays below the
    // 9.22e18 that 64 bits hold.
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
    // Unreadable text becomes 0, which lies below the valid range and so gives nothing.
    return FromTickCount(ParseInteger(text).value_or(0));
}

std::string FormatTime(const char* format, UtcTime time) {
    // floor goes to the earlier second before 1970 too, where a plain cast would go to the later
    // one.
    return date::format(format, floor<seconds>(time));
}

std::string FormatTime(const char* format, LocalTime time) {
    // Relabels the local reading as UTC without shifting it, so the local digits are printed.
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
        // The lookup runs here, in the capture, so an unknown name throws inside this try and not
        // at a later conversion.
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
    // The old offset wins unless only the new one reproduces the reading. If clocks jump from +1
    // to +2 at 02:00, the skipped 02:30 fits neither; the old offset gives 01:30 UTC, which is
    // 03:30 local.
    return ToLocal(byOldOffset) != time && ToLocal(byNewOffset) == time ? byNewOffset : byOldOffset;
}

std::optional<UtcTime> ParseDateTime(std::string_view text, const TimeZone& zone) {
    // The library reads an uninitialised number when seconds are malformed, so it gets only the day.
    enum Field { Day = 1, Hour, Minute, Second, HalfOfDay, Offset, OffsetSign, OffsetHour, OffsetMinute };
    static const std::regex form(R"((.+?)(?:[T ]([01]?\d|2[0-3]):([0-5]\d)(?::([0-5]\d(?:\.\d+)?))?)"
                                 R"((?: ?([AP])M)?(?: ?(Z|([+-])([01]\d)(?::?([0-5]\d))?))?)?)");
    constexpr std::size_t longestText = 64;

    const std::string trimmed(Trim(text));
    std::smatch fields;
    // The length test comes first, so the backtracking match runs on short text only.
    if (trimmed.size() > longestText || !std::regex_match(trimmed, fields, form)) return std::nullopt;
    const auto day = ParseDay(fields[Day]);
    if (!day) return std::nullopt;

    // A group that did not match reads as empty text and counts as 0, so a bare date means
    // midnight.
    const auto number = [&fields](Field field) { return ParseDouble(fields.str(field)).value_or(0); };
    double hour = number(Hour);
    // fmod turns 12 into 0 first: 12 AM gives 0, 12 PM gives 12 and 3 PM gives 15.
    if (fields[HalfOfDay].matched) hour = std::fmod(hour, 12) + (fields[HalfOfDay] == "P" ? 12 : 0);
    const Ticks reading =
        day->time_since_epoch() + FromSeconds(hour * 3600 + number(Minute) * 60 + number(Second));
    const Ticks offset = FromSeconds(number(OffsetHour) * 3600 + number(OffsetMinute) * 60);
    // A stated offset is local minus UTC, so it is taken away: 15:00+05:30 is 09:30 UTC.
    const UtcTime time = fields[Offset].matched
                             ? UtcTime(reading) + (fields[OffsetSign] == "-" ? offset : -offset)
                             : zone.ToUtc(LocalTime(reading));
    // Checked last, because an offset can push a valid day past either end.
    if (time < FirstInstant || time > LastInstant) return std::nullopt;
    return time;
}

} // namespace Vantor
