/*
 * Grants pets and raises their level, then passes the change on to the rest of the game. The pet
 * itself is held by pet_info_manager; once it has changed, its stats are recomputed, the pets are
 * saved, the save object is synchronised and the refresh event is sent. Rebirth changes are handed
 * on to the pet. Lookups go to the pet table, or to the owned pets where possession matters.
 */
#include "game/obj/pet/logic/pet_manager.h"

#include "game/logic/achievement/achievement_enum.h"
#include "game/logic/achievement/achievement_manager.h"
#include "game/logic/leaderboard/leaderboard_manager.h"
#include "game/logic/rebirth_piece_use/rebirth_piece_use_info.h"
#include "game/logic/save_data/save_data_manager.h"
#include "game/logic/unit_level/unit_level_manager.h"
#include "game/obj/pet/logic/data/local_data.h"
#include "game/obj/pet/logic/data/save_data.h"
#include "game/obj/pet/logic/info/pet_info_manager.h"
#include "game/obj/pet/logic/pet_connect_manager.h"
#include "game/obj/pet/logic/pet_enum.h"
#include "game/obj/reward/logic/reward_manager.h"

namespace packbound::obj {

namespace achievement_enum = logic::achievement::achievement_enum;
using logic::achievement::achievement_manager;
using logic::leaderboard::leaderboard_manager;
using logic::save_data::save_data_manager;
using logic::unit_level::buy_next_level;
using logic::unit_level::calc_level_data;
using logic::unit_level::unit_level_manager;

namespace {

/// The piece of equipment that Morgan brings along.
constexpr int MORGANS_EQUIPMENT_INDEX = 102;

pet_info_manager& owned() { return pet_info_manager::getInstance(); }

// The stats must be current by now, since listeners of the event may read them.
void save_and_announce(const pet_info& in_pet) {
    pet_save_data::getInstance().save();
    save_data_manager::getInstance().sync();
    pet_manager::getInstance().dispatch_refresh(in_pet.index());
}

void commit_change(pet_info& in_pet) {
    in_pet.refresh_stat();
    save_and_announce(in_pet);
}

} // namespace

bool pet_manager::take(int in_pet_index) {
    if (owned().get_item(in_pet_index)) return false;
    const pet_data* row = pet_table::getInstance().get_data_using_index(in_pet_index);
    if (!row) return false;
    pet_info* taken = owned().add_item(*row);
    // With a full team this answers false and the pet stays owned outside the team, which does not
    // stop the grant.
    owned().add_use_index(in_pet_index);
    commit_change(*taken);

    if (in_pet_index == pet_enum::INDEX_MORGAN)
        reward_manager::getInstance().take_reward_equipment(MORGANS_EQUIPMENT_INDEX, nullptr);
    achievement_manager::getInstance().dispatch_complete(achievement_enum::ID_PET_TAKE);
    leaderboard_manager::getInstance().refresh_stat();
    return true;
}

bool pet_manager::level_up(int in_pet_index) {
    const pet_data* const row = pet_table::getInstance().get_data_using_index(in_pet_index);
    if (!row) return false;
    pet_info* pupil = owned().get_item(in_pet_index);
    if (!pupil) return false;
    // Without a purchase the pet is left as it is. Otherwise the result is the experience to add:
    // at 130, with the next level at 200, it is 70 and the pet ends on 200.
    const auto bought = buy_next_level(row->base_stat(), pupil->exp());
    if (!bought) return false;
    pupil->exp(pupil->exp() + *bought);
    pupil->refresh_stat();
    pet_connect_manager::getInstance().exp_add(in_pet_index, *bought, 0,
                                               unit_level_manager::getInstance().calc_cost(*bought));
    save_and_announce(*pupil);
    return true;
}

bool pet_manager::rebirth_stat_add(const logic::rebirth_piece_use::rebirth_piece_use_info* in_piece,
                                   bool in_need_refresh) {
    // The piece itself names the pet it is for; a null piece and a pet that is not owned both end
    // in false.
    pet_info* target = in_piece ? owned().get_item(in_piece->unit_index()) : nullptr;
    return target && target->rebirth_stat_add(in_piece, in_need_refresh);
}

bool pet_manager::rebirth_stat_reset(int in_pet_index, bool in_need_refresh) {
    pet_info* target = owned().get_item(in_pet_index);
    return target && target->rebirth_stat_reset(in_need_refresh);
}

std::vector<int> pick_enable_pet_indexes() {
    std::vector<int> indexes;
    // The list is built anew on each call, also for pick_enable_count, and a pet drops out of it
    // once it is taken.
    for (const pet_data& row : pet_table::getInstance().data())
        if (row.pick_enable() && !owned().get_item(row.index())) indexes.push_back(row.index());
    return indexes;
}

std::string pet_manager::get_name(int in_pet_index) const {
    // The name comes from the table, so a pet that is not owned has one as well.
    const pet_data* row = pet_table::getInstance().get_data_using_index(in_pet_index);
    return row ? row->name() : "";
}

bool pet_manager::dispatch_touch_skill(pet::pet* in_pet) {
    // Null stops here, so this call hands listeners no null pet.
    if (!in_pet) return false;
    dispatch_event(EVENT_TOUCH_SKILL, in_pet);
    return true;
}

} // namespace packbound::obj
