/*
 * Applies a service's switch to late answers and to reports. The mode is read when an answer falls
 * due, not when it is asked for, so a switch flipped in between counts.
 */
#include "desktop/measurement/local_kit.h"

namespace Vantor {

LocalKit::LocalKit(App& owner, ServiceModes::Name service, std::string name)
    : app(owner), _service(service), _name(std::move(name)) {}

void LocalKit::AnswerLater(std::function<void(bool)> answer, double delaySeconds) {
    auto deliver = [this, answer = std::move(answer)] {
        if (Mode() == ServiceMode::Silent)
            AnswerLater(answer);
        else
            answer(IsWell());
    };
    app.Post(WhileAlive(*this, std::move(deliver)), delaySeconds);
}

void LocalKit::Accept(bool isStarted, const std::string& eventName, const Json::Map& parameters) const {
    // An app torn down without quitting stands for a killed process, which reports nothing more.
    if (!app.IsAlive()) return;
    if (!IsWell()) throw std::runtime_error(FailureText());
    if (!isStarted) throw std::runtime_error("the local " + _name + " service has not been started");
    EventJournal(FileNamed(_name + ".jsonl")).Append(eventName, parameters);
}

void LocalKit::ThrowIfFailing() const {
    if (Mode() == ServiceMode::Fail) throw std::runtime_error(FailureText());
}

} // namespace Vantor
