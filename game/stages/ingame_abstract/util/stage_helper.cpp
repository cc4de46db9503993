/*
 * Pays out a battle's experience in a single pass: each member gets the full amount, raised by its
 * own ability ratio and by two bonuses common to all. take_exp reads the common bonuses once, adds
 * the results to the hero's full set and the pets, and collects the same figures in one record.
 * That record goes to the server last, and only if the caller asks for it.
 */
#include "game/stages/ingame_abstract/util/stage_helper.h"

#include <array>
#include <iterator>
#include <utility>

#include "engine/runtime/numbers.h"
#include "game/logic/ability/ability_manager.h"
#include "game/logic/dress/full_set/full_set_info_manager.h"
#include "game/logic/dress/full_set/full_set_manager.h"
#include "game/logic/game/all_unit_exp_data.h"
#include "game/logic/game/game_connect_manager.h"
#include "game/obj/hero/hero.h"
#include "game/obj/item/logic/item_manager.h"
#include "game/obj/pet/logic/data/save_data.h"
#include "game/obj/pet/logic/info/pet_info_manager.h"
#include "game/obj/unit/battlefield.h"

namespace packbound::stages {
namespace {

// What the doll adds for everyone.
double doll_bonus() {
    return obj::item_manager::getInstance().exp_doll_remain_time() > 0 ? obj::item_enum::BUFF_EXP_RATIO : 0;
}

// What the hero's equipment and its sets add for everyone.
double set_bonus() {
    const obj::hero::hero* const hero = obj::battlefield::get_hero();
    // With no hero on the battlefield the set bonus is simply 0 and the payout goes on.
    return hero ? hero->ability_data().exp_all_add_ratio() : 0;
}

} // namespace

bool stage_helper::take_exp(double in_exp, bool in_need_send_server) {
    // Refused before anything is read or changed, so neither a save nor a request follows.
    if (in_exp < 1) return false;
    const double doll = doll_bonus();
    const double set = set_bonus();
    // The ratio adds up in this order; a different grouping can round a whole point away.
    const auto with_bonus = [in_exp, doll, set](double in_own) {
        // The ratios are added together, not multiplied: 100 experience with an own ratio of 0.25,
        // a doll bonus of 0.5 and no set bonus gives 100 + 100 * 0.75 = 175.
        return engine::to_int(in_exp + in_exp * (in_own + doll + set));
    };
    const auto& abilities = logic::ability::ability_manager::getInstance();
    logic::game::all_unit_exp_data given;

    const int full_set = logic::dress::full_set::full_set_manager::getInstance().current_full_set_index();
    given.hero_idx = full_set;
    given.hero_exp = with_bonus(abilities.get_hero_ratio(full_set, obj::ability_enum::TYPE_EXP_ADD));
    logic::dress::full_set::full_set_info_manager::getInstance().add_exp(full_set, given.hero_exp, 0, false);

    obj::pet_info_manager& pets = obj::pet_info_manager::getInstance();
    // Ties each team slot to its pair of fields in the record, so the loop can fill them by
    // number.
    const std::array<std::pair<int*, int*>, 3> slots{
        {{&given.pet1_idx, &given.pet1_exp}, {&given.pet2_idx, &given.pet2_exp}, {&given.pet3_idx, &given.pet3_exp}}};
    // Bounded by the team and by the record: a place past the third would have no fields to go
    // into.
    for (int slot = 0; slot < pets.use_data_length() && slot < std::ssize(slots); ++slot) {
        const int pet = pets.get_use_index(slot);
        // An empty place is skipped without closing the gap: if slot 1 is empty, the pet in slot 2
        // still goes into the pet3 fields.
        if (pet < 0) continue;
        const int pet_exp = with_bonus(abilities.get_pet_ratio(pet, obj::ability_enum::TYPE_EXP_ADD));
        pets.add_exp(pet, pet_exp, false);
        const auto [idx, exp] = slots[slot];
        *idx = pet;
        *exp = pet_exp;
    }
    // The team's pets are saved together, once; with no team there is nothing to save.
    if (pets.use_data_length() > 0) obj::pet_save_data::getInstance().save();
    if (in_need_send_server) logic::game::game_connect_manager::getInstance().exp_add_req(given);
    return true;
}

} // namespace packbound::stages
