#pragma once

#include "engine/ui/graphics.h"

namespace Vantor {

/// A flip-book that cross-fades between two stacked images.
class SmoothUIImageAnimation final : public Component {
public:
    Handle<Image> imageA, imageB;
    std::vector<Sprite> frames;
    float frameRate = 10;
    float crossFadeTime = 0.08f;

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    Routine CrossFade(Handle<Image> from, Handle<Image> to);

    std::size_t currentFrame = 0;
    float timer = 0;
    bool showingA = true;
};

} // namespace Vantor
