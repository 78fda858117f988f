/*
 * Builds two kinds of card in code, each on a canvas of its own. The banner slides in from the top
 * and leaves by itself, and a newer one replaces it; the permission question slides up from the
 * bottom and stays until a button is pressed. Card is only a helper for building: it is gone when
 * the method returns, so later steps reach the objects through handles.
 */
#include "desktop/notification_views.h"

#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "scenes/bottom_sheet.h"
#include "scenes/widgets.h"

namespace Vantor {
namespace {

constexpr int QuestionOrder = 150; // it waits behind a full-screen ad
constexpr int BannerOrder = 400;
constexpr float SlideSeconds = 0.35f;
constexpr float BannerSeconds = 5;

/// A card on a canvas of its own, which outlives scene loads. It starts beyond the top or bottom `edge`.
struct Card {
    // `root` must be declared before `body`, which is first built on it and then replaced by the
    // real card below. A top card 200 high starts at y = 200, a bottom one of that height at -200.
    Card(App& app, const std::string& name, Vec2 edge, Vec2 size, int order)
        : root(app.scene.Create(name + "Canvas")), body(root),
          hiddenAt(0, edge == Anchor::Top ? size.y : -size.y, 0) {
        root.KeepAcrossScenes();
        root.Add<Canvas>(order);
        body = Widget(Widget(root).Icon(name, "card", At(edge, hiddenAt, size)).GetObject());
    }

    Tween SlideTo(float y) const {
        // OutBack runs a little past the target and then settles on it.
        return TweenLocalPosition(body.GetObject(), {0, y, 0}, SlideSeconds)
            .SetEase(Ease::OutBack)
            .InRealTime();
    }

    /// One line of dark text, from the left.
    Text& Line(std::string name, std::string text, float size, const Placement& placement) const {
        Text& line = body.Paragraph(std::move(name), std::move(text), size, placement);
        line.align = Text::Align::Left;
        line.wraps = false;
        return line;
    }

    Object& root;
    Widget body;
    Vec3 hiddenAt;
};

} // namespace

void NotificationViews::ShowBanner(const Notification& notification) {
    // Removed at once, so that the old banner does not overlap the new one.
    if (_banner) _banner->DestroyNow();
    const Card card(_app, "NotificationBanner", Anchor::Top, {1020, 200}, BannerOrder);
    _banner = card.root;

    card.body.Icon("AppIcon", "app_icon", At(Anchor::Left, {100, 5}, {128, 128}));
    card.Line("NotificationTitle", notification.title, 46, At({75, 38}, {790, 64}));
    card.Line("NotificationText", notification.text, 36, At({75, -26}, {790, 56}));

    // The banner takes 0.35 s to enter, rests for 5 s and leaves in 0.35 s, 5.7 s in all. The last
    // step destroys the root, and so the canvas along with the card.
    Sequence(card.root)
        .Append(card.SlideTo(-124))
        .AppendInterval(BannerSeconds)
        .Append(TweenLocalPosition(card.body.GetObject(), card.hiddenAt, SlideSeconds).SetEase(Ease::InBack))
        .AppendCallback([banner = _banner] { banner->Destroy(); })
        .InRealTime();
}

void NotificationViews::AskPermission(const NotificationChannel& channel,
                                      const std::function<void(NotificationPermission)>& onAnswer) {
    const Card card(_app, "NotificationPermission", Anchor::Bottom, {1020, BottomSheet::Height - 4},
                    QuestionOrder);
    card.root.Add<BottomSheet>();
    // This lambda may capture by reference because it is called only within this method. The one
    // it returns runs later, on a press, so it holds copies of the handle, the callback and the
    // answer.
    const auto answer = [&](NotificationPermission permission) {
        return [root = Handle(card.root), onAnswer, permission] {
            root->DestroyNow();
            onAnswer(permission);
        };
    };

    card.body.Icon("Bell", "bell", At(Anchor::Left, {60, 5}, {72, 72}));
    card.Line("PermissionQuestion", "Allow notifications?", 38, At({-150, 24}, {500, 46}));
    card.Line("PermissionReason", channel.description, 28, At({-150, -15}, {500, 36}));
    card.body.TextButton("DenyNotifications", "No", Tone::Quiet, At(Anchor::Right, {-314, 4}, {160, 84}),
                         answer(NotificationPermission::Denied));
    card.body.TextButton("AllowNotifications", "Allow", Tone::Go, At(Anchor::Right, {-122, 4}, {200, 84}),
                         answer(NotificationPermission::Granted));
    // No step follows this slide, so the question has no time limit. It rises from -(Height - 4),
    // its hidden position.
    card.SlideTo(BottomSheet::Height / 2 + 2);
}

} // namespace Vantor
