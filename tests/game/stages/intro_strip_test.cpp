#include "game/logic/enums.h"
#include "game/logic/game/game_manager.h"
#include "game/stages/game/intro/intro_list.h"
#include "game/stages/game/stage_field.h"
#include "tests/support/game_test.h"

namespace packbound::stages::game::intro {
namespace {

using intro_strip_test = game_test;

// The field waits for the strip: its first start check is refused, and so is every check until the strip's report a
// moment after it has built itself.
TEST_F(intro_strip_test, the_strip_answers_ready_only_after_its_report) {
    const engine::ref<intro_list> holder = engine::make<intro_list>(nullptr);
    game_manager::getInstance().vexel_root()->add_child(holder.get());
    EXPECT_FALSE(holder->set_type(-1));
    EXPECT_FALSE(holder->set_type(1));
    // Built as it joined the screen, it hides the holder until a state shows it.
    EXPECT_FALSE(holder->visible());
    EXPECT_EQ(holder->total_y(), 600);
    run(0.1);
    EXPECT_FALSE(holder->set_type(1));
    run(0.2);
    EXPECT_TRUE(holder->set_type(1));
    holder->dispose();
}

// Reset to the top of the screen, the strip stops once it has moved by the screen's height, and moves no further.
TEST_F(intro_strip_test, the_strip_stops_at_the_foot_of_the_screen) {
    const engine::ref<intro_list> holder = engine::make<intro_list>(nullptr);
    EXPECT_FALSE(holder->move(10));
    EXPECT_FALSE(holder->is_stop());
    game_manager::getInstance().vexel_root()->add_child(holder.get());
    holder->set_type(1);
    run(0.3);
    holder->show();
    EXPECT_TRUE(holder->visible());
    ASSERT_TRUE(holder->reset(0));
    const double height = enums::HEIGHT();
    EXPECT_FALSE(holder->move(height - 1));
    EXPECT_FALSE(holder->is_stop());
    holder->move(1);
    EXPECT_TRUE(holder->is_stop());
    holder->move(50);
    ASSERT_EQ(holder->num_children(), 1);
    EXPECT_EQ(holder->child_at(0)->y(), height);
    holder->dispose();
}

} // namespace
} // namespace packbound::stages::game::intro
