#pragma once

#include "engine/audio/audio_source.h"
#include "engine/physics/physics.h"
#include "game/cubes/popping.h"

namespace Vantor {

/// One cube of a level. It is held, by joints and with gravity off, until it is hit or its support goes;
/// gravity being on is the only mark of its release. It reports its fall to the level exactly once.
class CubeHandler final : public Popping {
public:
    enum class CubeWeightType {
        Level1,
        Level2,
        Level3,
        Level4,
        Level5,
        Level6,
        Level7,
        Level8,
        Level9,
        Level10
    };

    enum class BreakType {
        BrokenPiece,   ///< Breaks on the ground.
        ReduseSize,    ///< Lies on the ground for a moment, then pops.
        BreakOnBallHit ///< Breaks on the ground, or as soon as it is hit.
    };

    /// Seconds between two sounds of a kind, over all cubes.
    static constexpr float HIT_CLIP_COOLDOWN = 0.08f;
    static constexpr float BROKE_CLIP_COOLDOWN = 0.12f;

    CubeWeightType weightType = CubeWeightType::Level1;
    BreakType breakType = BreakType::BrokenPiece;
    float waitBeforeDestroy = 1;

    LayerMask cubeLayer = 0; ///< Cubes, and whatever may hold one.
    float breakForce = 5;
    float breakTorque = 5;
    float neighborSearchRadius = 1.1f;
    Handle<Collider> extraCollider;

    Handle<Object> meshObj, brokenMesh;
    std::vector<Template> brokenPices;
    int piecesCount = 5;
    bool isMarble = false; ///< The pieces keep their own material.
    Template ballHitVFX, groundHitVFX;
    Handle<AudioSource> cubeAudio;
    Clip hitClip, BrokeClip;

    Handle<Body> rb;
    std::vector<Handle<FixedJoint>> joints; ///< Those that this cube made.
    bool hasFallen = false;                 ///< It has touched the ground.
    bool isBreak = false;                   ///< Its fall has been reported.

    bool IsHeld() const { return rb && !rb->UsesGravity(); }

    /// A blow from a ball or a rocket.
    void Hit();

    /// Lets go of this cube, and in turn of every cube that is jointed to it.
    void ReleaseCube();

    /// Reports the fall and shatters the cube. Later calls do nothing.
    void BrokeMe();

    void OnStep() override;

private:
    void OnCreate() override { rb = GetObject().Get<Body>(); }
    void OnFirstFrame() override;
    void OnContact(const Contact& contact) override;
    void OnJointBreak() override { rb->SetGravity(true); }

    void ApplyWeight();
    void MakeJoints();
    bool IsSupported() const;
    void ReleaseConnectedNeighbors();

    void ReportFall();
    void ThrowPieces();
    Routine ShrinkBrokenMesh();
    Routine PopAndDestroy();
    void PlayBrokeSound();
    void PlayThrottled(const Clip& clip, double& lastTime, float cooldown);

    bool _isShattered = false;
};

} // namespace Vantor
