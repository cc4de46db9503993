#include "engine/vexel/text_field.h"
#include "engine/vexel/texture_atlas.h"
#include "game/logic/game/game_enum.h"
#include "game/logic/game/game_manager.h"
#include "game/stages/login/loading_gauge.h"
#include "game/stages/login/state/login_states.h"
#include "tests/support/game_test.h"

namespace packbound::stages::login {
namespace {

using loading_gauge_test = game_test;

// Each finished piece of work counts 20 ms, so twenty of them make one percent.
void finish_work(int in_pieces) {
    for (int piece = 0; piece < in_pieces; ++piece)
        game_manager::getInstance().dispatch_event(game_enum::EVENT_REFRESH);
}

// The count as the player reads it, in the percent text.
int shown_count(const loading_gauge& in_gauge) {
    for (const auto& child : in_gauge.children())
        if (const auto* const text = dynamic_cast<const engine::text_field*>(child.get())) {
            const std::string& shown = text->text();
            return std::stoi(shown.substr(0, shown.size() - 1));
        }
    return -1;
}

void set_level(int in_level) {
    game_manager::getInstance().dispatch_event(game_enum::EVENT_SET_LOADING_LEVEL, in_level);
}

TEST_F(loading_gauge_test, the_count_keeps_under_its_level_s_cap_and_stops_at_96_until_complete) {
    const engine::ref<engine::texture_atlas> atlas = engine::make<engine::texture_atlas>();
    const engine::ref<loading_gauge> gauge = engine::make<loading_gauge>(atlas.get());
    gauge->start();
    finish_work(19);
    EXPECT_EQ(shown_count(*gauge), 0);
    finish_work(1);
    EXPECT_EQ(shown_count(*gauge), 1);
    finish_work(20 * 10);
    EXPECT_EQ(shown_count(*gauge), 3);

    set_level(loading_gauge::LEVEL_RESOURCE_LOAD);
    finish_work(20 * 100);
    EXPECT_EQ(shown_count(*gauge), 60);
    // A lower cap pulls the count down at the next rise.
    set_level(loading_gauge::LEVEL_NETWORK_STATE_CHECK);
    finish_work(20);
    EXPECT_EQ(shown_count(*gauge), 3);

    set_level(loading_gauge::LEVEL_SYNC);
    finish_work(20 * 200);
    EXPECT_EQ(shown_count(*gauge), 95);
    for (const int outside : {13, -1}) set_level(outside);
    finish_work(20);
    EXPECT_EQ(shown_count(*gauge), 95);
    set_level(loading_gauge::LEVEL_ENTER_STAGE);
    finish_work(20 * 10);
    EXPECT_EQ(shown_count(*gauge), 96);

    gauge->complete();
    EXPECT_EQ(shown_count(*gauge), 100);
    finish_work(20 * 10);
    EXPECT_EQ(shown_count(*gauge), 100);
}

// A step of the login acts only for the login screen that runs it: without one it sets no level.
TEST_F(loading_gauge_test, a_step_entered_without_the_login_screen_leaves_the_level) {
    const engine::ref<engine::texture_atlas> atlas = engine::make<engine::texture_atlas>();
    const engine::ref<loading_gauge> gauge = engine::make<loading_gauge>(atlas.get());
    gauge->start();
    finish_work(20 * 5);
    EXPECT_EQ(shown_count(*gauge), 3);
    state_ane_init::getInstance().enter(nullptr);
    finish_work(20);
    EXPECT_EQ(shown_count(*gauge), 3);
}

} // namespace
} // namespace packbound::stages::login
