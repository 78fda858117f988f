/*
 * Builds the list of calendar days and keeps its rows, counters and buttons in step with the
 * manager. `BuildList` creates blank rows and `RefreshAll` fills them in, so they must run in that
 * order. Claims, newly unlocked days and purchases lead back to `RefreshAll`, which also records
 * the rows with a claimable lane. The unclaimed counters, the notification and the jump to an
 * unclaimed row read that record instead of asking the manager again. The countdown and the menu's
 * badge are brought up to date on each frame.
 */
#include "daily_rewards/daily_reward_panel_ui.h"

#include "core/numbers.h"
#include "engine/tween/tween.h"
#include "game/flow/game_manager.h"
#include "game/flow/progress_keys.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Vantor::DailyRewards {
namespace {

constexpr float RowStaggerSeconds = 0.06f;

// The order of the tests matters: a lane that is not reached shows as locked even if it was
// claimed before.
DayCellState LaneState(bool isReached, bool isClaimed) {
    if (!isReached) return DayCellState::Locked;
    return isClaimed ? DayCellState::Claimed : DayCellState::Claimable;
}

} // namespace

// The rows are built and filled before the handlers are registered, so a handler finds a complete
// list.
void DailyRewardPanelUI::OnShow() {
    if (!Instance(GetApp())) BecomeInstance();
    BuildList();
    RefreshAll();

    manager->OnRewardClaimed.Listen(*this, [this](int day, bool premium) { HandleClaimed(day, premium); });
    manager->OnDayUnlocked.Listen(*this, [this](int day) { HandleDayUnlocked(day); });
    if (scrollRect)
        scrollRect->onScroll.Listen(*this, [this](float position) { HandleScrollChanged(position); });
    // Kept in a member so that `OnHide` removes the handler from the same button.
    _buyButton = buyButton ? buyButton->Get<Button>() : nullptr;
    if (_buyButton) _buyButton->onClick.Listen(*this, [this] { HandleBuyButtonClicked(); });
}

// Undoes each `Listen` of `OnShow`, so that showing the panel again does not leave the handlers
// registered twice.
void DailyRewardPanelUI::OnHide() {
    if (manager) {
        manager->OnRewardClaimed.Remove(*this);
        manager->OnDayUnlocked.Remove(*this);
    }
    if (scrollRect) scrollRect->onScroll.Remove(*this);
    if (_buyButton) _buyButton->onClick.Remove(*this);
}

void DailyRewardPanelUI::OnFrame() {
    RefreshCountdown();
    if (unclaimedIcon) unclaimedIcon->SetShown(UnclaimedCount() > 0);
    if (unlaimedText && UnclaimedCount() > 0) unlaimedText->text = std::to_string(UnclaimedCount());
}

void DailyRewardPanelUI::BuildList() {
    Object& content = pathContent->GetObject();
    // Walks a copy of the children, because destroying a row at once can alter the list being
    // walked.
    for (Object* old : std::vector(content.Children())) old->DestroyNow();
    _nodes.clear();
    // These are indices into `_nodes`, so they must not outlive its contents.
    _claimableNodeIndices.clear();
    if (!config) return;

    float depth = 0;
    for (const auto& day : config->days) {
        if (!day) continue;
        // Counts the rows made so far, not the slots of the config, so an empty slot leaves no
        // gap. With the default spacing of 220 and padding of 160, the third row has a depth of
        // 440 and stands at y = -520.
        depth = verticalSpacing * static_cast<float>(_nodes.size());
        Object& row = GetApp().scene.Spawn(nodePrefab, content);
        const Node node{row.Get<DailyRewardDayCellView>(), row.Get<Rect>(), *day};
        node.rect->Place(At(Anchor::Top, {0, -contentPadding / 2 - depth}, node.rect->Size()));
        _nodes.push_back(node);
    }
    // After the loop `depth` is the offset of the last row: 30 rows give 160 + 29 * 220 = 6540.
    pathContent->SetSize({pathContent->GetPlacement().size.x, contentPadding + depth});
}

