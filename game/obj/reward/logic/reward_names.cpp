/*
 * Turns a reward's type, index and value into the text that names it. str_reward branches on the
 * type: gold and ruby format the value, cards, pets, decks and skills put a table row's name into
 * a text, and the equipment and cube cards use the index as a position in a list of text ids. A
 * missing row or position ends in an empty string, so callers need no null check.
 */
#include "game/obj/reward/logic/reward_manager.h"

#include <span>

#include "game/logic/card/data/local_data.h"
#include "game/logic/deck/data/local_data.h"
#include "game/logic/equipment/base_data/local_data.h"
#include "game/logic/equipment/data/local_data.h"
#include "game/logic/equipment/equipment_card/equipment_card_enum.h"
#include "game/logic/equipment/equipment_enum.h"
#include "game/logic/lang/lang_manager.h"
#include "game/logic/skill/data/local_data.h"
#include "game/logic/util/user_currency.h"
#include "game/obj/item/logic/data/local_data.h"
#include "game/obj/pet/logic/data/local_data.h"
#include "game/obj/reward/logic/reward_enum.h"

namespace packbound::obj {
namespace {

using namespace lang_enum;
using equipment_table = logic::equipment::data::local_data;

// The named equipment cards lie in two runs of consecutive kinds.
constexpr int EQUIPMENT_CARDS[] = {TXT_CARD_WEAPON_NORMAL,  TXT_CARD_ARMOR_NORMAL,  TXT_CARD_ACC_NORMAL,
                                   TXT_CARD_WEAPON_PREMIUM, TXT_CARD_ARMOR_PREMIUM, TXT_CARD_ACC_PREMIUM,
                                   TXT_CARD_WEAPON_A,       TXT_CARD_ARMOR_A,       TXT_CARD_ACC_A,
                                   TXT_CARD_WEAPON_B,       TXT_CARD_ARMOR_B,       TXT_CARD_ACC_B};
// The order has to follow the kinds from FIRST_CARD_51 upwards, because the position is the kind
// minus that constant. Here the B cards come before the A cards, the reverse of the list above.
constexpr int EQUIPMENT_CARDS_51[] = {TXT_CARD_WEAPON_B51, TXT_CARD_ARMOR_B51, TXT_CARD_ACC_B51,
                                      TXT_CARD_WEAPON_A51, TXT_CARD_ARMOR_A51, TXT_CARD_ACC_A51};
constexpr int FIRST_CARD_51 = logic::equipment::equipment_card::equipment_card_enum::TYPE_WEAPON_GRADE_B_61;
constexpr int CUBE_CARDS[] = {TXT_CUBE_CARD_NORMAL, TXT_CUBE_CARD_51, TXT_CUBE_CARD_A51};

// Both ends are tested here, so callers may pass a kind unchecked; std::ssize keeps the comparison
// signed.
std::string text_at(std::span<const int> in_ids, int in_position) {
    return in_position >= 0 && in_position < std::ssize(in_ids) ? lang_text(in_ids[in_position]) : std::string();
}

// Works for a table whose rows are found by index and have name(); the row is tested before its
// name is read.
template <class Table> std::string row_name(int in_text_id, int in_index) {
    const auto* const row = Table::getInstance().get_data_using_index(in_index);
    return row ? lang_text(in_text_id, row->name()) : std::string();
}

// The name lies in the base table, so this takes two lookups: the row gives the base index and the
// grade, and the base row gives the name. If either is missing, the result is empty.
std::string equipment_name(const logic::equipment::data::equipment_data* in_row) {
    if (!in_row) return {};
    const auto* const base =
        logic::equipment::base_data::local_data::getInstance().get_data_using_index(in_row->base_index());
    if (!base) return {};
    return base->name() + (logic::equipment::equipment_kind::is_grade_61(in_row->grade()) ? "(51)" : "");
}

} // namespace

std::string reward_manager::str_reward(int in_type, int in_index, double in_value) const {
    switch (in_type) {
    case reward_enum::TYPE_GOLD_BOX:
    case reward_enum::TYPE_GOLD: return lang_text(TXT_GOLD_VALUE, UserCurrency::thousandsSeperate(in_value));
    case reward_enum::TYPE_RUBY: return lang_text(TXT_RUBY_VALUE2, UserCurrency::thousandsSeperate(in_value));
    case reward_enum::TYPE_CARD: return row_name<logic::card::data::local_data>(TXT_CARD3, in_index);
    case reward_enum::TYPE_PET: return row_name<pet_table>(TXT_PET, in_index);
    case reward_enum::TYPE_DECK: return row_name<logic::deck::data::local_data>(TXT_DECK3, in_index);
    case reward_enum::TYPE_SKILL: return row_name<logic::skill::data::local_data>(TXT_SKILL3, in_index);
    case reward_enum::TYPE_EQUIPMENT_CARD:
        // Kind 4 reads position 4 of the first list, the premium armour; FIRST_CARD_51 + 1 reads
        // position 1 of the second, the B51 armour. A kind between the two runs falls past the end
        // of the first list and gets the empty text.
        return in_index < FIRST_CARD_51 ? text_at(EQUIPMENT_CARDS, in_index)
                                        : text_at(EQUIPMENT_CARDS_51, in_index - FIRST_CARD_51);
    case reward_enum::TYPE_EQUIPMENT: return str_reward_equipment(in_index);
    case reward_enum::TYPE_EQUIPMENT_USING_BASE_INDEX:
        // The index here is that of the base design, not of an equipment row; the row found
        // through it supplies the grade that decides the suffix.
        return equipment_name(equipment_table::getInstance().get_data_using_base_index(in_index));
    case reward_enum::TYPE_ITEM: {
        const item_data* const item = item_table::getInstance().get_data_using_index(in_index);
        return item ? item->name() : std::string();
    }
    case reward_enum::TYPE_PET_CARD: return lang_text(TXT_PET_CARD);
    case reward_enum::TYPE_ITEM_CARD: return lang_text(TXT_ITEM_CARD);
    case reward_enum::TYPE_STORY_NOTE: return lang_text(TXT_STORY_NOTE);
    case reward_enum::TYPE_KEY: return lang_text(TXT_KEY);
    case reward_enum::TYPE_CUBE_CARD: return str_reward_cube_card(in_index);
    default: return {};
    }
}

std::string reward_manager::str_reward_equipment(int in_equipment_index) const {
    return equipment_name(equipment_table::getInstance().get_data_using_index(in_equipment_index));
}

std::string reward_manager::str_reward_cube_card(int in_kind) const { return text_at(CUBE_CARDS, in_kind); }

} // namespace packbound::obj
