/*
 * Decides who may wear a piece, and puts pieces on and takes them off for the hero's full sets,
 * the pets and the hero's duel loadouts. The checks common to all wearers run before those for the
 * kind of wearer, and the first failure is the answer. A change is made on the wearer first, and
 * saving, notices, events and feedback follow only if it succeeded. Slots hold inventory indices,
 * with -1 for an empty one, and the piece is looked up from the index when its data is needed.
 */
#include "game/logic/equipment/util/util_equip.h"

#include "game/contents/pvp_hero/logic/pvp_hero_connect_manager.h"
#include "game/logic/dress/full_set/data/save_data.h"
#include "game/logic/dress/full_set/full_set_info_manager.h"
#include "game/logic/dress/full_set/full_set_manager.h"
#include "game/logic/equipment/equipment_manager.h"
#include "game/logic/equipment/info/equipment_info_manager.h"
#include "game/logic/lang/lang_manager.h"
#include "game/logic/notice/notice_manager.h"
#include "game/logic/save_data/save_data_manager.h"
#include "game/logic/stat_obj/equip_feedback.h"
#include "game/logic/util/util_lang.h"
#include "game/obj/hero/logic/hero_manager.h"
#include "game/obj/pet/logic/data/local_data.h"
#include "game/obj/pet/logic/data/save_data.h"
#include "game/obj/pet/logic/info/pet_info_manager.h"
#include "game/obj/unit/unit_enum.h"

