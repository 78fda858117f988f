#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

namespace Vantor {

/// The store's in-app review, in two steps. Whether a sheet is shown is the store's decision.
class ReviewFlow {
public:
    enum class ErrorCode { NoError, ErrorRequestingFlow, ErrorLaunchingFlow };

    struct Token {
        std::int64_t value = 0;
    };

    virtual ~ReviewFlow() = default;

    virtual void Request(std::function<void(ErrorCode, Token)> onDone) = 0;
    virtual void Launch(Token token, std::function<void(ErrorCode)> onDone) = 0;

    static constexpr std::string_view NameOf(ErrorCode code) {
        constexpr std::string_view names[] = {"NoError", "ErrorRequestingFlow", "ErrorLaunchingFlow"};
        return names[static_cast<int>(code)];
    }
};

} // namespace Vantor
