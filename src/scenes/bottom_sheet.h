#pragma once

#include "engine/scene/single.h"

namespace Vantor {

/// Marks a card of the system's that lies along the foot of the screen. Screens keep that strip free of
/// buttons, or rise out of it for as long as there is an instance.
class BottomSheet final : public Single<BottomSheet> {
public:
    static constexpr float Height = 116;

private:
    void OnCreate() override { BecomeInstance(); }
};

} // namespace Vantor
