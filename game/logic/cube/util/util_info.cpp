/*
 * Works out in the constructor which rows of the cube table belong to each pet, and answers
 * lookups from the result. The rows come from the pet's place in a fixed list, not from the table,
 * so the list and the table must keep the same order.
 */
#include "game/logic/cube/util/util_info.h"

#include "game/logic/cube/cube_enum.h"
#include "game/obj/pet/logic/pet_enum.h"

namespace packbound::logic::cube::util {

namespace {

using namespace obj::pet_enum;

/// The cube table holds three rows for each pet, in this order.
constexpr std::array PETS_IN_TABLE_ORDER{
    INDEX_MORGAN, INDEX_MIU,     INDEX_AKADI,   INDEX_ARINA,           INDEX_TIME_MASTER, INDEX_ROEN,
    INDEX_MUMU,   INDEX_SCARLET, INDEX_RON,     INDEX_SKELETON_MASTER, INDEX_DARK_ARRON,  INDEX_ALICE,
    INDEX_LENA,   INDEX_MAY,     INDEX_GUNBEAR, INDEX_LANCE,           INDEX_LUNA,        INDEX_LENE,
    INDEX_PRING,  INDEX_MOMO,    INDEX_ELLY,    INDEX_UNDERTAKER,      INDEX_POCHI,       INDEX_MUSICIAN};
constexpr int ROWS_PER_PET = 3;

} // namespace

util_info::util_info() {
    // Ties the list to the array sizes in the header: adding a pet to one without the other stops
    // the build.
    static_assert(PETS_IN_TABLE_ORDER.size() == PET_COUNT);
    for (int at = 0; at < PET_COUNT; ++at) {
        // INDEX_AKADI is at position 2, so its rows begin at 2 * 3 = 6, and each grade's constant
        // is added to that.
        const int first = at * ROWS_PER_PET;
        pets_[at] = PETS_IN_TABLE_ORDER[at];
        rows_[at] = {first + cube_enum::GRADE_NORMAL, first + cube_enum::GRADE_NORMAL_51,
                     first + cube_enum::GRADE_A_51};
    }
}

const data::cube_pet_data* util_info::get_data_using_pet_index(int in_pet_index) const {
    for (int at = 0; at < PET_COUNT; ++at)
        if (pets_[at] == in_pet_index) return &rows_[at];
    return nullptr;
}

} // namespace packbound::logic::cube::util
