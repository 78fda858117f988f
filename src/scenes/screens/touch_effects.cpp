/*
 * Makes the sparkle and sets up the canvas that spawns it on touches. `BuildSparkle` serves as a
 * prefab: it is passed as a function that fills an object it is given, so other effects can use it
 * too.
 */
#include "scenes/screens/touch_effects.h"

#include "engine/tween/tween.h"
#include "game/effects/ui_touch_spawn_and_destroy.h"
#include "scenes/widgets.h"

namespace Vantor {
namespace {

constexpr int SortingOrder = 20;
// Shared by the animation and the spawner's delay before destroying, so a sparkle goes as its fade
// ends.
constexpr float SparkleSeconds = 0.45f;
constexpr int StarCount = 5;

} // namespace

void BuildSparkle(Object& object) {
    object.name = "Sparkle";
    object.Add<Rect>(At({0, 0}, {0, 0}));
    const Widget sparkle(object);
    sparkle.Icon("Ring", "ring", At({0, 0}, {130, 130}));
    for (int i = 0; i < StarCount; ++i) {
        // Five stars stand 72 degrees apart, the first straight up at (0, 88).
        const float angle = 2 * Pi * static_cast<float>(i) / StarCount;
        sparkle.Icon("Star", "sparkle", At(Vec2(std::sin(angle), std::cos(angle)) * 88.0f, {48, 48}),
                     Palette::Sun);
    }

    // One alpha fades the ring and the stars together.
    Group& group = object.Add<Group>();
    object.localScale = Vec3(0.25f);
    TweenScale(object, Vec3(1), SparkleSeconds).SetEase(Ease::OutCubic).InRealTime();
    TweenValue(object, 1, 0, SparkleSeconds, [&group](float alpha) { group.alpha = alpha; })
        .SetEase(Ease::InQuad)
        .InRealTime();
}

void BuildTouchEffects(App& app) {
    Object& root = app.scene.Create("TouchEffects");
    auto& spawner = root.Add<UITouchSpawnAndDestroy>();
    spawner.targetCanvas = root.Add<Canvas>(SortingOrder);
    spawner.uiPrefab = BuildSparkle;
    spawner.destroyAfterSeconds = SparkleSeconds;
}

} // namespace Vantor
