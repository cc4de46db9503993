/*
 * Drives the wall and shadow columns at the sides of the stage by calling their update by hand and
 * counting and measuring the children they hold. The fixture registers an atlas with known picture
 * sizes, so expected positions follow from the constants. A test puts a column under the root,
 * often places a child where the next update should find it, and checks what that update adds or
 * removes.
 */
#include "engine/vexel/asset_store.h"
#include "game/logic/enums.h"
#include "game/logic/game/game_manager.h"
#include "game/stages/game/deco/shadow/shadow_list.h"
#include "game/stages/game/deco/wall/wall_list.h"
#include "tests/support/game_test.h"
#include "tests/support/plain_atlas.h"

namespace packbound::stages {
namespace {

constexpr double LEFT_WALL_HEIGHT = 150;
constexpr double RIGHT_WALL_HEIGHT = 250;
constexpr double SHADOW_WIDTH = 40;
constexpr double SHADOW_HEIGHT = 60;
// Longer than any stretch a column draws, so that every update tries for a piece.
constexpr double LONG_STEP = 1000;

class side_pieces : public game_test {
protected:
    void SetUp() override {
        game_test::SetUp();
        // The walls are 1 wide, so the right one is expected at WIDTH() - 1.
        const auto atlas = plain_atlas("ingame", {{"deco/wall/type1", 1, LEFT_WALL_HEIGHT},
                                                  {"deco/wall/type2", 1, RIGHT_WALL_HEIGHT},
                                                  {"deco/shadow/type2", SHADOW_WIDTH, SHADOW_HEIGHT}});
        game_manager::getInstance().asset_manager()->add_atlas("ingame", atlas);
    }

    template <class Column, class Arg> Column* column(Arg in_arg) {
        Column* const made = game_manager::getInstance().vexel_root()->add_child(engine::make<Column>(in_arg).get());
        made->reset();
        return made;
    }
    // The column must have at least one child; an empty one would be asked for index -1.
    static engine::display_object* newest(engine::container* in_column) {
        return in_column->child_at(in_column->num_children() - 1);
    }
};

TEST_F(side_pieces, a_wall_waits_until_the_last_one_has_come_down_and_leaves_below_the_screen) {
    wall_vec* const walls = column<wall_vec>(wall_enum::TYPE1);
    ASSERT_TRUE(walls->update(LONG_STEP, true));
    ASSERT_EQ(walls->num_children(), 1) << "an empty column makes one at its first try";
    EXPECT_EQ(walls->child_at(0)->y(), -(30 + LEFT_WALL_HEIGHT)) << "its bottom 30 above the screen";

    // The update moves the wall by the step before it tries for a new one: 99 - 1000 = -901 comes
    // to 99, one short of the mark, while the -900 set further down comes to exactly 100, which is
    // enough.
    newest(walls)->set_y(99 - LONG_STEP);
    walls->update(LONG_STEP, true);
    EXPECT_EQ(walls->num_children(), 1) << "the last wall is not yet 100 down";
    newest(walls)->set_y(100 - LONG_STEP);
    walls->update(LONG_STEP, true);
    ASSERT_EQ(walls->num_children(), 2);
    walls->update(LONG_STEP, false);
    EXPECT_EQ(walls->num_children(), 2) << "nothing new while the stage says so";

    // Below the screen they go, the oldest first and one an update.
    const double bottom = enums::HEIGHT();
    // A step of 0 leaves the walls where they are put, so the limit itself is tested: 31 and 30
    // under the bottom leave, 29 stays.
    walls->child_at(0)->set_y(bottom + 31);
    walls->child_at(1)->set_y(bottom + 29);
    walls->update(0, false);
    EXPECT_EQ(walls->num_children(), 1);
    walls->update(0, false);
    EXPECT_EQ(walls->num_children(), 1) << "29 under the bottom stays";
    walls->child_at(0)->set_y(bottom + 30);
    walls->update(0, false);
    EXPECT_EQ(walls->num_children(), 0);
    EXPECT_FALSE(walls->move(10)) << "an empty column";
}

TEST_F(side_pieces, switching_walls_off_drops_those_not_yet_in_view) {
    wall_vec* const short_walls = column<wall_vec>(wall_enum::TYPE1);
    wall_vec* const tall_walls = column<wall_vec>(wall_enum::TYPE2);
    for (wall_vec* const walls : {short_walls, tall_walls}) {
        walls->update(LONG_STEP, true);
        ASSERT_EQ(walls->num_children(), 1);
        // The short wall's foot is at -200 + 150 = -50, out of view; the tall one's is at -200 +
        // 250 = 50. The call answers true for both, though only one is dropped.
        walls->child_at(0)->set_y(-200);
        EXPECT_TRUE(walls->set_enable_make_new_item(false));
    }
    EXPECT_EQ(short_walls->num_children(), 0) << "150 high at -200 is still above the screen";
    EXPECT_EQ(tall_walls->num_children(), 1) << "250 high at -200 shows its foot";
    EXPECT_EQ(tall_walls->child_at(0)->x(), enums::WIDTH() - 1) << "the right wall against the right edge";

    tall_walls->reset();
    EXPECT_EQ(tall_walls->num_children(), 0);
    tall_walls->update(LONG_STEP, true);
    EXPECT_EQ(tall_walls->num_children(), 1) << "a reset switches making on again";
}

TEST_F(side_pieces, a_side_holds_one_shadow_at_a_time_and_gets_one_at_about_every_second_try) {
    shadow_vec* const shadows = column<shadow_vec>(true);
    int made = 0;
    // At an even chance, 200 tries give about 100 shadows with a deviation of about 7, so the
    // limits of 60 and 140 hardly ever fail by luck. The reset empties the side for the next try.
    for (int attempt = 0; attempt < 200; ++attempt) {
        shadows->update(600, true);
        ASSERT_LE(shadows->num_children(), 1);
        if (shadows->num_children() == 1) {
            ++made;
            shadows->reset();
        }
    }
    EXPECT_GT(made, 60);
    EXPECT_LT(made, 140);
}

TEST_F(side_pieces, a_shadow_shows_its_frame_at_its_own_size_against_its_edge) {
    for (const bool is_left : {true, false}) {
        shadow_vec* const shadows = column<shadow_vec>(is_left);
        // A single try may make nothing, so tries repeat until a shadow stands there.
        for (int attempt = 0; attempt < 50 && shadows->num_children() == 0; ++attempt) shadows->update(600, true);
        ASSERT_EQ(shadows->num_children(), 1);
        const engine::rect box = shadows->child_at(0)->global_bounds();
        EXPECT_EQ(box.width, SHADOW_WIDTH);
        EXPECT_EQ(box.height, SHADOW_HEIGHT);
        EXPECT_EQ(box.x, is_left ? 0 : enums::WIDTH() - SHADOW_WIDTH) << (is_left ? "left" : "right");
        EXPECT_DOUBLE_EQ(shadows->child_at(0)->alpha(), 0.3);
    }
}

} // namespace
} // namespace packbound::stages
