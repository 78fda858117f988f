#pragma once

#include "engine/scene/single.h"
#include "services/review_flow.h"

namespace Vantor {

/// Asks the store for a review. The store decides whether to show its sheet, so nothing here counts.
class NativeRateUs final : public Single<NativeRateUs> {
public:
    static NativeRateUs* instance(App& app) { return Instance(app); }

    void TryRequestReview();

private:
    void OnCreate() override;
    void OnRequested(ReviewFlow::ErrorCode error, ReviewFlow::Token token);
    void OnLaunched(ReviewFlow::ErrorCode error);

    ReviewFlow* _reviewManager = nullptr;
    std::optional<ReviewFlow::Token> _playReviewInfo;
};

} // namespace Vantor
