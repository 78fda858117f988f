/*
 * Keeps an independent count of coins, hearts and boosters and checks it against the game in each
 * drawn frame once the first loading is complete. Clicks, claims, reminders and lost levels change
 * the holdings at once, while the prizes of ads and wins first become debts with a deadline in
 * frames. Audit collects what has arrived, compares the two sides, and last records the level, its
 * outcome and the armed boosters, by which clicks and the next frame are judged. A disagreement is
 * stored and not thrown, so callers have to read Fault. Follow moves the listeners to a new
 * launch, while the books and debts carry on.
 */
#include "support/ledger.h"

#include "core/numbers.h"
#include "core/strings.h"
#include "game/flow/game_manager.h"
#include "notifications/notification_handler.h"
#include "scenes/daily_reward_calendar.h"
#include "services/ad_kit.h"

#include <fmt/core.h>

#include <array>

namespace Vantor {
namespace {

using namespace std::chrono_literals;

// Deliberately not the game's constants.
constexpr int StartingCoins = 700, Price = 900;
// The caps are part of the rules: a prize that goes over them is cut down to them, so a full
// refill bought with 4 hearts gives 1.
constexpr int FullHearts = 5;
constexpr int StartingBoosters = 2, FullBoosters = 3;
constexpr auto RefillPeriod = 30min;
// Indexed by the level's difficulty: the first pays 20 coins and the fourth 100.
constexpr std::array WinRewards{20, 30, 50, 100};
constexpr std::array Boosters{"DoubleBalls", "TripleRockets", "Grenade", "BurstFire", "AdditionalBalls"};

// A debt may wait this many audited frames before it is booked, paid or not. The refill limit
// counts the frames for which a heart has been overdue.
constexpr int FramesToPayWin = 360, FramesToPayAd = 10, FramesToPayRefill = 90;

// The five balls come a second after their level opens. Until then no ball can be bought or earned by an ad,
// since the attempt cannot have run out, so a rise within that time is theirs: five, less a shot fired in the
// same frame, or more with a booster's ball.
constexpr int FiveBalls = 5, LeastRiseOfFiveBalls = FiveBalls - 2;
// The second that the balls take, with half a second to spare.
constexpr double SecondsToBringFiveBalls = 1.5;

/// Of anything but coins.
int MostHeld(std::string_view prize) {
    return prize == "Heart" ? FullHearts : FullBoosters;
}

// The keys must match those of the ledger's holdings, since both maps are read with at(), which
// throws on a name it lacks. Callers first see that loading is complete, as the boosters are read
// without a check.
std::map<std::string, int> HoldingsOf(const GameManager& game) {
    std::map<std::string, int> holdings{{"Coins", game.totalCoins}, {"Heart", game.totalHeart}};
    for (const auto& booster : BoostersHandler::Instance(game.GetApp())->boosterData)
        holdings.emplace(NameOf(booster.typeOfBooster), booster.amountRemaining);
    return holdings;
}

} // namespace

Ledger::Ledger(App& app) {
    const Prefs& saved = app.prefs;
    // The fallbacks are what a store without these keys stands for: 700 coins, 5 hearts and 2 of
    // each booster.
    _holdings = {{"Coins", saved.GetInt("Coins", StartingCoins)},
                 {"Heart", saved.GetInt("Hearts", FullHearts)}};
    for (const std::string booster : Boosters)
        _holdings[booster] = saved.GetInt("Booster_" + booster, StartingBoosters);
    _level = saved.GetInt("CurrentLevel");
    _unlimitedUntil = ParseTickText(saved.GetString("UnlimitedHeartsUntil")).value_or(FirstInstant);
    // Both bounds begin at the same instant, because a saved start is exact. They part once a
    // refill is seen later than it fell due.
    _earliestRefillStart = _latestRefillStart =
        ParseTickText(saved.GetString("HeartTimer")).value_or(app.clock.UtcNow());
    _lastReminderDay = saved.GetString("Notif_LastRewardDay");
    for (const bool isPremium : {false, true}) {
        const std::string days =
            saved.GetString(isPremium ? "DailyReward_PremiumClaimedDays" : "DailyReward_FreeClaimedDays");
        // A saved "1,2,5" marks three days of this lane as claimed, so another click on them books
        // nothing. Pieces that are no number, as in an empty text, are skipped.
        for (const std::string_view day : Split(days, ','))
            if (const auto number = ParseInteger(day)) _claimedLanes.emplace(isPremium, *number);
    }
    Follow(app);
}

// What belongs to one launch is reset or turned into a debt before the listeners are set, so
// nothing that the player earned is lost with the old app.
void Ledger::Follow(App& app) {
    _app = &app;
    _hearsReminders = false;
    _overdueFrames = 0;
    // An ad's prize is owed from the end of the ad, though the game pays it only once the ad has closed.
    if (!_prizeOfAd.empty()) _debts.push_back({std::exchange(_prizeOfAd, {}), 1, FramesToPayAd});
    // Five balls on their way into a level that the launch left before they came are owed again.
    if (std::exchange(_fiveBallsComingSince, std::nullopt)) ++_fiveBallsOwed;
    _attempt = {};

    app.onDraw.Listen(*this, [this] { Audit(); });
    AdEvents& ads = app.Service<AdKit>().Events(AdKind::Rewarded);
    // The reward only notes the prize; the debt starts when the ad is hidden. An ad hidden without
    // a reward leaves the prize empty and books nothing, and so does one watched for balls, which
    // the ledger does not hold.
    ads.rewardReceived.Listen(*this, [this](const auto&, const auto&) { _prizeOfAd = _prizeAskedFor; });
    ads.hidden.Listen(*this, [this](const auto&, const auto&) {
        if (_prizeOfAd.empty()) return;
        ++_entries["ads watched"];
        _debts.push_back({std::exchange(_prizeOfAd, {}), 1, FramesToPayAd});
    });
}

Ledger::Debts Ledger::Owed() const {
    Debts owed{{}, _fiveBallsOwed + (_fiveBallsComingSince ? 1 : 0)};
    // A prize paid at the end of a frame, after the books were last held against the game, is paid.
    const GameManager* game = _app ? GameManager::Instance(*_app) : nullptr;
    // Works on a copy, raised by each debt that is found paid, so that one payment cannot settle
    // two debts. With 700 coins booked, 720 in the game and two debts of 20, the first counts as
    // paid and the second stays due.
    auto holdings = _holdings;
    for (const Debt& debt : _debts) {
        if (game && game->isFirstLoadingComplete &&
            HoldingsOf(*game).at(debt.prize) > holdings.at(debt.prize))
            holdings.at(debt.prize) += debt.amount;
        else
            owed.due.push_back(debt);
    }
    if (!_prizeOfAd.empty()) owed.due.push_back({_prizeOfAd, 1, FramesToPayAd});
    return owed;
}

// Debts keep their remaining frames. Frames before loading is complete do not use them up, since
// Audit returns before it collects.
void Ledger::Owe(const Debts& debts) {
    _debts.insert(_debts.end(), debts.due.begin(), debts.due.end());
    _fiveBallsOwed += debts.fiveBalls;
}

void Ledger::Watch(Button& button) {
    _watched = button;
    // Removing the listener first keeps it single, however often the same button is watched; two
    // would book a click twice.
    button.onClick.Remove(*this);
    button.onClick.Listen(*this, [this, name = button.GetObject().name] { BookClick(name); });
}

void Ledger::BookClick(const std::string& button) {
    // The part before the first colon is the action and the last part its argument:
    // "UseBooster:Grenade" uses a Grenade. A name without a colon is both.
    const auto parts = Split(button, ':');
    const std::string_view action = parts.front();
    if (action == "BuyBalls") Spend("balls bought");
    // The grant hangs on the payment: with 700 coins and a price of 900, Spend refuses and nothing
    // is booked.
    if (action == "BuyHeart" && Spend("refills bought")) Grant("Heart", FullHearts);
    if (action == "buyWithCoinsButton" && Spend("boosters bought")) Grant(_boosterOnOffer, 1);
    if (action == "AddBallsonAds") _prizeAskedFor.clear();
    if (action == "AdHeart") _prizeAskedFor = "Heart";
    if (action == "buyWithAdButton") _prizeAskedFor = _boosterOnOffer;
    if (action == "LevelFailed" || action == "GoToHome") LoseHeart();
    if (action == "UseBooster") BookBoosterUse(std::string(parts.back()));
    if (action.ends_with("ClaimButton"))
        BookClaim(action.starts_with("premium"), static_cast<int>(ParseInteger(parts.back()).value()));
}

void Ledger::BookBoosterUse(const std::string& booster) {
    // A booster that was armed in the last audited frame is not taken twice.
    if (_armed.contains(booster)) return;
    if (_holdings.at(booster) == 0) {
        // None left means that the click opens an offer. The name is kept, because the buttons
        // that buy it, with coins or an ad, do not carry it.
        _boosterOnOffer = booster;
        return;
    }
    --_holdings.at(booster);
    ++_entries["boosters used"];
    if (booster == "AdditionalBalls") ++_fiveBallsOwed;
}

void Ledger::BookClaim(bool isPremium, int day) {
    // The set refuses a lane and day that it already holds, whether from the store or an earlier
    // click, so each pays once.
    if (!_claimedLanes.emplace(isPremium, day).second) return;
    ++_entries["days claimed"];

    using enum DailyRewards::RewardType;
    const std::map<DailyRewards::RewardType, const char*> prizes{{Coins, "Coins"},
                                                                 {RocketStrike, "TripleRockets"},
                                                                 {Grenade, "Grenade"},
                                                                 {ThreeBallShoot, "BurstFire"},
                                                                 {PlusFiveBalls, "AdditionalBalls"}};
    // Copied, because the calendar is a temporary that is gone after this statement.
    const auto lanes = *DailyRewardCalendar().GetDay(day);
    for (const auto& reward : isPremium ? lanes.premiumRewards : lanes.freeRewards) {
        if (reward.type == UnlimitedLives)
            GrantUnlimited(static_cast<int>(reward.unlimitedLivesMinutes));
        else
            Grant(prizes.at(reward.type), reward.amount);
    }
}

void Ledger::BookReminder(int coins, int minutes) {
    const std::string today = FormatTime("%Y%m%d", _app->clock.LocalNow());
    // The exchange stores today and gives back the day before it, so the second payment on one
    // local date is a fault. It is still booked, which keeps the later comparisons meaningful.
    Require(std::exchange(_lastReminderDay, today) != today, "a second reminder paid on " + today);
    ++_entries["reminders paid"];
    Grant("Coins", coins);
    if (minutes > 0) GrantUnlimited(minutes);
}

void Ledger::BookWin(const GameManager& game) {
    if (game.currentLevel == _level) return;
    // The level may go up by one for a win noted in an earlier frame, since NoteSituation runs
    // after this. The game's number is then adopted either way.
    Require(game.currentLevel == _level + 1 && _winsToShow > 0,
            fmt::format("level {} became {} without a win", _level, game.currentLevel));
    _level = game.currentLevel;
    _winsToShow = std::max(0, _winsToShow - 1);
}

void Ledger::BookRefills(int heartsInGame) {
    int& hearts = _holdings.at("Heart");
    // Books a heart only if the game shows it and a full period can have passed; one that comes
    // too early stays unbooked and fails the comparison in Audit. With a start at 12:00, two
    // hearts seen at 13:05 move the earliest start to 13:00 and the latest to 13:05, so a third is
    // possible from 13:30 and due from 13:35.
    while (hearts < std::min(heartsInGame, FullHearts) && _earliestRefillStart + RefillPeriod <= Now()) {
        ++hearts;
        ++_entries["hearts refilled"];
        _earliestRefillStart += RefillPeriod;
        _latestRefillStart = Now();
        _overdueFrames = 0;
    }
    const bool isDue =
        hearts < FullHearts && Now() >= _unlimitedUntil && Now() >= _latestRefillStart + RefillPeriod;
    // The count starts again whenever no heart is due, so only an unbroken run of more than 90
    // frames is a fault.
    _overdueFrames = isDue ? _overdueFrames + 1 : 0;
    Require(_overdueFrames <= FramesToPayRefill, "a heart is due and has not come");
}

void Ledger::LoseHeart() {
    // An attempt is lost once: a click on LevelFailed and then on GoToHome costs one heart, and
    // leaving after a win costs none.
    if (_outcome != Outcome::Undecided) return;
    _outcome = Outcome::Lost;
    ++_entries["levels lost"];
    if (Now() < _unlimitedUntil) return;

    int& hearts = _holdings.at("Heart");
    // A refill period starts with the first heart missing. Losing another leaves the running
    // period alone.
    if (hearts == FullHearts) _earliestRefillStart = _latestRefillStart = Now();
    hearts = std::max(hearts - 1, 0);
    ++_entries["hearts lost"];
}

bool Ledger::Spend(const char* entry) {
    if (_holdings.at("Coins") < Price) return false;
    _holdings.at("Coins") -= Price;
    ++_entries[entry];
    return true;
}

bool Ledger::IsFull(std::string_view prize, int held) {
    return prize != "Coins" && held >= MostHeld(prize);
}

void Ledger::Grant(const std::string& prize, int amount) {
    int& held = _holdings.at(prize);
    held += amount;
    if (prize != "Coins") held = std::min(held, MostHeld(prize));
}

void Ledger::GrantUnlimited(int minutes) {
    // Adds to time that is still running, and starts from now if it has run out: 10 minutes left
    // and 30 granted make 40.
    _unlimitedUntil = std::max(_unlimitedUntil, Now()) + std::chrono::minutes(minutes);
}

void Ledger::CollectDebts(const std::map<std::string, int>& inGame) {
    for (Debt& debt : _debts) {
        // A rise over the books settles a debt, and at the deadline it is booked regardless. If
        // the game has not paid by then, the comparison in Audit fails, unless the holding was
        // full: a heart owed on top of 5 is cut back to 5, and both sides agree.
        const bool hasArrived = inGame.at(debt.prize) > _holdings.at(debt.prize);
        debt.framesLeft = hasArrived ? 0 : debt.framesLeft - 1;
        if (debt.framesLeft == 0) Grant(debt.prize, debt.amount);
    }
    std::erase_if(_debts, [](const Debt& debt) { return debt.framesLeft == 0; });
}

void Ledger::BookBalls(const GameManager& game) {
    const LevelManager* level = game.currentLevelObj ? game.currentLevelObj->Get<LevelManager>() : nullptr;
    const double now = _app->clock.GameTime();
    // A level that has gone reads as none, like the attempt's handle to it.
    if (!level || level != _attempt.Get()) {
        // Five that have not landed go with an attempt that ends first.
        _fiveBallsComingSince.reset();
        _attemptOpenedAt = now;
        if (level && _fiveBallsOwed > 0) {
            --_fiveBallsOwed;
            _fiveBallsComingSince = now;
        }
    } else {
        const bool isEarly = now - _attemptOpenedAt <= SecondsToBringFiveBalls;
        // Twenty balls that become 25 one second after the opening are a rise of 5, at least 3 and
        // within 1.5 seconds, so they are the booster's.
        if (isEarly && game.totalBalls - _balls >= LeastRiseOfFiveBalls) {
            Require(_fiveBallsComingSince.has_value(), "five balls came that were not owed");
            _fiveBallsComingSince.reset();
            ++_entries["five balls brought"];
        } else if (_fiveBallsComingSince && !isEarly) {
            // An attempt that was won or lost before its balls came is excused; one still being
            // played is not.
            Require(_outcome != Outcome::Undecided, "five balls were owed to this level and have not come");
            _fiveBallsComingSince.reset();
        }
    }
    _balls = game.totalBalls;
}

void Ledger::Audit() {
    // A new day rewires the claim buttons, perhaps between a press and its release.
    if (_watched) Watch(*_watched);
    // After the clock is set back, the start could lie in the future and a proper refill would
    // look too early. The latest start stays, so no heart becomes overdue sooner.
    _earliestRefillStart = std::min(_earliestRefillStart, Now());
    // The handler may not be in the scene at first, so each frame looks for it until it is found,
    // and listens once.
    if (auto* reminders = _hearsReminders ? nullptr : _app->scene.Find<NotificationHandler>()) {
        reminders->OnRewardClaimed.Listen(*this, std::bind_front(&Ledger::BookReminder, this));
        _hearsReminders = true;
    }
    const GameManager* game = GameManager::Instance(*_app);
    if (!game || !game->isFirstLoadingComplete) return;

    const auto inGame = HoldingsOf(*game);
    BookWin(*game);
    // Debts go before refills, so that a heart from an ad is not taken for one that the timer
    // brought.
    CollectDebts(inGame);
    BookBalls(*game);
    BookRefills(game->totalHeart);
    for (const auto& [name, booked] : _holdings)
        if (inGame.at(name) != booked)
            Require(false, fmt::format("{}: the game has {}, the ledger {}", name, inGame.at(name), booked));
    Require(game->UnlimitedHeartsRemaining() == std::max(_unlimitedUntil - Now(), Ticks::zero()),
            "unlimited hearts end at another time");
    // Last, because the steps above need the attempt and outcome of the frame before.
    NoteSituation(*game);
}

void Ledger::NoteSituation(const GameManager& game) {
    LevelManager* level = game.currentLevelObj ? game.currentLevelObj->Get<LevelManager>() : nullptr;
    if (!level)
        _outcome = Outcome::NoAttempt;
    else if (level != _attempt.Get())
        _outcome = Outcome::Undecided;
    else if (_outcome == Outcome::Undecided && level->totalCubes > 0 &&
             level->fallenCubes >= level->totalCubes) {
        // The win and its coins are owed from the fall of the last cube, though the game shows them later.
        _outcome = Outcome::Won;
        ++_winsToShow;
        ++_entries["wins"];
        _debts.push_back(
            {"Coins", WinRewards.at(static_cast<std::size_t>(level->difficulty)), FramesToPayWin});
    }
    _attempt = level;

    _armed.clear();
    for (const auto& booster : BoostersHandler::Instance(*_app)->boosterData)
        if (booster.isActive) _armed.emplace(NameOf(booster.typeOfBooster));
    if (game.isAddFiveBalls) _armed.emplace("AdditionalBalls");
}

void Ledger::Require(bool isTrue, const std::string& fault) {
    // Keeps the first fault, since later ones may merely follow from it.
    if (!isTrue && _fault.empty()) _fault = fault;
}

UtcTime Ledger::Now() const {
    return _app->clock.UtcNow();
}

} // namespace Vantor
