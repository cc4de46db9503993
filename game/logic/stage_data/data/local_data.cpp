/*
 * Opens the stage table of one difficulty and searches its rows. The level given to the
 * constructor picks the table name, so it must be a valid index into TABLE_NAMES. Both lookups
 * pass a test to find, one on the stage number and one on the rewards a stage carries.
 */
#include "game/logic/stage_data/data/local_data.h"

#include "game/logic/stage_reward/local_data.h"
#include "game/obj/reward/logic/reward_manager.h"

namespace packbound::logic::stage_data::data {

namespace {
/// By difficulty.
constexpr std::string_view TABLE_NAMES[] = {"stage_data_normal", "stage_data_hard", "stage_data_very_hard",
                                            "stage_data_blood"};
} // namespace

// A null row stays a row of its own, an empty stage.
stage_table::stage_table(int in_level)
    : table_reader(TABLE_NAMES[in_level], answer::at_once, null_row::keep, lookup::linear), level_(in_level) {}

const stage_data* stage_table::get_data_using_level(int in_stage) const {
    return find([in_stage](const stage_data& in_row) { return in_row.stage() == in_stage; });
}

const stage_data* stage_table::get_min_stage_level_data_include_reward(int in_reward_type, int in_reward_index,
                                                                       bool in_is_except_already_have_stage) const {
    return find([&](const stage_data& in_row) {
        // A row holds only the index of its rewards; a stage whose index has no reward row never
        // matches.
        const auto* rewards = stage_reward::local_data::getInstance().get_data_using_index(in_row.reward_index());
        if (!rewards || !rewards->is_include_reward(in_reward_type, in_reward_index)) return false;
        // The reward manager is asked only when the caller wants it, and only for a stage that
        // carries the reward.
        return !in_is_except_already_have_stage || obj::reward_manager::getInstance().is_enable_take(
                                                       level_, in_row.stage(), {in_reward_type, in_reward_index, 1, 1});
    });
}

} // namespace packbound::logic::stage_data::data
