/*
 * Draws interface elements into an offscreen picture and judges them by its pixels. The fixture
 * puts a black backdrop on a canvas, and tests add elements over it with Add. Shows then samples
 * one canvas point, while Painted measures the extent of all that is not black. Both capture a new
 * picture at each call, so a changed field can be checked straight away. Points are in canvas
 * units from the centre with y upwards, and the canvas converts them to pixels and back.
 */
#include "engine/render/screenshot.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "support/test_app.h"

#include <gtest/gtest.h>

namespace Vantor {
namespace {

constexpr Color Black = Rgb(0), White = Rgb(0xFFFFFF), Red = Rgb(0xFF0000), Green = Rgb(0x00FF00);

class FlatDrawing : public testing::Test {
protected:
    // Painted takes black for empty, so the backdrop must be there before the elements and stay
    // beneath them.
    FlatDrawing() { AddElement(root, "Backdrop").Add<Image>(Sprite(), Black); }

    template <class T, class... Args> T& Add(Object& parent, const Placement& placement, Args&&... args) {
        return AddElement(parent, "Element", placement).Add<T>(std::forward<Args>(args)...);
    }

    Color ColorAt(const Picture& shot, glm::ivec2 pixel) const {
        // Pixels lie row by row with four bytes each: in a picture 270 wide, pixel (2, 1) starts
        // at byte 4 * (270 + 2) = 1088.
        const std::uint8_t* bytes = &shot.pixels[4 * (pixel.y * shot.width + pixel.x)];
        return Color(bytes[0], bytes[1], bytes[2], bytes[3]) / 255.0f;
    }

    testing::AssertionResult Shows(Vec2 point, Color expected) {
        const Color seen = ColorAt(renderer.Capture(), canvas.ToScreen(point));
        // Allows for rounding to bytes: 0.02 is about five steps of 255.
        if (glm::distance(seen, expected) < 0.02f) return testing::AssertionSuccess();
        return testing::AssertionFailure() << "it shows " << seen.r << ' ' << seen.g << ' ' << seen.b;
    }

    /// Around all that is not black, in canvas units.
    Bounds Painted() {
        const Picture shot = renderer.Capture();
        // Starts inside out, so that the first painted pixel sets both corners. If nothing is
        // painted it stays that way and its size is negative.
        Bounds box{Vec2(1e6f), Vec2(-1e6f)};
        for (int y = 0; y < shot.height; ++y)
            for (int x = 0; x < shot.width; ++x)
                if (glm::distance(ColorAt(shot, {x, y}), Black) > 0.1f) {
                    // The half moves from the pixel's corner to its middle, so a measured size
                    // falls short of the true one by about a pixel.
                    const Vec2 point = canvas.FromScreen(Vec2(x, y) + 0.5f);
                    box = {glm::min(box.min, point), glm::max(box.max, point)};
                }
        return box;
    }

