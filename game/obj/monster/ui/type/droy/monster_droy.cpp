/*
 * Builds the monster on a hero-style figure: the skeleton comes from "character", the body from
 * unit_model_droy, and init adds the lava armour's stone after the base set-up has run.
 */
#include "game/obj/monster/ui/type/droy/monster_droy.h"

#include "game/logic/dress/dress_enum.h"
#include "game/obj/monster/ui/type/droy/unit_model_droy.h"

namespace packbound::obj {

namespace dress_enum = logic::dress::dress_enum;

bool monster_droy::init_armature_set(const std::string& in_file, double in_offset_x, double in_offset_y) {
    return obj::monster::load_skeleton(model_.get(), "character", in_file, in_offset_x, in_offset_y, width(), height());
}

engine::ref<unit_model> monster_droy::init_model() const { return engine::make<unit_model_droy>(); }

void monster_droy::init() {
    monster::monster::init();
    refresh_stone_using_dress_index(dress_enum::INDEX_ARMOR_LAVA);
}

} // namespace packbound::obj
