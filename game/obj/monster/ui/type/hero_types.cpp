#include "game/obj/monster/ui/type/hero_types.h"

#include "game/logic/skill/data/skill_data.h"
#include "game/obj/equipment_sub/equipment_sub_list.h"
#include "game/obj/monster/logic/data/monster_data.h"
#include "game/obj/unit/util/util_skill.h"

namespace packbound::obj {
namespace {

constexpr int DEFAULT_SKILL_COOLTIME = 20;

} // namespace

const skill_data* monster_hero_type::learn_skill(int in_skill_index) {
    const skill_data* skill = skill_row(in_skill_index);
    if (!skill) return nullptr;
    stat_.skill_index = skill->index();
    stat_.skill_duration = skill->duration();
    stat_.skill_cooltime = skill->cooltime() >= 1 ? skill->cooltime() : DEFAULT_SKILL_COOLTIME;
    stat_.skill_probability = skill->probability() > 0 ? skill->probability() : 1;
    stat_.skill_ratio = skill->ratio() > 0 ? skill->ratio() : 1;
    return skill;
}

void monster_hero_type::reset_equipment_sub() {
    equipment_sub_list_->reset();
    set_equipment_sub_list_pos(-obj::monster::row_of(*this)->base_stat().offset_x, -height());
}

} // namespace packbound::obj
