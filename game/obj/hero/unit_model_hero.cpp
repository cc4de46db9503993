/*
 * Gives the hero's figure its body. The duel flag set at construction goes to each body built
 * here, and clear drops it.
 */
#include "game/obj/hero/unit_model_hero.h"

#include "game/common_lib/kinemo_loader/kinemo_factory.h"
#include "game/obj/hero/body.h"

namespace packbound::obj {

bool unit_model_hero::init_body(unit::unit* in_unit, std::string_view in_bone_name, std::string_view in_texture_name) {
    // A refused unit ends here, before a body is created.
    if (!can_init_body(*this, in_unit)) return false;
    return attach_body(*this,
                       engine::make<hero::hero::body>(get_armature_set(*this), &kinemo_factory::getInstance(),
                                                      ani_complete_callback(*this), is_pvp_mode_),
                       in_bone_name, in_texture_name);
}

bool unit_model_hero::clear(bool in_remove_from_cache) {
    // Only the constructor sets this flag, so a body built after clear is an ordinary one.
    is_pvp_mode_ = false;
    return unit_model::clear(in_remove_from_cache);
}

} // namespace packbound::obj
