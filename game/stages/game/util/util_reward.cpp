/*
 * Turns kills, boss deaths, a cleared stage and gains made during play into drops on the field,
 * with their contents taken from the run's data. A kill goes through the base class first and may
 * then release one early reward; a boss's death continues into the same drop as the stage clear.
 * Gains made during play are recorded in the run before they appear, and a refused record means no
 * drop. What is recorded or released early is also passed to `gain_reward()`.
 */
#include "game/stages/game/util/util_reward.h"

#include "game/obj/reward/logic/reward_enum.h"
#include "game/obj/reward/ui/reward_list.h"
#include "game/stages/game/game_ui/gain_reward/gain_reward.h"
#include "game/stages/game/stage_field.h"

namespace packbound::stages::game::util {
namespace {

/// The spread of the clear's drops after a boss.
constexpr double CLEAR_DROP_OFFSET = 30;

// Asks for a list of one destination and takes its only element. It is called anew for every drop,
// so drops of one batch are placed independently.
int random_spot() { return obj::reward_list::make_dest_vec(1).front(); }

/// What flies out at the clear: the chest's rewards but its equipment, then each piece put in the bag that play did
/// not drop already. A piece on the field is only its picture, which its record gives.
std::vector<obj::reward_data> chest_drops(const game_data& in_run) {
    std::vector<obj::reward_data> drops;
    for (const obj::reward_data& reward : in_run.gain_reward_vec())
        if (reward.type() != obj::reward_enum::TYPE_EQUIPMENT) drops.push_back(reward);
    // Equipment comes from this list alone, or a piece would be dropped twice. With two plain
    // rewards, one equipment reward and two pieces, one of them already dropped in play, the
    // result is 2 + 1 = 3 drops.
    for (const auto& piece : in_run.gain_equipment_info_vec())
        if (!in_run.did_gain_equipment_during_game(piece->equipment_index()))
            drops.push_back({obj::reward_enum::TYPE_EQUIPMENT, -1, -1, 1, piece});
    return drops;
}

} // namespace

bool util_reward::make_reward_after_monster_dead(stage_ingame_abstract* in_stage, double in_src_x, double in_src_y,
                                                 double in_offset, bool in_is_last_monster, int in_monster_index) {
    // A false from the base ends the call here, so no early reward is drawn for that kill.
    if (!util_reward_abstract::make_reward_after_monster_dead(in_stage, in_src_x, in_src_y, in_offset,
                                                              in_is_last_monster, in_monster_index))
        return false;
    game_data* const run = as_field(in_stage).game_data();
    if (!run || !in_stage->reward_list()) return false;
    // An empty answer is a normal outcome: nothing extra drops and the call still returns true.
    if (const std::optional<obj::reward_data> early = run->get_random_reward_during_game(run->wave_phase)) {
        make_reward(in_stage, early->type(), early->index(), early->value(), in_src_x, in_src_y, random_spot(),
                    in_offset, false, early->additional_data());
        // The pointer leads into `early`, which ends with this block.
        in_stage->gain_reward()->add_item(&*early);
    }
    return true;
}

bool util_reward::make_reward_after_boss_dead(stage_ingame_abstract* in_stage, double in_src_x, double in_src_y,
                                              int in_monster_index) {
    // The base's answer is not used; the result tells only whether the chest could be dropped.
    util_reward_abstract::make_reward_after_boss_dead(in_stage, in_src_x, in_src_y, in_monster_index);
    return make_reward_after_stage_clear(in_stage, in_src_x, in_src_y, CLEAR_DROP_OFFSET, false);
}

bool util_reward::make_reward_after_stage_clear(stage_ingame_abstract* in_stage, double in_src_x, double in_src_y,
                                                double in_offset, bool in_is_alpha_ani) {
    if (!in_stage || !in_stage->reward_list() || !as_field(in_stage).game_data()) return false;
    // All drops start from the same source point and differ in their destination. An empty list
    // still counts as success.
    for (const obj::reward_data& drop : chest_drops(*as_field(in_stage).game_data()))
        make_reward(in_stage, drop.type(), drop.index(), drop.value(), in_src_x, in_src_y, random_spot(), in_offset,
                    in_is_alpha_ani, drop.additional_data());
    return true;
}

bool util_reward::make_reward_during_game(stage_ingame_abstract* in_stage, int in_reward_type, int in_reward_index,
                                          double in_reward_value, double in_src_x, double in_src_y, int in_dest_index,
                                          double in_offset, bool in_is_alpha_ani,
                                          engine::ref<engine::object> in_additional_info) {
    // Nothing is recorded that could not be dropped.
    if (!in_stage || !in_stage->reward_list() || !as_field(in_stage).game_data()) return false;
    obj::reward_data recorded{in_reward_type, in_reward_index, in_reward_value, 1};
    // The run may refuse the reward; this has to come before the two calls below, which would
    // otherwise show something the run does not hold.
    if (!as_field(in_stage).game_data()->add_reawrd_during_game(recorded)) return false;
    in_stage->gain_reward()->add_item(&recorded);
    // The additional info travels with the drop alone; the record above is made without it.
    make_reward(in_stage, in_reward_type, in_reward_index, in_reward_value, in_src_x, in_src_y, in_dest_index,
                in_offset, in_is_alpha_ani, std::move(in_additional_info));
    return true;
}

} // namespace packbound::stages::game::util
