// How a cube is hit, lands and ends.

#include "engine/render/mesh_view.h"
#include "engine/tween/tween.h"
#include "game/cubes/cube_handler.h"
#include "game/cubes/tags.h"
#include "game/feedback/settings_manager.h"
#include "game/flow/level_manager.h"

namespace Vantor {
namespace {

constexpr float PieceScatter = 0.3f;

// Shared by all cubes through the app, so a collapsing stack is throttled as a whole. The start
// value lies far in the past, which lets the first sound play even at time zero.
struct CubeSounds {
    double lastHitClipTime = -1000;
    double lastBrokeClipTime = -1000;
};

} // namespace

void CubeHandler::Hit() {
    // Releasing comes first, so the neighbours are let go before this cube can shatter.
    ReleaseCube();
    PlayThrottled(hitClip, GetApp().Shared<CubeSounds>().lastHitClipTime, HIT_CLIP_COOLDOWN);
    if (breakType == BreakType::BreakOnBallHit) BrokeMe();
}

void CubeHandler::OnContact(const Contact& contact) {
    if (hasFallen) {
        if (auto* settings = SettingsManager::Instance(GetApp())) settings->HitCubeVibration();
        return;
    }
    if (contact.other.GetObject().tag != Tags::Ground) return;

    hasFallen = true;
    SpawnEffect(groundHitVFX, GetObject().Position());
    if (breakType == BreakType::ReduseSize)
        Start(PopAndDestroy());
    else
        BrokeMe();
}

void CubeHandler::ReportFall() {
    // Both endings come through here, and this check keeps the level from counting a cube twice.
    if (isBreak) return;
    if (auto* level = LevelManager::Instance(GetApp())) level->CubeFell();
    isBreak = true;
}

void CubeHandler::BrokeMe() {
    // The collider lasts until the end of the frame, so a second ball can still reach it.
    if (std::exchange(_isShattered, true)) return;

    ReportFall();
    if (auto* settings = SettingsManager::Instance(GetApp())) settings->BreakCubeVibration();
    PlayBrokeSound();
    if (auto* collider = GetObject().Get<Collider>()) collider->Destroy();
    if (extraCollider) extraCollider->Destroy();
    ThrowPieces();
    meshObj->Hide();
    brokenMesh->Show();
    Start(ShrinkBrokenMesh());
}

void CubeHandler::ThrowPieces() {
    App& app = GetApp();
    // Left null for a marble, which skips the copying of the material below.
    const MeshView* whole = isMarble ? nullptr : meshObj->Get<MeshView>();
    for (int i = 0; i < piecesCount && !brokenPices.empty(); ++i) {
        const Template& shape = app.random.Pick(brokenPices);
        const Vec3 position = GetObject().Position() + app.random.InUnitSphere() * PieceScatter;
        const Object& piece = app.scene.Spawn(shape, position, app.random.Rotation());
        if (!whole) continue;
        for (MeshView* view : piece.GetInChildren<MeshView>()) view->material = whole->material;
    }
}

Routine CubeHandler::ShrinkBrokenMesh() {
    co_await GameSeconds(0.5);
    // The object goes once the mesh has shrunk, about 1.5 seconds after the break.
    TweenScale(*brokenMesh, Vec3(0), 1).OnComplete([this] { GetObject().Destroy(); });
}

Routine CubeHandler::PopAndDestroy() {
    // Reported before the wait, so the level counts the fall at the touch of the ground and not
    // when the cube pops.
    ReportFall();
    co_await GameSeconds(waitBeforeDestroy);
    PlayBrokeSound();
    co_await Pop();
}

void CubeHandler::PlayBrokeSound() {
    PlayThrottled(BrokeClip, GetApp().Shared<CubeSounds>().lastBrokeClipTime, BROKE_CLIP_COOLDOWN);
}

void CubeHandler::PlayThrottled(const Clip& clip, double& lastTime, float cooldown) {
    const double now = GetApp().clock.GameTime();
    // The time is stored only when a sound plays, so a silent cube uses up no cooldown. With 0.12
    // seconds, after a sound at 1.00 one at 1.10 is dropped and one at 1.13 plays.
    if (!cubeAudio || !clip || now - lastTime < cooldown) return;
    cubeAudio->PlayOneShot(clip);
    lastTime = now;
}

} // namespace Vantor
