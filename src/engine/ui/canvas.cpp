/*
 * Converts between screen pixels and canvas units with one factor, `PixelsPerUnit`, worked out
 * anew from the screen size. `Fit` sizes the root rectangle by the same factor, so layout and
 * touch points agree.
 */
#include "engine/ui/canvas.h"

#include "engine/app.h"

namespace Vantor {

float Canvas::PixelsPerUnit() const {
    // At least one pixel is assumed, which keeps the factor above zero for the divisions by it.
    const Vec2 ratio = glm::max(GetApp().screenSize, 1.0f) / ReferenceSize;
    // Ratios of 1 and 4 with a match of 0.5 give 1 * 2 = 2.
    if (match) return std::pow(ratio.x, 1 - *match) * std::pow(ratio.y, *match);
    return std::min(ratio.x, ratio.y);
}

Vec2 Canvas::FromScreen(Vec2 point) const {
    return (point - GetApp().screenSize / 2.0f) * Vec2(1, -1) / PixelsPerUnit();
}

Vec2 Canvas::ToScreen(Vec2 point) const {
    return point * Vec2(1, -1) * PixelsPerUnit() + GetApp().screenSize / 2.0f;
}

void Canvas::Fit() {
    Rect& rect = *GetObject().Get<Rect>();
    const Vec2 size = GetApp().screenSize / PixelsPerUnit();
    // `SetSize` resolves the rectangles below again, so an unchanged size is skipped.
    if (rect.GetPlacement().size != size) rect.SetSize(size);
}

void Canvas::OnAttach() {
    if (!GetObject().Get<Rect>()) GetObject().Add<Rect>();
    Fit();
}

std::vector<Canvas*> SortedCanvases(App& app) {
    std::vector<Canvas*> canvases;
    app.scene.ForEach<Canvas>([&](Canvas& canvas) { canvases.push_back(&canvas); });
    std::ranges::stable_sort(canvases, {}, &Canvas::sortingOrder);
    return canvases;
}

} // namespace Vantor
