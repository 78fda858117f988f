#pragma once

#include "desktop/measurement/event_journal.h"
#include "engine/app.h"
#include "services/service_mode.h"

namespace Vantor {

/// What the local measurement kits share: their switch, late answers, and a journal in `services/`.
class LocalKit : public Tracked {
protected:
    /// `name` is the one that the switch and the journal go by.
    LocalKit(App& owner, ServiceModes::Name service, std::string name);

    bool IsWell() const { return Mode() == ServiceMode::Ok; }

    /// Tells `answer`, after a delay, whether the service is well. A silent service holds its answer
    /// until it is switched to something else.
    void AnswerLater(std::function<void(bool isWell)> answer, double delaySeconds = 0.1);

    /// Throws unless the service is well and `isStarted`. A silent service refuses too: swallowing the
    /// event would lose it.
    void Accept(bool isStarted, const std::string& eventName, const Json::Map& parameters) const;

    /// Throws while the service is switched to fail.
    void ThrowIfFailing() const;

    std::string FailureText() const { return "the local " + _name + " service is switched off"; }
    std::filesystem::path FileNamed(const std::string& fileName) const {
        return app.dataDir / "services" / fileName;
    }

    App& app;

private:
    ServiceMode Mode() const { return app.Shared<ServiceModes>()[_service]; }

    ServiceModes::Name _service;
    std::string _name;
};

} // namespace Vantor
