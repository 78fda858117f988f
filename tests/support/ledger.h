#pragma once

#include "engine/ui/controls.h"
#include "game/flow/level_manager.h"

#include <map>
#include <set>

namespace Vantor {

class GameManager;

/// A second set of books for coins, hearts and boosters. It starts from what is saved, then works out by
/// rules of its own what each click, win, ad and reminder is worth, and compares that with the game in
/// every frame.
class Ledger final : public Tracked {
public:
    /// Earned, and to be paid within a number of frames.
    struct Debt {
        std::string prize; ///< "Coins", "Heart" or a booster's name.
        int amount = 1;
        int framesLeft = 0;

        bool operator==(const Debt&) const = default;
    };

    /// What the game owes the player: a launch that ends, by a quit or a kill, owes the next one the same.
    struct Debts {
        std::vector<Debt> due;
        int fiveBalls = 0; ///< Takes of the additional-balls booster whose balls have not come yet.

        bool IsEmpty() const { return due.empty() && fiveBalls == 0; }
        bool operator==(const Debts&) const = default;
    };

    explicit Ledger(App& app);

    /// Carries the books over to the next launch, which must not have run a frame yet. What was owed stays
    /// owed.
    void Follow(App& app);

    Debts Owed() const;

    /// Adds what an earlier launch owed, for a ledger that starts on the store that it left.
    void Owe(const Debts& debts);

    /// Call before a touch on the button, so that its click is booked.
    void Watch(Button& button);

    /// The first disagreement with the game; empty while there is none.
    const std::string& Fault() const { return _fault; }

    /// How often each kind of entry was made.
    const std::map<std::string, int>& Entries() const { return _entries; }

    /// Whether `held` of the prize is as much as can be held, so that more of it would pay nothing.
    static bool IsFull(std::string_view prize, int held);

private:
    enum class Outcome { NoAttempt, Undecided, Won, Lost };

    void BookClick(const std::string& button);
    void BookBoosterUse(const std::string& booster);
    void BookClaim(bool isPremium, int day);
    void BookReminder(int coins, int minutes);
    void BookWin(const GameManager& game);
    void BookRefills(int heartsInGame);
    void LoseHeart();
    bool Spend(const char* entry);
    void Grant(const std::string& prize, int amount);
    void GrantUnlimited(int minutes);
    void CollectDebts(const std::map<std::string, int>& inGame);
    void BookBalls(const GameManager& game);

    void Audit();
    void NoteSituation(const GameManager& game);
    void Require(bool isTrue, const std::string& fault);
    UtcTime Now() const;

    App* _app = nullptr;
    std::map<std::string, int> _holdings;
    std::vector<Debt> _debts;
    int _fiveBallsOwed = 0;
    std::optional<double>
        _fiveBallsComingSince; ///< The game time at which the attempt that gets them opened.
    double _attemptOpenedAt = 0;
    int _balls = 0;
    int _level = 0;
    int _winsToShow = 0; ///< Won, and not yet shown by the game's level.
    UtcTime _unlimitedUntil;
    std::set<std::pair<bool, int>> _claimedLanes;
    std::string _lastReminderDay;

    // The game reads the clock only once a second, so the start of a heart's period is known within bounds.
    UtcTime _earliestRefillStart, _latestRefillStart;
    int _overdueFrames = 0;

    // What the player had in front of them in the frame before a click.
    std::set<std::string> _armed;
    std::string _boosterOnOffer, _prizeAskedFor, _prizeOfAd;
    Handle<LevelManager> _attempt;
    Outcome _outcome = Outcome::NoAttempt;

    bool _hearsReminders = false;
    Handle<Button> _watched;
    std::string _fault;
    std::map<std::string, int> _entries;
};

} // namespace Vantor
