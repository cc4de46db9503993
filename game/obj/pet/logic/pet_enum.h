/*
 * Names the pet indexes by which the pet table is searched, owned pets are found and slots are
 * filled.
 */
#pragma once

/// The pets and the size of the team.
namespace packbound::obj::pet_enum {

// Saved pets are keyed by these numbers and saved slots hold them, so renumbering changes which
// pet a save means.
inline constexpr int INDEX_ROEN = 0;
inline constexpr int INDEX_SCARLET = 1;
inline constexpr int INDEX_ELLY = 2;
inline constexpr int INDEX_PRING = 3;
inline constexpr int INDEX_POCHI = 4;
inline constexpr int INDEX_LANCE = 5;
inline constexpr int INDEX_MUSICIAN = 6;
inline constexpr int INDEX_MORGAN = 7;
inline constexpr int INDEX_ALICE = 8;
inline constexpr int INDEX_DARK_ARRON = 9;
inline constexpr int INDEX_GUNBEAR = 10;
inline constexpr int INDEX_MAY = 11;
inline constexpr int INDEX_AKADI = 12;
inline constexpr int INDEX_UNDERTAKER = 13;
inline constexpr int INDEX_RON = 14;
inline constexpr int INDEX_ARINA = 15;
inline constexpr int INDEX_LENA = 16;
inline constexpr int INDEX_LUNA = 17;
inline constexpr int INDEX_MIU = 18;
inline constexpr int INDEX_LENE = 19;
inline constexpr int INDEX_MOMO = 20;
inline constexpr int INDEX_MUMU = 21;
inline constexpr int INDEX_TIME_MASTER = 22;
inline constexpr int INDEX_SKELETON_MASTER = 23;

// This sizes the team array, whose starting values are written out as three times -1; with 4 here
// the last slot would start as 0, which is a pet.
inline constexpr int USE_PET_COUNT = 3;
inline constexpr int ACCESSORY2_EQIUP_ENABLE_LV = 10;

} // namespace packbound::obj::pet_enum
