#include "game/obj/monster/ui/type/droy/body_droy.h"

#include "game/logic/dress/dress_data.h"
#include "game/logic/dress/dress_enum.h"
#include "game/obj/hero/hero_enum.h"

namespace packbound::obj {
namespace {

/// The rows of the equipment table that he wears, in the order in which they are put on.
constexpr std::array<int, 3> COSTUME{146, 147, 306};

} // namespace

body_droy::body_droy(::packbound::armature_set* in_set, kinemo_factory* in_factory,
                     engine::callback<const std::string&> in_on_ani_complete)
    : body_hero_type(in_set, in_factory, std::move(in_on_ani_complete)) {
    reset_equip(nullptr);
    ani_idle();
}

bool body_droy::reset_equip(const unit_inventory_data*) {
    reset_texture();
    // A missing row or design is skipped.
    for (const equipment_base_data* design : designs_of(COSTUME)) refresh_equipment_internal(design);
    return true;
}

bool body_droy::set_equip(const logic::dress::dress_data* in_dress) {
    if (!body_hero_type::set_equip(in_dress)) return false;
    if (logic::dress::dress_enum::is_armor(static_cast<int>(in_dress->index())))
        set_equip_internal2(hero_enum::BONE_TYPE_HEAD, "h8_r");
    return true;
}

} // namespace packbound::obj
