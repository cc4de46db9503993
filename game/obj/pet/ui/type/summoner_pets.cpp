#include "game/obj/pet/ui/type/summoner_pets.h"

#include <utility>

#include "game/obj/equipment_sub/equipment_sub_list.h"
#include "game/obj/equipment_sub/logic/data/local_data.h"
#include "game/obj/unit/model/unit_model.h"
#include "game/obj/unit/util/util_summon.h"

namespace packbound::obj {

// A summons needs no target, so these skills start without the check for one.
bool pet_akadi::ani_skill() { return model_->ani_skill(); }
bool pet_arina::ani_skill() { return model_->ani_skill(); }

// A summoner struck down in the frame of its skill point still summons: the list takes it off the field only at its
// next update.
bool pet_akadi::use_skill() {
    util_summon::build_towers(*this);
    return true;
}

bool pet_akadi::refresh_equipment_sub() {
    if (!pet::pet::refresh_equipment_sub()) return false;
    if (const double ratio = ability_data_.equipment_sub_arrow_add_and_atk_add(); ratio != 0)
        equipment_sub_list_->add_item_using_index(equipment_sub_enum::INDEX_ARROW2, ratio);
    return true;
}

bool pet_arina::use_skill() {
    util_summon::call_ghosts(*this);
    return true;
}

bool pet_skeleton_master::reset() {
    did_make_skeleton_ = false;
    return pet::pet::reset();
}

bool pet_skeleton_master::start_move() {
    if (!std::exchange(did_make_skeleton_, true)) ability_data_.use_ability_skeleton_appear(*this);
    return pet::pet::start_move();
}

bool pet_skeleton_master::use_skill() {
    util_summon::raise_archers(*this);
    return true;
}

void pet_skeleton_master::on_dispose() {
    did_make_skeleton_ = false;
    pet::pet::on_dispose();
}

} // namespace packbound::obj
