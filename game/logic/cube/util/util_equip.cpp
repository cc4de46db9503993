/*
 * Judges whether a pet may wear a cube, and puts cubes on and takes them off. The link lives on
 * the pet, which holds the cube's inventory index or -1, so questions about a cube are answered
 * from the pets. set_equip changes the pet first, then saves, shows the notice and sends the
 * event. It leaves the verdict to the pet's cube_equip, while is_enable_equip only answers and
 * changes nothing.
 */
#include "game/logic/cube/util/util_equip.h"

#include "game/logic/cube/cube_manager.h"
#include "game/logic/cube/info/cube_info_manager.h"
#include "game/logic/equipment/equipment_enum.h"
#include "game/logic/lang/lang_manager.h"
#include "game/logic/notice/notice_manager.h"
#include "game/logic/save_data/save_data_manager.h"
#include "game/logic/stat_obj/equip_feedback.h"
#include "game/obj/pet/logic/data/local_data.h"
#include "game/obj/pet/logic/data/save_data.h"
#include "game/obj/pet/logic/info/pet_info_manager.h"

namespace packbound::logic::cube::util {

using equipment::equipment_enum;

using equipment::equipment_kind;
using obj::pet_info_manager;

namespace {

/// A row's pet index that lets every pet wear the cube.
constexpr int ANY_PET = -1;

/// By equip result, from the first failure on.
constexpr int FAILURE_TEXTS[] = {
    lang_enum::TXT_CUBE_EQUIP_FAIL_NOT_EXIST,       lang_enum::TXT_CUBE_EQUIP_FAIL_NOT_ENOUGH_LV,
    lang_enum::TXT_CUBE_EQUIP_FAIL_NOT_ENABLE_TYPE, lang_enum::TXT_CUBE_EQUIP_FAIL_NOT_DUPLIACTE,
    lang_enum::TXT_CUBE_EQUIP_FAIL_ALREADY_EQUIP,
};

const info::cube_info* find_cube(int in_inventory_index) {
    return info::cube_info_manager::getInstance().get_item_using_inventory_index(in_inventory_index);
}

void show_notice(int in_text_id) { notice_manager::getInstance().show_notice(lang_text(in_text_id)); }

} // namespace

// The first failing test decides the answer, so their order matters to the player. A cube already
// worn, of a level 51 grade, for a pet below that level answers ALREADY_EQUIPPED when that check
// is asked for, and NOT_ENOUGH_LEVEL when it is not.
unsigned util_equip::is_enable_equip(int in_pet_index, int in_unit_level, int in_inventory_index,
                                     bool in_check_already_equipped) const {
    const info::cube_info* owned = find_cube(in_inventory_index);
    if (!owned || !owned->data()) return equipment_enum::EQUIP_RESULT_FAIL_NOT_EXIST;
    if (in_check_already_equipped && is_equipped_using_info(owned))
        return equipment_enum::EQUIP_RESULT_FAIL_ALREADY_EQUIPPED;
    const data::cube_data& row = *owned->data();
    const bool needs_level_51 = row.grade() == cube_enum::GRADE_NORMAL_51 || row.grade() == cube_enum::GRADE_A_51;
    if (needs_level_51 && equipment_kind::is_below_level_for_grade_51(in_unit_level))
        return equipment_enum::EQUIP_RESULT_FAIL_NOT_ENOUGH_LEVEL;
    // The pet must be in the pet table here and owned by the player at the end; both failures give
    // the same NOT_EXIST as a missing cube.
    if (!obj::pet_table::getInstance().get_data_using_index(in_pet_index))
        return equipment_enum::EQUIP_RESULT_FAIL_NOT_EXIST;
    if (row.unit_index() != ANY_PET && row.unit_index() != in_pet_index)
        return equipment_enum::EQUIP_RESULT_FAIL_NOT_ENABLE_TYPE;
    return pet_info_manager::getInstance().get_item(in_pet_index) ? equipment_enum::EQUIP_RESULT_OK
                                                                  : equipment_enum::EQUIP_RESULT_FAIL_NOT_EXIST;
}

bool util_equip::set_equip(int in_pet_index, int in_inventory_index, bool in_need_save, bool in_need_notice) {
    obj::pet_info* pet = pet_info_manager::getInstance().get_item(in_pet_index);
    if (!pet) return false;
    const bool is_put_on = in_inventory_index != -1;
    // For taking off, the index is read before cube_unequip runs, because the notice below still
    // needs to know which cube it was. A pet that wears nothing gives -1 and ends here, without
    // save or event.
    const int concerned = is_put_on ? in_inventory_index : pet->cube_index();
    if (concerned == -1) return false;

    if (!is_put_on) {
        pet->cube_unequip();
    } else if (const int result = pet->cube_equip(in_inventory_index); result != equipment_enum::EQUIP_RESULT_OK) {
        // Failures count from 1 in the order of FAILURE_TEXTS: result 1 reads entry 0 and result 5
        // reads entry 4, the last. A new failure result needs its text at the matching place, or
        // this reads past the end.
        if (in_need_notice) show_notice(FAILURE_TEXTS[result - 1]);
        return false;
    }
    if (in_need_save) {
        obj::pet_save_data::getInstance().save();
        sync_saves();
    }
    if (in_need_notice && find_cube(concerned))
        show_notice(is_put_on ? lang_enum::TXT_CUBE_EQUIP : lang_enum::TXT_CUBE_UNEQUIP);
    // The event carries the argument, so listeners get -1 when a cube comes off and not the index
    // of that cube.
    cube_manager::getInstance().dispatch_equip(in_inventory_index);
    stat_obj::finish_equip(is_put_on);
    return true;
}

bool util_equip::unequip_all(int in_inventory_index) {
    const auto& pets = pet_info_manager::getInstance().data();
    if (pets.empty()) return false;
    // Saving and notices are switched off for each pet, so the pets are written once after the
    // loop, even if none wore the cube. The equip event still goes out for each pet that did.
    for (const obj::pet_info* pet : pets)
        if (pet->cube_index() == in_inventory_index) set_equip(pet->index(), -1, false, false);
    obj::pet_save_data::getInstance().save();
    return true;
}

int util_equip::get_equip_index(int in_pet_index) const {
    const obj::pet_info* pet = pet_info_manager::getInstance().get_item(in_pet_index);
    return pet ? pet->cube_index() : -1;
}

bool util_equip::is_equipped(int in_inventory_index) const {
    return is_equipped_using_info(find_cube(in_inventory_index));
}

bool util_equip::is_equipped_using_info(const info::cube_info* in_info) const {
    // The pointers are compared because an index alone proves nothing: a loose copy carrying index
    // 5 is not the cube stored under 5, and must not count as worn when that one is.
    return in_info && find_cube(in_info->inventory_index()) == in_info &&
           pet_info_manager::getInstance().is_equipped_cube(in_info->inventory_index());
}

} // namespace packbound::logic::cube::util
