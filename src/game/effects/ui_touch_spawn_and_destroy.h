#pragma once

#include "engine/ui/canvas.h"

namespace Vantor {

/// Puts an effect under every new first touch. The mouse is a touch, so a click gives one effect.
class UITouchSpawnAndDestroy final : public Component {
public:
    Handle<Canvas> targetCanvas;
    Template uiPrefab;
    float destroyAfterSeconds = 2; ///< Real time.

private:
    void OnFrame() override;
    Routine DestroyLater(Handle<Object> effect);
};

} // namespace Vantor