namespace packbound::logic::equipment::util {

using dress::full_set::full_set_info;
using dress::full_set::full_set_info_manager;
using info::equipment_info;
using obj::pet_info_manager;
using obj::unit_enum::UNIT_TYPE_HERO;
using obj::unit_enum::UNIT_TYPE_PET;

namespace {

/// A piece's wearer field that sets no restriction.
constexpr int ANY_WEARER = -1;

/// By equip result, from the first failure on.
constexpr int FAILURE_TEXTS[] = {
    lang_enum::TXT_EQUIPMENT_EQUIP_FAIL_NOT_EXIST,
    lang_enum::TXT_EQUIPMENT_EQUIP_FAIL_NOT_ENOUGH_LV,
    lang_enum::TXT_EQUIPMENT_EQUIP_FAIL_NOT_ENABLE_TYPE,
    lang_enum::TXT_EQUIPMENT_EQUIP_FAIL_NOT_DUPLIACTE,
    lang_enum::TXT_EQUIPMENT_EQUIP_FAIL_ALREADY_EQUIP,
    lang_enum::TXT_EQUIPMENT_EQUIP_FAIL_NOT_SAME_NAME,
    lang_enum::TXT_EQUIPMENT_EQUIP_FAIL_NOT_SAME_SUB_EQUIPMENT,
};

// This is also called with the -1 of an empty slot, so callers must be ready for null.
equipment_info* find_piece(int in_inventory_index) {
    return info::equipment_info_manager::getInstance().get_item_using_inventory_index(in_inventory_index);
}

// Another kind of unit gives null without a lookup. Callers can therefore try this and find_pet in
// turn with the same arguments, and at most one of them finds a wearer.
full_set_info* find_set(int in_unit_type, int in_unit_index) {
    return in_unit_type == UNIT_TYPE_HERO ? full_set_info_manager::getInstance().get_item(in_unit_index) : nullptr;
}

obj::pet_info* find_pet(int in_unit_type, int in_unit_index) {
    return in_unit_type == UNIT_TYPE_PET ? pet_info_manager::getInstance().get_item(in_unit_index) : nullptr;
}

// Whatever is not the hero goes to the pets' record, so this must be called only for one of the
// two kinds. The callers reach it after they have found such a wearer.
void save_wearers(int in_unit_type) {
    if (in_unit_type == UNIT_TYPE_HERO) {
        dress::full_set::data::save_data::getInstance().save();
    } else {
        obj::pet_save_data::getInstance().save();
    }
}

// A restriction of -1 admits every wearer, and any other value must match exactly.
bool allows(int in_restriction, int in_value) { return in_restriction == ANY_WEARER || in_restriction == in_value; }

/// The checks that do not depend on the kind of wearer.
unsigned check_piece(const equipment_info* in_piece, bool in_is_taken, int in_unit_level) {
    // A piece whose row has left the tables cannot say who may wear it.
    if (!in_piece || !in_piece->data() || !in_piece->base_data()) return equipment_enum::EQUIP_RESULT_FAIL_NOT_EXIST;
    // This comes before the level test, so a worn piece is reported as worn even when the level is
    // too low as well.
    if (in_is_taken) return equipment_enum::EQUIP_RESULT_FAIL_ALREADY_EQUIPPED;
    // Only grades that pass is_grade_61 depend on the level; for the others in_unit_level is not
    // looked at.
    if (equipment_kind::is_grade_61(in_piece->data()->grade()) &&
        equipment_kind::is_below_level_for_grade_51(in_unit_level))
        return equipment_enum::EQUIP_RESULT_FAIL_NOT_ENOUGH_LEVEL;
    return equipment_enum::EQUIP_RESULT_OK;
}

/// The slot is the wearer's to check.
unsigned check_hero(const equipment_info& in_piece) {
    // Only the unit type of the row counts for the hero. The unit index and range, which check_pet
    // also compares, are not consulted.
    return allows(in_piece.data()->unit_type(), UNIT_TYPE_HERO) ? equipment_enum::EQUIP_RESULT_OK
                                                                : equipment_enum::EQUIP_RESULT_FAIL_NOT_ENABLE_TYPE;
}

/// Whether a pet may wear two accessories together.
unsigned check_pair(const data::equipment_data& in_new, const data::equipment_data& in_worn) {
    // The order decides which failure is reported. The same row is a duplicate, while another row
    // of the same base design fails for its name, although the same row would match both tests.
    if (in_new.index() == in_worn.index()) return equipment_enum::EQUIP_RESULT_FAIL_NOT_DUPLICATE;
    if (in_new.base_index() == in_worn.base_index()) return equipment_enum::EQUIP_RESULT_FAIL_NOT_SAME_NAME;
    // It is enough that both have a sub index, whatever the values: 5 beside 7 fails, 5 beside -1
    // goes on to the next test.
    if (in_new.equipment_sub_index() != -1 && in_worn.equipment_sub_index() != -1)
        return equipment_enum::EQUIP_RESULT_FAIL_NOT_SAME_SUB_EQUIPMENT;
    // Two different lava rings can get past the tests above, so they are recognised here by their
    // row indices.
    if (equipment_enum::is_lava_ring(in_new.index()) && equipment_enum::is_lava_ring(in_worn.index()))
        return equipment_enum::EQUIP_RESULT_FAIL_NOT_DUPLICATE;
    return equipment_enum::EQUIP_RESULT_OK;
}

// Relies on check_piece having passed, since the piece's row is dereferenced without a test. What
// the tables can answer is asked first, and the pet's own level and slots come after.
unsigned check_pet(const equipment_info& in_piece, int in_pet_index, unsigned in_slot) {
    // The piece must be of the plain accessory type even when it is meant for the second accessory
    // slot; the slot is checked further down.
    if (in_piece.type() != static_cast<int>(equipment_enum::TYPE_ACCESSORY))
        return equipment_enum::EQUIP_RESULT_FAIL_NOT_ENABLE_TYPE;
    const obj::pet_data* kind = obj::pet_table::getInstance().get_data_using_index(in_pet_index);
    if (!kind) return equipment_enum::EQUIP_RESULT_FAIL_NOT_EXIST;
    const data::equipment_data& row = *in_piece.data();
    // All three restrictions must admit the pet: a ring for pets in general still fails if it
    // names another pet index or another range.
    if (!allows(row.unit_type(), UNIT_TYPE_PET) || !allows(row.unit_index(), in_pet_index) ||
        !allows(row.unit_range(), kind->base_stat().range))
        return equipment_enum::EQUIP_RESULT_FAIL_NOT_ENABLE_TYPE;

    const obj::pet_info* pet = pet_info_manager::getInstance().get_item(in_pet_index);
    if (!pet) return equipment_enum::EQUIP_RESULT_FAIL_NOT_EXIST;
    // Both accessory slots map to the accessory type, so this turns away the slots of other types
    // before the pair is compared.
    if (equipment_kind::piece_type_of_slot(in_slot) != equipment_enum::TYPE_ACCESSORY)
        return equipment_enum::EQUIP_RESULT_FAIL_NOT_ENABLE_TYPE;
    // The first accessory slot has no level condition; only the second one opens at a certain pet
    // level.
    if (in_slot == equipment_enum::TYPE_ACCESSORY2 && pet->level() < obj::pet_enum::ACCESSORY2_EQIUP_ENABLE_LV)
        return equipment_enum::EQUIP_RESULT_FAIL_NOT_ENOUGH_LEVEL;

    // The new ring is compared with the one in the opposite slot, not with the one it replaces. A
    // partner that is absent, or whose row is gone, blocks nothing.
    const equipment_info* other = find_piece(pet->get_inventory_index(
        in_slot == equipment_enum::TYPE_ACCESSORY ? equipment_enum::TYPE_ACCESSORY2 : equipment_enum::TYPE_ACCESSORY));
    const data::equipment_data* other_row = other ? other->data() : nullptr;
    return other_row ? check_pair(row, *other_row) : equipment_enum::EQUIP_RESULT_OK;
}

/// True for a result that is no failure.
bool accept(unsigned in_result, bool in_need_notice) {
    if (in_result == equipment_enum::EQUIP_RESULT_OK) return true;
    // The text table has no entry for success, so result 1 takes entry 0. The failures must
    // therefore count up from 1 in the order of the table, and a new result needs its text at the
    // matching place.
    if (in_need_notice) notice_manager::getInstance().show_notice(lang_text(FAILURE_TEXTS[in_result - 1]));
    return false;
}

// When a piece is taken off the new index is -1, so the name comes from the old index, which the
// caller must have read before changing the slot.
void show_change_notice(int in_new_index, int in_old_index) {
    const bool is_put_on = in_new_index >= 0;
    const equipment_info* piece = find_piece(is_put_on ? in_new_index : in_old_index);
    if (!piece || !piece->base_data()) return;
    notice_manager::getInstance().show_notice(
        lang_text(is_put_on ? lang_enum::TXT_EQUIP_NOTICE : lang_enum::TXT_UNEQUIP_NOTICE, piece->name(),
                  util_lang::str_name_sub_type3(piece->name_sub_type())));
}

// Serves both full sets and pets, whose unequip call answers a bool and whose equip call answers
// an equip result. Only the latter can show a failure notice; taking off fails silently.
template <class Wearer>
bool change_slot(Wearer& in_wearer, unsigned in_slot, int in_inventory_index, bool in_need_notice) {
    if (in_inventory_index == -1) return in_wearer.unequip_equipment(in_slot);
    return accept(in_wearer.equip_equipment(in_slot, in_inventory_index), in_need_notice);
}

/// Takes the piece out of the given slot of every wearer of one kind; the kind's record is saved once when it has
/// any wearer. A pet's ring may also stand in its second accessory slot, which would otherwise keep the index of a
/// piece that is gone, and hand it to the next piece that takes that index.
template <class Wearers>
void take_off(util_equip& in_rules, const Wearers& in_wearers, int in_unit_type, unsigned in_type,
              int in_inventory_index) {
    for (const auto& wearer : in_wearers) {
        for (unsigned slot = 0; slot < obj::EQUIPMENT_SLOT_COUNT; ++slot) {
            if (equipment_kind::piece_type_of_slot(slot) != in_type) continue;
            // Saving and notices are turned off here because one save follows the loop. The equip
            // event and the feedback of set_equip still go out for each slot that is emptied.
            if (wearer->get_inventory_index(slot) == in_inventory_index)
                in_rules.set_equip(slot, in_unit_type, wearer->index(), -1, false, false);
        }
    }
    if (!in_wearers.empty()) save_wearers(in_unit_type);
}

} // namespace

unsigned util_equip::is_enable_equip(int in_unit_type, int in_unit_index, int in_unit_level, int in_inventory_index,
                                     unsigned in_slot, bool in_check_already_equipped) const {
    const equipment_info* piece = find_piece(in_inventory_index);
    // The question whether the piece is taken is answered before check_piece has looked for null,
    // which works because is_equipped_using_info answers false for null.
    const unsigned result =
        check_piece(piece, in_check_already_equipped && is_equipped_using_info(piece), in_unit_level);
    if (result != equipment_enum::EQUIP_RESULT_OK) return result;
    // From here on the piece, its row and its base row are known to exist. A unit that is neither
    // hero nor pet is answered as not existing.
    if (in_unit_type == UNIT_TYPE_HERO) return check_hero(*piece);
    return in_unit_type == UNIT_TYPE_PET ? check_pet(*piece, in_unit_index, in_slot)
                                         : equipment_enum::EQUIP_RESULT_FAIL_NOT_EXIST;
}

// Differs from is_enable_equip in that the duel loadouts are asked whether the piece is taken, and
// that a pet is refused as not existing. The unit index and the slot have no influence.
unsigned util_equip::is_enable_equip_pvp(int in_unit_type, int, int in_unit_level, int in_inventory_index, unsigned,
                                         bool in_check_already_equipped) const {
    const equipment_info* piece = find_piece(in_inventory_index);
    const unsigned result =
        check_piece(piece, in_check_already_equipped && is_equipped_using_info_pvp(piece), in_unit_level);
    if (result != equipment_enum::EQUIP_RESULT_OK) return result;
    return in_unit_type == UNIT_TYPE_HERO ? check_hero(*piece) : equipment_enum::EQUIP_RESULT_FAIL_NOT_EXIST;
}

bool util_equip::set_equip(unsigned in_slot, int in_unit_type, int in_unit_index, int in_inventory_index,
                           bool in_need_save, bool in_need_notice) {
    // Must be read before the change, since the slot no longer holds the index that the notice for
    // a removed piece needs.
    const int old_index = get_equip_index(in_slot, in_unit_type, in_unit_index);
    bool did_change = false;
    if (full_set_info* set = find_set(in_unit_type, in_unit_index)) {
        did_change = change_slot(*set, in_slot, in_inventory_index, in_need_notice);
    } else if (obj::pet_info* pet = find_pet(in_unit_type, in_unit_index)) {
        // Emptying an empty pet slot is no change, so it causes no save, event or feedback. For a
        // full set that answer is left to unequip_equipment.
        const bool stays_empty = in_inventory_index == -1 && old_index == -1;
        did_change = !stays_empty && change_slot(*pet, in_slot, in_inventory_index, in_need_notice);
    }
    if (!did_change) return false;

    if (in_need_save) {
        // The wearer's record is saved first, so that the new state is in it when sync_saves runs.
        save_wearers(in_unit_type);
        sync_saves();
    }
    if (in_need_notice) show_change_notice(in_inventory_index, old_index);
    // Sent after the wearer has changed, so a listener that reads the slot finds the new index.
    equipment_manager::getInstance().dispatch_equip(in_slot, in_inventory_index);
    stat_obj::finish_equip(in_inventory_index != -1);
    return true;
}

bool util_equip::set_equip_pvp(unsigned in_slot, int in_unit_type, int in_unit_index, int in_inventory_index,
                               bool in_need_notice) {
    full_set_info* set = find_set(in_unit_type, in_unit_index);
    if (!set) return false;
    // Unlike set_equip, this asks the rules itself, with the hero's current level and the test for
    // taken pieces switched on. Taking off needs no permission and skips them.
    if (in_inventory_index != -1) {
        const int level = obj::hero_manager::getInstance().level();
        if (!accept(equipment_manager::getInstance().is_enable_equip_pvp(in_unit_type, in_unit_index, level,
                                                                         in_inventory_index, in_slot, true),
                    in_need_notice))
            return false;
    }
    const int old_index = set->pvp_data().get_equipment_inventory_index(in_slot);
    // The loadout is given the piece rather than its index. If it refuses, the method ends before
    // anything has been announced.
    if (!set->pvp_data().set_equipment(in_slot, find_piece(in_inventory_index))) return false;

    if (in_need_notice) show_change_notice(in_inventory_index, old_index);
    pvp_hero::pvp_hero_connect_manager::getInstance().hero_equipment_set(in_slot, in_inventory_index);
    dress::full_set::full_set_manager::getInstance().dispatch_refresh(in_unit_index);
    equipment_manager::getInstance().dispatch_equip(in_slot, in_inventory_index);
    // Passes false in both directions, whereas set_equip tells putting on from taking off.
    stat_obj::finish_equip(false);
    return true;
}

// Goes through the normal slots of full sets and then of pets. Duel loadouts are not searched.
bool util_equip::unequip_all(unsigned in_type, int in_inventory_index) {
    take_off(*this, full_set_info_manager::getInstance().item_vec(), UNIT_TYPE_HERO, in_type, in_inventory_index);
    take_off(*this, pet_info_manager::getInstance().data(), UNIT_TYPE_PET, in_type, in_inventory_index);
    return true;
}

// A unit that does not exist gives the same -1 as an empty slot, so the answer cannot tell the two
// apart.
int util_equip::get_equip_index(unsigned in_slot, int in_unit_type, int in_unit_index) const {
    if (const full_set_info* set = find_set(in_unit_type, in_unit_index)) return set->get_inventory_index(in_slot);
    const obj::pet_info* pet = find_pet(in_unit_type, in_unit_index);
    return pet ? pet->get_inventory_index(in_slot) : -1;
}

equipment_info* util_equip::get_equipped_info_pvp(unsigned in_slot, int in_unit_type, int in_unit_index) const {
    // A pet type finds no set, so the answer for pets is null.
    const full_set_info* set = find_set(in_unit_type, in_unit_index);
    return set ? set->pvp_data().get_equipment_info(in_slot) : nullptr;
}

bool util_equip::is_equipped(int in_inventory_index) const {
    return is_equipped_using_info(find_piece(in_inventory_index));
}

// Slots store only indices, so the answer holds only for the very object that the inventory keeps
// under that index; hence the comparison of pointers.
bool util_equip::is_equipped_using_info(const equipment_info* in_info) const {
    // A piece of the warehouse, or one that was sold, may carry the index of a worn one.
    if (!in_info || find_piece(in_info->inventory_index()) != in_info) return false;
    return full_set_info_manager::getInstance().is_equipped_equipment(in_info->type(), in_info->inventory_index()) ||
           pet_info_manager::getInstance().is_equipped_equipment(in_info->type(), in_info->inventory_index());
}

bool util_equip::is_equipped_pvp(int in_inventory_index) const {
    return is_equipped_using_info_pvp(find_piece(in_inventory_index));
}

// Applies the same identity test, but asks only the full sets, because pets have no duel loadout.
bool util_equip::is_equipped_using_info_pvp(const equipment_info* in_info) const {
    return in_info && find_piece(in_info->inventory_index()) == in_info &&
           full_set_info_manager::getInstance().is_equipped_equipment_pvp(in_info->type(), in_info->inventory_index());
}

} // namespace packbound::logic::equipment::util
