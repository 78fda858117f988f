/*
 * Turns on the ball's gravity at any touch, and passes a blow to the cube it met, whether through
 * a solid contact or a trigger.
 */
#include "game/cubes/bullet_handler.h"

#include "core/log.h"
#include "game/cubes/cube_handler.h"
#include "game/cubes/tags.h"

namespace Vantor {

void BulletHandler::OnContact(const Contact& contact) {
    Log::Info("1");
    StartFalling();
    if (Object& other = contact.other.GetObject(); !isItem && other.tag == Tags::Item) {
        isItem = true;
        Strike(other, contact.point);
    }
    ShortLived::OnContact(contact);
}

void BulletHandler::OnTriggerEnter(Collider& other) {
    StartFalling();
    Object& item = other.GetObject();
    if (item.tag != Tags::Item) return;

    Strike(item, other.ClosestPoint(GetObject().Position()));
    // Set after Strike, which reads it: the first trigger can land a blow, while later strikes
    // only show the effect.
    isHit = true;
    // Only the first box-shaped collider goes, as the return ends the loop.
    for (Collider* collider : item.GetAll<Collider>())
        if (std::holds_alternative<BoxShape>(collider->shape)) return collider->Destroy();
}

void BulletHandler::StartFalling() {
    if (auto* body = GetObject().Get<Body>()) body->SetGravity(true);
}

void BulletHandler::Strike(Object& item, Vec3 point) {
    auto* cube = item.Get<CubeHandler>();
    if (!cube) return;
    if (!isHit) cube->Hit();
    SpawnEffect(cube->ballHitVFX, point);
}

} // namespace Vantor
