#include "engine/runtime/json.h"
#include "game/logic/rebirth_piece/rebirth_piece_info.h"
#include "game/logic/rebirth_piece_use/rebirth_piece_use_info.h"
#include "game/logic/rebirth_piece_use/rebirth_piece_use_info_manager.h"
#include "game/obj/unit/stat/stat_enum.h"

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
    used.load_info(engine::json::object());
}

} // namespace
} // namespace packbound
