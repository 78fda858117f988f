/*
 * Switches one canvas between three modes. Camera mode alone sets more than the mode: it also
 * assigns the camera and the plane distance.
 */
#pragma once

#include "engine/ui/canvas.h"

namespace Vantor {

/// Switches how a canvas is drawn.
class CanvasChanger final : public Component {
public:
    Handle<Canvas> myCanvas;
    Handle<Camera> uiCamera;

    void SetOverlay() { myCanvas->mode = Canvas::Mode::Overlay; }
    void SetWorldSpace() { myCanvas->mode = Canvas::Mode::World; }

    void SetCameraMode() {
        myCanvas->mode = Canvas::Mode::Camera;
        myCanvas->camera = uiCamera;
        myCanvas->planeDistance = 100;
    }
};

} // namespace Vantor
