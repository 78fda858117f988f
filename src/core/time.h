#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Vantor {

/// 100 nanoseconds: the unit of every stored instant.
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
using UtcTime = std::chrono::sys_time<Ticks>;
using LocalTime = std::chrono::local_time<Ticks>;

/// 0001-01-01 00:00:00 and 9999-12-31 23:59:59.9999999.
inline constexpr UtcTime FirstInstant{Ticks{-621'355'968'000'000'000}};
inline constexpr UtcTime LastInstant = FirstInstant + Ticks{3'155'378'975'999'999'999};

inline double ToSeconds(Ticks span) {
    return std::chrono::duration<double>(span).count();
}

/// Clamped to ten thousand years either way, so that adding it to a valid instant cannot overflow.
Ticks FromSeconds(double seconds);

/// The stored form of an instant: ticks since `FirstInstant`, valid from 1 up to `LastInstant`.
inline std::int64_t TickCount(UtcTime time) {
    return (time - FirstInstant).count();
}
std::optional<UtcTime> FromTickCount(std::int64_t count);
std::string TickText(UtcTime time);
std::optional<UtcTime> ParseTickText(std::string_view text);

/// Formats to whole seconds, with `strftime` codes.
std::string FormatTime(const char* format, UtcTime time);
std::string FormatTime(const char* format, LocalTime time);

/// The plain form in which logs show a date and time.
inline constexpr const char* DefaultTimeFormat = "%m/%d/%Y %H:%M:%S";

/// "2027-01-10T15:00:00Z", and the same with seven fractional digits.
std::string IsoText(UtcTime time);
std::string PreciseIsoText(UtcTime time);

class TimeZone {
public:
    /// UTC.
    TimeZone() = default;

    /// By a name such as "Asia/Kolkata".
    static std::optional<TimeZone> Find(std::string_view name);

    /// The zone that `TZ` names, else the machine's, else UTC.
    static TimeZone System();

    LocalTime ToLocal(UtcTime time) const;

    /// A repeated local time gives its first instant; a skipped one lands as far after the change.
    UtcTime ToUtc(LocalTime time) const;

private:
    Ticks OffsetAt(UtcTime time) const { return _offsetAt ? _offsetAt(time) : Ticks{}; }

    std::function<Ticks(UtcTime)> _offsetAt;
};

/// Reads ISO 8601 and the common written forms, with or without a time of day. A text that states no
/// offset is taken to be in `zone`.
std::optional<UtcTime> ParseDateTime(std::string_view text, const TimeZone& zone = {});

} // namespace Vantor
