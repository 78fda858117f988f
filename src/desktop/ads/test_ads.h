#pragma once

#include "engine/app.h"
#include "services/ad_kit.h"

// What the local ad kit draws. Each function gives a new root that outlives scene loads.

namespace Vantor {

/// The ids of the made-up creatives, in rotation.
std::string TestCreativeId(std::size_t serial);

struct FullScreenTestAd {
    AdKind kind;
    AdInfo ad;
    std::string placement;
    std::optional<float> rewardSeconds; ///< How long it must be watched before `onReward`.
    std::function<void()> onClick, onReward, onClose;
};

/// Takes every touch until its "Close:Ad" button destroys it.
Object& DrawFullScreenAd(App& app, const FullScreenTestAd& shown);

struct TestAdView {
    AdKind kind;
    AdInfo ad;
    AdViewPosition position;
    Color background;
    bool isAdaptive; ///< A centred banner then spans the screen; all others fit side by side.
    bool isExpanded;
    std::function<void()> onClick;
};

/// Its button is named "Ad:" and the unit's id.
Object& DrawAdView(App& app, const TestAdView& view);

struct UnitListRow {
    AdKind kind;
    std::string unitId;
    std::string state;
};

Object& DrawUnitList(App& app, const std::vector<UnitListRow>& rows);

} // namespace Vantor