    TestApp app;
    Object& root = app->scene.Create("Canvas");
    Canvas& canvas = root.Add<Canvas>();
    // Built from app, so it must be declared after it.
    OffscreenRenderer renderer{*app};
};

TEST_F(FlatDrawing, StacksCanvasesByOrderAndFadesGroups) {
    Object& front = app->scene.Create("Front");
    front.Add<Canvas>(10);
    Group& group = Add<Group>(front, Fill());
    Add<Image>(group.GetObject(), At({0, 400}, {200, 200}), Sprite(), Green);
    // Added after the green image, yet it must lie below: the order of the canvases counts before
    // the order of creation.
    Add<Image>(root, At({0, 400}, {400, 400}), Sprite(), Red);
    EXPECT_TRUE(Shows({0, 400}, Green));
    // Would be green if the picture were upside down.
    EXPECT_TRUE(Shows({0, -400}, Black));

    group.alpha = 0.5f;
    EXPECT_TRUE(Shows({0, 400}, glm::mix(Red, Green, 0.5f)));
    group.GetObject().Hide();
    EXPECT_TRUE(Shows({0, 400}, Red));
}

TEST_F(FlatDrawing, CoversWhatTheImageAsksForAtAnyScreenSize) {
    const struct {
        const char* art;
        Image::Fit fit;
        float fill, degrees;
        // A fill of 0.25 leaves 150 of the 600, and a quarter turn swaps the sides. The square
        // icon keeps its proportions, so the height of 200 limits its width too.
        Vec2 expected;
    } cases[] = {
        {"", Image::Fit::Inside, 1, 0, {600, 200}},
        {"", Image::Fit::Inside, 0.25f, 0, {150, 200}},
        {"", Image::Fit::Inside, 1, 90, {200, 600}},
        {"app_icon", Image::Fit::Inside, 1, 0, {200, 200}},
        {"backdrop", Image::Fit::Cover, 1, 0, {600, 200}},
        {"backdrop", Image::Fit::Stretch, 1, 0, {600, 200}},
        {"rounded", Image::Fit::Inside, 1, 0, {600, 200}},
        {"rounded", Image::Fit::Inside, 0.5f, 0, {300, 200}},
    };
    Image& image = Add<Image>(root, At({0, 0}, {600, 200}));
    for (const Vec2 screen : {Vec2(270, 480), Vec2(700, 400)}) {
        app->screenSize = screen;
        app.Frames();
        for (const auto& [art, fit, fill, degrees, expected] : cases) {
            // One image serves all cases, so each case has to set every field that another one
            // changes.
            image.sprite = art;
            image.fit = fit;
            image.fillAmount = fill;
            image.GetObject().localRotation = EulerRotation({0, 0, degrees});
            // The tolerance is in canvas units, and one pixel of a small screen covers several of
            // them.
            EXPECT_LT(glm::distance(Painted().Size(), expected), 20) << art << ' ' << fill << ' ' << degrees;
        }
    }
}

TEST_F(FlatDrawing, AStretchedFrameKeepsItsCorners) {
    Add<Image>(root, At({0, 0}, {1000, 1000}), "rounded");
    // The corner is at (-500, 500). Only 2 units in, the rounding still leaves it black, and 20
    // units in it is filled. Corners that grew with the frame would leave the second point black
    // too.
    EXPECT_TRUE(Shows({-498, 498}, Black));
    EXPECT_TRUE(Shows({-480, 480}, White));
}

TEST_F(FlatDrawing, ClipsToNestedGroups) {
    Group& outer = Add<Group>(root, At({0, 0}, {400, 400}));
    Group& inner = Add<Group>(outer.GetObject(), At({200, 300}, {400, 400}));
    outer.clips = inner.clips = true;
    Add<Image>(inner.GetObject(), At({0, 0}, {2000, 2000}));
    // The outer group spans -200 to 200 both ways, the inner one 0 to 400 across and 100 to 500
    // up. Their overlap runs from (0, 100) to (200, 200), however large the image is.
    const Bounds painted = Painted();
    EXPECT_LT(glm::distance(painted.min, Vec2(0, 100)), 3);
    EXPECT_LT(glm::distance(painted.max, Vec2(200, 200)), 3);
}

TEST_F(FlatDrawing, GreysADisabledButton) {
    Button& button = Add<Button>(root, At({0, 0}, {200, 200}));
    Add<Image>(button.GetObject(), Fill(), Sprite(), Red);
    EXPECT_TRUE(Shows({0, 0}, Red));
    button.interactable = false;
    const Color seen = ColorAt(renderer.Capture(), canvas.ToScreen({0, 0}));
    // Plain red would give a difference of 1, and grey gives almost none.
    EXPECT_LT(seen.r - seen.g, 0.2f);
}

TEST_F(FlatDrawing, FollowsAPictureThatChanges) {
    const auto video = std::make_shared<Picture>(Picture{1, 1, {255, 0, 0, 255}});
    // The sprite shares the picture with the test, which rewrites it in place below; the element
    // itself is not touched again.
    Add<Image>(root, At({0, 0}, {400, 400}), Sprite(video));
    EXPECT_TRUE(Shows({0, 0}, Red));
    *video = {1, 1, {255, 255, 255, 128}, 1};
    EXPECT_TRUE(Shows({0, 0}, glm::mix(Black, White, 0.5f)));
    *video = {1, 2, {0, 255, 0, 255, 255, 0, 0, 255}, 2};
    // Rows run from the top, so the green first row fills the upper half of the element.
    EXPECT_TRUE(Shows({0, 180}, Green));
    *video = {64, 64, {1, 2, 3}, 3};
    // Three bytes are far too few for 64 x 64 pixels. Such a picture must be left undrawn, so the
    // backdrop shows, instead of being read past its end.
    EXPECT_TRUE(Shows({0, 0}, Black));
}

TEST_F(FlatDrawing, KeepsTextInsideItsElement) {
    const struct {
        const char* text;
        bool wraps;
        // Keeps the text from passing by shrinking to almost nothing: four lines must still fill
        // 160 of the 200 units.
        float leastHeight;
    } cases[] = {
        {"A line that is much too long for its box", false, 15},
        {"A line that is much too long for its box", true, 140},
        {"one\ntwo\nthree\nfour", false, 160},
        {"Averyveryverylongwordwithnospace", true, 15},
        {"∞ ● × 🎁 \xFF", false, 50},
    };
    Text& text = Add<Text>(root, At({0, 0}, {400, 200}), "", 90.0f);
    for (const auto& [shown, wraps, leastHeight] : cases) {
        text.text = shown;
        text.wraps = wraps;
        const Bounds painted = Painted();
        // The element reaches 200 to each side and 100 up and down; the few units more leave room
        // for blurred edges and whole pixels.
        EXPECT_TRUE((Bounds{{-204, -106}, {204, 106}}.Contains(painted.min))) << shown;
        EXPECT_TRUE((Bounds{{-204, -106}, {204, 106}}.Contains(painted.max))) << shown;
        EXPECT_GE(painted.Size().y, leastHeight) << shown;
    }
}

TEST_F(FlatDrawing, AlignsText) {
    // The word reads the same both ways, so the middle of its ink is also the middle of the text.
    Text& text = Add<Text>(root, At({0, 0}, {800, 200}), "HOH", 60.0f);
    EXPECT_LT(glm::length(Painted().Center()), 3);
    text.align = Text::Align::Left;
    EXPECT_NEAR(Painted().min.x, -400, 8);
    text.align = Text::Align::Right;
    EXPECT_NEAR(Painted().max.x, 400, 8);
}

TEST_F(FlatDrawing, DrawsAWholeScreenOfButtonsInOneMoreCall) {
    const int bare = renderer.Draw();
    for (int i = 0; i < 40; ++i) {
        // Rows are 140 high but only 45 apart, so neighbours overlap. Images and texts have to be
        // drawn in turn and cannot be sorted by kind to save calls.
        const Placement row = At(Vec2(0, 45 * i - 900), {400, 140});
        Add<Image>(root, row, i % 2 ? "button_green" : "coin");
        Add<Text>(root, row, "Buy " + std::to_string(i)).outline = Red;
    }
    // Two kinds of art and outlined text, 80 elements in all, add one call to what the backdrop
    // needs.
    EXPECT_EQ(renderer.Draw(), bare + 1);
}

TEST_F(FlatDrawing, ReportsUnknownArtOnceAndAnUnwritableScreenshot) {
    Add<Image>(root, Fill(), "no_such_art");
    renderer.Draw();
    renderer.Draw();
    // Two frames have met the missing art, but a report for each frame would flood the log.
    EXPECT_EQ(app.log.Count("no_such_art"), 1);
    // The folder "missing" does not exist, so the file cannot be created.
    EXPECT_THROW(renderer.SavePng(app.folder.Path() / "missing/shot.png"), std::runtime_error);
}

} // namespace
} // namespace Vantor
