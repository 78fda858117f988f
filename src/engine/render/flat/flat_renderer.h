#pragma once

#include "engine/render/flat/image_painter.h"
#include "engine/render/flat/text_painter.h"

namespace Vantor {

/// Draws the canvases, and the debug panels over them.
class FlatRenderer {
public:
    explicit FlatRenderer(App& app);

    /// Blends over the bound framebuffer, and gives the number of draw calls.
    int Draw();

private:
    /// All that is rasterised for one size of screen.
    struct Painters {
        Painters(FlatRenderer& owner, int step);

        int scaleStep;
        Atlas atlas;
        ImagePainter images;
        TextPainter texts;
    };

    void PrepareForScreen();
    void Prepare(const Object& object, float restScale);
    void WarmUp();
    void Paint(const Object& object, Brush brush);
    void PaintGui();

    App& _app;
    Font _font;
    Batcher _batcher;
    PictureCache _pictures;
    std::optional<Painters> _painters;
    int _newestPreparedCanvas = 0;
};

} // namespace Vantor
