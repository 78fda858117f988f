/*
 * Runs the store's review flow in two asynchronous steps: a request that yields a token, then a
 * launch that uses it. A failure at either step is logged and ends the flow, with no retry.
 */
#include "game/feedback/native_rate_us.h"

#include "core/log.h"

namespace Vantor {

void NativeRateUs::OnCreate() {
    // A later copy does not replace the first, but still gets the service pointer that
    // TryRequestReview relies on.
    if (!instance(GetApp())) BecomeInstance();
    _reviewManager = &GetApp().Service<ReviewFlow>();
}

void NativeRateUs::TryRequestReview() {
    _reviewManager->Request(WhileAlive(*this, std::bind_front(&NativeRateUs::OnRequested, this)));
}

void NativeRateUs::OnRequested(ReviewFlow::ErrorCode error, ReviewFlow::Token token) {
    if (error != ReviewFlow::ErrorCode::NoError) {
        Log::Warning("[NativeRateUs] Request review flow failed: {}", ReviewFlow::NameOf(error));
        return;
    }
    _playReviewInfo = token;
    _reviewManager->Launch(*_playReviewInfo,
                           WhileAlive(*this, std::bind_front(&NativeRateUs::OnLaunched, this)));
}

void NativeRateUs::OnLaunched(ReviewFlow::ErrorCode error) {
    // Cleared on success and failure alike, so a spent token is not kept.
    _playReviewInfo.reset();
    if (error == ReviewFlow::ErrorCode::NoError)
        Log::Info("[NativeRateUs] Launch flow completed.");
    else
        Log::Warning("[NativeRateUs] Launch review flow failed: {}", ReviewFlow::NameOf(error));
}

} // namespace Vantor
