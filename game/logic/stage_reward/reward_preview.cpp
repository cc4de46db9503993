/*
 * Works out what can drop on a stage or a floor. Both lists start in candidates(), which goes from
 * the stage row by its reward index to the reward row and breaks sets into pieces.
 * remaining_rewards() compares single rewards with the stage's own record, while floor_drops()
 * merges the stages of a floor, skips repeats and attaches to each entry a taken_flag that
 * is_taken() reads back. No state is kept here; each call builds a new list.
 */
#include "game/logic/stage_reward/reward_preview.h"

#include "game/logic/equipment/appear_set_data/local_data.h"
#include "game/logic/stage_data/info/stage_data_info_manager.h"
#include "game/logic/stage_data/stage_data_manager.h"
#include "game/logic/stage_reward/local_data.h"
#include "game/obj/reward/logic/reward_enum.h"
#include "game/obj/reward/logic/reward_manager.h"
#include <algorithm>
#include <optional>

namespace packbound::logic::stage_reward {

namespace {

using reward_enum = obj::reward_enum;
using obj::reward_data;
using stage_data::stage_data_manager;

/// The candidates of a stage that pass the test, with each set replaced by its pieces; a piece keeps the set's
/// chance unless it is given one.
template <class Test>
std::vector<reward_data> candidates(const stage_data::data::stage_data* in_stage, Test in_test,
                                    std::optional<double> in_piece_ratio = std::nullopt) {
    std::vector<reward_data> found;
    // No stage row, or a reward index without a row, ends in an empty list, so callers may pass
    // the result of a failed lookup straight in.
    const stage_reward_data* const row =
        in_stage ? local_data::getInstance().get_data_using_index(in_stage->reward_index()) : nullptr;
    if (!row) return found;
    for (const reward_data& reward : row->reward_data()) {
        if (reward.type() != reward_enum::TYPE_EQUIPMENT_SET) {
            if (in_test(reward)) found.push_back(reward);
        } else if (const auto* const set =
                       equipment::appear_set_data::local_data::getInstance().get_data_using_index(reward.index())) {
            // The piece is rebuilt only to replace its chance; type, index, value and additional
            // data are carried over. A set that is not found adds nothing.
            for (const reward_data& piece : set->reward_vec())
                found.push_back(in_piece_ratio ? reward_data{piece.type(), piece.index(), piece.value(),
                                                             *in_piece_ratio, piece.additional_data()}
                                               : piece);
        }
    }
    return found;
}

bool is_same_drop(const reward_data& in_first, const reward_data& in_second) {
    // Gold kinds match whatever their index, so a floor lists gold once, as the first one found.
    if (obj::reward_manager::is_gold_type(in_first.type()) && obj::reward_manager::is_gold_type(in_second.type()))
        return true;
    return in_first.type() == in_second.type() && in_first.index() == in_second.index();
}

} // namespace

std::vector<reward_data> remaining_rewards(int in_level, int in_stage) {
    // Only this stage's own record of what it has given counts; a stage without one still gives everything.
    const stage_data::info::stage_data_info* const taken =
        stage_data::info::stage_data_info_manager::getInstance().get_info(in_level, in_stage);
    const auto is_offered = [taken](const reward_data& in_reward) {
        // Types that may repeat are offered however often they were given. The test for a missing
        // record has to stand before the lookup that dereferences it.
        return obj::reward_manager::is_enable_duplicate_type(in_reward.type()) || !taken ||
               !taken->is_exist_reward(in_reward.type(), in_reward.index());
    };
    std::vector<reward_data> rewards =
        candidates(stage_data_manager::getInstance().get_data_using_level(in_level, in_stage), is_offered, 1.0);
    std::stable_sort(rewards.begin(), rewards.end(), [](const reward_data& in_first, const reward_data& in_second) {
        // Type decides first and index breaks ties: (2, 9) comes before (3, 1).
        return std::pair(in_first.type(), in_first.index()) < std::pair(in_second.type(), in_second.index());
    });
    return rewards;
}

bool is_taken(const obj::reward_data& in_drop) {
    const auto* const flag = additional_as<taken_flag>(in_drop);
    return flag && flag->is_taken;
}

std::vector<reward_data> floor_drops(int in_level, int in_first_stage) {
    std::vector<reward_data> drops;
    // From 11 this is 20. A start inside the floor, such as 15, also ends at 20 and leaves out 11
    // to 14.
    const int last_stage = stage_data_manager::get_stage_lv_floor_end(in_first_stage);
    const auto rows =
        stage_data_manager::getInstance().get_stage_data_vec_using_range(in_level, in_first_stage, last_stage);
    for (const auto* stage : rows.value_or(std::vector<const logic::stage_data::data::stage_data*>{})) {
        for (const reward_data& reward : candidates(stage, [](const reward_data&) { return true; })) {
            const auto is_listed = [&](const reward_data& in_drop) { return is_same_drop(in_drop, reward); };
            // The first stage in table order to offer a drop decides the value and chance shown
            // for it.
            if (std::any_of(drops.begin(), drops.end(), is_listed)) continue;
            const bool taken =
                obj::reward_manager::getInstance().is_exist_reward_in_range(in_level, in_first_stage, reward);
            drops.push_back(with_additional_data(reward, engine::make<taken_flag>(taken)));
        }
    }
    std::stable_sort(drops.begin(), drops.end(), [](const reward_data& in_first, const reward_data& in_second) {
        // Only the type is compared, so drops of one type keep the order in which the floor's
        // stages brought them.
        return in_first.type() < in_second.type();
    });
    return drops;
}

} // namespace packbound::logic::stage_reward
