#include "scenes/screens/screen_kit.h"

namespace Vantor {
namespace {

/// A step never stands in the way of a shot: only its button takes touches.
TutorialPanel& AddStep(GameManager& game, const Widget& screen, std::string words, const Placement& card) {
    const Widget step = screen.Box("tutorialPanel:" + std::to_string(game.tutorialDatas.size()));
    step.GetObject().Hide();
    game.tutorialDatas.push_back({.tutorialPanel = step.GetObject(), .TutDiscription = std::move(words)});

    Placement besideButton = Fill({130, 28});
    besideButton.position = {-92, 4};
    auto& panel = step.GetObject().Add<TutorialPanel>();
    panel.Discription = AddAdvice(step, "Discription", "", card, besideButton);
    return panel;
}

void AddButton(TutorialPanel& panel, std::string name, Widget::Action action) {
    const Widget card(*panel.Discription->GetObject().Parent());
    panel.continueBtn = card.TextButton(std::move(name), "OK", Tone::Go,
                                        At(Anchor::Right, {-122, 4}, {170, 124}), std::move(action))
                            .GetObject();
}

void AddHandOnCubes(const Widget& parent) {
    constexpr Vec2 cubes{0, 60};
    Breathe(parent.Icon("Ring", "ring", At(cubes, {120, 120})).GetObject(), 1.5f, 0.45f);
    AddHand(parent, Anchor::Center, cubes, 25);
}

} // namespace

void BuildTutorials(const ScreenKit& kit, const Widget& playScreen) {
    constexpr Vec2 cardSize{960, 210};
    TutorialPanel& shoot = AddStep(kit.game, playScreen, "Tap the cubes to shoot. Knock them all down!",
                                   At(Anchor::Top, {0, -370}, cardSize));
    AddButton(shoot, "ContinueCall", [&shoot] { shoot.ContinueCall(1); });
    AddHandOnCubes(Widget(shoot.GetObject()));

    TutorialPanel& count = AddStep(kit.game, playScreen, "Every shot uses a ball, so make each one count!",
                                   At(Anchor::Top, {0, -470}, cardSize));
    AddButton(count, "completeCall", [&count] { count.completeCall(); });
    AddHand(Widget(count.GetObject()), Anchor::Top, {60, -215}, 50);

    const Widget guide = AddHint(playScreen, "handGuide");
    AddHandOnCubes(guide);
    kit.inventory.handGuide = guide.GetObject();
}

} // namespace Vantor
