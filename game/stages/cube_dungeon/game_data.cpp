/*
 * Keeps what one run may pay: which monster carries the cube, whether the cube is a certain grade
 * A, and the reward held until the result. reset opens the record, push_reward fills it during the
 * fight, and take_reward pays it out once the wave is cleared. The dungeon index in the shared
 * manager must be set before reset, which reads that dungeon's play count.
 */
#include "game/stages/cube_dungeon/game_data.h"

#include "engine/runtime/random.h"
#include "game/contents/cube_dungeon/logic/cube_dungeon_manager.h"
#include "game/logic/cube/info/cube_info.h"
#include "game/logic/save_data/save_data_manager.h"
#include "game/obj/reward/logic/reward_enum.h"
#include "game/obj/reward/logic/reward_manager.h"
#include "game/stages/cube_dungeon/brain.h"

namespace packbound::stages::cube_dungeon {

using logic::cube_dungeon::cube_dungeon_enum;
using logic::cube_dungeon::cube_dungeon_manager;

bool game_data::reset() {
    if (!game_data_abstract::reset()) return false;
    gain_reward_vec_.clear();
    cube_dungeon_manager& rules = cube_dungeon_manager::getInstance();
    // Read before the count is reset below, since the comparison needs the count as it stood on
    // entry.
    is_fix_cube_grade_a_ = rules.play_count_get(rules.dungeon_index) >= cube_dungeon_enum::GRADE_A_51_FIX_PLAY_COUNT;
    if (is_fix_cube_grade_a_) rules.play_count_reset(rules.dungeon_index);
    return true;
}

bool game_data::set_cube_monster_index(int in_dungeon_index, const brain* in_brain) {
    cube_monster_index_ = -1;
    const auto* const row = in_brain ? in_brain->get_dungeon_data(in_dungeon_index) : nullptr;
    if (!row || row->monster_index_vec().empty()) return false;
    const auto count = row->monster_index_vec().size();
    // Stores the monster's index, not its place in the row. With four monsters a roll of 0.6 gives
    // 2.4, so place 2; the minimum keeps a roll of 1.0 at place 3.
    cube_monster_index_ =
        row->monster_index_vec()[std::min(count - 1, static_cast<std::size_t>(engine::random() * count))];
    return true;
}

bool game_data::push_reward(obj::reward_data in_reward) {
    // did_take_reward() only says that a reward is held; the flag did_take_reward_ says that it
    // was paid.
    if (did_take_reward()) return false;
    gain_reward_vec_.push_back(std::move(in_reward));
    return true;
}

bool game_data::take_reward() {
    if (!did_clear() || did_take_reward_) return false;
    obj::reward_manager& rewards = obj::reward_manager::getInstance();
    for (const obj::reward_data& reward : gain_reward_vec_) {
        // The grant is the first operand, so a reward that is not a cube is still given and only
        // its popup is skipped.
        if (!rewards.take_reward(reward.type(), reward.index(), reward.value(), reward.additional_data()) ||
            reward.type() != obj::reward_enum::TYPE_CUBE)
            continue;
        rewards.show_detail_popup_cube(reward.index(), additional_as<logic::cube::info::cube_info>(reward), true, -1);
    }
    did_take_reward_ = true;
    logic::save_data::save_data_manager::getInstance().sync();
    return true;
}

bool game_data::clear() {
    gain_reward_vec_.clear();
    is_fix_cube_grade_a_ = false;
    cube_monster_index_ = -1;
    return game_data_abstract::clear();
}

} // namespace packbound::stages::cube_dungeon
