/*
 * Maps doll items to their duration and type, and types back to an item or a name. The lookups by
 * item index go through one table, where each row pairs the gold and exp doll of a duration. Other
 * indexes fall out as 0, -1 or an empty name.
 */
#include "game/obj/item/logic/item_enum.h"

#include <array>

#include "game/logic/lang/lang_manager.h"

namespace packbound::obj {

namespace {

/// The gold doll and the exp doll of one duration.
struct doll_pair {
    int gold_index;
    int exp_index;
    int seconds;
};

constexpr std::array DOLLS{
    doll_pair{item_enum::TYPE_GOLD_DOLL_10M, item_enum::TYPE_EXP_DOLL_10M, 10 * 60},
    doll_pair{item_enum::TYPE_GOLD_DOLL_20M, item_enum::TYPE_EXP_DOLL_20M, 20 * 60},
    doll_pair{item_enum::TYPE_GOLD_DOLL_1H, item_enum::TYPE_EXP_DOLL_1H, 60 * 60},
    doll_pair{item_enum::TYPE_GOLD_DOLL_1D, item_enum::TYPE_EXP_DOLL_1D, 24 * 60 * 60},
};

// Null means that the index is no doll, and the callers turn that into their own default.
const doll_pair* find_dolls(int in_index) {
    for (const doll_pair& dolls : DOLLS)
        if (dolls.gold_index == in_index || dolls.exp_index == in_index) return &dolls;
    return nullptr;
}

} // namespace

int item_enum::get_buff_sec(int in_index) {
    const doll_pair* dolls = find_dolls(in_index);
    return dolls ? dolls->seconds : 0;
}

int item_enum::convert_buff_doll_type_using_index(int in_index) {
    const doll_pair* dolls = find_dolls(in_index);
    if (!dolls) return -1;
    return dolls->gold_index == in_index ? BUFF_DOLL_TYPE_GOLD : BUFF_DOLL_TYPE_EXP;
}

// A type carries no duration, so the 20-minute doll stands for it. This does not undo the
// conversion above: the one-hour gold doll, 7, has type 0, which gives item 5.
int item_enum::convert_item_index_using_buff_doll_type(int in_type) {
    if (in_type == BUFF_DOLL_TYPE_GOLD) return TYPE_GOLD_DOLL_20M;
    return in_type == BUFF_DOLL_TYPE_EXP ? TYPE_EXP_DOLL_20M : -1;
}

std::string item_enum::get_buff_doll_normal_name_using_type(int in_type) {
    if (in_type == BUFF_DOLL_TYPE_GOLD) return lang_text(lang_enum::TXT_BUFF_DOLL_GOLD);
    return in_type == BUFF_DOLL_TYPE_EXP ? lang_text(lang_enum::TXT_BUFF_DOLL_EXP) : "";
}

// For an item that is no doll the type is -1, which the lookup by type answers with an empty name.
std::string item_enum::get_buff_doll_normal_name(int in_index) {
    return get_buff_doll_normal_name_using_type(convert_buff_doll_type_using_index(in_index));
}

} // namespace packbound::obj
