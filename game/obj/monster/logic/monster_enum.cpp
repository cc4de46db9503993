/*
 * Translates the index of a monster into the index of the pet it copies, through one switch
 * between the constants of two enums. It keeps no state, and an index without a case falls to the
 * default.
 */
#include "game/obj/monster/logic/monster_enum.h"

#include "game/obj/pet/logic/pet_enum.h"

namespace packbound::obj {

int monster_enum::convert_monster_index_to_pet_index(int in_index) {
    switch (in_index) {
    // The two names of a pair can differ: INDEX_PET_DARK_VARID, 67, answers INDEX_DARK_ARRON. So a
    // new pair has to be written out here and cannot be worked out from the names.
    case INDEX_PET_DARK_VARID: return pet_enum::INDEX_DARK_ARRON;
    case INDEX_PET_MORGAN: return pet_enum::INDEX_MORGAN;
    case INDEX_PET_AKADI: return pet_enum::INDEX_AKADI;
    case INDEX_PET_ARINA: return pet_enum::INDEX_ARINA;
    case INDEX_PET_MIU: return pet_enum::INDEX_MIU;
    case INDEX_PET_RAICHEL: return pet_enum::INDEX_TIME_MASTER;
    case INDEX_PET_ROEN: return pet_enum::INDEX_ROEN;
    case INDEX_PET_MUMU: return pet_enum::INDEX_MUMU;
    case INDEX_PET_SCARLET: return pet_enum::INDEX_SCARLET;
    case INDEX_PET_RON: return pet_enum::INDEX_RON;
    case INDEX_PET_RIA: return pet_enum::INDEX_SKELETON_MASTER;
    case INDEX_PET_ALICE: return pet_enum::INDEX_ALICE;
    case INDEX_PET_GUN_BEAR: return pet_enum::INDEX_GUNBEAR;
    case INDEX_PET_LANCE: return pet_enum::INDEX_LANCE;
    case INDEX_PET_LENA: return pet_enum::INDEX_LENA;
    case INDEX_PET_MAY: return pet_enum::INDEX_MAY;
    case INDEX_PET_LUNA: return pet_enum::INDEX_LUNA;
    case INDEX_PET_LENE: return pet_enum::INDEX_LENE;
    case INDEX_PET_PRING: return pet_enum::INDEX_PRING;
    case INDEX_PET_MOMO: return pet_enum::INDEX_MOMO;
    case INDEX_PET_ELLY: return pet_enum::INDEX_ELLY;
    case INDEX_PET_UNDERTAKER: return pet_enum::INDEX_UNDERTAKER;
    case INDEX_PET_POCHI: return pet_enum::INDEX_POCHI;
    case INDEX_PET_MUSICIAN: return pet_enum::INDEX_MUSICIAN;
    // Ordinary monsters end here: 66 and 68 answer -1 although 67 between them is a copy. Test for
    // -1 before using the answer as a pet index.
    default: return -1;
    }
}

} // namespace packbound::obj
