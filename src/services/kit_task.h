#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace Vantor {

/// Work that a kit finishes on a later frame. Copies share one outcome, which the caller polls.
template <class Value = std::monostate> class KitTask {
public:
    /// True after a failure too.
    bool IsCompleted() const { return _outcome->value || _outcome->error; }
    bool IsFaulted() const { return _outcome->error.has_value(); }

    /// Each throws unless the task ended that way.
    const Value& Result() const { return _outcome->value.value(); }
    const std::string& Error() const { return _outcome->error.value(); }

    /// For the kit.
    void Complete(Value value = {}) const { _outcome->value = std::move(value); }
    void Fail(std::string error) const { _outcome->error = std::move(error); }

private:
    struct Outcome {
        std::optional<Value> value;
        std::optional<std::string> error;
    };

    std::shared_ptr<Outcome> _outcome = std::make_shared<Outcome>();
};

} // namespace Vantor
