/*
 * Builds the ad revenue and install attribution events and puts them in the dispatcher's queue
 * directly. This path skips TrackEvent, and with it the warnings about a missing Initialize and
 * too many parameters. LogAttributionSchema therefore splits its payload to stay within the limit
 * by itself, and LogInstall guards itself with a mark in the preferences.
 */
#include "core/strings.h"
#include "publisher_sdk/event_parameters.h"
#include "publisher_sdk/nb_log.h"
#include "publisher_sdk/nimbrel_analytics.h"

#include <fmt/core.h>

namespace Vantor::Nimbrel::Sdk {
namespace {

constexpr std::size_t MaxValueCharacters = 100;

/// Room is left for "nb_part" and "nb_parts".
constexpr std::size_t EntriesPerPart = NimbrelAnalytics::GA4_MAX_PARAMS - AddedParameterCount - 2;

void TraceAndQueue(App& app, std::string_view trace, const std::string& eventName,
                   const Json::Map& parameters) {
    // Makes the dispatcher if need be, so these events too can be queued before Initialize.
    EventDispatcher& outbox = EventDispatcher::CreateAndStart(app);
    auto typed = ToTypedParameters(parameters);
    NBLog::Trace(app, fmt::format("{} {} {}", trace, eventName, Describe(typed)));
    outbox.LogEvent(eventName, std::move(typed));
}

} // namespace

// Only an absent currency becomes "USD"; an empty text is passed on as it is.
void NimbrelAnalytics::AdRevenueSurface::Log(const std::string& platform, const std::string& source,
                                             const std::string& format, const std::string& adUnit,
                                             const std::optional<std::string>& currency, double revenue) {
    TraceAndQueue(app, "AdRevenue.Log", "nb_ad_impression",
                  {{"ad_platform", platform},
                   {"ad_source", source},
                   {"ad_format", format},
                   {"ad_unit_name", adUnit},
                   {"currency", currency.value_or("USD")},
                   {"value", revenue},
                   {"platform", "nimbrel"}});
}

bool NimbrelAnalytics::MmpSurface::IsInstallReported() const {
    return _app.prefs.GetInt(GUARD_KEY) == 1;
}

void NimbrelAnalytics::MmpSurface::LogInstall(const std::string& source, const std::string& campaign,
                                              const std::string& adSet, const std::string& creative) {
    if (IsInstallReported()) {
        NBLog::Trace(_app, fmt::format("Mmp.LogInstall skipped — mmp_install already reported on this device "
                                       "(incoming source='{}').",
                                       source));
        return;
    }
    // Lives until the end of the method, so it spans both the queued event and the mark. Stored
    // apart, a kill between them could lose the install or report it twice.
    const Prefs::Batch eventWithItsMark(_app.prefs);
    TraceAndQueue(_app, "Mmp.LogInstall — firing", "mmp_install",
                  {{"source", source.empty() ? "Organic" : source},
                   {"campaign", campaign},
                   {"ad_set", adSet},
                   {"creative", creative}});
    _app.prefs.SetInt(GUARD_KEY, 1);
}

void NimbrelAnalytics::MmpSurface::LogAttributionSchema(const std::string& firebaseEventName,
                                                        const Json& attributionPayload) {
    if (firebaseEventName.empty()) return;

    // All parts are gathered before any is queued, since each one carries the total in "nb_parts".
    std::vector<Json::Map> parts;
    for (const auto& [key, value] : attributionPayload.Members()) {
        // Skipped entries take no room in a part. If none is left, there are no parts and no event
        // is queued.
        if (key.empty() || value.IsNull()) continue;
        // A part holds 25 - 2 - 2 = 21 entries, so 50 entries make parts of 21, 21 and 8. A full
        // part reaches 25 with its two part numbers and the two parameters added on sending.
        if (parts.empty() || parts.back().size() == EntriesPerPart) parts.emplace_back();
        parts.back().emplace_back(SanitizeKey(key), FirstCharacters(value.ToText(), MaxValueCharacters));
    }

    std::size_t number = 0;
    for (Json::Map& part : parts) {
        // Numbers start at 1: a name "attr" gives "attr_1", "attr_2" and so on.
        const std::string eventName = fmt::format("{}_{}", firebaseEventName, ++number);
        // Traced before the part numbers are added, so the size counts payload keys alone.
        NBLog::Trace(_app, fmt::format("Mmp.LogAttributionSchema '{}' — {} keys (part {}/{}).", eventName,
                                       part.size(), number, parts.size()));
        part.emplace_back("nb_part", number);
        part.emplace_back("nb_parts", parts.size());
        EventDispatcher::CreateAndStart(_app).LogEvent(eventName, ToTypedParameters(part));
    }
}

} // namespace Vantor::Nimbrel::Sdk
