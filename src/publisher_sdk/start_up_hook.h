#pragma once

#include "engine/app.h"

namespace Vantor::Nimbrel::Sdk {

/// A component that starts before the first scene, polls for something across scene loads, and removes
/// its object when it is done.
class StartUpHook : public Component {
public:
    void OnFirstFrame() override { Start(Run()); }

protected:
    template <class Hook> static void Launch(App& app, std::string objectName) {
        Object& object = app.scene.Create(std::move(objectName));
        object.KeepAcrossScenes();
        object.Add<Hook>();
    }

    /// Tests at once and then every `interval` of game time, until true or `timeout` has passed.
    Routine Poll(std::function<bool()> isDone, double interval, double timeout) {
        const Clock& clock = GetApp().clock;
        const double start = clock.GameTime();
        while (!isDone() && clock.GameTime() - start < timeout) co_await GameSeconds(interval);
    }

private:
    virtual Routine Work() = 0;

    Routine Run() {
        co_await Work();
        GetObject().Destroy();
    }
};

} // namespace Vantor::Nimbrel::Sdk
