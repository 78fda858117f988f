/*
 * Simulates an ad kit on the local machine, with timers and chance in place of a network.
 * `Initialize` and `Load` only note when their answer is due; `Poll`, driven by the app, delivers
 * it, and no load is answered before initialization has completed. Each unit, keyed by kind and
 * id, holds its pending answer, its loaded ad and perhaps a view. `Show` uses up the loaded ad, so
 * the unit must be loaded again before it can show another.
 */
#include "desktop/ads/local_ad_kit.h"

#include "core/json.h"
#include "core/log.h"
#include "core/strings.h"
#include "desktop/ads/test_ads.h"
#include "services/device.h"

namespace Vantor {

namespace {

constexpr double StartUpSeconds = 0.3;

/// Sooner than a refresh, since the mediation holds a load slot while it waits for an empty view.
constexpr double EmptyViewRetrySeconds = 5;

// Each value falls back on its own, so a unit can override its fill rate and keep the rest.
AdUnitBehaviour ReadBehaviour(const Json& settings, const AdUnitBehaviour& usual) {
    return {.latencySeconds = settings["latencySeconds"].AsDouble().value_or(usual.latencySeconds),
            .fillRate = settings["fillRate"].AsDouble().value_or(usual.fillRate),
            .revenue = settings["revenue"].AsDouble().value_or(usual.revenue),
            .displayFailureRate =
                settings["displayFailureRate"].AsDouble().value_or(usual.displayFailureRate)};
}

} // namespace

// Values are settled in layers: the defaults of the struct, then the top level of the settings,
// then the entry of the unit. `_usual` must therefore be ready before the units are read.
LocalAdKit::LocalAdKit(App& app, const Json& settings) : _app(app), _usual(ReadBehaviour(settings, {})) {
    for (const auto& [unitId, values] : settings["units"].Members())
        _behaviours[unitId] = ReadBehaviour(values, _usual);
    app.onPoll.Listen(*this, [this] { Poll(); });
}

// A unit without settings gets its own copy of the usual behaviour on first use. A change made
// through the reference lasts for later calls.
AdUnitBehaviour& LocalAdKit::Behaviour(const std::string& unitId) {
    return _behaviours.try_emplace(unitId, _usual).first->second;
}

void LocalAdKit::Initialize() {
    _startTime = Now() + StartUpSeconds;
}

void LocalAdKit::Poll() {
    // Due times are kept while the mode is silent, so overdue answers come once it changes.
    if (Mode() == ServiceMode::Silent) return;
    if (_startTime && Now() >= *_startTime) {
        // Cleared at once, so that the next poll does not post the same start again.
        _startTime.reset();
        _app.Post([this] {
            _isInitialized = true;
            onInitialized.Raise({.CountryCode = "ZZ", .IsTestModeEnabled = _hasTestDevices});
        });
    }
    // Loads requested earlier keep their due time and wait here until the posted function has run.
    if (!_isInitialized) return;

    ReportLateRewards();
    for (auto& [key, unit] : _units) {
        if (unit.answerTime && Now() >= *unit.answerTime) Answer(key, unit);
        if (unit.view) UpdateView(key, unit);
    }
}

void LocalAdKit::Load(AdKind kind, const std::string& unitId) {
    Unit& unit = _units[{kind, unitId}];
    // A second request while one is pending is ignored and does not push back the answer.
    if (!unit.answerTime) unit.answerTime = Now() + Behaviour(unitId).latencySeconds;
}

std::optional<AdError> LocalAdKit::LoadError(const std::string& unitId) {
    if (!_app.Service<Device>().IsNetworkReachable()) return AdError{1, "No network"};
    if (Mode() == ServiceMode::Fail || !Chance(Behaviour(unitId).fillRate)) return AdError{2, "No fill"};
    return {};
}

void LocalAdKit::Answer(const UnitKey& key, Unit& unit) {
    const auto& [kind, unitId] = key;
    // Cleared before the outcome is reported, so that a listener can answer the event with a new
    // `Load`.
    unit.answerTime.reset();
    const std::optional<AdError> error = LoadError(unitId);
    if (_isVerbose) Log::Info("[LocalAdKit] {}: {}", unitId, error ? error->Message : "Filled");

    if (error) {
        Report(key, &AdEvents::loadFailed, *error);
    } else {
        unit.ad = AdInfo{.AdUnitIdentifier = unitId,
                         .AdFormat = ToUpper(NameOf(kind)),
                         .NetworkName = "LocalTestNetwork",
                         .CreativeIdentifier = TestCreativeId(_adsServed++),
                         .Revenue = Behaviour(unitId).revenue,
                         .RevenuePrecision = "exact",
                         .DspName = "LocalTestDemand"};
        Report(key, &AdEvents::loaded, *unit.ad);
    }

    if (!unit.view) return;
    // A failed load leaves an earlier ad in place, so the short retry applies only to a view that
    // has no ad at all.
    unit.view->refreshTime = Now() + (unit.ad ? ViewRefreshSeconds : EmptyViewRetrySeconds);
    if (error) return;
    unit.view->isPaid = false;
    unit.view->isStale = true;
}

void LocalAdKit::ReportLateRewards() {
    // The predicate reports as well as selects: a reward that is due is raised and then removed,
    // so it is not raised again.
    std::erase_if(_lateRewards, [this](const auto& late) {
        if (Now() < late.first) return false;
        Report(late.second, &AdEvents::rewardReceived, AdReward{"reward", 1});
        return true;
    });
}

bool LocalAdKit::IsReady(AdKind kind, const std::string& unitId) const {
    const auto found = _units.find({kind, unitId});
    return Mode() != ServiceMode::Silent && found != _units.end() && found->second.ad;
}

// The checks run in order and the first that fails names the error.
std::optional<AdError> LocalAdKit::DisplayError(const std::string& unitId, bool hasAd) {
    if (!hasAd) return AdError{3, "No ad is loaded"};
    if (_fullScreenAd) return AdError{4, "Another ad is on screen"};
    if (Mode() != ServiceMode::Ok || Chance(Behaviour(unitId).displayFailureRate))
        return AdError{5, "The ad could not be drawn"};
    return {};
}

void LocalAdKit::Show(AdKind kind, const std::string& unitId, const std::string& placement) {
    const UnitKey key{kind, unitId};
    // The ad is taken out before the display is checked, so a failed display uses it up too.
    const std::optional<AdInfo> loaded = std::exchange(_units[key].ad, {});
    if (const auto error = DisplayError(unitId, loaded.has_value()))
        return Report(key, &AdEvents::displayFailed, *error);

    const AdInfo& ad = *loaded;
    FullScreenTestAd shown{.kind = kind, .ad = ad, .placement = placement};
    if (kind == AdKind::Rewarded) shown.rewardSeconds = RewardSeconds;
    // The callbacks capture `ad` by value, which copies the ad itself; `loaded` is gone by the
    // time they run.
    shown.onClick = [this, key, ad] { Report(key, &AdEvents::clicked, ad); };
    const std::optional<double> late = Behaviour(unitId).rewardLateSeconds;
    // Shared because two separate callbacks need the same flag: `onReward` sets it and `onClose`
    // reads it.
    const auto isEarned = std::make_shared<bool>(false);
    shown.onReward = [this, key, late, isEarned] {
        if (late)
            *isEarned = true;
        else
            Report(key, &AdEvents::rewardReceived, AdReward{"reward", 1});
    };
    // A late reward is timed from the closing, not from when it was earned. With a delay of 2
    // seconds, an ad closed at 10 is rewarded by the first active poll from 12 on, after `hidden`.
    shown.onClose = [this, key, ad, late, isEarned] {
        Report(key, &AdEvents::hidden, ad);
        if (*isEarned) _lateRewards.emplace_back(Now() + *late, key);
    };
    _fullScreenAd = DrawFullScreenAd(_app, shown);
    Report(key, &AdEvents::displayed, ad);
    Report(key, &AdEvents::revenuePaid, ad);
}

void LocalAdKit::ShowMediationDebugger() {
    std::vector<UnitListRow> rows;
    // A loaded ad takes precedence, so a unit that is loading its next one still shows as "Ready".
    for (const auto& [key, unit] : _units)
        rows.push_back({key.first, key.second, unit.ad ? "Ready" : unit.answerTime ? "Loading" : "Empty"});
    if (_debugger) _debugger->DestroyNow();
    _debugger = DrawUnitList(_app, rows);
}

} // namespace Vantor
