/*
 * Draws promotional banners and medium rectangles on one shared canvas, in answer to calls that
 * arrive by method name. Perform picks a handler, which unpacks the arguments and asks AddView for
 * an empty card to fill with pictures, texts and a button. Each format maps position names to
 * views, so a position holds at most one view per format. Impressions and clicks travel back
 * through Send, which posts them instead of delivering them on the spot.
 */
#include "desktop/overlay/banner_mrec_plugin.h"

#include "cross_promo/ad_position.h"
#include "cross_promo/assets/asset_downloader.h"
#include "cross_promo/utils/platform_util.h"
#include "engine/media/video_player.h"

namespace Vantor {
namespace {

using CrossPromo::AssetDownloader::LoadTextureFromDisk;
using std::string;

// The index of the name gives a cell in rows of three: index 1 becomes {0.5, 1}, index 5 becomes
// {1, 0}. The cast comes before the division, as integers would turn the middle column into 0. An
// unknown name throws.
Vec2 AnchorOf(const string& position) {
    const auto& names = CrossPromo::PositionNames;
    const auto index = std::ranges::find(names, position) - names.begin();
    if (index == std::ssize(names)) throw std::invalid_argument("no position " + position);
    return {static_cast<float>(index % 3) / 2, index < 3 ? 1 : 0};
}

/// Only a picture of a button: the whole view takes the touch.
void AddCta(const Widget& view, const string& text, Vec2 anchor) {
    if (text.empty()) return;
    // Halfway up the right edge the button needs no vertical offset; in a corner it is raised by
    // 75.
    const Placement placement = At(anchor, {-130, anchor == Anchor::Right ? 0 : 75}, {230, 116});
    const Widget face(view.Icon("Cta", ButtonSprite(Tone::Go), placement).GetObject());
    face.Label("CtaText", text, 40, At({0, 6}, {186, 70}));
}

void AddLine(const Widget& view, string name, const string& text, float size, float y) {
    view.Paragraph(std::move(name), text, size, At({-50, y}, {520, 60})).align = Text::Align::Left;
}

} // namespace

// The entry leaves the map before its object is destroyed, so the map does not list a view that is
// going away. A position without a view is left alone.
void BannerMrecPlugin::Format::Remove(const string& position) {
    if (const auto removed = views.extract(position); removed && removed.mapped())
        removed.mapped()->DestroyNow();
}

// The key passed here lives in the entry being removed. It stays valid inside Remove because the
// extracted node is held until the object is gone.
void BannerMrecPlugin::Format::Clear() {
    while (!views.empty()) Remove(views.begin()->first);
}

bool BannerMrecPlugin::Perform(const string& method, const AndroidArguments& arguments) {
    // A silent show counts as a success, yet draws nothing, sends no impression and does not check
    // its arguments. The hide methods still run.
    if (IsSilent() && method.starts_with("show")) return true;

    if (method == "showBannerFormat1") {
        ShowIconBanner(arguments);
    } else if (method == "showBannerFormat2" || method == "showMrecImage") {
        ShowImage(method == "showMrecImage" ? _mrecs : _banners, arguments);
    } else if (method == "showMrecVideo") {
        ShowVideo(arguments);
    } else if (method == "hideBanner" || method == "hideMrec") {
        (method == "hideMrec" ? _mrecs : _banners).Remove(std::get<0>(Unpack<string>(arguments)));
    } else if (method == "hideAllBanners" || method == "hideAllMrecs") {
        // Called only for its check: it throws if arguments were given.
        Unpack<>(arguments);
        (method == "hideAllMrecs" ? _mrecs : _banners).Clear();
    } else if (method == "hideAllTemporary" || method == "restoreAll") {
        Unpack<>(arguments);
        // Not by hiding the object, which would stop its videos for good.
        Group& all = *Root().Get<Group>();
        // Views added while the group is faded hang under it too, so they stay unseen until
        // restoreAll.
        all.blocksTouches = method == "restoreAll";
        all.alpha = all.blocksTouches ? 1 : 0;
    } else {
        // Call turns this into an exception that names the method.
        return false;
    }
    return true;
}

void BannerMrecPlugin::ShowIconBanner(const AndroidArguments& arguments) {
    // The refresh period is unpacked because the number and types of the arguments must match;
    // nothing here reads it.
    const auto [position, iconPath, headline, description, cta, link, refreshSeconds] =
        Unpack<string, string, string, string, string, string, int>(arguments);
    // Loaded before AddView, which removes the earlier view: an unreadable icon throws while that
    // view is still up.
    const Sprite icon = LoadTextureFromDisk(iconPath);
    if (!icon) throw std::runtime_error("the icon cannot be read");

    const Widget view = AddView(_banners, position, link);
    view.Icon("Icon", icon, At(Anchor::Left, {80, 0}, {120, 120}));
    AddLine(view, "Headline", Shortened(headline), 46, 28);
    AddLine(view, "Description", Shortened(description), 30, -30);
    AddCta(view, Shortened(cta), Anchor::Right);
}

void BannerMrecPlugin::ShowImage(Format& format, const AndroidArguments& arguments) {
    const auto [position, imagePath, cta, link, refreshSeconds] =
        Unpack<string, string, string, string, int>(arguments);
    const Sprite image = LoadTextureFromDisk(imagePath);
    if (!image) throw std::runtime_error("the image cannot be read");

    const Widget view = AddView(format, position, link);
    view.Icon("Picture", image, Fill());
    // The address of the format tells the two apart: a banner has its button at the right, a
    // rectangle in the bottom right corner.
    AddCta(view, Shortened(cta), &format == &_banners ? Anchor::Right : Anchor::BottomRight);
}

void BannerMrecPlugin::ShowVideo(const AndroidArguments& arguments) {
    const auto [position, videoPath, cta, link] = Unpack<string, string, string, string>(arguments);
    const Widget view = AddView(_mrecs, position, link);
    const glm::ivec2 size = _mrecs.size;
    // The player writes into the same picture that the sprite shows, at the format's 750 by 625.
    const std::shared_ptr<Picture> frames = MakeVideoTarget(size.x, size.y);
    view.Icon("Picture", Sprite(frames), Fill());
    AddCta(view, Shortened(cta), Anchor::BottomRight);

    // Heard once; after that it loops without a sound, so as not to talk over the game.
    auto& player = view.GetObject().Add<VideoPlayer>();
    // The player is both source and listener, so the captured reference is used only while it
    // exists.
    player.onPrepared.Listen(player, [&player] { player.Play(); });
    player.onError.Listen(player, [&player](const string&) { player.GetObject().Destroy(); });
    player.onEnded.Listen(player, [&player] {
        player.isMuted = true;
        player.Play();
    });
    // Comes last, so that the listeners are in place before the player can report anything.
    player.Prepare(videoPath, frames);
}

Widget BannerMrecPlugin::AddView(Format& format, const string& position, const string& storeLink) {
    // Looked up before anything is removed, so a bad position name leaves the existing views
    // untouched.
    const Vec2 anchor = AnchorOf(position);
    // Holds copies, since a click comes long after the call has returned. For a banner the message
    // is "OnBannerClicked".
    const auto onClick = [this, message = "On" + format.name + "Clicked", position, storeLink] {
        Send(message, position);
        CrossPromo::PlatformUtil::OpenStoreLink(_app, storeLink);
    };
    // With the pivot equal to the anchor the view lies against its edge from the inside: {0.5, 1}
    // puts its top centre on the top centre of the canvas.
    const Placement placement{.anchorMin = anchor, .anchorMax = anchor, .pivot = anchor, .size = format.size};

    format.Remove(position);
    const Widget view =
        Widget(Root()).PlainButton("Promo" + format.name + ":" + position, {}, placement, onClick);
    view.Icon("Card", {}, Fill(), Palette::Cream);
    format.views[position] = view.GetObject();
    Send("On" + format.name + "Impression", position);
    return view;
}

// Made on first use. Both formats share this canvas, and its Group is what lets one alpha value
// fade all their views together.
Object& BannerMrecPlugin::Root() {
    if (!_root) {
        _root = MakeCanvas("PromotionViews", false);
        _root->Add<Group>();
    }
    return *_root;
}

} // namespace Vantor
