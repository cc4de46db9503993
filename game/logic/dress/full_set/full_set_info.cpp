/*
 * Changes, saves and restores the hero's record for one full set. A change is checked first, then
 * written to the slot, and most are then passed to the connect manager. Equipment changes also go
 * through a shared helper that refreshes the hero's stats and announces the set. Nothing here
 * writes the save, so the caller must ask for that after a change.
 */
#include "game/logic/dress/full_set/full_set_info.h"

#include <algorithm>

#include "game/logic/dress/full_set/full_set_connect_manager.h"
#include "game/logic/dress/full_set/full_set_manager.h"
#include "game/logic/equipment/equipment_manager.h"
#include "game/logic/equipment/info/equipment_info_manager.h"
#include "game/logic/game/game_manager.h"
#include "game/logic/skill/skill_manager.h"
#include "game/obj/hero/logic/hero_manager.h"

namespace packbound::logic::dress::full_set {

using equipment::equipment_enum;

using equipment::equipment_kind;
using obj::hero_manager;

namespace {

// The position in this list is the slot number, and both saving and loading go by it. Reordering
// the keys would move saved skills to other slots.
constexpr std::array SKILL_KEYS{"e_s1", "e_s2", "e_s3"};

// After a change of a set's equipment: the hero's stats follow the set in use, which is then announced.
void refresh_after_change(int in_index) {
    full_set_manager& sets = full_set_manager::getInstance();
    // Stats are worked out again only when the changed set is the one in use; a change to another
    // owned set leaves the hero as he is.
    if (static_cast<int>(sets.current_full_set_index()) == in_index)
        hero_manager::getInstance().refresh_stat(nullptr, game_manager::getInstance().is_game_type_pvp());
    // The announcement itself is kept for the set in use.
    sets.dispatch_refresh(in_index);
}

} // namespace

// The slot number is tested before the array is written, so a refused call changes nothing and
// reports nothing. A skill that sits in one slot must be taken off before it can go into another.
bool full_set_info::equip_skill(int in_slot, int in_skill_index) {
    if (!skill::skill_manager::getInstance().has_enough_level(in_skill_index) || is_equipped_skill(in_skill_index) ||
        !is_skill_slot(in_slot))
        return false;
    skills_[in_slot] = in_skill_index;
    full_set_connect_manager::getInstance().skill_set(index_, in_slot, in_skill_index);
    return true;
}

bool full_set_info::unequip_skill_using_slot(int in_slot) {
    if (!is_skill_slot(in_slot)) return false;
    // -1 marks an empty slot here, in the save and in the report.
    skills_[in_slot] = -1;
    full_set_connect_manager::getInstance().skill_set(index_, in_slot, -1);
    return true;
}

// Only the slot is emptied; unlike the removal by slot, nothing is reported.
bool full_set_info::unequip_skill_using_skill_index(int in_skill_index) {
    const int slot = get_skill_slot_index(in_skill_index);
    if (slot < 0) return false;
    skills_[slot] = -1;
    return true;
}

// With skills 4, -1 and 7, asking for 7 gives 2 and asking for 9 gives -1. Asking for -1 gives 1,
// the first empty slot.
int full_set_info::get_skill_slot_index(int in_skill_index) const {
    const auto found = std::find(skills_.begin(), skills_.end(), in_skill_index);
    return found == skills_.end() ? -1 : static_cast<int>(found - skills_.begin());
}

bool full_set_info::is_equipped_skill(int in_skill_index) const {
    // The sign is tested first because a search for -1 would match an empty slot and count as an
    // equipped skill.
    return in_skill_index >= 0 && get_skill_slot_index(in_skill_index) >= 0;
}

// The general equip rules run first and their refusal is handed back unchanged. Only then is the
// piece looked up and its type compared with the type that the slot takes. Stats, announcement and
// report follow once the slot really holds the piece.
unsigned full_set_info::equip_equipment(unsigned in_slot, int in_inventory_index) {
    const unsigned result = equipment::equipment_manager::getInstance().is_enable_equip(
        obj::unit_enum::UNIT_TYPE_HERO, index_, hero_manager::getInstance().level(), in_inventory_index, in_slot, true);
    if (result != equipment_enum::EQUIP_RESULT_OK) return result;
    // The rules do not look at the hero's slot, and the slot would take a piece of another kind only to empty itself.
    const equipment::info::equipment_info* piece =
        equipment::info::equipment_info_manager::getInstance().get_item_using_inventory_index(in_inventory_index);
    if (!piece || piece->type() != static_cast<int>(equipment_kind::piece_type_of_slot(in_slot)) ||
        !equipment_.equip_equipment(in_slot, in_inventory_index))
        return equipment_enum::EQUIP_RESULT_FAIL_NOT_EXIST;
    refresh_after_change(index_);
    full_set_connect_manager::getInstance().equipment_set(index_, in_slot, in_inventory_index);
    return equipment_enum::EQUIP_RESULT_OK;
}

// Works for a slot that is already empty too, and then still refreshes and reports.
bool full_set_info::unequip_equipment(unsigned in_slot) {
    if (!equipment_.unequip_equipment(in_slot)) return false;
    refresh_after_change(index_);
    full_set_connect_manager::getInstance().equipment_set(index_, in_slot, -1);
    return true;
}

// Stats are refreshed only after the piece was accepted, and only on request, so a caller adding
// several pieces can refresh once with the last.
bool full_set_info::rebirth_stat_add(const rebirth_piece_use::rebirth_piece_use_info* in_piece, bool in_need_refresh) {
    if (!rebirth_.stat_add(in_piece, false)) return false;
    if (in_need_refresh) hero_manager::getInstance().refresh_stat(nullptr, false);
    return true;
}

bool full_set_info::rebirth_stat_reset(bool in_need_refresh) {
    rebirth_.reset();
    if (in_need_refresh) hero_manager::getInstance().refresh_stat(nullptr, false);
    return true;
}

// Writes index, experience, one key for each skill slot and the equipment. Rebirth stats and the
// duel loadout are not written here.
engine::json full_set_info::save() const {
    engine::json saved = engine::json::object({{"i", index_}, {"e", exp()}});
    for (unsigned slot = 0; slot < SKILL_SLOT_COUNT; ++slot) saved.set(SKILL_KEYS[slot], skills_[slot]);
    saved.set("e_i", equipment_.save());
    return saved;
}

bool full_set_info::load(const engine::json& in_data) {
    if (in_data.is_null()) return false;
    // The index given at construction is the fallback when the record has none.
    index_ = in_data["i"].as_int(index_);
    // Read as saved: the cap holds only for gains, and the skills are shown only where their row exists.
    exp_ = in_data["e"].as_number();
    for (unsigned slot = 0; slot < SKILL_SLOT_COUNT; ++slot) skills_[slot] = in_data[SKILL_KEYS[slot]].as_int(-1);
    equipment_.load(in_data["e_i"]);
    // Both values start equal, so that loading does not look like a gain to whoever compares them.
    prev_exp_ = exp_;
    return true;
}

} // namespace packbound::logic::dress::full_set
