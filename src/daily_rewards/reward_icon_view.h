#pragma once

#include "daily_rewards/reward_icon_registry.h"
#include "engine/ui/graphics.h"

namespace Vantor {

/// One reward's picture and amount. Every reference is optional.
class RewardIconView final : public Component {
public:
    Handle<Image> icon;
    Handle<Text> amountLabel;
    Handle<Text> nameLable;

    void Setup(const DailyRewards::RewardEntry& entry, const DailyRewards::RewardIconRegistry& registry);
    void SetupBundle(int amount, Sprite picture, std::string label);

    /// In the largest unit that fits: "15m", "1.5h", "2d".
    static std::string FormatMinutes(float minutes);

private:
    void Present(Sprite picture, std::string amount, std::string name);
};

} // namespace Vantor
