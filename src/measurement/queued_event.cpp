/*
 * Converts a queued event to and from JSON and delivers it to Meta or AppMetrica. The kind decides
 * the form: KIND_ADREV goes out as ad revenue, and any other kind as a named event with its
 * parameters. Each service has its own send method and its own sent mark, and the send methods
 * leave those marks for the caller to set.
 */
#include "core/strings.h"
#include "measurement/qv_event_queue.h"
#include "services/meta_kit.h"

#include <fmt/core.h>

#include <limits>

namespace Vantor {
namespace {

using AdType = AppMetricaKit::AdType;

// Codes below that of Other are cast to their type. A negative or larger number, such as -1 from a
// stored event, becomes Other instead of an invalid enum value.
AdType AdTypeOf(int code) {
    return code >= 0 && code < static_cast<int>(AdType::Other) ? static_cast<AdType>(code) : AdType::Other;
}

} // namespace

// Ignores case, so "inter" and "Interstitial" give the same code, and an unknown format gives that
// of Other. The result is a plain number so that it can be stored as JSON; AdTypeOf turns it back
// when the event is sent.
int AppMetricaAdTypeCode(std::string_view adFormat) {
    constexpr std::pair<std::string_view, AdType> Types[] = {
        {"BANNER", AdType::Banner}, {"INTER", AdType::Interstitial}, {"INTERSTITIAL", AdType::Interstitial},
        {"MREC", AdType::Mrec},     {"NATIVE", AdType::Native},      {"REWARDED", AdType::Rewarded},
    };
    const std::string format = ToUpper(adFormat);
    for (const auto& [name, type] : Types)
        if (name == format) return static_cast<int>(type);
    return static_cast<int>(AdType::Other);
}

// Unreadable flags and numbers fall back to false or 0, so an entry that lacks a newer field still
// loads.
QV_EventQueue::QueuedEvent QV_EventQueue::QueuedEvent::FromJson(const Json& json) {
    return {
        .kind = json["kind"].ToText(),
        .sentMeta = json["sentMeta"].AsBool().value_or(false),
        .sentAppMetrica = json["sentAppMetrica"].AsBool().value_or(false),
        .name = json["name"].ToText(),
        .paramsJson = json["paramsJson"].ToText(),
        .adRevenue = json["adRevenue"].AsDouble().value_or(0),
        .adCurrency = json["adCurrency"].ToText(),
        .adNetwork = json["adNetwork"].ToText(),
        .adUnitId = json["adUnitId"].ToText(),
        .adPlacementId = json["adPlacementId"].ToText(),
        .adTypeCode = json["adTypeCode"].AsInt().value_or(0),
        .adPrecision = json["adPrecision"].ToText(),
        .adapterClass = json["adapterClass"].ToText(),
        .sessionCount = json["sessionCount"].AsInt().value_or(0),
    };
}

// The keys must match those in FromJson. Renaming one on both sides would still lose that field in
// events stored under the old key.
Json QV_EventQueue::QueuedEvent::ToJson() const {
    return Json::Map{
        {"kind", kind},
        {"sentMeta", sentMeta},
        {"sentAppMetrica", sentAppMetrica},
        {"name", name},
        {"paramsJson", paramsJson},
        {"adRevenue", adRevenue},
        {"adCurrency", adCurrency},
        {"adNetwork", adNetwork},
        {"adUnitId", adUnitId},
        {"adPlacementId", adPlacementId},
        {"adTypeCode", adTypeCode},
        {"adPrecision", adPrecision},
        {"adapterClass", adapterClass},
        {"sessionCount", sessionCount},
    };
}

std::string QV_EventQueue::QueuedEvent::Describe() const {
    if (kind == KIND_ADREV)
        return fmt::format("ad-revenue ${:.6f} {} net={}", adRevenue, adCurrency, adNetwork);
    return fmt::format("event '{}'", name);
}

void QV_EventQueue::QueuedEvent::SendToMeta(App& app) const {
    auto& meta = app.Service<MetaKit>();
    if (kind == KIND_ADREV) {
        // Converting a double beyond the range of float is undefined, so the value is clamped
        // first: 1e300 becomes about 3.4e38.
        constexpr double Largest = std::numeric_limits<float>::max();
        const auto value = static_cast<float>(std::clamp(adRevenue, -Largest, Largest));
        meta.LogAppEvent("AdImpression", value, Json::Map{{"fb_currency", adCurrency}});
        return;
    }
    std::string problem;
    const auto parameters = paramsJson.empty() ? Json() : Json::Parse(paramsJson, &problem);
    // Broken parameter text throws before anything is logged, so the caller learns that Meta did
    // not get the event. Empty text is no error and counts as null.
    if (!parameters) throw std::runtime_error(problem);
    meta.LogAppEvent(name, std::nullopt, *parameters);
}

void QV_EventQueue::QueuedEvent::SendToAppMetrica(App& app) const {
    auto& appMetrica = app.Service<AppMetricaKit>();
    if (kind == KIND_ADREV) {
        appMetrica.ReportAdRevenue({
            .revenue = adRevenue,
            .currency = adCurrency,
            .adNetwork = adNetwork,
            .adUnitId = adUnitId,
            .adPlacementId = adPlacementId,
            .adType = AdTypeOf(adTypeCode),
            .precision = adPrecision,
            .payload = {{"adapter_class", adapterClass},
                        {"mediation_platform", "admob"},
                        {"session_count", std::to_string(sessionCount)}},
        });
    } else {
        appMetrica.ReportEvent(name, paramsJson);
    }
    // Asks AppMetrica to send now rather than wait for its buffer to fill.
    appMetrica.SendEventsBuffer();
}

} // namespace Vantor
