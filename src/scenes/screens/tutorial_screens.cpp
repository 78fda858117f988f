/*
 * Builds the two tutorial steps and a separate hand guide for the boosters. A step is a hidden box
 * on the play screen, and is also recorded in the game's tutorial list together with its words.
 * The shooting step and the guide each carry a target that follows a cube across the screen. The
 * order of the `AddStep` calls fixes the order of that list.
 */
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "game/cubes/cube_handler.h"
#include "scenes/screens/screen_kit.h"

namespace Vantor {
namespace {

/// A step never stands in the way of a shot: only its button takes touches.
TutorialPanel& AddStep(GameManager& game, const Widget& screen, std::string words, const Placement& card) {
    // Numbered by the list's size before the entry is added, so the first step is 0 and the second
    // 1.
    const Widget step = screen.Box("tutorialPanel:" + std::to_string(game.tutorialDatas.size()));
    step.GetObject().Hide();
    game.tutorialDatas.push_back({.tutorialPanel = step.GetObject(), .TutDiscription = std::move(words)});

    // On a card 1000 wide the text would run from 130 to 870; the shift makes that 38 to 778,
    // clear of the button, which starts at 799.
    Placement besideButton = Fill({130, 28});
    besideButton.position = {-92, 4};
    auto& panel = step.GetObject().Add<TutorialPanel>();
    // The text starts empty; the words wait in the list entry above.
    panel.Discription = AddAdvice(step, "Discription", "", card, besideButton);
    return panel;
}

// Finds the card as the parent of the step's text, so `AddStep` must have set `Discription` first.
void AddButton(TutorialPanel& panel, std::string name, Widget::Action action) {
    const Widget card(*panel.Discription->GetObject().Parent());
    panel.continueBtn = card.TextButton(std::move(name), "OK", Tone::Go,
                                        At(Anchor::Right, {-116, 4}, {170, 116}), std::move(action))
                            .GetObject();
}

/// Stays on the cube nearest the middle of the field, which in some levels is empty air.
class PointsAtCube final : public Component {
public:
    explicit PointsAtCube(const Canvas& canvas) : _canvas(canvas) {}

private:
    void OnFrame() override {
        const Camera* camera = Camera::Current(GetApp());
        if (!camera) return;
        // Chooses just when it holds no cube, so the hand does not hop to another as cubes shift.
        // The place is worked out again every frame, which follows a moving cube or camera.
        if (!_cube) _cube = MiddleCube(*camera);
        if (_cube) GetObject().localPosition = Vec3(PlaceOf(*_cube, *camera), 0);
    }
    // Forgets the cube, so the next showing chooses from those present then.
    void OnHide() override { _cube = {}; }

    // Goes from world to screen to canvas units, so distances and the target's position share one
    // scale at any window size.
    Vec2 PlaceOf(const Object& cube, const Camera& camera) const {
        return _canvas.FromScreen(camera.WorldToScreen(cube.Position()));
    }

    // Compares every cube and keeps the first of equals. With no cubes the handle stays empty and
    // the target is left where it was.
    Handle<Object> MiddleCube(const Camera& camera) const {
        constexpr Vec2 middle{10, 100}; // off centre, so that a symmetric level has no tie
        const auto gapTo = [&](const Object& cube) { return glm::distance(PlaceOf(cube, camera), middle); };
        Handle<Object> nearest;
        GetApp().scene.ForEach<CubeHandler>([&](const CubeHandler& cube) {
            if (!nearest || gapTo(cube.GetObject()) < gapTo(*nearest)) nearest = cube.GetObject();
        });
        return nearest;
    }

    const Canvas& _canvas;
    Handle<Object> _cube;
};

void AddHandOnCubes(const ScreenKit& kit, const Widget& parent) {
    // Has no size of its own: it is a moving point that carries the ring and the hand.
    const Widget target = parent.Box("Target", At({0, 0}, {0, 0}));
    target.GetObject().Add<PointsAtCube>(*kit.canvas.GetObject().Get<Canvas>());
    Breathe(target.Icon("Ring", "ring", At({0, 0}, {120, 120})).GetObject(), 1.5f, 0.45f);
    AddHand(target, Anchor::Center, {0, 0}, 25);
}

} // namespace

void BuildTutorials(const ScreenKit& kit, const Widget& playScreen) {
    constexpr Vec2 cardSize{1000, 170};
    TutorialPanel& shoot =
        AddStep(kit.game, playScreen, "Tap to knock every cube off!", At(Anchor::Top, {0, -350}, cardSize));
    AddButton(shoot, "ContinueCall", [&shoot] { shoot.ContinueCall(1); });
    AddHandOnCubes(kit, Widget(shoot.GetObject()));

    TutorialPanel& count =
        AddStep(kit.game, playScreen, "Each shot uses up one ball.", At(Anchor::Top, {0, -470}, cardSize));
    AddButton(count, "completeCall", [&count] { count.completeCall(); });
    AddHand(Widget(count.GetObject()), Anchor::Top, {60, -215}, 50);

    const Widget guide = AddPointer(playScreen, "handGuide");
    // This target picks its own cube, independently of the shooting step's.
    AddHandOnCubes(kit, guide);
    kit.inventory.handGuide = guide.GetObject();
}

} // namespace Vantor
