/*
 * Builds a ghost's body by the unit type handed to the constructor, the hero's or the monster's,
 * and the pet's for any other, then passes it to the shared attach step.
 */
#include "game/obj/game_obj/my_team/ui/type/game_obj_ghost/model_game_obj_ghost.h"

#include "game/common_lib/kinemo_loader/kinemo_factory.h"
#include "game/obj/hero/body.h"
#include "game/obj/monster/ui/body.h"
#include "game/obj/pet/ui/body.h"

namespace packbound::obj {

bool model_game_obj_ghost::init_body(unit::unit* in_unit, std::string_view in_bone_name,
                                     std::string_view in_texture_name) {
    // Refused before anything is built, so a failed check leaves no body behind.
    if (!can_init_body(*this, in_unit)) return false;
    kinemo_factory* const factory = &kinemo_factory::getInstance();
    engine::ref<body_unit> made;
    if (unit_type_ == unit_enum::UNIT_TYPE_HERO)
        made = engine::make<hero::hero::body>(get_armature_set(*this), factory, ani_complete_callback(*this), false);
    else if (unit_type_ == unit_enum::UNIT_TYPE_MONSTER)
        made = engine::make<monster::ui::body>(get_armature_set(*this), factory, ani_complete_callback(*this));
    else
        made = engine::make<pet::ui::body>(get_armature_set(*this), factory, ani_complete_callback(*this));
    // Ownership moves to the attach step here, and its result is the answer of the whole call.
    return attach_body(*this, std::move(made), in_bone_name, in_texture_name);
}

bool model_game_obj_ghost::clear(bool in_remove_from_cache) {
    // Nothing sets the type again, so a cleared model has lost its look for good.
    unit_type_ = NO_UNIT_TYPE;
    return unit_model::clear(in_remove_from_cache);
}

} // namespace packbound::obj
