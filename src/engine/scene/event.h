#pragma once

#include "engine/scene/handle.h"

#include <functional>
#include <vector>

namespace Vantor {

/// Listeners, called in the order added. Each dies with its owner. One added during `Raise` waits for
/// the next; one removed during it is not called.
template <class... Args> class Event {
public:
    using Callback = std::function<void(Args...)>;

    void Listen(const Tracked& owner, Callback callback) {
        std::erase_if(_listeners, [](const auto& listener) { return !listener->owner; });
        _listeners.push_back(std::make_shared<Listener>(Listener{owner, std::move(callback)}));
    }

    void Remove(const Tracked& owner) {
        for (const auto& listener : _listeners)
            if (listener->owner.Get() == &owner) listener->owner = nullptr;
    }

    void Clear() {
        for (const auto& listener : std::exchange(_listeners, {})) listener->owner = nullptr;
    }

    void Raise(Args... args) const {
        const auto snapshot = _listeners;
        for (const auto& listener : snapshot)
            if (listener->owner) listener->callback(args...);
    }

private:
    struct Listener {
        Handle<const Tracked> owner;
        Callback callback;
    };

    std::vector<std::shared_ptr<Listener>> _listeners;
};

} // namespace Vantor
