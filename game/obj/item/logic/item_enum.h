#pragma once

#include <string>

/// The battle items, and the buff dolls among them.
namespace packbound::obj::item_enum {

inline constexpr unsigned TYPE_HP_POTION = 0;
inline constexpr unsigned TYPE_MP_POTION = 1;
inline constexpr unsigned TYPE_REVIVAL_STONE = 2;
inline constexpr unsigned TYPE_RECOVER_STATUS = 3;
inline constexpr unsigned TYPE_INVINCIBLE = 4;
inline constexpr unsigned TYPE_GOLD_DOLL_20M = 5;
inline constexpr unsigned TYPE_EXP_DOLL_20M = 6;
inline constexpr unsigned TYPE_GOLD_DOLL_1H = 7;
inline constexpr unsigned TYPE_EXP_DOLL_1H = 8;
inline constexpr unsigned TYPE_GOLD_DOLL_1D = 9;
inline constexpr unsigned TYPE_EXP_DOLL_1D = 10;
inline constexpr unsigned TYPE_GOLD_DOLL_10M = 11;
inline constexpr unsigned TYPE_EXP_DOLL_10M = 12;
inline constexpr unsigned TYPE_REINFORCEMENT_SAFE = 13;
inline constexpr unsigned TYPE_REINFORCEMENT_PROB_ADD = 14;
inline constexpr unsigned TYPE_PET_SELECT = 15;
inline constexpr unsigned TYPE_CARD = 99;

inline constexpr unsigned ITEM_TYPE_NORMAL = 0;
inline constexpr unsigned ITEM_TYPE_SPECIAL = 1;

inline constexpr int BUFF_DOLL_TYPE_GOLD = 0;
inline constexpr int BUFF_DOLL_TYPE_EXP = 1;
inline constexpr int BUFF_DOLL_TYPE_ALL = 99;

/// What a running doll adds to the battle's bonus factor.
inline constexpr double BUFF_GOLD_RATIO = 0.5;
inline constexpr double BUFF_EXP_RATIO = 0.5;

/// The seconds that a doll item gives; 0 for any other item.
int get_buff_sec(int in_index);
/// The doll type of an item, or -1 when it is no doll.
int convert_buff_doll_type_using_index(int in_index);
/// The item that pictures a doll type, or -1.
int convert_item_index_using_buff_doll_type(int in_type);
/// The name of a doll without its duration; empty for anything that is no doll.
std::string get_buff_doll_normal_name_using_type(int in_type);
std::string get_buff_doll_normal_name(int in_index);

} // namespace packbound::obj::item_enum
