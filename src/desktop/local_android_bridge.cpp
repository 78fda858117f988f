#include "desktop/local_android_bridge.h"

#include <stdexcept>

namespace Vantor {

/// Stands for both the activity's class and the running activity.
class LocalAndroidBridge::Activity final : public AndroidObject,
                                           public std::enable_shared_from_this<Activity> {
public:
    AndroidValue Call(const std::string& method, const AndroidArguments& arguments) override {
        if (method != "getSystemService") throw std::runtime_error("no such method: " + method);
        // The first argument must be a string holding the service's name; a missing or different
        // one throws here.
        const auto service = services.find(std::get<std::string>(arguments.at(0)));
        if (service == services.end()) throw std::runtime_error("no such system service");
        return service->second;
    }

    AndroidValue Field(const std::string& name) override {
        // The class gives itself as the running activity, so both see the same services. This
        // needs the object to be owned by a shared_ptr, as the constructor's make_shared ensures.
        return name == "currentActivity" ? AndroidValue(shared_from_this()) : AndroidObject::Field(name);
    }

    std::map<std::string, std::shared_ptr<AndroidObject>> services;
};

LocalAndroidBridge::LocalAndroidBridge() : _activity(std::make_shared<Activity>()) {
    AddClass(ActivityClass, _activity);
}

void LocalAndroidBridge::AddClass(const std::string& name, std::shared_ptr<AndroidObject> implementation) {
    // Registering a name again replaces the earlier class.
    _classes[name] = std::move(implementation);
}

void LocalAndroidBridge::AddSystemService(const std::string& name, std::shared_ptr<AndroidObject> service) {
    _activity->services[name] = std::move(service);
}

std::shared_ptr<AndroidObject> LocalAndroidBridge::FindClass(const std::string& name) {
    const auto found = _classes.find(name);
    if (found == _classes.end()) throw std::runtime_error("no such class: " + name);
    return found->second;
}

} // namespace Vantor
