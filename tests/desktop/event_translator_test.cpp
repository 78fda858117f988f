/*
 * Feeds hand-made SDL events to the translator and checks the touches, key presses and draws that
 * the app sees. Each event is followed by one frame, so a check reads the state of that frame, and
 * several sends in a row also show how a touch ages.
 */
#include "desktop/event_translator.h"
#include "support/test_app.h"

#include <SDL2/SDL_events.h>
#include <gtest/gtest.h>

namespace Vantor {
namespace {

class WindowEvents : public testing::Test {
protected:
    void Send(const SDL_Event& event) {
        translator.Translate(event, Vec2(2));
        app.Frames();
    }

    TestApp app;
    EventTranslator translator{*app};
};

// The right button makes no touch. The left one does, with its window position scaled by 2: (10,
// 20) becomes (20, 40).
TEST_F(WindowEvents, ThePrimaryButtonIsATouchInPixels) {
    Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT, .x = 10, .y = 20}});
    EXPECT_TRUE(app->input.Touches().empty());

    Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 10, .y = 20}});
    ASSERT_TRUE(app->input.FirstTouchBegan());
    EXPECT_EQ(app->input.FirstTouchBegan()->position, Vec2(20, 40));
}

TEST_F(WindowEvents, EachFingerIsItsOwnTouch) {
    // Finger positions are fractions of the window, so they scale by the screen size. The ids
    // differ only above 32 bits and would merge if cut to an int.
    Send({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 1LL << 40, .x = 0.5f, .y = 0.25f}});
    Send({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 1LL << 41, .x = 1, .y = 1}});
    Send({.tfinger = {.type = SDL_FINGERUP, .fingerId = 1LL << 41, .x = 1, .y = 1}});

    const std::vector<Touch>& touches = app->input.Touches();
    ASSERT_EQ(touches.size(), 2u);
    EXPECT_EQ(touches[0].position, app->screenSize * Vec2(0.5f, 0.25f));
    EXPECT_EQ(touches[0].phase, Touch::Phase::Held);
    EXPECT_EQ(touches[1].phase, Touch::Phase::Ended);
}

TEST_F(WindowEvents, KeysGoByNameAndDoNotRepeat) {
    Send({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_F8}}});
    EXPECT_TRUE(app->input.KeyWentDown("F8"));
    // This send runs a new frame, so the first press is over and a true could come only from the
    // repeat.
    Send({.key = {.type = SDL_KEYDOWN, .repeat = 1, .keysym = {.sym = SDLK_F8}}});
    EXPECT_FALSE(app->input.KeyWentDown("F8"));
}

TEST_F(WindowEvents, AMinimisedGameDrawsNothing) {
    int draws = 0;
    app->onDraw.Listen(*app, [&] { ++draws; });
    Send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}});
    EXPECT_EQ(draws, 0);
    Send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_RESTORED}});
    EXPECT_EQ(draws, 1);
}

} // namespace
} // namespace Vantor
