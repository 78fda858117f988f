/*
 * Builds the row of booster buttons on the play screen, with a tutorial hint for each. It walks
 * the inventory's booster data and writes handles to the new widgets back into the entries and the
 * game manager, through which the game can reach them later. Buttons are made in this one pass, so
 * the data must be complete by then.
 */
#include "game/boosters/power_up_button_handler.h"
#include "scenes/bottom_sheet.h"
#include "scenes/screens/screen_kit.h"

#include <fmt/core.h>

namespace Vantor {
namespace {

using Booster = BoostersHandler::BoosterData;

constexpr float Pitch = 200;
constexpr float BarY = 150;

// Looks for a sheet in each frame, so the sheet need not report its coming or going. It overwrites
// the object's y, which therefore can't be used for anything else.
class RisesAboveSheet final : public Component {
    void OnFrame() override {
        GetObject().localPosition.y = BottomSheet::Instance(GetApp()) ? BottomSheet::Height : 0;
    }
};

void AddButton(BoostersHandler& inventory, Booster& booster, const Widget& bar, float x) {
    const auto kind = booster.typeOfBooster;
    // The callback keeps the kind and not the entry, so it doesn't depend on where the entry lies
    // in the list.
    const Widget button =
        bar.PlainButton(fmt::format("UseBooster:{}", NameOf(kind)), "booster_slot", At({x, 0}, {176, 176}),
                        [&inventory, kind] { inventory.UseBooster(static_cast<int>(kind)); });
    const auto named = [kind](std::string_view field) { return fmt::format("{}:{}", field, NameOf(kind)); };
    booster.buttonComp = button.GetObject().Get<Button>();
    booster.boosterImage = button.Icon(named("boosterImage"), {}, At({0, 6}, {136, 136}));

    constexpr Vec2 corner{-20, -14};
    auto& view = button.GetObject().Add<PowerUpButtonHandler>();
    view.boosterType = kind;
    constexpr Vec2 caption{0, -112};
    const Widget lock = button.Box(named("LockImage"));
    lock.Icon("Lock", "lock", At({0, 10}, {96, 96}));
    lock.Icon("Plate", "pill", At(caption, {176, 54}));
    view.LockImage = lock.GetObject();
    booster.unlockText = button.Label(named("unlockText"), "", 34, At(caption, {150, 48}));
    // The ad mark and the count take the same corner and would overlap if both were shown.
    view.watchAdObject =
        button.Icon(named("watchAdObject"), "video_ad", At(Anchor::TopRight, corner, {76, 76})).GetObject();
    view.remainingTextObject =
        button.Icon(named("remainingTextObject"), "badge", At(Anchor::TopRight, corner, {68, 56}))
            .GetObject();
    view.remainingText =
        Widget(*view.remainingTextObject).Label(named("remainingText"), "", 40, Fill({8, 2}));
    booster.powerUpButtonHandler = view;
}

// Takes the same x as the button, so that the hand points at the right one.
void AddTutorial(Booster& booster, const Widget& holder, float x) {
    const Widget hint = AddPointer(holder, fmt::format("tutorialObjects:{}", NameOf(booster.typeOfBooster)));
    AddAdvice(hint, "Advice", booster.BoosterInfo, At(Anchor::Bottom, {0, BarY + 390}, {960, 140}));
    AddHand(hint, Anchor::Bottom, {x, BarY + 80}, 180);
    booster.tutorialObjects.emplace_back(hint.GetObject());
}

} // namespace

void BuildBoosterBar(const ScreenKit& kit, const Widget& playScreen) {
    GameManager& game = kit.game;
    const Widget holder = playScreen.Box("boosterButtonsParent");
    holder.GetObject().Add<RisesAboveSheet>();
    const auto place = [&holder](const char* name, float y) {
        return holder.Box(name, At(Anchor::Bottom, {0, y}, {0, 0}));
    };
    game.boosterButtonsParent = holder.GetObject();
    game.boostersButtonShowTransform = place("boostersButtonShowTransform", BarY).GetObject();
    // The sheet's height is taken off as well, because the holder may be raised by it: -150 - 116
    // is -266, and with a sheet up the bar still rests at -150.
    game.boostersButtonHideTransform =
        place("boostersButtonHideTransform", -BarY - BottomSheet::Height).GetObject();
    const Widget bar = place("boosterAnimatingComponent", BarY);
    game.boosterAnimatingComponent = bar.GetObject();

    // Centres the row: five boosters start at -200 * 4 / 2 = -400 and end at 400.
    float x = -Pitch * static_cast<float>(kit.inventory.boosterData.size() - 1) / 2;
    for (Booster& booster : kit.inventory.boosterData) {
        AddButton(kit.inventory, booster, bar, x);
        AddTutorial(booster, holder, x);
        x += Pitch;
    }
}

} // namespace Vantor
