/*
 * Gates the cube picks, orders and names the player's cubes, and passes rewards and rolls on to
 * the inventory and the helper objects. A pick first runs check_can_pick and reaches the pick
 * helper only on BUY_OK; otherwise the reason code itself is the answer. Names come from the pet
 * that a cube's row refers to, so they need both the cube table and the pet table.
 */
#include "game/logic/cube/cube_manager.h"

#include <algorithm>

#include "game/logic/cube/cube_connect_manager.h"
#include "game/logic/cube/data/local_data.h"
#include "game/logic/cube/info/cube_info_manager.h"
#include "game/logic/equipment/equipment_enum.h"
#include "game/logic/game/game_etc_manager.h"
#include "game/logic/lang/lang_manager.h"
#include "game/logic/stat_obj/stat_obj_manager.h"
#include "game/obj/pet/logic/data/local_data.h"
#include "game/obj/pet/logic/pet_enum.h"
#include "game/ui/popup/args/cube_pick_confirm_arg.h"
#include "game/ui/popup/vexel/popup_manager.h"

namespace packbound::logic::cube {

using info::cube_info;

namespace {

info::cube_info_manager& inventory() { return info::cube_info_manager::getInstance(); }

/// BUY_OK, or why no pick of that kind can start; the offline answer offers to reconnect.
int check_can_pick(int in_grade_type) {
    // The order decides which reason is given: an unknown kind is refused before the connection
    // check can offer anything, and a player who is offline with a full inventory gets the offline
    // answer.
    if (!is_cube_grade(in_grade_type)) return enums::BUY_FAIL_REASON_NOT_EXIST;
    if (game_etc_manager::getInstance().check_show_online_connect_popup()) return enums::BUY_FAIL_REASON_OFFLINE;
    return stat_obj::stat_obj_manager::getInstance().is_inventory_max() ? enums::BUY_FAIL_REASON_MAX : enums::BUY_OK;
}

} // namespace

int cube_manager::pick_normal() {
    const int refusal = check_can_pick(cube_enum::GRADE_NORMAL);
    return refusal == enums::BUY_OK ? pick_.pick_paid(cube_enum::GRADE_NORMAL) : refusal;
}

int cube_manager::pick_normal_51() {
    const int refusal = check_can_pick(cube_enum::GRADE_NORMAL_51);
    return refusal == enums::BUY_OK ? pick_.pick_paid(cube_enum::GRADE_NORMAL_51) : refusal;
}

int cube_manager::pick_grade_a_51() {
    const int refusal = check_can_pick(cube_enum::GRADE_A_51);
    return refusal == enums::BUY_OK ? pick_.pick_paid(cube_enum::GRADE_A_51) : refusal;
}

// The grade comes from the caller here, so the range test in check_can_pick matters: a grade of 3
// ends as BUY_FAIL_REASON_NOT_EXIST.
int cube_manager::pick_free(int in_grade_type, bool in_use_card) {
    const int refusal = check_can_pick(in_grade_type);
    return refusal == enums::BUY_OK ? pick_.pick_free(in_grade_type, in_use_card) : refusal;
}

// A reward carries pay type -1 and cost 0. The inventory answers with a number that is negative
// when it refuses the cube, hence the comparison with 0.
bool cube_manager::take(const cube_info* in_info) { return inventory().add_item(in_info, -1, 0, true, true) >= 0; }

bool cube_manager::show_pick_confirm_popup(int in_grade_type, engine::callback<> in_callback) {
    // Tested before the popup opens, since the callback is moved into the popup's argument and is
    // what the confirmation has to run.
    if (!in_callback) return false;
    popup_manager::getInstance().show(popup_enums::POPUP_CUBE_PICK_CONFIRM, {in_grade_type, std::move(in_callback)});
    return true;
}

int cube_manager::get_cube_index_using_inventory_index(int in_inventory_index) const {
    const stat_obj::stat_obj_info* owned = inventory().get_item_using_inventory_index(in_inventory_index);
    return owned ? owned->obj_index() : -1;
}

std::optional<std::vector<obj::stat_data>> cube_manager::stat_make(const data::cube_data* in_data) const {
    // No row means no ranges to roll from, which the empty optional keeps apart from a list of
    // stats.
    if (!in_data) return std::nullopt;
    return stat_.stat_make(in_data->stat_vec(), in_data->stat_count_min(), in_data->stat_count_max());
}

std::optional<std::vector<ability::data::ability_stat_data>>
cube_manager::ability_make(const data::cube_data* in_data) const {
    if (!in_data) return std::nullopt;
    return stat_.ability_make(in_data->ability_vec(), in_data->ability_count_min(), in_data->ability_count_max());
}

const data::cube_pet_data* cube_manager::get_cube_pet_data(int in_pet_index) const {
    return info_.get_data_using_pet_index(in_pet_index);
}

int cube_manager::sort_inventory(const cube_info* in_left, const cube_info* in_right) {
    if (!in_left->data() || !in_right->data()) return 0;
    // The lock outweighs everything after it: a locked cube of grade 0 comes before an unlocked
    // one of grade 2.
    if (in_left->is_lock() != in_right->is_lock()) return in_left->is_lock() ? -1 : 1;
    // grade_compare answers 1 for a higher left grade and 2 for a higher right one, so the
    // equipment constants used as cases must keep those same numbers.
    switch (cube_enum::grade_compare(in_left->data()->grade(), in_right->data()->grade())) {
    case equipment::equipment_enum::GRADE_COMPARE_RESULT_LEFT_HIGH: return -1;
    case equipment::equipment_enum::GRADE_COMPARE_RESULT_RIGHT_HIGH: return 1;
    default: break;
    }
    // The higher value goes first: level 5 before level 3 and, at equal levels, row 40 before row
    // 12. Copies of one row with equal lock and level tie.
    if (in_left->lv() != in_right->lv()) return in_left->lv() > in_right->lv() ? -1 : 1;
    if (in_left->cube_index() != in_right->cube_index()) return in_left->cube_index() > in_right->cube_index() ? -1 : 1;
    return 0;
}

std::string cube_manager::str_name(int in_cube_index, bool in_with_level) const {
    return str_name_using_data(data::local_data::getInstance().get_data_using_index(in_cube_index), in_with_level);
}

std::string cube_manager::str_name_using_data(const data::cube_data* in_data, bool in_with_level) const {
    // A null row skips the pet lookup and leaves the pet null, so the one test below covers both a
    // missing row and a missing pet. That lets str_name pass on its lookup result untested.
    const obj::pet_data* pet =
        in_data ? obj::pet_table::getInstance().get_data_using_index(in_data->unit_index()) : nullptr;
    if (!pet) return {};
    // Without the level, GRADE_NORMAL_51 shares the text of a normal cube, while GRADE_A_51 still
    // gets a text of its own. An unknown grade also falls back to the normal text.
    int text = lang_enum::TXT_CUBE_NORMAL;
    if (in_data->grade() == cube_enum::GRADE_NORMAL_51 && in_with_level) text = lang_enum::TXT_CUBE_NORMAL_51;
    if (in_data->grade() == cube_enum::GRADE_A_51)
        text = in_with_level ? lang_enum::TXT_CUBE_A_51 : lang_enum::TXT_CUBE_A;
    return lang_text(text, pet->name());
}

} // namespace packbound::logic::cube
