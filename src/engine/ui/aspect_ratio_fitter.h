#pragma once

#include "engine/ui/rect.h"

namespace Vantor {

/// Keeps its element as large as its parent allows at a fixed shape, and centred.
class AspectRatioFitter final : public Component {
public:
    explicit AspectRatioFitter(float widthOverHeight = 1) : aspectRatio(widthOverHeight) {}

    float aspectRatio;

    void OnShow() override { OnFrame(); }
    void OnFrame() override;
};

} // namespace Vantor