void DailyRewardPanelUI::RefreshAll() {
    const bool unlocked = manager->IsPremiumUnlocked();
    // Has no upper bound. With rows for days 1 to 30 and today at 31, every row is reached and
    // none is marked as today's.
    const int today = manager->ComputeCurrentDay();

    _claimableNodeIndices.clear();
    for (std::size_t i = 0; i < _nodes.size(); ++i) {
        const int day = _nodes[i].day.day;
        const DayCellState free = LaneState(day <= today, manager->IsFreeClaimedForDay(day));
        const DayCellState premium =
            LaneState(unlocked && day <= today, manager->IsPremiumClaimedForDay(day));
        _nodes[i].view->Setup(
            _nodes[i].day, unlocked, *iconRegistry, free, premium, day == today,
            WhileAlive(*this, std::bind_front(&DailyRewardPanelUI::HandleDayClaimClicked, this)));
        // A row is entered once even when both of its lanes are claimable, so the unclaimed count
        // is one of days, not of rewards.
        if (free == DayCellState::Claimable || premium == DayCellState::Claimable)
            _claimableNodeIndices.push_back(i);
    }

    // Scrolling comes before the footer and the notification, since both depend on which rows are
    // in view.
    ScrollToDay(today);
    RefreshProgress(today);
    UpdateFooterVisibility();
    UpdateNotificationVisibility();
    UpdateBuyButtonVisibility(unlocked);
}

// Relies on the indices that `RefreshAll` gathered in `OnShow`. Without a game manager it reports
// the count and changes nothing.
bool DailyRewardPanelUI::CheckEnable() {
    GameManager* game = GameManager::Instance(GetApp());
    const bool isAllClaimed = UnclaimedCount() == 0;
    if (!game) return isAllClaimed;

    if (isAllClaimed) {
        game->isDailyRewardCollected = true;
        return true;
    }
    // The pop-up opens only over the menu, but the session counter below is written in any game
    // state.
    if (game->gameState == GameState::Menu && PopUp) {
        PopUp->Show();
        AnimateNodes();
    }
    // A session that starts with rewards still unclaimed is not counted.
    GetApp().prefs.SetInt(ProgressKey::SessionCounter, SaturatingAdd(game->SecssionCounter, -1));
    return false;
}

void DailyRewardPanelUI::AnimateNodes() {
    ResetScrollPosition();
    StaggerRows(1, 0.35f, Ease::OutBack);
}

void DailyRewardPanelUI::AnimateDisableNodes() {
    StaggerRows(0, 0.01f, Ease::OutQuad);
}

// The content object serves as the tag of every row's tween, so one `KillTweens` stops a run that
// is still going before the next begins. Rows go to zero scale at once and stay hidden through
// their delay: the row at index 10 waits 0.6 seconds.
void DailyRewardPanelUI::StaggerRows(float scale, float seconds, Ease ease) {
    const Object& content = pathContent->GetObject();
    KillTweens(content);
    for (std::size_t i = 0; i < _nodes.size(); ++i) {
        Object& row = _nodes[i].rect->GetObject();
        row.localScale = Vec3(0);
        TweenScale(row, Vec3(scale), seconds)
            .SetEase(ease)
            .SetDelay(static_cast<float>(i) * RowStaggerSeconds)
            .SetTag(content);
    }
}

void DailyRewardPanelUI::ResetScrollPosition() {
    // Owned by the panel: the tweens of the content are killed whenever the rows start to animate.
    TweenValue(GetObject(), pathContent->GetObject().localPosition.y, 0, 0.3f,
               [content = pathContent](float y) {
                   if (content) content->GetObject().localPosition.y = y;
               });
}

// The position runs from 1 at the first row to 0 at the last. With 30 rows, day 16 has 15 above
// it, which gives 1 - 15/29, or about 0.48. A day past the last row would give a negative value
// and is clamped to 0.
void DailyRewardPanelUI::ScrollToDay(int day) {
    if (!scrollRect || _nodes.empty()) return;
    const auto rowsAbove =
        std::ranges::count_if(_nodes, [day](const Node& node) { return node.day.day < day; });
    const auto lastRow = std::max<std::ptrdiff_t>(std::ssize(_nodes) - 1, 1);
    const float share = _nodes.size() > 1 ? static_cast<float>(rowsAbove) / static_cast<float>(lastRow) : 0;
    scrollRect->SetPosition(std::clamp(1 - share, 0.0f, 1.0f));
}

