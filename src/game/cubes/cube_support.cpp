// How a cube holds on, and how it lets go.

#include "core/log.h"
#include "game/cubes/cube_handler.h"

namespace Vantor {
namespace {

// Both reaches are measured from the cube's centre.
constexpr float JointReach = 1.05f;
constexpr float SupportReach = 0.6f;

constexpr struct {
    float mass, damping;
} Weights[] = {{0.8f, 0.15f},   {0.88f, 0.161f}, {0.96f, 0.172f}, {1.03f, 0.183f}, {1.11f, 0.194f},
               {1.19f, 0.206f}, {1.27f, 0.217f}, {1.34f, 0.228f}, {1.42f, 0.239f}, {1.5f, 0.25f}};

} // namespace

void CubeHandler::OnFirstFrame() {
    originalScale = GetObject().localScale;
    ApplyWeight();
    MakeJoints();
}

void CubeHandler::ApplyWeight() {
    const auto index = static_cast<std::size_t>(weightType);
    if (index >= std::size(Weights)) return;
    rb->SetMass(Weights[index].mass);
    rb->SetLinearDamping(Weights[index].damping);
}

void CubeHandler::MakeJoints() {
    for (const Vec3 direction : {-WorldUp, -WorldRight, WorldRight}) {
        const auto hit =
            GetApp().Shared<Physics>().Raycast({GetObject().Position(), direction}, JointReach, cubeLayer);
        Body* other = hit ? hit->collider->GetBody() : nullptr;
        // A ray that meets the cube's own body makes no joint, nor does a collider without a body.
        if (other && other != rb.Get())
            joints.push_back(GetObject().Add<FixedJoint>(*other, breakForce, breakTorque));
    }
}

void CubeHandler::OnStep() {
    if (IsHeld() && !IsSupported()) ReleaseCube();
}

// Needs both something close below and a live joint to a body whose centre is lower. Joints to
// neighbours at the same height do not hold a cube up.
bool CubeHandler::IsSupported() const {
    const Vec3 position = GetObject().Position();
    if (!GetApp().Shared<Physics>().Raycast({position, -WorldUp}, SupportReach, cubeLayer)) return false;
    return std::ranges::any_of(joints, [&](const Handle<FixedJoint>& joint) {
        return joint && joint->connectedBody && joint->connectedBody->GetObject().Position().y < position.y;
    });
}

void CubeHandler::ReleaseCube() {
    if (!IsHeld()) return;
    Log::Info("Released: {}", GetObject().name);
    // Gravity goes on before the neighbours are released. They may lead back to this cube, and the
    // check above then ends the recursion.
    rb->SetGravity(true);
    ReleaseConnectedNeighbors();
    for (const Handle<FixedJoint>& joint : joints)
        if (joint) joint->DestroyNow();
}

void CubeHandler::ReleaseConnectedNeighbors() {
    const Object& self = GetObject();
    for (const Collider* near :
         GetApp().Shared<Physics>().OverlapSphere(self.Position(), neighborSearchRadius, cubeLayer)) {
        auto* neighbour = near->GetObject().Get<CubeHandler>();
        if (!neighbour || neighbour == this) continue;
        for (const Handle<FixedJoint>& joint : neighbour->joints) {
            // Only joints that the neighbour made to this cube count. Cubes make them downwards
            // and sideways, so those above and beside are let go, while the one below stays.
            if (!joint || joint->connectedBody.Get() != rb.Get()) continue;
            joint->Destroy();
            Log::Info("{}  --->  {}", self.name, neighbour->GetObject().name);
            // This destroys the neighbour's joints but does not resize its vector, so the loop
            // over it stays valid.
            neighbour->ReleaseCube();
        }
    }
}

} // namespace Vantor
