/*
 * Puts Roi on a hero's skeleton with a figure of his own, and gives him a martin ball and a bomb
 * skill. The ball is added at each successful reset, while the bombs are made in the monster list
 * that owns him.
 */
#include "game/obj/monster/ui/type/roi/monster_roi.h"

#include "game/obj/equipment_sub/equipment_sub_list.h"
#include "game/obj/equipment_sub/logic/data/local_data.h"
#include "game/obj/monster/logic/data/monster_data.h"
#include "game/obj/monster/ui/monster_list.h"
#include "game/obj/monster/ui/type/roi/unit_model_roi.h"

namespace packbound::obj {

namespace {

constexpr int MARTIN_BOMB_LEVELS_BELOW = 20;
constexpr double MARTIN_BOMB_BESIDE = 150;
constexpr double MARTIN_BOMB_ABOVE = 100;

} // namespace

bool monster_roi::init_armature_set(const std::string& in_file, double in_offset_x, double in_offset_y) {
    return obj::monster::load_skeleton(model_.get(), "character", in_file, in_offset_x, in_offset_y, width(), height());
}

engine::ref<unit_model> monster_roi::init_model() const { return engine::make<unit_model_roi>(); }

bool monster_roi::reset() {
    if (!monster::monster::reset()) return false;
    equipment_sub_list_->reset();
    // The list is reset and placed before the ball goes in, and the cooltime is reset after it.
    set_equipment_sub_list_pos(-obj::monster::row_of(*this)->base_stat().offset_x, -height());
    equipment_sub_list_->add_item_using_index(equipment_sub_enum::INDEX_MARTIN_BALL_BOSS);
    reset_equipment_sub_cooltime();
    return true;
}

bool monster_roi::use_skill() {
    // A single martin bomb left in the list is enough to hold back the next pair.
    if (is_dead() || !owner() || owner()->is_exist_monster(monster_enum::INDEX_MARTIN_BOMB)) return false;
    // At level 50 with his centre at x 400, he gets two normal bombs of level 30, at x 250 and x
    // 550.
    for (const double beside : {-MARTIN_BOMB_BESIDE, MARTIN_BOMB_BESIDE})
        owner()->make_item(monster_enum::INDEX_MARTIN_BOMB, lv() - MARTIN_BOMB_LEVELS_BELOW, monster_enum::TYPE_NORMAL,
                           center_x() + beside, origin_y() - MARTIN_BOMB_ABOVE, true, nullptr);
    return true;
}

} // namespace packbound::obj
