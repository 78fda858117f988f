/*
 * Hands out numbered tokens and counts a launch when it brings back the newest one while the
 * network is reachable. Both answers are given from work posted to the app, not inside the call.
 */
#include "desktop/local_review_flow.h"

#include "engine/app.h"
#include "services/device.h"

namespace Vantor {

void LocalReviewFlow::Request(std::function<void(ErrorCode, Token)> onDone) {
    _app.Post([this, onDone = std::move(onDone)] {
        if (_app.Service<Device>().IsNetworkReachable())
            onDone(ErrorCode::NoError, Token{++_issued.value});
        else
            onDone(ErrorCode::ErrorRequestingFlow, {});
    });
}

void LocalReviewFlow::Launch(Token token, std::function<void(ErrorCode)> onDone) {
    _app.Post([this, token, onDone = std::move(onDone)] {
        // A second request outdates the token of the first, so only the latest one can launch.
        const bool isLaunched = token.value == _issued.value && _app.Service<Device>().IsNetworkReachable();
        if (isLaunched) ++_launchCount;
        onDone(isLaunched ? ErrorCode::NoError : ErrorCode::ErrorLaunchingFlow);
    });
}

} // namespace Vantor
