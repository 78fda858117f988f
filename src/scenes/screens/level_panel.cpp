/*
 * Builds the panel from which a level is started: its difficulty, three booster slots, the offer
 * of extra balls and the play button. Two paths keep it current. Handles and sprite lists go to
 * the game manager, while LevelPanelView polls the game and the inventory each frame for the rest.
 * The view's handles are all filled within the same build call, since OnFrame uses them from its
 * first run.
 */
#include "scenes/screens/screen_kit.h"

#include <fmt/core.h>

namespace Vantor {
namespace {

constexpr auto ExtraBalls = BoostersHandler::BoosterType::AdditionalBalls;

/// In the order of `Difficulty`.
constexpr struct {
    const char* name;
    Tone tone;
} Difficulties[] = {
    {"Normal", Tone::Go}, {"Medium", Tone::Offer}, {"Hard", Tone::Danger}, {"Expert", Tone::Special}};

/// Keeps the parts of the panel that the managers do not know of in step with them.
class LevelPanelView final : public Component {
public:
    explicit LevelPanelView(const ScreenKit& kit) : _game(kit.game), _inventory(kit.inventory) {}

    Handle<Text> difficulty, extraBallsStatus;
    Handle<Button> extraBallsButton;
    Handle<Object> extraBallsPointer;

private:
    void OnFrame() override {
        // The enum value is used directly as an index into the table, so a new difficulty needs
        // its entry there at the matching position.
        difficulty->text = Difficulties[static_cast<int>(_game.LevelDifficulty)].name;

        const auto& booster = *_inventory.Find(ExtraBalls);
        // Levels count from zero here: with an unlockLevel of 4 the booster is locked at
        // currentLevel 0 to 3, and the caption below reads "Level 5".
        const bool isLocked = _game.currentLevel < booster.unlockLevel;
        const bool isArmed = _inventory.AreAdditionalBallsArmed();
        extraBallsButton->interactable = !isLocked;
        extraBallsButton->GetObject().Get<Image>()->sprite = ButtonSprite(isLocked  ? Tone::Quiet
                                                                          : isArmed ? Tone::Go
                                                                                    : Tone::Calm);
        // Locked wins over armed, and armed over the count. With none left the button stays
        // pressable and reads "Get more".
        extraBallsStatus->text = isLocked  ? fmt::format("Level {}", booster.unlockLevel + 1)
                                 : isArmed ? "Ready!"
                                 : booster.amountRemaining > 0
                                     ? fmt::format("Use ({})", booster.amountRemaining)
                                     : "Get more";
        // Checked on every frame, so the pointer goes away however the balls came to be armed, and
        // does not stay if shown again.
        if (isArmed) extraBallsPointer->Hide();
    }

    GameManager& _game;
    BoostersHandler& _inventory;
};

// The slot's index is the number already in the game's list, so the order of calls sets both place
// and name: from an empty list the first gets "boosterButton:0" and x = -240, the next two x = 0
// and x = 240.
void AddSlot(const ScreenKit& kit, const Widget& well, Sprite icon, int unlockLevel) {
    const std::size_t index = kit.game.boosters.size();
    const auto named = [index](std::string_view field) { return fmt::format("{}:{}", field, index); };
    const float x = (static_cast<float>(index) - 1) * 240;
    const Widget slot =
        well.PlainButton(named("boosterButton"), "booster_slot", At({x, 24}, {180, 180}), kit.Click());
    slot.Icon("Icon", std::move(icon), At({0, 8}, {124, 124}));
    kit.game.boosters.push_back({
        .boosterButton = slot.GetObject().Get<Button>(),
        .boosterUnlockText =
            slot.Paragraph(named("boosterUnlockText"), "", 32, At(Anchor::Bottom, {0, -30}, {230, 46})),
        .boosterAmountText =
            slot.Label(named("boosterAmountText"), "", 54, At(Anchor::Bottom, {0, -30}, {180, 64})),
        .boosterUnlockLevel = unlockLevel,
    });
}

void AddExtraBalls(BoostersHandler& inventory, LevelPanelView& view, const Widget& row) {
    auto& booster = *inventory.Find(ExtraBalls);
    row.Icon("Icon", booster.unlockedSprite, At(Anchor::Left, {100, 0}, {140, 140}));
    row.Paragraph("Offer", "Start with\n5 more balls", 40, At({-60, 0}, {260, 130}));
    // The press only tells the inventory; the view picks up the result on its next frame and
    // redraws the caption and the colour.
    const Widget button =
        row.PlainButton(fmt::format("UseBooster:{}", NameOf(ExtraBalls)), ButtonSprite(Tone::Calm),
                        At(Anchor::Right, {-156, 0}, {260, 130}),
                        [&inventory] { inventory.UseBooster(static_cast<int>(ExtraBalls)); });
    view.extraBallsButton = button.GetObject().Get<Button>();
    view.extraBallsStatus = button.Label("Caption", "", 46, At({0, 6}, {216, 80}));

    // The game shows a booster's first tutorial object whenever this panel opens, until it has been used.
    const Widget hint = AddHint(button, "ExtraBallsPointer");
    AddHand(hint, Anchor::Center, {80, -30}, 30);
    view.extraBallsPointer = hint.GetObject();
    booster.tutorialObjects.insert(booster.tutorialObjects.begin(), view.extraBallsPointer);
}

} // namespace

void BuildLevelPanel(const ScreenKit& kit) {
    GameManager& game = kit.game;
    const Dialog panel(kit.column, "BoosterPanel", "", {900, 1120});
    game.BoosterPanel = panel.Root();
    game.PopUpImage = panel.Ribbon();
    panel.Title().GetObject().name = "levelNO:BoosterPanel";
    game.levelNO.emplace_back(panel.Title());
    // Both lists get one sprite per difficulty in table order, so one index fits the name, the
    // ribbon and the play button.
    for (const auto& difficulty : Difficulties) {
        game.PopUpSprites.push_back(RibbonSprite(difficulty.tone));
        game.PlayBtnSprites.push_back(ButtonSprite(difficulty.tone));
    }

    auto& view = panel.GetObject().Add<LevelPanelView>(kit);
    view.difficulty = panel.Paragraph("LevelDifficulty", "", 64, At({0, 400}, {600, 90}));

    const Widget well = panel.Frame("Slots", "panel_inset", At({0, 200}, {760, 296}));
    AddSlot(kit, well, "star", 4);
    AddSlot(kit, well, "shield", 9);
    AddSlot(kit, well, "crown", 14);

    const Widget play = panel.TextButton(
        "Play", "PLAY", Tone::Go, At({0, -350}, {560, 190}), [&game] { game.Play(); }, "play");
    game.PlayBtnImage = play.GetObject().Get<Image>();
    AddExtraBalls(kit.inventory, view, panel.Frame("ExtraBalls", "panel_inset", At({0, -80}, {760, 200})));
    panel.CloseButton(kit.Click());
}

} // namespace Vantor
