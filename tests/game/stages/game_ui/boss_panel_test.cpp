#include "game/stages/game/game_ui/boss_info/boss_info.h"
#include "game/stages/game/game_ui/boss_info/type/type.h"
#include "tests/support/fight_test.h"

namespace packbound::stages::game_ui {
namespace {

using boss_panel = fight_test;

// The rows of a group of bosses, top to bottom, as (boss id, y).
std::vector<std::pair<int, double>> rows_of(const engine::container& in_view) {
    std::vector<std::pair<int, double>> rows;
    for (int at = 0; at < in_view.num_children(); ++at) {
        const auto* const row = dynamic_cast<const multi_item*>(in_view.child_at(at));
        if (row) rows.emplace_back(row->id(), row->y());
    }
    return rows;
}

// A group's rows close up when one of them falls, and a single boss always takes the large view in place of the rows.
TEST_F(boss_panel, a_fallen_boss_row_closes_up_and_a_single_boss_takes_the_large_view) {
    start_fight();
    const std::vector<obj::unit::unit*> bosses{add_dummy(150), add_dummy(380), add_dummy(610)};
    const int first = bosses[0]->id(), middle = bosses[1]->id(), last = bosses[2]->id();
    ASSERT_NE(first, middle);
    ASSERT_NE(middle, last);

    const engine::ref<boss_info> panel = engine::make<boss_info>();
    ASSERT_TRUE(panel->refresh_using_vec(bosses));
    ASSERT_EQ(panel->num_children(), 1);
    const auto* const rows = dynamic_cast<const type_multi*>(panel->child_at(0));
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(rows_of(*rows), (std::vector<std::pair<int, double>>{{first, 0}, {middle, 50}, {last, 100}}));

    EXPECT_TRUE(panel->remove_multi_item(middle));
    EXPECT_EQ(rows_of(*rows), (std::vector<std::pair<int, double>>{{first, 0}, {last, 50}}));
    EXPECT_FALSE(panel->remove_multi_item(middle)) << "its row is gone";
    EXPECT_FALSE(panel->remove_multi_item(-1));

    EXPECT_FALSE(panel->refresh_using_vec({}));
    EXPECT_EQ(panel->child_at(0), rows) << "an empty list changes nothing";

    ASSERT_TRUE(panel->refresh_using_vec({bosses[2]}));
    ASSERT_EQ(panel->num_children(), 1) << "the rows' view is gone";
    EXPECT_NE(dynamic_cast<const type_normal*>(panel->child_at(0)), nullptr);
    EXPECT_FALSE(panel->remove_multi_item(last)) << "the large view has no rows";
}

} // namespace
} // namespace packbound::stages::game_ui
