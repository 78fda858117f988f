/*
 * Records the starting scale before the wait begins, because the pop scales from that value, and
 * lets only the first ground contact spawn the landing effect.
 */
#include "game/cubes/short_lived.h"

#include "engine/physics/collider.h"
#include "game/cubes/tags.h"

namespace Vantor {

void ShortLived::OnFirstFrame() {
    originalScale = GetObject().localScale;
    Start(Live());
}

Routine ShortLived::Live() {
    co_await GameSeconds(waitTime);
    co_await Pop();
}

void ShortLived::OnContact(const Contact& contact) {
    if (isGrounded || contact.other.GetObject().tag != Tags::Ground) return;
    isGrounded = true;
    SpawnEffect(groundHitVFX, contact.point);
}

} // namespace Vantor