void DailyRewardPanelUI::ScrollToUnclaimed() {
    if (const Node* node = FirstClaimableOutOfView()) ScrollToDay(node->day.day);
}

void DailyRewardPanelUI::RefreshCountdown() {
    if (!countdownText) return;
    const double seconds = manager->SecondsUntilNextClaim();
    // Rounded down to whole minutes: 5459 seconds show as "01H 30M", and the last minute as "00H
    // 00M" until the time is up.
    const int minutes = RoundToInt(std::floor(seconds / 60));
    countdownText->text = seconds <= 0 ? "Ready!" : fmt::format("{:02}H {:02}M", minutes / 60, minutes % 60);
}

void DailyRewardPanelUI::RefreshProgress(int currentDay) {
    const int count = config ? static_cast<int>(config->days.size()) : 0;
    if (count < 1) return;
    const bool wraps = config->loopAfterCompletion && wrapProgressWithLoop;
    // Shifting to zero before the remainder and back after it keeps the last day whole: of 30
    // days, day 30 shows 30 and day 31 shows 1. Without wrapping, day 31 stays at 30.
    const int shown = wraps ? (currentDay - 1) % count + 1 : std::clamp(currentDay, 1, count);
    if (progressText) progressText->text = fmt::format("DAY {} OF {}", shown, count);
    if (progressFillImage)
        progressFillImage->fillAmount = static_cast<float>(shown) / static_cast<float>(count);
}

void DailyRewardPanelUI::UpdateFooterVisibility() {
    if (day30Footer && !_nodes.empty()) day30Footer->SetShown(!IsRectVisibleInViewport(*_nodes.back().rect));
}

void DailyRewardPanelUI::UpdateNotificationVisibility() {
    // The format is a field, so it is parsed at run time. It must suit a single integer, or fmt
    // throws.
    if (totalUnclaimText)
        totalUnclaimText->text = fmt::format(fmt::runtime(unclaimedTextFormat), UnclaimedCount());
    if (notificationObject) notificationObject->SetShown(FirstClaimableOutOfView() != nullptr);
}

void DailyRewardPanelUI::UpdateBuyButtonVisibility(bool premiumUnlocked) {
    if (buyButton) buyButton->SetShown(!premiumUnlocked);
}

// Searches in list order. The pointer leads into `_nodes` and holds only until the list is built
// again.
const DailyRewardPanelUI::Node* DailyRewardPanelUI::FirstClaimableOutOfView() const {
    for (const std::size_t i : _claimableNodeIndices)
        if (_nodes[i].rect && !IsRectVisibleInViewport(*_nodes[i].rect)) return &_nodes[i];
    return nullptr;
}

bool DailyRewardPanelUI::IsRectVisibleInViewport(const Rect& rect) const {
    // With nothing to scroll, every row counts as visible, which hides both the footer and the
    // notification.
    if (!scrollRect) return true;
    const Bounds viewport = scrollRect->Viewport().WorldBounds();
    const auto [min, max] = rect.WorldBounds();
    return viewport.Contains(min) || viewport.Contains(max) || viewport.Contains({min.x, max.y}) ||
           viewport.Contains({max.x, min.y});
}

void DailyRewardPanelUI::HandleScrollChanged(float /*position*/) {
    UpdateFooterVisibility();
    UpdateNotificationVisibility();
}

// The panel does not listen to `OnPremiumPurchased`, so it refreshes here itself, whatever the
// purchase returned.
void DailyRewardPanelUI::HandleBuyButtonClicked() {
    manager->BuyPremium();
    RefreshAll();
}

void DailyRewardPanelUI::HandleDayClaimClicked(int day, bool premium) {
    if (premium ? manager->TryClaimPremium(day) : manager->TryClaimFree(day)) RefreshAll();
}

} // namespace Vantor::DailyRewards
