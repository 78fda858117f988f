#pragma once

#include "engine/app.h"

namespace Vantor {

/// Base of a component of which an app has one: `class Sky : public Single<Sky>`.
template <class T> class Single : public Component {
public:
    /// The registered instance, or null.
    static T* Instance(App& app) { return app.Shared<Slot>().instance.Get(); }

protected:
    /// For `OnCreate`: becomes the instance if there is none. A later copy destroys its own object and
    /// gets false.
    bool Register() {
        const T* registered = Instance(GetApp());
        if (registered && registered != this) {
            GetObject().DestroyNow();
            return false;
        }
        BecomeInstance();
        return true;
    }

    /// Becomes the instance whether or not there is one.
    void BecomeInstance() { GetApp().template Shared<Slot>().instance = static_cast<T&>(*this); }

    /// For a class made on first use: the instance, else one in the scene, else one on a new object.
    static T& FindOrCreate(App& app, std::string objectName) {
        if (T* instance = Instance(app)) return *instance;
        if (T* found = app.scene.Find<T>()) return *found;
        Object& object = app.scene.Create(std::move(objectName));
        object.KeepAcrossScenes();
        return object.Add<T>();
    }

private:
    struct Slot {
        Handle<T> instance;
    };
};

} // namespace Vantor
