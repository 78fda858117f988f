#pragma once

#include "daily_rewards/daily_reward_day_cell_view.h"
#include "daily_rewards/daily_reward_manager.h"
#include "engine/scene/single.h"
#include "engine/tween/ease.h"
#include "engine/ui/rect.h"

namespace Vantor::DailyRewards {

/// The calendar's list, and the counters around it. It stands outside `PopUp`, so that it can open that
/// and keep the menu's badge true. Create it after the game manager: its first frame reads the game's state.
class DailyRewardPanelUI final : public Single<DailyRewardPanelUI> {
public:
    Handle<Object> PopUp;
    Handle<DailyRewardManager> manager;
    std::shared_ptr<const DailyRewardConfig> config;
    std::shared_ptr<const RewardIconRegistry> iconRegistry = std::make_shared<RewardIconRegistry>();
    Handle<Rect> pathContent;
    Template nodePrefab; ///< Builds a `DailyRewardDayCellView` on an element.
    float verticalSpacing = 220;
    float contentPadding = 160;
    bool wrapProgressWithLoop = true;
    std::string unclaimedTextFormat = "{0} Unclaimed";

    // Each of these is optional.
    Handle<ScrollView> scrollRect;
    Handle<Text> countdownText;
    Handle<Text> progressText;
    Handle<Image> progressFillImage;
    Handle<Object> day30Footer;        ///< Shown while the last row is out of view.
    Handle<Object> notificationObject; ///< Shown while a claimable row is out of view.
    Handle<Text> totalUnclaimText;
    Handle<Object> buyButton;
    Handle<Text> unlaimedText;
    Handle<Object> unclaimedIcon;

    /// One row for each slot that is not empty. The rows are blank until `RefreshAll`.
    void BuildList();
    void RefreshAll();

    /// Pops up over the menu when something is unclaimed. True when nothing is.
    bool CheckEnable();

    void AnimateNodes();
    void AnimateDisableNodes();
    void ResetScrollPosition();
    void ScrollToDay(int day);

    /// Brings the first claimable row that is out of view into it.
    void ScrollToUnclaimed();

    void RefreshCountdown();
    void RefreshProgress(int currentDay);
    void UpdateFooterVisibility();
    void UpdateNotificationVisibility();
    void UpdateBuyButtonVisibility(bool premiumUnlocked);

    /// Whether any corner lies in the viewport.
    bool IsRectVisibleInViewport(const Rect& rect) const;

    void HandleClaimed(int /*day*/, bool /*premium*/) { RefreshAll(); }
    void HandleDayUnlocked(int /*day*/) { RefreshAll(); }
    void HandleScrollChanged(float position);
    void HandleBuyButtonClicked();
    void HandleDayClaimClicked(int day, bool premium);

    void OnShow() override;
    void OnHide() override;
    void OnFirstFrame() override { CheckEnable(); }
    void OnFrame() override;

private:
    struct Node {
        Handle<DailyRewardDayCellView> view;
        Handle<Rect> rect;
        DailyRewardDay day;
    };

    /// Shrinks every row to nothing, then takes one after another to `scale`.
    void StaggerRows(float scale, float seconds, Ease ease);
    const Node* FirstClaimableOutOfView() const;
    int UnclaimedCount() const { return static_cast<int>(_claimableNodeIndices.size()); }

    std::vector<Node> _nodes;
    std::vector<std::size_t> _claimableNodeIndices;
    Handle<Button> _buyButton;
};

} // namespace Vantor::DailyRewards
