#include "game/cubes/box_physics.h"

#include "engine/physics/physics.h"
#include "game/cubes/tags.h"

namespace Vantor {

void BoxPhysics::OnCreate() {
    rb = GetObject().Get<Body>();
    rb->SetKinematic(true);
}

void BoxPhysics::OnContact(const Contact& contact) {
    const Object& other = contact.other.GetObject();
    if (other.tag == Tags::Ball) {
        ActivateBox();
        ballRB = contact.other.GetBody();
        After(0.04, [this] { AddForece(); });
    } else if (const auto* box = other.Get<BoxPhysics>(); box && !box->rb->IsKinematic()) {
        ActivateBox();
    }
}

void BoxPhysics::ActivateBox() {
    if (!std::exchange(activated, true)) rb->SetKinematic(false);
}

void BoxPhysics::AddForece() {
    if (!ballRB) return;
    // By now the ball has bounced off the frozen box, so against its flight is away from the cannon.
    rb->AddImpulse(-Direction(ballRB->Velocity()) * hitForce);
    rb->AddTorqueImpulse(GetApp().random.InUnitSphere() * torqueForce);
}

} // namespace Vantor
