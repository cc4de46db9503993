#pragma once

#include <string>

namespace packbound::obj {

/// The battle items, and the buff dolls among them.
struct item_enum {

    static constexpr unsigned TYPE_HP_POTION = 0;
    static constexpr unsigned TYPE_MP_POTION = 1;
    static constexpr unsigned TYPE_REVIVAL_STONE = 2;
    static constexpr unsigned TYPE_RECOVER_STATUS = 3;
    static constexpr unsigned TYPE_INVINCIBLE = 4;
    static constexpr unsigned TYPE_GOLD_DOLL_20M = 5;
    static constexpr unsigned TYPE_EXP_DOLL_20M = 6;
    static constexpr unsigned TYPE_GOLD_DOLL_1H = 7;
    static constexpr unsigned TYPE_EXP_DOLL_1H = 8;
    static constexpr unsigned TYPE_GOLD_DOLL_1D = 9;
    static constexpr unsigned TYPE_EXP_DOLL_1D = 10;
    static constexpr unsigned TYPE_GOLD_DOLL_10M = 11;
    static constexpr unsigned TYPE_EXP_DOLL_10M = 12;
    static constexpr unsigned TYPE_REINFORCEMENT_SAFE = 13;
    static constexpr unsigned TYPE_REINFORCEMENT_PROB_ADD = 14;
    static constexpr unsigned TYPE_PET_SELECT = 15;
    static constexpr unsigned TYPE_CARD = 99;

    static constexpr unsigned ITEM_TYPE_NORMAL = 0;
    static constexpr unsigned ITEM_TYPE_SPECIAL = 1;

    static constexpr int BUFF_DOLL_TYPE_GOLD = 0;
    static constexpr int BUFF_DOLL_TYPE_EXP = 1;
    static constexpr int BUFF_DOLL_TYPE_ALL = 99;

    /// What a running doll adds to the battle's bonus factor.
    static constexpr double BUFF_GOLD_RATIO = 0.5;
    static constexpr double BUFF_EXP_RATIO = 0.5;

    /// The seconds that a doll item gives; 0 for any other item.
    static int get_buff_sec(int in_index);
    /// The doll type of an item, or -1 when it is no doll.
    static int convert_buff_doll_type_using_index(int in_index);
    /// The item that pictures a doll type, or -1.
    static int convert_item_index_using_buff_doll_type(int in_type);
    /// The name of a doll without its duration; empty for anything that is no doll.
    static std::string get_buff_doll_normal_name_using_type(int in_type);
    static std::string get_buff_doll_normal_name(int in_index);
};

} // namespace packbound::obj
