#pragma once

#include "services/android_bridge.h"

#include <map>

namespace Vantor {

/// Answers for the platform classes and system services that the local plugins register.
class LocalAndroidBridge final : public AndroidBridge {
public:
    LocalAndroidBridge();

    void AddClass(const std::string& name, std::shared_ptr<AndroidObject> implementation);

    /// What the activity's "getSystemService" gives for that name.
    void AddSystemService(const std::string& name, std::shared_ptr<AndroidObject> service);

    std::shared_ptr<AndroidObject> FindClass(const std::string& name) override;

private:
    class Activity;

    std::shared_ptr<Activity> _activity;
    std::map<std::string, std::shared_ptr<AndroidObject>> _classes;
};

} // namespace Vantor
