/*
 * Plays an attribution service in two late steps: the device id 0.5 s after Start, and the
 * conversion data a second after that. The id is kept in a file for later runs, and having to make
 * a new one is what marks a first launch. Events and revenue go straight to the journal without
 * waiting for these steps.
 */
#include "desktop/measurement/local_apps_flyer_kit.h"

#include "core/files.h"
#include "core/log.h"
#include "core/sha256.h"

namespace Vantor {
namespace {

constexpr double IdDelaySeconds = 0.5;
constexpr double ConversionDelaySeconds = 1;
constexpr std::size_t IdLength = 20;

} // namespace

void LocalAppsFlyerKit::Start(const Configuration& /*configuration*/,
                              std::function<void(const std::string&)> onConversionData) {
    const auto reportConversion = [this, onConversionData](bool isWell) {
        const Json data = Json::Map{{"af_status", "Organic"}, {"is_first_launch", _isFirstLaunch}};
        if (isWell && onConversionData) onConversionData(data.Dump());
    };
    // The steps are chained because the conversion data reads `_isFirstLaunch`, which LoadOrMakeId
    // settles. If the service is not well here, the chain ends, with neither an id nor a
    // conversion report.
    const auto learnId = [this, reportConversion](bool isWell) {
        if (!isWell) return;
        LoadOrMakeId();
        AnswerLater(reportConversion, ConversionDelaySeconds);
    };
    AnswerLater(learnId, IdDelaySeconds);
}

void LocalAppsFlyerKit::LoadOrMakeId() {
    const auto file = FileNamed("appsflyer_id.txt");
    _id = ReadFile(file, IdLength).value_or("");
    if (!_id.empty()) return;

    _isFirstLaunch = true;
    // The id is the first 20 of the 64 hex digits of a hash of the current time.
    _id = Sha256Hex(TickText(app.clock.UtcNow())).substr(0, IdLength);
    try {
        WriteFile(file, _id);
    } catch (const std::exception& error) {
        // The unsaved id still serves this run, but the next run finds no file, makes another and
        // counts as a first launch again.
        Log::Warning("[AppsFlyer] The device id was not saved: {}", error.what());
    }
}

std::string LocalAppsFlyerKit::GetAppsFlyerId() const {
    ThrowIfFailing();
    // Empty until the id has been learned.
    return _id;
}

Json LocalAppsFlyerKit::ParseConversionData(const std::string& text) const {
    std::string problem;
    if (auto data = Json::Parse(text, &problem)) return std::move(*data);
    throw std::runtime_error(problem);
}

void LocalAppsFlyerKit::SendEvent(const std::string& name, const Texts& values) {
    Accept(true, name, Json::Map(values.begin(), values.end()));
}

void LocalAppsFlyerKit::LogAdRevenue(const AdRevenue& revenue) {
    Json::Map parameters{{"monetization_network", revenue.monetizationNetwork},
                         {"mediation_network", revenue.mediationNetwork},
                         {"currency", revenue.currency},
                         {"revenue", revenue.revenue}};
    parameters.insert(parameters.end(), revenue.additionalParameters.begin(),
                      revenue.additionalParameters.end());
    Accept(true, "ad_revenue", parameters);
}

} // namespace Vantor
