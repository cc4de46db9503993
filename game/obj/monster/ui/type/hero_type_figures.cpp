#include "game/obj/monster/ui/type/hero_type_figures.h"

#include "game/logic/dress/dress_data.h"
#include "game/logic/equipment/base_data/local_data.h"
#include "game/logic/equipment/data/local_data.h"
#include "game/logic/equipment/info/equipment_info.h"
#include "game/obj/hero/hero_enum.h"

namespace packbound::obj {
namespace {

const equipment_base_data* design_of(const unit_inventory_data::equipment_info* in_piece) {
    return in_piece ? in_piece->base_data() : nullptr;
}

const equipment_base_data* design_of(int in_equipment_index) {
    using namespace logic::equipment;
    const auto* piece = data::local_data::getInstance().get_data_using_index(in_equipment_index);
    return piece ? base_data::local_data::getInstance().get_data_using_index(piece->base_index()) : nullptr;
}

designs designs_of(const unit_inventory_data& in_loadout) {
    return {design_of(in_loadout.equipment_info_weapon), design_of(in_loadout.equipment_info_shield),
            design_of(in_loadout.equipment_info_armor)};
}

designs designs_of(const costume& in_costume) {
    return {design_of(in_costume[0]), design_of(in_costume[1]), design_of(in_costume[2])};
}

} // namespace

bool body_dressed::reset_equip(const unit_inventory_data* in_loadout) {
    return in_loadout && wear(designs_of(*in_loadout));
}

bool body_dressed::wear(const designs& in_designs) {
    reset_texture();
    for (const equipment_base_data* design : in_designs) refresh_equipment_internal(design);
    return true;
}

body_headed::body_headed(::packbound::armature_set* in_set, kinemo_factory* in_factory,
                         engine::callback<const std::string&> in_on_ani_complete, head_rule in_head)
    : body_dressed(in_set, in_factory, std::move(in_on_ani_complete)), head_(in_head) {}

bool body_headed::set_equip(const logic::dress::dress_data* in_dress) {
    if (!body_dressed::set_equip(in_dress)) return false;
    if (const std::string_view head = head_(static_cast<int>(in_dress->index())); !head.empty())
        set_equip_internal2(hero_enum::BONE_TYPE_HEAD, head);
    return true;
}

body_costumed::body_costumed(::packbound::armature_set* in_set, kinemo_factory* in_factory,
                             engine::callback<const std::string&> in_on_ani_complete, const costume& in_costume,
                             head_rule in_head)
    : body_headed(in_set, in_factory, std::move(in_on_ani_complete), in_head), costume_(in_costume) {
    reset_equip(nullptr);
    ani_idle();
}

bool body_costumed::reset_equip(const unit_inventory_data*) { return wear(designs_of(costume_)); }

} // namespace packbound::obj
