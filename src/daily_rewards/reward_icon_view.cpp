/*
 * Turns a reward into a picture, an amount and a name, and writes them to whichever of the three
 * elements are present. `Setup` and `SetupBundle` differ only in how they choose these values;
 * `Present` does the writing for both.
 */
#include "daily_rewards/reward_icon_view.h"

#include "core/strings.h"

#include <fmt/format.h>

#include <cmath>

namespace Vantor {

using namespace DailyRewards;

void RewardIconView::Setup(const RewardEntry& entry, const RewardIconRegistry& registry) {
    Present(entry.type == RewardType::Coins ? registry.GetCoinIcon(entry.amount)
                                            : registry.GetIcon(entry.type),
            entry.type == RewardType::UnlimitedLives ? FormatMinutes(entry.unlimitedLivesMinutes)
                                                     : std::to_string(entry.amount),
            NameOf(entry.type));
}

void RewardIconView::SetupBundle(int amount, Sprite picture, std::string label) {
    Present(std::move(picture), fmt::format("x{}", amount), std::move(label));
}

void RewardIconView::Present(Sprite picture, std::string amount, std::string name) {
    if (icon) icon->sprite = std::move(picture);
    if (amountLabel) amountLabel->text = std::move(amount);
    if (nameLable) nameLable->text = std::move(name);
}

std::string RewardIconView::FormatMinutes(float minutes) {
    if (minutes >= 1440) return ShortDecimal(minutes / 1440.0) + "d";
    if (minutes >= 60) return ShortDecimal(minutes / 60.0) + "h";
    // Rounded beforehand because the format alone would take an exact half to the even number: 2.5
    // shows as "3m", not "2m".
    return fmt::format("{:.0f}m", std::round(minutes));
}

} // namespace Vantor
