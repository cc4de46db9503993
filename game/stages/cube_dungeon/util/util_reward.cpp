/*
 * Decides whether a fallen monster leaves a cube and which one, files it with the run, then throws
 * it onto the field. The checks all come first, so a false answer means that nothing was recorded
 * or shown. A single cube record, made once here, goes into the run's reward, the drop on the
 * field and the gain display.
 */
#include "game/stages/cube_dungeon/util/util_reward.h"

#include "engine/runtime/random.h"
#include "game/contents/cube_dungeon/logic/cube_dungeon_enum.h"
#include "game/logic/cube/cube_manager.h"
#include "game/logic/cube/info/cube_info_manager.h"
#include "game/logic/stat_obj/stat_obj_manager.h"
#include "game/obj/monster/logic/monster_enum.h"
#include "game/obj/reward/logic/reward_enum.h"
#include "game/stages/cube_dungeon/game_data.h"
#include "game/stages/game/game_ui/gain_reward/gain_reward.h"
#include "game/stages/ingame_abstract/stage_ingame_abstract.h"

namespace packbound::stages::cube_dungeon::util {

namespace {
constexpr int LANDING_SPOTS = 5;

/// The cube of that monster's pet: the grade-A one when certain or when the roll, drawn only then, is low enough,
/// else the ordinary level-51 one; -1 for a monster that stands for no pet with cubes.
int cube_index_for(int in_monster_index, bool in_is_fix_grade_a) {
    const int pet = obj::monster_enum::convert_monster_index_to_pet_index(in_monster_index);
    // Pet index 0 counts as a real pet; a negative one alone means that the monster has none.
    if (pet < 0) return -1;
    const auto cubes = logic::cube::cube_manager::getInstance().get_cube_pet_data(pet);
    if (!cubes) return -1;
    const bool is_grade_a =
        in_is_fix_grade_a || engine::random() <= logic::cube_dungeon::cube_dungeon_enum::DROP_PROB_CUBE_GRADE_A_51;
    return is_grade_a ? cubes->index_cube_grade_a_51 : cubes->index_cube_grade_normal_51;
}
} // namespace

bool util_reward::make_reward_after_monster_dead(stage_ingame_abstract* in_stage, double in_src_x, double in_src_y,
                                                 double in_offset, bool in_is_last_monster, int in_monster_index) {
    // The cast gives null when the stage carries another mode's data, and then nothing drops.
    auto* const run = dynamic_cast<game_data*>(in_stage->game_data_abstract());
    if (!run || run->did_take_reward() || logic::stat_obj::stat_obj_manager::getInstance().is_inventory_max())
        return false;
    // The last monster passes whatever its index. The cube still belongs to the monster that fell,
    // so a last monster other than the cube monster gives its own pet's cube.
    if (!in_is_last_monster && in_monster_index != run->cube_monster_index()) return false;

    const int cube_index = cube_index_for(in_monster_index, run->is_fix_cube_grade_a());
    if (cube_index < 0) return false;
    engine::ref<logic::cube::info::cube_info> cube =
        logic::cube::info::cube_info_manager::getInstance().make_info(cube_index);
    if (!cube) return false;

    const obj::reward_data reward{obj::reward_enum::TYPE_CUBE, cube_index, 1, 1, cube};
    run->push_reward(reward);
    // Spots run from 0 to 4: a draw of 0.73 gives 3.65 and so spot 3. A draw of exactly 1 would
    // give 5, which the min brings back to 4.
    const int spot = std::min(LANDING_SPOTS - 1, static_cast<int>(engine::random() * LANDING_SPOTS));
    make_reward(in_stage, reward.type(), reward.index(), reward.value(), in_src_x, in_src_y, spot, in_offset, false,
                reward.additional_data());
    if (in_stage->gain_reward()) in_stage->gain_reward()->add_item(&reward);
    return true;
}

} // namespace packbound::stages::cube_dungeon::util
