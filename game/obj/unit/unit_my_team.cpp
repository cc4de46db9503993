/*
 * Computes what a teammate gains from the pets fighting beside it: extra skill damage, shorter
 * skill cooltimes, reflected damage and passives taken from a worn cube. The skill damage ratio
 * and the cube passives find their lender through get_team_pet, which gives null in the duel,
 * while the cooltime and reflect bonuses ask the battlefield for the pet itself. A lender that is
 * not found means no bonus, never an error.
 */
#include "game/obj/unit/unit_my_team.h"
#include "game/logic/util/lists.h"

#include "engine/runtime/numbers.h"
#include "game/logic/cube/info/cube_info.h"
#include "game/logic/game/game_enum.h"
#include "game/obj/hero/state/my_team_states.h"
#include "game/obj/pet/logic/data/local_data.h"
#include "game/obj/pet/logic/info/pet_info_manager.h"
#include "game/obj/pet/ui/pet.h"
#include "game/obj/unit/battlefield.h"
#include "game/obj/unit/model/unit_model.h"
#include "game/obj/unit/ui/ui_scene.h"
#include "game/obj/unit/util/util_hurt.h"

namespace packbound::obj {
namespace {

/// Null in the duel and for a pet outside the team's slots.
const pet_info* get_team_pet(int in_pet_index) { return battlefield::is_duel() ? nullptr : team_pet(in_pet_index); }

} // namespace

// The slot only decides whether the bonus applies. The ratio is read from the pet table's row for
// that index.
double dark_arron_skill_damage_ratio() {
    const pet_data* const lender = get_team_pet(pet_enum::INDEX_DARK_ARRON)
                                       ? pet_table::getInstance().get_data_using_index(pet_enum::INDEX_DARK_ARRON)
                                       : nullptr;
    if (!lender || !lender->ability_data()) return 0;
    return lender->ability_data()->ratio();
}

// Two separate abilities add up here, the lender's seconds for all and this fighter's own: 2 lent
// and 1 owned give 3. skill_cooltime subtracts the sum after its ratios.
int unit_my_team::get_cooltime_reduce_sec() const {
    const pet::pet* time_master = battlefield::get_pet(pet_enum::INDEX_TIME_MASTER);
    const int lent = time_master ? time_master->ability_data().skill_cooltime_reduce_sec_all() : 0;
    return lent + ability_data_.skill_cooltime_reduce_sec();
}

bool unit_my_team::check_reflect_attack_when_shield(unit* in_from, int in_damage, int in_damage_type,
                                                    double in_damage_add_ratio, int /*in_skill_index*/,
                                                    int /*in_dps_buff_type*/, bool /*in_is_enable_reflect*/) {
    const pet::pet* pochi = battlefield::get_pet(pet_enum::INDEX_POCHI);
    if (!in_from || in_from->is_dead() || !pochi) return false;
    const double ratio = pochi->ability_data().reflect_attack_when_shield();
    if (ratio == 0) return false;
    // The hit is priced with this fighter as the target, so its own defence and reductions shrink
    // it before the reflect ratio applies. A hit worth 200 here at a ratio of 0.1 sends back 20.
    const int absorbed =
        util_hurt::getInstance().calc_damage(this, in_damage, in_damage_type, in_damage_add_ratio, in_from);
    if (absorbed < 1) return false;
    // The reflect type keeps that amount whole, since calc_damage passes it through without the
    // attacker's defence and is_dodge refuses to dodge it.
    in_from->hurt(nullptr, engine::to_int(absorbed * ratio), unit_enum::DAMAGE_TYPE_REFLECT, 0, -1, -1, false);
    return true;
}

bool borrow_from_cube(unit_ability_data& io_abilities, int in_pet_index,
                      std::initializer_list<lent_ability> in_abilities) {
    const pet_info* lender = get_team_pet(in_pet_index);
    if (!lender || !worn_cube(*lender)) return false;
    // The order on the cube decides, not the order of the pairs, and the search ends at the first
    // match, so one call lends at most one ability.
    for (const ability_stat_data& ability : lists::or_empty(worn_cube(*lender)->ability_vec())) {
        for (const lent_ability& lent : in_abilities) {
            if (ability.index() != lent.on_cube) continue;
            // Only the index changes to the teammate's version; the numbers stay those rolled on
            // the cube.
            io_abilities.refresh_ability_internal(
                {lent.given, ability.ratio(), ability.probability(), ability.cooltime(), ability.duration()});
            return true;
        }
    }
    return false;
}

bool unit_my_team::stat_buff_passive_using_may() {
    return borrow_from_cube(ability_data_, pet_enum::INDEX_MAY,
                            {{ability_enum::TYPE_FIREBALL_TYPE_SKILL_DAMAGE_REDUCE_ALL,
                              ability_enum::TYPE_FIREBALL_TYPE_SKILL_DAMAGE_REDUCE}});
}

// A cube that carries both abilities lends just the one that stands first on it.
bool unit_my_team::stat_buff_passive_using_lene() {
    return borrow_from_cube(
        ability_data_, pet_enum::INDEX_LENE,
        {{ability_enum::TYPE_BERSERKER_MODE_ATTACK_DAMAGE_ADD_ALL, ability_enum::TYPE_BERSERKER_MODE_ATTACK_DAMAGE_ADD},
         {ability_enum::TYPE_ATTACK_DAMAGE_ADD_AT_BOSS_ALL, ability_enum::TYPE_ATTACK_DAMAGE_ADD_AT_BOSS}});
}

} // namespace packbound::obj
