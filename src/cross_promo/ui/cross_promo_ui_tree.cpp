// Making the overlay.
#include "cross_promo/ui/cross_promo_ui.h"
#include "engine/scene/resources.h"

namespace Vantor::CrossPromo::UI {
namespace {

constexpr int SortingOrder = 32000;
constexpr Color ButtonShade{0, 0, 0, 0.6f};

// The element stretches between two points given as fractions of its parent, so it needs no size
// of its own.
Placement Between(Vec2 anchorMin, Vec2 anchorMax) {
    return {.anchorMin = anchorMin, .anchorMax = anchorMax};
}

// The same corner serves as anchor and pivot, so `position` is the offset between the two matching
// corners. At the top right, {-20, -60} with a size of 80 by 80 puts the right edge 20 units
// inside the parent and the left edge 100.
Placement InCorner(Vec2 corner, Vec2 position, Vec2 size) {
    return {.anchorMin = corner, .anchorMax = corner, .pivot = corner, .position = position, .size = size};
}

// For elements that a show reveals when it needs them. Without a placement they fill the parent.
Object& AddHidden(Object& parent, std::string name, const Placement& placement = Fill()) {
    Object& element = AddElement(parent, std::move(name), placement);
    element.Hide();
    return element;
}

// The image has a colour and an empty sprite. Blocking touches is what keeps a tap on the element
// from reaching whatever lies behind it.
Object& AddSolid(Object& parent, std::string name, const Placement& placement, Color color) {
    Object& element = AddElement(parent, std::move(name), placement);
    element.Add<Image>(Sprite(), color).blocksTouches = true;
    return element;
}

// Serves both the close and the skip button, which share a component type and differ in place,
// caption and font size. The caption also names the text element, giving "XText" and "SkipText".
CrossPromoCloseButton& AddCloseButton(Object& root, std::string name, const Placement& placement,
                                      const std::string& caption, float fontSize) {
    Object& button = AddSolid(root, std::move(name), placement, ButtonShade);
    button.Add<Button>();
    button.Add<Group>();
    AddElement(button, caption + "Text").Add<Text>(caption, fontSize);
    return button.Add<CrossPromoCloseButton>();
}

CrossPromoCTAButton& AddCtaButton(Object& root) {
    // The anchors span 15% to 85% of the width, so a root 1000 wide gives a button 700 wide, and
    // the zero in `size` adds nothing to it. Vertically it covers 40 to 120 units from the bottom,
    // which leaves the skip button, starting at 130, clear of it.
    const Placement placement{.anchorMin = {0.15f, 0},
                              .anchorMax = {0.85f, 0},
                              .pivot = Anchor::Bottom,
                              .position = {0, 40},
                              .size = {0, 80}};
    Object& button = AddSolid(root, "CTAButton", placement, {0.2f, 0.6f, 1, 1});
    button.Add<Button>();
    // Stands in until SetUpButtons passes the ad's own text.
    AddElement(button, "CTALabel").Add<Text>(DefaultCtaText, 32.0f);
    return button.Add<CrossPromoCTAButton>();
}

void AddContent(Object& root, CrossPromoUI& ui) {
    // Leaves a margin of 5% of the root on each side.
    Object& container = AddElement(root, "AdContainer", Between({0.05f, 0.05f}, {0.95f, 0.95f}));

    Object& image = AddHidden(container, "ImageView");
    image.Add<Image>();
    image.Add<AspectRatioFitter>(0.5625f);
    ui._imageView = image.Add<CrossPromoImageView>();

    Object& video = AddHidden(container, "VideoView");
    video.Add<Image>();
    ui._videoView = video.Add<CrossPromoVideoView>();

    AddHidden(container, "LoadingSpinner", Between({0.3f, 0.4f}, {0.7f, 0.6f}))
        .Add<Text>("Loading...", 36.0f);
}

// The CrossPromoUI is added first because the steps after it store their elements in its handles.
// Any element a show must reach has to be stored there, as the methods work through these handles
// and skip the empty ones.
void BuildOverlay(Object& root) {
    auto& ui = root.Add<CrossPromoUI>();
    ui._canvas = root.Add<Canvas>(SortingOrder);
    ui._canvas->match = 0.5f;
    // Covers the whole root, so touches beside the ad are held back from the game as well.
    ui._background = AddSolid(root, "Background", Fill(), {0, 0, 0, 0.85f});
    AddContent(root, ui);

    ui._closeButton =
        AddCloseButton(root, "CloseButton", InCorner(Anchor::TopRight, {-20, -60}, {80, 80}), "X", 36);
    ui._skipButton =
        AddCloseButton(root, "SkipButton", InCorner(Anchor::BottomRight, {-20, 130}, {160, 60}), "Skip", 28);
    ui._ctaButton = AddCtaButton(root);
    ui._countdownLabel = AddHidden(root, "CountdownLabel", InCorner(Anchor::TopLeft, {20, -60}, {220, 50}))
                             .Add<Text>("", 28.0f);
    // The skip button ends at 130 + 60 = 190, so its label sits 5 units above it.
    ui._skipCountdownLabel =
        AddHidden(root, "SkipCountdownLabel", InCorner(Anchor::BottomRight, {-20, 195}, {180, 40}))
            .Add<Text>("", 24.0f);
}

} // namespace

// Both ways of making the overlay meet here, so naming, lifetime and registration are the same for
// each. BecomeInstance is what lets the next call return early instead of building a second
// overlay.
CrossPromoUI& CrossPromoUI::Create(App& app) {
    if (CrossPromoUI* existing = Instance(app)) return *existing;

    CrossPromoUI* fromTemplate = CreateFromTemplate(app);
    CrossPromoUI& ui = fromTemplate ? *fromTemplate : CreateFromCode(app);
    ui.GetObject().name = TemplateName;
    ui.GetObject().KeepAcrossScenes();
    ui.BecomeInstance();
    ui.InitializeComponents();
    ui.GetObject().Hide();
    return ui;
}

// Gives null both when there is no such template and when its copy lacks the CrossPromoUI
// component; Create then builds the overlay from code.
CrossPromoUI* CrossPromoUI::CreateFromTemplate(App& app) {
    const auto& templates = app.Shared<Resources>().templates;
    const auto found = templates.find(TemplateName);
    if (found == templates.end()) return nullptr;

    Object& copy = app.scene.Spawn(found->second, Vec3(0));
    CrossPromoUI* ui = copy.Get<CrossPromoUI>();
    // A useless copy would cover the game for good.
    if (!ui) copy.DestroyNow();
    return ui;
}

CrossPromoUI& CrossPromoUI::CreateFromCode(App& app) {
    // The result of Get can be dereferenced unchecked because BuildOverlay adds that component to
    // the root it is given.
    return *app.scene.Spawn(BuildOverlay, Vec3(0)).Get<CrossPromoUI>();
}

void CrossPromoUI::InitializeComponents() {
    if (_videoView) _videoView->Initialize();
}

} // namespace Vantor::CrossPromo::UI
