/*
 * Copies a row of the skill table into a unit's stat, replacing values too low to use; the stat is
 * untouched when the row is missing.
 */
#include "game/obj/monster/ui/type/hero_types.h"

#include "game/logic/skill/data/skill_data.h"
#include "game/obj/unit/util/util_skill.h"

namespace packbound::obj {
namespace {

constexpr int DEFAULT_SKILL_COOLTIME = 20;

} // namespace

const skill_data* learn_skill(unit_stat& io_stat, int in_skill_index) {
    const skill_data* skill = skill_row(in_skill_index);
    if (!skill) return nullptr;
    io_stat.skill_index = skill->index();
    io_stat.skill_duration = skill->duration();
    // A cooltime of 0 becomes 20, while 1 is kept. Duration is copied without a fallback.
    io_stat.skill_cooltime = skill->cooltime() >= 1 ? skill->cooltime() : DEFAULT_SKILL_COOLTIME;
    io_stat.skill_probability = skill->probability() > 0 ? skill->probability() : 1;
    io_stat.skill_ratio = skill->ratio() > 0 ? skill->ratio() : 1;
    return skill;
}

} // namespace packbound::obj
