#pragma once

#include "engine/scene/object.h"
#include "game/cubes/tags.h"

namespace Vantor {

class CubeHandler;

/// At its first touch, breaks every cube in its radius that nothing shields.
class GrenadeHandler final : public Component {
public:
    float explosionRadius = 3;
    std::string blockTag = Tags::Item;
    LayerMask blockLayer = 0;
    LayerMask obstructionLayer = 0;
    Template explosionVFX;
    Template audioObjectp;
    bool hasExploded = false;

private:
    void OnContact(const Contact&) override { Explode(); }
    void OnTriggerEnter(Collider&) override { Explode(); }

    void Explode();
    std::vector<CubeHandler*> CubesInReach() const;
    bool CanSee(const Object& cube) const;
    void RecheckSupports() const;
};

} // namespace Vantor
