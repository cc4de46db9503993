/*
 * A stage of 60 by 120 is captured through the view to see where its pixels land, and SDL events
 * are then pushed through the same view to see which touches and notices come back.
 */
#include "tests/support/display_test.h"

#include <SDL.h>

namespace engine {
namespace {

using letterbox = display_test;

TEST_F(letterbox, ANarrowStageIsCentredAndTheMouseFollowsIt) {
    const auto narrow = make<stage>(60, 120);
    narrow->color = 0x0000FF;
    // The box spans x -100 to 200, beyond both stage edges, so the black pixel at 59 shows that
    // the side bars cut it off.
    add_box(narrow, {-100, 0, 300, 10}, 0xFF0000);
    const screenshot shot = view().capture(*narrow);
    EXPECT_EQ(shot.pixel(59, 10), 0U);
    EXPECT_EQ(shot.pixel(60, 10), 0xFF0000U);
    EXPECT_EQ(shot.pixel(179, 20), 0x0000FFU);
    EXPECT_EQ(shot.pixel(180, 20), 0U);

    std::vector<std::pair<point, bool>> touches;
    narrow->add_event_listener(TOUCH, owner(), [&](const touch_event& in_touch) {
        touches.emplace_back(in_touch.position, in_touch.cancelled);
    });
    view().poll(*narrow);
    touches.clear();
    SDL_Event inputs[4] = {};
    // The stage covers columns 60 to 179 at double size, so x (80 - 60) / 2 = 10 and y 100 / 2 =
    // 50.
    inputs[0].button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 80, .y = 100};
    inputs[1].key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_ESCAPE}};
    inputs[2].window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST};
    inputs[3].window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_GAINED};
    for (SDL_Event& input : inputs) SDL_PushEvent(&input);

    EXPECT_EQ(view().poll(*narrow),
              (std::vector{window_notice::back_key, window_notice::deactivate, window_notice::activate}));
    EXPECT_EQ(touches, (decltype(touches){{{10, 50}, false}, {{10, 50}, true}}));
}

} // namespace
} // namespace engine
