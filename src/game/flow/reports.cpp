/*
 * Forwards level progress and a two-step first-time funnel to analytics. When analytics has no
 * instance, a report is dropped without being queued, so callers need no check of their own.
 */
#include "game/flow/reports.h"

namespace Vantor {
namespace {

using FTUEState = QV::QV_Analytics::FTUEState;

struct FunnelStep {
    int number;
    const char* name;
};

constexpr FunnelStep FirstShot{1, "first_shot"};
constexpr FunnelStep BallCountIntro{2, "ball_count_intro"};

void Report(App& app, FunnelStep step, FTUEState state) {
    if (auto* analytics = QV::QV_Analytics::Instance(app))
        analytics->TrackFTUE(step.number, step.name, state);
}

} // namespace

void ReportLevel(App& app, int levelNumber, LevelState state) {
    if (auto* analytics = QV::QV_Analytics::Instance(app))
        analytics->TrackLevelProgression(levelNumber, state);
}

void ReportFirstShotOffered(App& app) {
    Report(app, FirstShot, FTUEState::ftue_start);
}

void ReportFirstShotFired(App& app) {
    Report(app, FirstShot, FTUEState::ftue_complete);
    // One shot closes the first step and opens the second, so the later call that completes the
    // ball count step has a start to match.
    Report(app, BallCountIntro, FTUEState::ftue_start);
}

void ReportBallCountUnderstood(App& app) {
    Report(app, BallCountIntro, FTUEState::ftue_complete);
}

} // namespace Vantor
