#pragma once

#include "desktop/overlay/promotion_timers.h"
#include "engine/ui/graphics.h"

namespace Vantor {

/// One full-screen promotion, on a canvas of its own, which it destroys when it sends its one closing
/// message.
class PromotionScreen final : public Component {
public:
    struct Request {
        std::string mediaPath;
        std::string companionPath;
        std::string ctaText;
        PromotionTimers timers;
        bool showCta = false;
    };

    using Messenger = std::function<void(std::string message, std::string text)>;

    PromotionScreen(Request request, Messenger send) : _request(std::move(request)), _send(std::move(send)) {}

    /// Sends the closing message and goes away.
    void End(const std::string& message, const std::string& text = {});

    void OnCreate() override;
    void OnFrame() override;

private:
    void BuildControls();
    void ShowImage();
    void PlayVideo();
    void FinishVideo();
    void RefreshControls();
    std::string Hint() const;

    Request _request;
    Messenger _send;
    Handle<Image> _picture;
    Handle<Object> _closeButton, _skipButton, _ctaButton, _hintPill;
    Handle<Text> _hint;
    double _elapsed = 0;
    bool _hasVideoEnded = false;
    bool _hasPaid = false;
};

} // namespace Vantor
