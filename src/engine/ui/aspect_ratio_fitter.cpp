/*
 * Gives the element the largest size of the set ratio that its parent can hold, and refits it each
 * frame.
 */
#include "engine/ui/aspect_ratio_fitter.h"

namespace Vantor {

void AspectRatioFitter::OnFrame() {
    Rect* own = GetObject().Get<Rect>();
    const Rect* parent = GetObject().Parent() ? GetObject().Parent()->Get<Rect>() : nullptr;
    if (!own || !parent || !(aspectRatio > 0)) return;

    // A ratio of 2 in a parent of 100 by 80 gives min(80, 50), so 100 by 50.
    const float height = std::min(parent->Size().y, parent->Size().x / aspectRatio);
    own->Place(At({0, 0}, {height * aspectRatio, height}));
}

} // namespace Vantor
