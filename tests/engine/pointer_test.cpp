/*
 * Feeds touches and wheel turns into the app's input and checks which buttons click and how far a
 * list scrolls. Swipe puts a whole press, move and release in before it runs two frames, so the
 * interface has to cope with a touch that begins and ends between frames. Buttons report through
 * the shared count of clicks.
 */
#include "engine/ui/canvas.h"
#include "scenes/widgets.h"
#include "support/test_app.h"

#include <gtest/gtest.h>

namespace Vantor {
namespace {

constexpr Vec2 Middle{270, 480};

struct Touches : testing::Test {
    Touches() { screen.GetObject().Add<Canvas>(); }

    void Swipe(Vec2 from, Vec2 to) {
        app->input.Press(0, from);
        app->input.Move(0, to);
        app->input.Release(0, to);
        app.Frames(2);
    }

    TestApp app;
    Widget screen{app->scene.Create("Screen")};
    int clicks = 0;
};

TEST_F(Touches, ClickOnlyWhatTheyBeginAndEndOn) {
    const Widget button = screen.PlainButton("Play", {}, At({0, 0}, {200, 200}), [this] { ++clicks; });
    // Added after the button, so it lies on top and takes the first touch.
    const Widget shade = screen.Shade("Shade");
    Swipe(Middle, Middle);
    shade.GetObject().Hide();
    Swipe(Middle, {0, 0});
    Swipe({0, 0}, Middle);
    // Covers three touches at once: one on the shade, one that leaves the button and one that ends
    // on it.
    EXPECT_EQ(clicks, 0);

    Swipe(Middle, Middle);
    EXPECT_EQ(clicks, 1);

    button.GetObject().Get<Button>()->interactable = false;
    Swipe(Middle, Middle);
    EXPECT_EQ(clicks, 1);
    // A disabled button does not click but still counts as interface under the finger.
    EXPECT_TRUE(app->input.Touches().at(0).isOverUi);
}

TEST_F(Touches, DragAListWithoutClickingItsRows) {
    const Widget view = screen.Box("View", At({0, 0}, {600, 600}));
    const Widget content = view.Box("Content", {Anchor::Top, Anchor::Top, Anchor::Top, {0, 0}, {600, 1600}});
    content.PlainButton("Row", {}, Fill(), [this] { ++clicks; });
    auto& scroll = view.GetObject().Add<ScrollView>();
    scroll.content = content.GetObject().Get<Rect>();

    Swipe({270, 900}, {270, 900}); // on the row, but where the view clips it
    Swipe(Middle, Middle - Vec2(0, 125));
    EXPECT_EQ(clicks, 0);
    // The content is 1000 taller than the view, so 0.75 means that at least 250 of it has gone by.
    EXPECT_LE(scroll.Position(), 0.75f);

    app->input.Scroll(100, Middle);
    app.Frames();
    // A turn far beyond the list's length stops exactly at the end.
    EXPECT_EQ(scroll.Position(), 1);
}

TEST_F(Touches, FindElementsWhereTheirAnchorsPutThemAfterAResize) {
    screen.PlainButton("Corner", {}, At(Anchor::TopRight, {-50, -50}, {100, 100}), [this] { ++clicks; });
    app->screenSize = {1600, 900};
    // No frame runs between the resize and the press, so the layout must follow by itself.
    Swipe({1590, 10}, {1590, 10});
    EXPECT_EQ(clicks, 1);
}

} // namespace
} // namespace Vantor
