#pragma once

#include "measurement/qv_analytics.h"
#include "scenes/measurement_setup.h"
#include "services/service_mode.h"
#include "support/journal.h"
#include "support/test_app.h"

#include <gmock/gmock.h>

namespace Vantor {

/// A test app that can be given the loading scene's measurement objects, and nothing else of the game.
class MeasuredApp : public TestApp {
public:
    QV::QV_Core& Launch() {
        QV::QV_Core* core = nullptr;
        (*this)->scene.Build([&] { core = &BuildMeasurement(**this, options.settings); });
        return *core;
    }

    /// A kill, then a launch that runs until every healthy service is up.
    void Relaunch() {
        Restart();
        Launch();
        Run(2);
    }

    void Switch(ServiceModes::Name service, ServiceMode mode) {
        (*this)->Shared<ServiceModes>()[service] = mode;
    }
    QV::QV_Analytics& Analytics() { return *QV::QV_Analytics::Instance(**this); }
    Journal Received(const std::string& service) const { return {folder.Path(), service}; }
    Json Stored(const char* key) const { return Json::Parse((*this)->prefs.GetString(key)).value_or(Json()); }
};

} // namespace Vantor
