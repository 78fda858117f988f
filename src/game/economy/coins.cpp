/*
 * Keeps the coin balance in memory and in the preferences, and turns coins owed for a win into
 * balance. A debt is settled either at once by PayCoinsOwed or by CountUp, which animates the
 * reward and stores it at the end. Both lower the stored debt along with raising the balance, so
 * the same coins are not paid twice.
 */
#include "core/log.h"
#include "core/numbers.h"
#include "game/effects/currency_ui_particle_system.h"
#include "game/flow/cues.h"
#include "game/flow/display.h"
#include "game/flow/game_manager.h"
#include "game/flow/progress_keys.h"

namespace Vantor {
namespace {

constexpr int StartingCoins = 700;
constexpr int CoinsInBurst = 20;

} // namespace

int GameManager::StoredCoins(App& app) {
    return std::max(0, app.prefs.GetInt(ProgressKey::Coins, StartingCoins));
}

int GameManager::StoredCoinsOwed() const {
    return std::max(0, GetApp().prefs.GetInt(ProgressKey::WinCoinsOwed));
}

// Works on the stored balance alone, so `totalCoins` shows the payment only after LoadCoins has
// run.
void GameManager::PayCoinsOwed() {
    Prefs& prefs = GetApp().prefs;
    if (!prefs.Has(ProgressKey::WinCoinsOwed)) return;

    const Prefs::Batch payment(prefs);
    prefs.SetInt(ProgressKey::Coins, SaturatingAdd(StoredCoins(GetApp()), StoredCoinsOwed()));
    prefs.Delete(ProgressKey::WinCoinsOwed);
}

void GameManager::LoadCoins() {
    totalCoins = StoredCoins(GetApp());
}

void GameManager::ShowCoins(int amount) {
    ShowOnAll(coinText, std::to_string(amount));
}

void GameManager::UpdateCoin() {
    for (const auto& text : coinText) {
        text->text = std::to_string(totalCoins);
        PlayCoinSound(GetApp());
    }
    GetApp().prefs.SetInt(ProgressKey::Coins, totalCoins);
    GetApp().prefs.Save();
}

void GameManager::AddCoins(int amount) {
    totalCoins = SaturatingAdd(totalCoins, amount);
    UpdateCoin();
}

void GameManager::RefusePurchase() {
    PlayRefusal(GetApp());
    if (!notEnoughCoinsPanel) return;

    notEnoughCoinsPanel->Show();
    After(1, [this] { HideNotEnoughPanel(); });
}

void GameManager::HideNotEnoughPanel() {
    Log::Info("HideNotEnoughPanel");
    HideAll({notEnoughCoinsPanel});
}

void GameManager::AssignCoinValue() {
    currencyParticleSystem->Config().count = CoinsInBurst;
    Log::Info("currencyParticleSystem.Config.count :{}", CoinsInBurst);
}

void GameManager::CounterCoins() {
    // The level's reward, as the win screen shows it; anything else owed waits for the next launch.
    const int reward = std::min(StoredCoinsOwed(), LevelReward);
    if (coinHelperCorountine || reward <= 0) return;

    const auto& burst = currencyParticleSystem->Config();
    // Counting takes what is left of the burst after its first arrival: a total of 1 s with 0.8 s
    // passed leaves 0.2 s. With nothing left, CountUp skips its loop and adds the reward at once.
    coinHelperCorountine = Start(CountUp(reward, burst.totalDuration - burst.passedTime));
}

/// Counts on top of the balance as it stands, so coins granted or spent meanwhile are kept.
Routine GameManager::CountUp(int reward, float duration) {
    int shown = totalCoins;
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += GetApp().clock.GameDelta();
        // The sum is made in double, so a balance near the top of int does not overflow here.
        const int value = RoundToInt(totalCoins + static_cast<double>(Progress(elapsed, duration)) * reward);
        // The texts are rewritten only when the rounded number changes.
        if (std::exchange(shown, value) != value) ShowCoins(value);
        co_await NextFrame();
    }
    totalCoins = SaturatingAdd(totalCoins, reward);
    ShowCoins(totalCoins);

    Prefs& prefs = GetApp().prefs;
    const Prefs::Batch payment(prefs);
    prefs.SetInt(ProgressKey::Coins, totalCoins);
    // The debt is read again, not remembered from the start. With 70 owed and a reward of 50, 20
    // stays stored.
    if (const int left = StoredCoinsOwed() - reward; left > 0)
        prefs.SetInt(ProgressKey::WinCoinsOwed, left);
    else
        prefs.Delete(ProgressKey::WinCoinsOwed);
}

} // namespace Vantor
