#pragma once

#include "cross_promo/cross_promo_manager.h"

namespace Vantor::CrossPromo {

/// Starts cross-promotion from a scene that has no measurement start-up to do it.
class CrossPromoInitializer final : public Component {
public:
    bool _logReadyState = true;

    void OnFirstFrame() override { CrossPromoManager::Init(GetApp()); }
};

} // namespace Vantor::CrossPromo
