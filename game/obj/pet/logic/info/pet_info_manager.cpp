/*
 * Keeps the owned pets in one list and, apart from it, two arrays of pet indexes for the team and
 * the reserve, so a slot refers to a pet by number and is resolved by searching the list. Setting
 * a slot writes the array first, then sends the slot's event and saves; a team change may go on to
 * a reserve change. Loading replaces the list or one array and then clears the slots that no
 * longer fit.
 */
#include "game/obj/pet/logic/info/pet_info_manager.h"

#include <algorithm>
#include <span>
#include <utility>

#include "game/logic/dress/full_set/full_set_info_manager.h"
#include "game/logic/equipment/equipment_enum.h"
#include "game/logic/equipment/equipment_manager.h"
#include "game/logic/util/saved_key.h"
#include "game/obj/pet/logic/data/local_data.h"
#include "game/obj/pet/logic/data/save_data.h"
#include "game/obj/pet/logic/pet_connect_manager.h"
#include "game/obj/pet/logic/pet_enum.h"
#include "game/obj/pet/logic/pet_manager.h"
#include "game/obj/unit/unit_enum.h"

namespace packbound::obj {

using equipment_enum = logic::equipment::equipment_enum;
using equipment_kind = logic::equipment::equipment_kind;
using logic::dress::full_set::full_set_info_manager;
using logic::equipment::equipment_manager;

namespace {

void save_pets() { pet_save_data::getInstance().save(); }

// A failed lookup gives -1, which is turned down here, so the result of get_slot_index can be
// passed on as a slot without a check of its own.
bool is_slot_of(std::span<const int> in_slots, int in_slot) { return in_slot >= 0 && in_slot < std::ssize(in_slots); }

// Searching for -1 finds the first empty slot: in {4, -1, 7} it gives 1. A caller who asks about a
// pet must therefore rule out a negative index first, as is_using_pet does.
int find_slot(std::span<const int> in_slots, int in_pet_index) {
    const auto found = std::find(in_slots.begin(), in_slots.end(), in_pet_index);
    return found == in_slots.end() ? -1 : static_cast<int>(found - in_slots.begin());
}

engine::json save_slots(std::span<const int> in_slots) {
    auto saved = engine::json::object();
    // The size before each insertion serves as the key, so {4, -1, 7} is stored as 0: 4, 1: -1, 2:
    // 7. Empty slots are written too, which keeps later pets at their positions.
    for (const int pet_index : in_slots) saved.set(saved.size(), pet_index);
    return saved;
}

bool load_slots(std::span<int> in_slots, const engine::json& in_data) {
    if (in_data.is_null()) return false;
    // Only a number names a pet: a text or a flag leaves the slot empty.
    for (int slot = 0; slot < std::ssize(in_slots); ++slot) {
        const engine::json& value = in_data[slot];
        in_slots[slot] = value.is_number() ? value.as_int() : -1;
    }
    return true;
}

/// The other owned pets, in the order in which stepping from `in_pet_index` meets them.
std::vector<int> cycle_from(const pet_info_manager& in_pets, int in_pet_index, int in_offset) {
    std::vector<int> order;
    const int length = in_pets.data_length();
    // An empty slot starts at position -1: a step of +1 then begins at the first pet, a step of -1
    // wraps to the last. With pets 4, 7, 9 and a start at 7, stepping by +1 meets 9, 4 and 7
    // itself, which is left out.
    int position = in_pets.get_vector_index(in_pet_index);
    for (int step = 0; step < length; ++step) {
        position += in_offset;
        if (position < 0) position = length - 1;
        if (position >= length) position = 0;
        const int index = in_pets.data()[position]->index();
        if (index != in_pet_index) order.push_back(index);
    }
    return order;
}

/// Empties the slots whose pet is not owned or stands in the team twice.
void repair_slots(const pet_info_manager& in_pets, std::span<int> io_use, std::span<int> io_sub_use) {
    // The first slot that holds a pet keeps it: for {5, 5, 8} the search from slot 1 finds slot 0,
    // so slot 1 becomes -1. An empty slot fails the ownership test and is set to -1 again.
    for (int slot = 0; slot < std::ssize(io_use); ++slot)
        if (!in_pets.get_item(io_use[slot]) || find_slot(io_use, io_use[slot]) < slot) io_use[slot] = -1;
    for (int& pet_index : io_sub_use)
        if (!in_pets.get_item(pet_index)) pet_index = -1;
}

} // namespace

pet_info* pet_info_manager::get_item(int in_pet_index) const {
    const int position = get_vector_index(in_pet_index);
    return position < 0 ? nullptr : pets_[position].get();
}

pet_info* team_pet(int in_pet_index) {
    const pet_info_manager& pets = pet_info_manager::getInstance();
    return pets.is_using_pet(in_pet_index) ? pets.get_item(in_pet_index) : nullptr;
}

double team_cube_ratio(int in_pet_index, int in_ability_index) {
    const pet_info* wearer = team_pet(in_pet_index);
    const auto* ability = wearer ? worn_cube_ability(*wearer, in_ability_index) : nullptr;
    return ability ? ability->ratio() : 0;
}

int pet_info_manager::get_vector_index(int in_pet_index) const {
    for (int position = 0; position < data_length(); ++position)
        if (pets_[position]->index() == in_pet_index) return position;
    return -1;
}

int pet_info_manager::get_level(int in_pet_index) const {
    const pet_info* owned = get_item(in_pet_index);
    return owned ? owned->level() : 0;
}

int pet_info_manager::get_use_index(int in_slot) const { return is_slot_of(use_, in_slot) ? use_[in_slot] : -1; }

int pet_info_manager::get_sub_use_index(int in_slot) const {
    return is_slot_of(sub_use_, in_slot) ? sub_use_[in_slot] : -1;
}

int pet_info_manager::get_slot_index(int in_pet_index) const { return find_slot(use_, in_pet_index); }

int pet_info_manager::get_sub_slot_index(int in_pet_index) const { return find_slot(sub_use_, in_pet_index); }

int pet_info_manager::not_using_pet_index() const {
    for (const pet_info* owned : pets_)
        if (!is_using_pet(owned->index()) && !is_using_sub_pet(owned->index())) return owned->index();
    return -1;
}

// load_info passes false for `in_need_save`, so that reading a save does not write it again for
// each pet.
pet_info* pet_info_manager::add_item(const pet_data& in_data, bool in_need_save) {
    pet_info* added = pets_.emplace_back(engine::make<pet_info>(in_data));
    if (in_need_save) {
        save_pets();
        pet_connect_manager::getInstance().add(added->index());
    }
    return added;
}

// Neither ownership nor a place already held in the team is checked here; the callers see to both.
bool pet_info_manager::add_use_index(int in_pet_index, bool in_need_save) {
    const int slot = find_slot(use_, -1);
    if (slot < 0) return false;
    use_[slot] = in_pet_index;
    if (in_need_save) save_pets();
    pet_connect_manager::getInstance().use_set(slot, in_pet_index);
    return true;
}

bool pet_info_manager::set_use_pet(int in_slot, int in_pet_index) {
    if (!is_slot_of(use_, in_slot)) return false;
    const int previous = std::exchange(use_[in_slot], in_pet_index);
    pet_manager::getInstance().dispatch_refresh_slot(in_slot, previous, in_pet_index);
    save_pets();
    pet_connect_manager::getInstance().use_set(in_slot, in_pet_index);
    // The team slot must hold the new pet by now, because set_sub_use_pet refuses a pet that
    // stands in the team. With team {2, 5, 8} and pet 6 in reserve slot 0, setting team slot 1 to
    // 6 gives {2, 6, 8} and puts 5 into reserve slot 0. That call sends the event and saves for
    // the reserve itself.
    if (is_using_sub_pet(in_pet_index)) set_sub_use_pet(get_sub_slot_index(in_pet_index), previous);
    return true;
}

bool pet_info_manager::set_sub_use_pet(int in_slot, int in_pet_index) {
    if (!is_slot_of(sub_use_, in_slot) || !get_item(in_pet_index) || is_using_pet(in_pet_index)) return false;
    const int previous = std::exchange(sub_use_[in_slot], in_pet_index);
    pet_manager::getInstance().dispatch_refresh_sub_slot(in_slot, previous, in_pet_index);
    save_pets();
    return true;
}

bool pet_info_manager::change_use_pet(int in_slot, int in_offset) {
    // Three pets fit into the team together; from the fourth on, at least one stands outside it
    // and can be stepped to.
    if (!is_slot_of(use_, in_slot) || data_length() <= pet_enum::USE_PET_COUNT) return false;
    for (const int candidate : cycle_from(*this, use_[in_slot], in_offset))
        if (!is_using_pet(candidate)) return set_use_pet(in_slot, candidate);
    return false;
}

bool pet_info_manager::change_sub_use_pet(int in_slot, int in_offset) {
    if (!is_slot_of(sub_use_, in_slot) || data_length() <= SUB_USE_PET_COUNT) return false;
    for (const int candidate : cycle_from(*this, sub_use_[in_slot], in_offset)) {
        // A reserve slot may trade with a later one, never with an earlier one.
        const int held_in = get_sub_slot_index(candidate);
        // From slot 2, the pets in slots 0 and 1 are passed over, and so are team pets, which
        // set_sub_use_pet would refuse.
        if (is_using_pet(candidate) || (held_in >= 0 && held_in < in_slot)) continue;
        // The later slot takes this slot's pet while the array still holds it here; the other
        // order would lose it. Stepping slot 0 from pet 3 to pet 5 of slot 2 first writes 3 into
        // slot 2, then 5 into slot 0, with an event and a save for each.
        if (held_in >= 0) set_sub_use_pet(held_in, sub_use_[in_slot]);
        return set_sub_use_pet(in_slot, candidate);
    }
    return false;
}

bool pet_info_manager::change_use_pet_using_index(int in_pet_index, int in_new_pet_index) {
    // A pet outside the team has slot -1, for which set_use_pet answers false.
    return get_item(in_pet_index) && get_item(in_new_pet_index) &&
           set_use_pet(get_slot_index(in_pet_index), in_new_pet_index);
}

bool pet_info_manager::add_exp(int in_pet_index, double in_exp, bool in_need_save) {
    pet_info* owned = get_item(in_pet_index);
    if (!owned) return false;
    // The setter limits the sum to MAX_EXP and keeps the old value for prev_exp. The stats are not
    // recomputed here and no event is sent.
    owned->exp(owned->exp() + in_exp);
    if (in_need_save) save_pets();
    return true;
}

bool pet_info_manager::rebirth_stat_reset(bool in_need_refresh) {
    for (pet_info* owned : pets_) owned->rebirth_stat_reset(in_need_refresh);
    return !pets_.empty();
}

bool pet_info_manager::reset() {
    // The slots are emptied along with the list, before the save and the event, so that neither
    // meets a slot naming a pet that is gone.
    pets_.clear();
    use_.fill(-1);
    sub_use_.fill(-1);
    save_pets();
    pet_manager::getInstance().dispatch_refresh(-1);
    return true;
}

bool pet_info_manager::is_equipped_cube(int in_inventory_index) const {
    // A pet without a cube has index -1, which a negative argument would otherwise match.
    return in_inventory_index >= 0 && std::any_of(pets_.begin(), pets_.end(), [&](const pet_info* in_pet) {
               return in_pet->cube_index() == in_inventory_index;
           });
}

bool pet_info_manager::is_equipped_equipment(int in_type, int in_inventory_index) const {
    const bool is_accessory = equipment_kind::piece_type_of_slot(in_type) == equipment_enum::TYPE_ACCESSORY;
    return in_inventory_index >= 0 && std::any_of(pets_.begin(), pets_.end(), [&](const pet_info* in_pet) {
               const auto holds = [&](int in_slot) {
                   return in_pet->get_inventory_index(in_slot) == in_inventory_index;
               };
               return is_accessory ? holds(equipment_enum::TYPE_ACCESSORY) || holds(equipment_enum::TYPE_ACCESSORY2)
                                   : holds(in_type);
           });
}

// Compares equipment table indexes, not places in the inventory, so two pieces of the same table
// row count alike. An empty slot gives -1, which is why a negative index is turned down.
bool pet_info_manager::is_equipped_equipment_using_index(int in_pet_index, int in_equipment_index) const {
    const pet_info* owned = get_item(in_pet_index);
    return owned && in_equipment_index >= 0 &&
           (owned->get_equipment_index(equipment_enum::TYPE_ACCESSORY) == in_equipment_index ||
            owned->get_equipment_index(equipment_enum::TYPE_ACCESSORY2) == in_equipment_index);
}

bool pet_info_manager::check_equipment_duplicate() {
    if (pets_.empty()) return false;
    // Each pet slot beside the base type under which a costume set wears the same piece.
    struct slot_of_type {
        unsigned type;
        unsigned slot;
    };
    static constexpr std::array<slot_of_type, 4> SLOTS{
        {{equipment_enum::TYPE_WEAPON, equipment_enum::TYPE_WEAPON},
         {equipment_enum::TYPE_SHIELD, equipment_enum::TYPE_SHIELD},
         {equipment_enum::TYPE_ACCESSORY, equipment_enum::TYPE_ACCESSORY},
         {equipment_enum::TYPE_ACCESSORY, equipment_enum::TYPE_ACCESSORY2}}};
    for (const pet_info* owned : pets_) {
        for (const auto [type, slot] : SLOTS) {
            const int worn = owned->get_inventory_index(slot);
            // The set is asked by base type, while the piece is taken off by the pet's own slot:
            // an accessory with inventory index 12 in the second slot is looked up as
            // TYPE_ACCESSORY and removed from TYPE_ACCESSORY2.
            if (worn >= 0 && full_set_info_manager::getInstance().is_equipped_equipment(static_cast<int>(type), worn))
                equipment_manager::getInstance().set_equip(slot, unit_enum::UNIT_TYPE_PET, owned->index(), -1, true,
                                                           false);
        }
    }
    return true;
}

bool pet_info_manager::check_equip_exception() {
    for (pet_info* owned : pets_) owned->check_equip_exception();
    return !pets_.empty();
}

bool pet_info_manager::check_exception_use_index() {
    // Pets are tried in list order; once the team is full, add_use_index finds no empty slot and
    // the rest stay out.
    for (const pet_info* owned : pets_)
        if (!is_using_pet(owned->index())) add_use_index(owned->index());
    return !pets_.empty();
}

engine::json pet_info_manager::save_info() const {
    auto saved = engine::json::object();
    for (const pet_info* owned : pets_) saved.set(owned->index(), owned->save());
    return saved;
}

engine::json pet_info_manager::save_use_data() const { return save_slots(use_); }

engine::json pet_info_manager::save_sub_use_data() const { return save_slots(sub_use_); }

bool pet_info_manager::load_info(const engine::json& in_data) {
    // The test comes before the list is cleared, so data that is not an object leaves the pets in
    // memory as they were.
    if (!in_data.is_object()) return false;
    pets_.clear();
    // A damaged save may name a pet of no known row, or one pet twice: each pet is owned once, and the slots are
    // cleared of what no longer stands for an owned pet.
    for (const auto& [key, record] : in_data.members()) {
        const pet_data* row = pet_table::getInstance().get_data_using_index(logic::util::index_of_key(key));
        if (row && !record.is_null() && !get_item(row->index())) add_item(*row, false)->load(record);
    }
    // The slots may have been filled against an earlier list of pets, so they are checked again
    // against the new one.
    repair_slots(*this, use_, sub_use_);
    return true;
}

bool pet_info_manager::load_use_data(const engine::json& in_data) {
    if (!load_slots(use_, in_data)) return false;
    // Ownership is tested against the list as it stands, so with an empty list this would clear
    // every slot.
    repair_slots(*this, use_, sub_use_);
    return true;
}

bool pet_info_manager::load_sub_use_data(const engine::json& in_data) {
    if (!load_slots(sub_use_, in_data)) return false;
    repair_slots(*this, use_, sub_use_);
    return true;
}

} // namespace packbound::obj
