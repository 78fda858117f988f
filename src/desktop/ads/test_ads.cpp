/*
 * Draws the local kit's pretend ads and its unit list with the engine's widgets. The three drawing
 * functions go through DrawCanvas, which makes a root with its own canvas and lets a callback fill
 * it. An ad's creative id picks texts, art and colour from a fixed table, while clicks, rewards
 * and closing go back to the caller through the functions it passed in. Nothing here remembers
 * what was drawn, so a caller that wants to remove a drawing itself must keep the returned root.
 */
#include "desktop/ads/test_ads.h"

#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "scenes/widgets.h"

#include <fmt/core.h>

namespace Vantor {

namespace {

constexpr int ViewOrder = 100;
constexpr int FullScreenOrder = 200;

struct Creative {
    const char* id;
    const char* title;
    const char* slogan;
    const char* art;
    Color color;
};

constexpr std::array Creatives{
    Creative{"test-crown", "Pretend Kingdom", "Rule a land that isn't there", "crown", Palette::Grape},
    Creative{"test-gift", "Mystery Mock-up", "Every box is empty", "gift", Palette::Ocean},
    Creative{"test-trophy", "Placeholder Cup", "Everyone comes first", "trophy", Rgb(0x1FA88C)},
};

// An unknown id falls back to the first creative, so there is a result for any ad. The reference
// points into a constant table and stays valid.
const Creative& CreativeOf(const AdInfo& ad) {
    const auto found =
        std::ranges::find_if(Creatives, [&](const Creative& c) { return ad.CreativeIdentifier == c.id; });
    return found != Creatives.end() ? *found : Creatives.front();
}

Object& DrawCanvas(App& app, std::string name, int order, const std::function<void(Widget)>& fill) {
    Object& root = app.scene.Create(std::move(name));
    root.KeepAcrossScenes();
    app.scene.Build([&] {
        root.Add<Canvas>(order);
        fill(Widget(root));
    });
    return root;
}

void AddTestBadge(const Widget& parent, Vec2 position, float height) {
    const Vec2 size{3.4f * height, height};
    const Widget badge(
        parent.Icon("TestBadge", "rounded", At(Anchor::TopLeft, position, size), Palette::Sun).GetObject());
    badge.Paragraph("TestBadgeText", "TEST AD", 0.6f * height, Fill()).wraps = false;
}

/// The creative's picture, breathing in front of turning rays.
void AddShowpiece(const Widget& parent, const Creative& creative, Vec2 position, float size) {
    // The rays are 2.3 times the art's size, so art of 520 gets rays of 1196. Both tweens loop
    // without end and run in real time, apart from the game's own clock.
    Object& rays =
        parent.Icon("AdRays", "rays", At(position, Vec2(2.3f * size)), Color(1, 1, 1, 0.3f)).GetObject();
    TweenLocalTurn(rays, {0, 0, -360}, 24).SetEase(Ease::Linear).SetLoops(-1).InRealTime();
    Object& art = parent.Icon("AdArt", creative.art, At(position, Vec2(size))).GetObject();
    TweenScale(art, Vec3(1.06f), 1.1f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo).InRealTime();
}

// One linear tween drives both the bar and the caption, and its completion gives the reward. The
// tween's value is the number of seconds watched, so any other easing would make the countdown run
// unevenly.
void AddCountdown(const Widget& page, float seconds, const std::function<void()>& onReward) {
    const Placement bar = At(Anchor::Bottom, {0, 230}, {760, 56});
    page.Icon("AdTrack", "bar_track", bar);
    Image& fill = page.Icon("AdProgress", "bar_fill", bar);
    Text& caption = page.Label("AdCountdown", "", 50, At(Anchor::Bottom, {0, 310}, {900, 80}));

    // The tween calls this long after AddCountdown has returned, so it holds the widgets
    // themselves and its own copy of the duration.
    const auto show = [&fill, &caption, seconds](float watched) {
        fill.fillAmount = watched / seconds;
        // Rounding up keeps the caption from reaching 0 early: with 5 seconds in total and 0.8
        // watched, 4.2 remain and it says 5.
        caption.text = watched < seconds ? fmt::format("Reward in {:.0f} s", std::ceil(seconds - watched))
                                         : "Reward earned! Close to collect";
    };
    show(0);
    TweenValue(page.GetObject(), 0, seconds, seconds, show)
        .SetEase(Ease::Linear)
        .InRealTime()
        .OnComplete(onReward);
}

// The table is indexed by the enumerator's number, so its order must follow AdViewPosition. A
// number past the ninth entry makes at() throw.
Vec2 AnchorOf(AdViewPosition position) {
    static constexpr std::array anchors{Anchor::TopLeft,    Anchor::Top,    Anchor::TopRight,
                                        Anchor::Center,     Anchor::Left,   Anchor::Right,
                                        Anchor::BottomLeft, Anchor::Bottom, Anchor::BottomRight};
    return anchors.at(static_cast<std::size_t>(position));
}

// An MREC has a fixed size. A banner takes half the reference width, so that two fit side by side,
// unless it is adaptive and centred horizontally: adaptive at Top spans the full width, adaptive
// at TopLeft does not. Expanding doubles a banner's height from 150 to 300.
Vec2 SizeOf(const TestAdView& view) {
    if (view.kind == AdKind::MREC) return {780, 650};
    const bool spans = view.isAdaptive && AnchorOf(view.position).x == Anchor::Center.x;
    return {Canvas::ReferenceSize.x / (spans ? 1 : 2), view.isExpanded ? 300 : 150};
}

} // namespace

std::string TestCreativeId(std::size_t serial) {
    // The serial wraps round the table: with three creatives, serials 0, 1, 2 and 3 give the
    // crown, gift, trophy and crown again.
    return Creatives[serial % Creatives.size()].id;
}

Object& DrawFullScreenAd(App& app, const FullScreenTestAd& shown) {
    const Creative& creative = CreativeOf(shown.ad);
    return DrawCanvas(app, "TestAd", FullScreenOrder, [&](Widget root) {
        root.Icon("AdBackdrop", {}, Fill(), creative.color).blocksTouches = true;
        const Widget page = root.Column("AdPage");
        AddShowpiece(page, creative, {0, 260}, 520);
        page.Label("AdTitle", creative.title, 104, At({0, -140}, {980, 140}));
        page.Label("AdSlogan", creative.slogan, 50, At({0, -250}, {980, 80}));
        page.TextButton("AdAction", "Test click", Tone::Offer, At({0, -430}, {520, 150}), shown.onClick);
        // Without rewardSeconds there is no countdown, and onReward is not called.
        if (shown.rewardSeconds) AddCountdown(page, *shown.rewardSeconds, shown.onReward);

        const std::string details =
            fmt::format("{} ad from unit {}\n{}", NameOf(shown.kind), shown.ad.AdUnitIdentifier,
                        shown.placement.empty() ? "" : "Placement: " + shown.placement);
        page.Paragraph("AdDetails", details, 34, At(Anchor::Bottom, {0, 100}, {1000, 110})).color =
            Color(1, 1, 1, 0.85f);

        AddTestBadge(page, {200, -140}, 90);
        // The handle and onClose are copied, since the button is pressed after this function has
        // returned. DestroyNow comes last because it takes the button, and this function with it.
        page.IconButton("Close:Ad", "close", Tone::Danger, At(Anchor::TopRight, {-110, -140}, {130, 130}),
                        [ad = Handle(root.GetObject()), onClose = shown.onClose] {
                            onClose();
                            ad->DestroyNow();
                        });
    });
}

Object& DrawAdView(App& app, const TestAdView& view) {
    const Creative& creative = CreativeOf(view.ad);
    const Vec2 anchor = AnchorOf(view.position);
    const Vec2 size = SizeOf(view);
    return DrawCanvas(app, "TestAdView", ViewOrder, [&](Widget root) {
        // The whole view is one button. Using the same point for anchors and pivot sets it flush
        // against its edge or corner, whatever its size.
        const Widget frame = root.PlainButton(
            "Ad:" + view.ad.AdUnitIdentifier, {},
            {.anchorMin = anchor, .anchorMax = anchor, .pivot = anchor, .size = size}, view.onClick);
        frame.Icon("AdBackdrop", {}, Fill(), view.background);
        const Widget card(frame.Icon("AdCard", "rounded", Fill({6, 6}), creative.color).GetObject());
        if (view.kind == AdKind::MREC) {
            // Rays for art of 300 are 690 across and sit 60 off centre, so they reach 405 from the
            // middle of a view whose half height is 325. Clipping cuts off the rest.
            card.GetObject().Add<Group>().clips = true;
            AddShowpiece(card, creative, {0, 60}, 300);
            card.Label("AdTitle", creative.title, 68, At({0, -170}, {720, 90}));
            card.Label("AdSlogan", creative.slogan, 38, At({0, -245}, {720, 60}));
            AddTestBadge(card, {125, -50}, 60);
        } else {
            card.Icon("AdArt", creative.art, At(Anchor::Right, {-80, 0}, Vec2(120)));
            const float width = size.x - 190;
            // Half the width plus 24 is the label's centre, which leaves a margin of 24 at the
            // left.
            card.Label("AdTitle", creative.title, 54, At(Anchor::Left, {24 + width / 2, -26}, {width, 70}))
                .align = Text::Align::Left;
            AddTestBadge(card, {98, -34}, 44);
        }
    });
}

Object& DrawUnitList(App& app, const std::vector<UnitListRow>& rows) {
    return DrawCanvas(app, "MediationDebuggerCanvas", FullScreenOrder, [&](Widget root) {
        const Dialog dialog(root, "MediationDebugger", "Ad units", {1000, 1500});
        dialog.CloseButton([canvas = Handle(root.GetObject())] { canvas->Destroy(); });
        if (rows.empty()) dialog.Paragraph("NoUnits", "No unit has been asked for yet.", 44, Fill({80, 200}));

        // Rows are 64 apart until they no longer fit, then they share 1250: 10 rows keep 64, while
        // 24 rows get 1250 / 25 = 50. The added one also avoids dividing by zero for an empty
        // list.
        const float pitch = std::min(64.0f, 1250 / static_cast<float>(rows.size() + 1));
        float y = -160;
        for (const UnitListRow& row : rows) {
            const auto cell = [&](const char* name, std::string_view text, float x, float width) {
                Text& label = dialog.Paragraph(name + row.unitId, std::string(text), 34,
                                               At(Anchor::Top, {x, y}, {width, pitch}));
                label.align = Text::Align::Left;
                label.wraps = false;
            };
            cell("Kind:", NameOf(row.kind), -330, 200);
            cell("Unit:", row.unitId, 30, 480);
            cell("State:", row.state, 360, 140);
            y -= pitch;
        }
        dialog.Root().Show();
    });
}

} // namespace Vantor
