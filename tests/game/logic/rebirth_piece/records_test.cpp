/*
 * Checks how rebirth pieces are read from stored JSON, both owned ones and ones in use on a unit,
 * and how the manager of owned pieces hands out indexes. The first two tests load records directly
 * and compare the order and content of the stat lines. The last one adds, removes and reloads
 * owned pieces through the shared manager, where each index has to belong to one piece at a time,
 * even after a damaged save.
 */
#include "engine/runtime/json.h"
#include "game/logic/rebirth_piece/data/save_data.h"
#include "game/logic/rebirth_piece/rebirth_piece_info.h"
#include "game/logic/rebirth_piece/rebirth_piece_info_manager.h"
#include "game/logic/rebirth_piece_use/rebirth_piece_use_info.h"
#include "game/logic/rebirth_piece_use/rebirth_piece_use_info_manager.h"
#include "game/obj/unit/stat/stat_enum.h"

#include "tests/support/rules_test.h"

#include <gtest/gtest.h>

namespace packbound {
namespace {

namespace stat_enum = obj::stat_enum;

// A dual piece saved with its mp line before its attack line.
engine::json mp_first() {
    return *engine::json::parse(R"({"i": 4, "t": 3, "u_t": 1, "u_i": 7, "p": 2,
                                   "s": {"0": {"i": 7, "v": 5}, "1": {"i": 0, "v": 9}}})");
}

TEST(rebirth_piece_records, an_owned_piece_lists_its_lines_by_stat_while_a_used_one_keeps_them_as_stored) {
    const auto owned = engine::make<logic::rebirth_piece::rebirth_piece_info>(-1, -1, -1);
    ASSERT_TRUE(owned->load(mp_first()));
    ASSERT_EQ(owned->stat_vec().size(), 2u);
    // The stored order is index 7 and then 0, so finding attack first shows that loading sorted
    // the lines.
    EXPECT_EQ(owned->stat_vec()[0].index(), static_cast<int>(stat_enum::INDEX_ATTACK));

    const auto used = engine::make<logic::rebirth_piece_use::rebirth_piece_use_info>(-1, -1, -1, -1, -1);
    ASSERT_TRUE(used->load(mp_first()));
    ASSERT_EQ(used->stat_vec().size(), 2u);
    EXPECT_EQ(used->stat_vec()[0].index(), static_cast<int>(stat_enum::INDEX_MP));
    EXPECT_EQ(std::tuple(used->index(), used->unit_type(), used->unit_index(), used->point()), std::tuple(4, 1, 7, 2));
    EXPECT_FALSE(used->load(engine::json()));
}

TEST(rebirth_piece_records, stored_lists_and_lines_skip_only_null_entries_and_a_bare_one_loads_blank) {
    auto& used = logic::rebirth_piece_use::rebirth_piece_use_info_manager::getInstance();
    // Null entries are skipped in both the piece list and the lines. A plain number is no record
    // either, but it keeps its place and loads with zeros: line "0" becomes (0, 0.0), and piece
    // "6" becomes a blank piece without lines.
    const auto stored = *engine::json::parse(R"({"4": {"i": 4, "t": 3, "u_t": 1, "u_i": 7, "p": 2,
                                       "s": {"0": 3, "1": null, "2": {"i": 1, "v": 4}}}, "5": null, "6": 1})");
    ASSERT_TRUE(used.load_info(stored));
    ASSERT_EQ(used.item_vec().size(), 2u);
    const auto& lines = used.item_vec()[0]->stat_vec();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(std::tuple(lines[0].index(), lines[0].value()), std::tuple(0, 0.0));
    EXPECT_EQ(std::tuple(lines[1].index(), lines[1].value()), std::tuple(1, 4.0));
    const auto* bare = used.item_vec()[1].get();
    EXPECT_EQ(std::tuple(bare->index(), bare->type(), bare->unit_type(), bare->point()), std::tuple(0, 0, 0, 0));
    EXPECT_TRUE(bare->stat_vec().empty());
    // The manager is shared by the whole process and this test has no fixture, so an empty list is
    // loaded to keep these two pieces out of later tests.
    used.load_info(engine::json::object());
}

using owned_pieces = rules_test;

std::vector<int> owned_indexes() {
    std::vector<int> indexes;
    for (const auto& piece : logic::rebirth_piece::rebirth_piece_info_manager::getInstance().item_vec())
        indexes.push_back(piece->index());
    return indexes;
}

TEST_F(owned_pieces, a_new_piece_takes_the_lowest_free_index_and_only_a_flagged_removal_is_announced) {
    using logic::rebirth_piece::rebirth_piece_info;
    auto& owned = logic::rebirth_piece::rebirth_piece_info_manager::getInstance();
    int refreshes = 0;
    // The listener counts announcements. Neither adding a piece nor a failed removal may raise the
    // count, and a removal does so only when its last argument is true.
    owned.add_event_listener(owned.EVENT_REFRESH, owner(), [&refreshes] { ++refreshes; });
    const auto add = [&owned] {
        const auto piece = engine::make<rebirth_piece_info>(-1, 0, 1);
        EXPECT_TRUE(owned.add(piece));
        return piece->index();
    };
    for (const int expected : {0, 1, 2, 3}) EXPECT_EQ(add(), expected);
    EXPECT_FALSE(owned.add(nullptr));

    EXPECT_FALSE(owned.remove(9, true, true, true));
    EXPECT_FALSE(owned.remove(-1, true, true, true));
    EXPECT_TRUE(owned.remove(2, true, true, false));
    EXPECT_EQ(refreshes, 0);
    EXPECT_EQ(add(), 2);
    EXPECT_TRUE(owned.remove(0, false, false, true));
    EXPECT_TRUE(owned.remove(3, false, false, true));
    EXPECT_EQ(refreshes, 2);
    EXPECT_EQ(add(), 0);
    // Pieces stay in the order they were added, not in index order. The list goes from 0, 1, 2, 3
    // to 0, 1, 3, 2 when index 2 is used again, then to 1, 2 after two removals, and the new 0
    // goes to the end.
    EXPECT_EQ(owned_indexes(), (std::vector{1, 2, 0}));

    // A damaged save that gives two pieces one index keeps both through the next save.
    auto& record = logic::rebirth_piece::data::save_data::getInstance();
    ASSERT_TRUE(record.load_using_obj(parse(R"({"i": {"0": {"i": 1, "t": 0, "p": 1}, "5": {"i": 1, "t": 1, "p": 2},
                                                       "7": {"i": 4, "t": 2, "p": 3}}})")));
    // Loading replaces the earlier pieces. The first record keeps index 1, the second finds it
    // taken and gets the lowest free one, 0, and the third keeps 4. The keys "0", "5" and "7" play
    // no part in this.
    EXPECT_EQ(owned_indexes(), (std::vector{1, 0, 4}));
    EXPECT_TRUE(record.load_using_obj(record.make_info()));
    EXPECT_EQ(owned.item_vec().size(), 3u);
    ASSERT_NE(owned.get_info_using_index(0), nullptr);
    // Type 1 belongs to the second record, so this shows that the piece which had to move is the
    // one found at 0 after the second load.
    EXPECT_EQ(owned.get_info_using_index(0)->type(), 1);
    EXPECT_EQ(owned.get_info_using_index(2), nullptr);
}

} // namespace
} // namespace packbound
