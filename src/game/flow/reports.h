#pragma once

#include "measurement/qv_analytics.h"

/// What the game tells analytics about a player's progress.
namespace Vantor {

using LevelState = QV::QV_Analytics::LevelState;

/// `levelNumber` counts from 1.
void ReportLevel(App& app, int levelNumber, LevelState state);

/// The first-time funnel. Firing the first shot also starts the step about the ball count.
void ReportFirstShotOffered(App& app);
void ReportFirstShotFired(App& app);
void ReportBallCountUnderstood(App& app);

} // namespace Vantor
