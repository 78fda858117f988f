#pragma once

#include <concepts>
#include <memory>
#include <stdexcept>
#include <utility>

namespace Vantor {

/// Base of whatever a `Handle` can refer to, and so of whatever can own a listener, tween or callback.
class Tracked {
public:
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    bool IsAlive() const { return _life != nullptr; }

protected:
    Tracked() = default;
    ~Tracked() = default;

    /// Empties every handle to this, ahead of its memory being freed.
    void Expire() { _life.reset(); }

private:
    template <class> friend class Handle;

    std::shared_ptr<char> _life = std::make_shared<char>();
};

/// A reference that reads as empty once its target is destroyed. Using an empty one throws, which
/// costs one logged callback rather than the process.
template <class T> class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}

    template <std::derived_from<Tracked> U>
    requires std::convertible_to<U*, T*> Handle(U& target)
        : _target(&target), _life(static_cast<const Tracked&>(target)._life) {}

    template <class U>
    requires std::convertible_to<U*, T*> Handle(U* target) : Handle(target ? Handle(*target) : Handle()) {}

    T* Get() const { return _life.expired() ? nullptr : _target; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return &**this; }

    T& operator*() const {
        if (T* target = Get()) return *target;
        throw std::logic_error("use of an empty handle");
    }

private:
    T* _target = nullptr;
    std::weak_ptr<char> _life;
};

template <class T> Handle(T&) -> Handle<T>;

/// Wraps a callback so that it does nothing once its owner is gone.
template <class Callback> auto WhileAlive(const Tracked& owner, Callback callback) {
    return [alive = Handle<const Tracked>(owner), callback = std::move(callback)](auto&&... args) mutable {
        if (alive) callback(std::forward<decltype(args)>(args)...);
    };
}

} // namespace Vantor
