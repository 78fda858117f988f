#pragma once

#include "services/review_flow.h"

namespace Vantor {

class App;

/// Counts review sheets instead of showing them. Either step fails without the network.
class LocalReviewFlow final : public ReviewFlow {
public:
    explicit LocalReviewFlow(App& app) : _app(app) {}

    void Request(std::function<void(ErrorCode, Token)> onDone) override;
    void Launch(Token token, std::function<void(ErrorCode)> onDone) override;

    int LaunchCount() const { return _launchCount; }

private:
    App& _app;
    Token _issued;
    int _launchCount = 0;
};

} // namespace Vantor
