/*
 * Gives names to the numbers by which the monster code recognises a kind, and to the types a
 * monster is created with. A kind's index finds its row in the monster table, and the states and
 * the monster class compare it with these constants to give some kinds rules of their own.
 * Renumbering a constant therefore changes both the row that is found and the special rules that
 * apply.
 */
#pragma once

namespace packbound::obj {

/// The kinds of monster and the roles that one can take in a wave.
struct monster_enum {

    // A monster whose index finds no row in the monster table stops early in its init, so a new
    // constant here needs a row there too.
    static constexpr int INDEX_SKELETON = 0;
    static constexpr int INDEX_MAGICIAN = 1;
    static constexpr int INDEX_GOLEM = 2;
    static constexpr int INDEX_SMALL_LIGHT = 3;
    static constexpr int INDEX_GHOST = 4;
    static constexpr int INDEX_SMALL_LIGHT_HIGH = 5;
    static constexpr int INDEX_TREE = 6;
    static constexpr int INDEX_TREE_HIGH = 7;
    static constexpr int INDEX_SMALL_LIGHT_ANGRY = 8;
    static constexpr int INDEX_POISION = 9;
    static constexpr int INDEX_SMALL_LIGHT_MINT = 10;
    static constexpr int INDEX_BLACK = 11;
    static constexpr int INDEX_BLACK_MID = 12;
    static constexpr int INDEX_BLACK_HIGH = 13;
    static constexpr int INDEX_DUST = 14;
    static constexpr int INDEX_POISION_HIGH = 15;
    static constexpr int INDEX_SLIME = 16;
    static constexpr int INDEX_MAGICIAN_BALL = 17;
    static constexpr int INDEX_BRANNOX = 18;
    // This kind and the three from 51 to 53 are treated as one group in monster.cpp: cloaking
    // leaves their look alone.
    static constexpr int INDEX_MIGUEL = 19;
    static constexpr int INDEX_JUDICE = 20;
    static constexpr int INDEX_SKELETON2 = 21;
    static constexpr int INDEX_SKELETON3 = 22;
    static constexpr int INDEX_MAGICIAN_ICE = 23;
    static constexpr int INDEX_SKELETON_ARCHER = 24;
    static constexpr int INDEX_GOLEM_THROW = 25;
    static constexpr int INDEX_SKELETON_ROBOT = 26;
    static constexpr int INDEX_SKELETON_KING = 27;
    static constexpr int INDEX_QUEEN = 28;
    // Together with INDEX_BEAST2, 60, this kind strikes every suitable opponent in its target's
    // row instead of the target alone.
    static constexpr int INDEX_BEAST = 29;
    // The one kind whose casting state does not announce its wind-up to the battle.
    static constexpr int INDEX_MARTIN = 30;
    // This kind may step down the field even when there is no pet list, where move_y refuses the
    // others.
    static constexpr int INDEX_MARTIN_MINI = 31;
    static constexpr int INDEX_UMPARU = 32;
    static constexpr int INDEX_GABRIEL = 33;
    static constexpr int INDEX_DUST_KING = 34;
    static constexpr int INDEX_SLIME_KING = 35;
    static constexpr int INDEX_GOLD_CHEST = 36;
    static constexpr int INDEX_POISON_BAD = 37;
    static constexpr int INDEX_POISON_BAD_HIGH = 38;
    static constexpr int INDEX_SLIME_POISON = 39;
    static constexpr int INDEX_SLIME_HORN = 40;
    static constexpr int INDEX_SLIME_HORN_POISON = 41;
    static constexpr int INDEX_SLIME_STEEL = 42;
    static constexpr int INDEX_SLIME_ICE = 43;
    static constexpr int INDEX_SLIME_ANGRY = 44;
    static constexpr int INDEX_TREE_BACHA = 45;
    static constexpr int INDEX_TREE_RED = 46;
    static constexpr int INDEX_GOLEM_MINT = 47;
    static constexpr int INDEX_GOLEM_ANGRY = 48;
    static constexpr int INDEX_GOLEM_THROW_ANGRY = 49;
    static constexpr int INDEX_GOLEM_THROW_MINT = 50;
    // These three must stay consecutive: the group test checks the range from INDEX_MIGUEL2 to
    // INDEX_MIGUEL4, so a kind numbered between them would join the group.
    static constexpr int INDEX_MIGUEL2 = 51;
    static constexpr int INDEX_MIGUEL3 = 52;
    static constexpr int INDEX_MIGUEL4 = 53;
    static constexpr int INDEX_SKELETON4 = 54;
    static constexpr int INDEX_SKELETON5 = 55;
    static constexpr int INDEX_SKELETON6 = 56;
    static constexpr int INDEX_SKELETON7 = 57;
    static constexpr int INDEX_BLACK_IDN = 58;
    static constexpr int INDEX_IRON_BALL = 59;
    static constexpr int INDEX_BEAST2 = 60;
    static constexpr int INDEX_BLACK_PRIST = 61;
    static constexpr int INDEX_STICK_LONG_RANGE = 62;
    static constexpr int INDEX_KNIFE_BEAR = 63;
    static constexpr int INDEX_JUDICE_ANGRY = 64;
    // It does not step down the field: move_y answers a collision for it before looking at target
    // or distance.
    static constexpr int INDEX_ANDURIEL = 65;
    static constexpr int INDEX_REBIRTH_KEEPER = 66;
    // The copies of pets are not one block: this one stands at 67 and the others run from 75 to
    // 97, so a range test would miss it. Each also needs its case in
    // convert_monster_index_to_pet_index.
    static constexpr int INDEX_PET_DARK_VARID = 67;
    static constexpr int INDEX_MARTIN_HIGH = 68;
    static constexpr int INDEX_MARTIN_MINI_MID_RANGE = 69;
    static constexpr int INDEX_ROI = 70;
    static constexpr int INDEX_MARTIN_BOMB = 71;
    // In a duel, damage to this kind also sends a refresh of its gauge.
    static constexpr int INDEX_VARID = 72;
    static constexpr int INDEX_BEAST_FIRE = 73;
    static constexpr int INDEX_DROY = 74;
    static constexpr int INDEX_PET_MORGAN = 75;
    static constexpr int INDEX_PET_AKADI = 76;
    static constexpr int INDEX_PET_ARINA = 77;
    static constexpr int INDEX_PET_MIU = 78;
    static constexpr int INDEX_PET_RAICHEL = 79;
    static constexpr int INDEX_PET_ROEN = 80;
    static constexpr int INDEX_PET_MUMU = 81;
    static constexpr int INDEX_PET_SCARLET = 82;
    static constexpr int INDEX_PET_RON = 83;
    static constexpr int INDEX_PET_RIA = 84;
    static constexpr int INDEX_PET_ALICE = 85;
    static constexpr int INDEX_PET_GUN_BEAR = 86;
    static constexpr int INDEX_PET_LANCE = 87;
    static constexpr int INDEX_PET_LENA = 88;
    static constexpr int INDEX_PET_MAY = 89;
    static constexpr int INDEX_PET_LUNA = 90;
    static constexpr int INDEX_PET_LENE = 91;
    static constexpr int INDEX_PET_PRING = 92;
    static constexpr int INDEX_PET_MOMO = 93;
    static constexpr int INDEX_PET_ELLY = 94;
    static constexpr int INDEX_PET_UNDERTAKER = 95;
    static constexpr int INDEX_PET_POCHI = 96;
    static constexpr int INDEX_PET_MUSICIAN = 97;
    static constexpr int INDEX_MELISA = 98;
    static constexpr int INDEX_BOMB_SHORT_RANGE = 99;
    static constexpr int INDEX_BOMB_MID_RANGE = 100;
    static constexpr int INDEX_BOMB_LONG_RANGE = 101;
    static constexpr int INDEX_STICK_MID_RANGE = 102;

    // What a monster is in its wave, apart from its kind. The monster gets it when constructed and
    // falls back to TYPE_NORMAL when disposed.
    static constexpr unsigned TYPE_NORMAL = 0;
    static constexpr unsigned TYPE_BOSS = 1;
    static constexpr unsigned TYPE_BOSS_IN_NORMAL_STAGE = 2;
    static constexpr unsigned TYPE_BOMB = 3;

    // True for 31 and 69, but not for the other martins at 30, 68 and 71. These two pick their
    // target at random and walk in the melee way, without adding their reach.
    static constexpr bool is_martin_mini(int in_index) {
        return in_index == INDEX_MARTIN_MINI || in_index == INDEX_MARTIN_MINI_MID_RANGE;
    }

    /// The pet of which this monster is an enemy copy, or -1.
    static int convert_monster_index_to_pet_index(int in_index);
};

} // namespace packbound::obj
