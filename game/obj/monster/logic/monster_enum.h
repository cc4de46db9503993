#pragma once

/// The kinds of monster and the roles that one can take in a wave.
namespace packbound::obj::monster_enum {

inline constexpr int INDEX_SKELETON = 0;
inline constexpr int INDEX_MAGICIAN = 1;
inline constexpr int INDEX_GOLEM = 2;
inline constexpr int INDEX_SMALL_LIGHT = 3;
inline constexpr int INDEX_GHOST = 4;
inline constexpr int INDEX_SMALL_LIGHT_HIGH = 5;
inline constexpr int INDEX_TREE = 6;
inline constexpr int INDEX_TREE_HIGH = 7;
inline constexpr int INDEX_SMALL_LIGHT_ANGRY = 8;
inline constexpr int INDEX_POISION = 9;
inline constexpr int INDEX_SMALL_LIGHT_MINT = 10;
inline constexpr int INDEX_BLACK = 11;
inline constexpr int INDEX_BLACK_MID = 12;
inline constexpr int INDEX_BLACK_HIGH = 13;
inline constexpr int INDEX_DUST = 14;
inline constexpr int INDEX_POISION_HIGH = 15;
inline constexpr int INDEX_SLIME = 16;
inline constexpr int INDEX_MAGICIAN_BALL = 17;
inline constexpr int INDEX_BRANNOX = 18;
inline constexpr int INDEX_MIGUEL = 19;
inline constexpr int INDEX_JUDICE = 20;
inline constexpr int INDEX_SKELETON2 = 21;
inline constexpr int INDEX_SKELETON3 = 22;
inline constexpr int INDEX_MAGICIAN_ICE = 23;
inline constexpr int INDEX_SKELETON_ARCHER = 24;
inline constexpr int INDEX_GOLEM_THROW = 25;
inline constexpr int INDEX_SKELETON_ROBOT = 26;
inline constexpr int INDEX_SKELETON_KING = 27;
inline constexpr int INDEX_QUEEN = 28;
inline constexpr int INDEX_BEAST = 29;
inline constexpr int INDEX_MARTIN = 30;
inline constexpr int INDEX_MARTIN_MINI = 31;
inline constexpr int INDEX_UMPARU = 32;
inline constexpr int INDEX_GABRIEL = 33;
inline constexpr int INDEX_DUST_KING = 34;
inline constexpr int INDEX_SLIME_KING = 35;
inline constexpr int INDEX_GOLD_CHEST = 36;
inline constexpr int INDEX_POISON_BAD = 37;
inline constexpr int INDEX_POISON_BAD_HIGH = 38;
inline constexpr int INDEX_SLIME_POISON = 39;
inline constexpr int INDEX_SLIME_HORN = 40;
inline constexpr int INDEX_SLIME_HORN_POISON = 41;
inline constexpr int INDEX_SLIME_STEEL = 42;
inline constexpr int INDEX_SLIME_ICE = 43;
inline constexpr int INDEX_SLIME_ANGRY = 44;
inline constexpr int INDEX_TREE_BACHA = 45;
inline constexpr int INDEX_TREE_RED = 46;
inline constexpr int INDEX_GOLEM_MINT = 47;
inline constexpr int INDEX_GOLEM_ANGRY = 48;
inline constexpr int INDEX_GOLEM_THROW_ANGRY = 49;
inline constexpr int INDEX_GOLEM_THROW_MINT = 50;
inline constexpr int INDEX_MIGUEL2 = 51;
inline constexpr int INDEX_MIGUEL3 = 52;
inline constexpr int INDEX_MIGUEL4 = 53;
inline constexpr int INDEX_SKELETON4 = 54;
inline constexpr int INDEX_SKELETON5 = 55;
inline constexpr int INDEX_SKELETON6 = 56;
inline constexpr int INDEX_SKELETON7 = 57;
inline constexpr int INDEX_BLACK_IDN = 58;
inline constexpr int INDEX_IRON_BALL = 59;
inline constexpr int INDEX_BEAST2 = 60;
inline constexpr int INDEX_BLACK_PRIST = 61;
inline constexpr int INDEX_STICK_LONG_RANGE = 62;
inline constexpr int INDEX_KNIFE_BEAR = 63;
inline constexpr int INDEX_JUDICE_ANGRY = 64;
inline constexpr int INDEX_ANDURIEL = 65;
inline constexpr int INDEX_REBIRTH_KEEPER = 66;
inline constexpr int INDEX_PET_DARK_VARID = 67;
inline constexpr int INDEX_MARTIN_HIGH = 68;
inline constexpr int INDEX_MARTIN_MINI_MID_RANGE = 69;
inline constexpr int INDEX_ROI = 70;
inline constexpr int INDEX_MARTIN_BOMB = 71;
inline constexpr int INDEX_VARID = 72;
inline constexpr int INDEX_BEAST_FIRE = 73;
inline constexpr int INDEX_DROY = 74;
inline constexpr int INDEX_PET_MORGAN = 75;
inline constexpr int INDEX_PET_AKADI = 76;
inline constexpr int INDEX_PET_ARINA = 77;
inline constexpr int INDEX_PET_MIU = 78;
inline constexpr int INDEX_PET_RAICHEL = 79;
inline constexpr int INDEX_PET_ROEN = 80;
inline constexpr int INDEX_PET_MUMU = 81;
inline constexpr int INDEX_PET_SCARLET = 82;
inline constexpr int INDEX_PET_RON = 83;
inline constexpr int INDEX_PET_RIA = 84;
inline constexpr int INDEX_PET_ALICE = 85;
inline constexpr int INDEX_PET_GUN_BEAR = 86;
inline constexpr int INDEX_PET_LANCE = 87;
inline constexpr int INDEX_PET_LENA = 88;
inline constexpr int INDEX_PET_MAY = 89;
inline constexpr int INDEX_PET_LUNA = 90;
inline constexpr int INDEX_PET_LENE = 91;
inline constexpr int INDEX_PET_PRING = 92;
inline constexpr int INDEX_PET_MOMO = 93;
inline constexpr int INDEX_PET_ELLY = 94;
inline constexpr int INDEX_PET_UNDERTAKER = 95;
inline constexpr int INDEX_PET_POCHI = 96;
inline constexpr int INDEX_PET_MUSICIAN = 97;
inline constexpr int INDEX_MELISA = 98;
inline constexpr int INDEX_BOMB_SHORT_RANGE = 99;
inline constexpr int INDEX_BOMB_MID_RANGE = 100;
inline constexpr int INDEX_BOMB_LONG_RANGE = 101;
inline constexpr int INDEX_STICK_MID_RANGE = 102;

inline constexpr unsigned TYPE_NORMAL = 0;
inline constexpr unsigned TYPE_BOSS = 1;
inline constexpr unsigned TYPE_BOSS_IN_NORMAL_STAGE = 2;
inline constexpr unsigned TYPE_BOMB = 3;

constexpr bool is_martin_mini(int in_index) {
    return in_index == INDEX_MARTIN_MINI || in_index == INDEX_MARTIN_MINI_MID_RANGE;
}

/// The folder below "kinemo/" in which a monster's skeleton lies.
const char* get_skeleton_folder(int in_index);

/// The pet of which this monster is an enemy copy, or -1.
int convert_monster_index_to_pet_index(int in_index);

} // namespace packbound::obj::monster_enum
