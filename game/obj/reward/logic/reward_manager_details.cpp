/*
 * Opens the popup that explains a reward. show_detail_popup takes any kind, unpacks the additional
 * value into either a flag or a rolled record, and picks one of the specific methods, which can
 * also be called directly for options it fixes itself. Those methods pack their arguments and pass
 * them to the popup manager. For equipment and cubes, the presence of a rolled record decides
 * between two popups.
 */
#include "game/obj/reward/logic/reward_manager.h"

#include <utility>

#include "engine/runtime/numbers.h"
#include "game/logic/card/card_manager.h"
#include "game/logic/equipment/data/local_data.h"
#include "game/logic/equipment/equipment_enum.h"
#include "game/logic/story_note/story_note_manager.h"
#include "game/obj/item/logic/item_enum.h"
#include "game/obj/reward/logic/reward_enum.h"
#include "game/ui/popup/args/croong_hammer_arg.h"
#include "game/ui/popup/args/ingredient_arg.h"
#include "game/ui/popup/args/reinforcement_short_sword_arg.h"
#include "game/ui/popup/args/reward_detail_arg.h"
#include "game/ui/popup/args/reward_detail_cube_card_arg.h"
#include "game/ui/popup/args/reward_detail_cube_have_arg.h"
#include "game/ui/popup/args/reward_detail_cube_not_have_arg.h"
#include "game/ui/popup/args/reward_detail_deck_arg.h"
#include "game/ui/popup/args/reward_detail_equipment_arg.h"
#include "game/ui/popup/args/reward_detail_equipment_card_arg.h"
#include "game/ui/popup/args/reward_detail_equipment_not_have_arg.h"
#include "game/ui/popup/args/reward_detail_item_buff_doll_arg.h"
#include "game/ui/popup/args/reward_detail_item_card_arg.h"
#include "game/ui/popup/args/reward_detail_pet_arg.h"
#include "game/ui/popup/args/reward_detail_rebirth_piece_arg.h"
#include "game/ui/popup/args/reward_detail_skill_arg.h"
#include "game/ui/popup/vexel/popup_manager.h"

namespace packbound::obj {

using equipment_enum = logic::equipment::equipment_enum;
using logic::card::card_manager;
using logic::story_note::story_note_manager;
using equipment_table = logic::equipment::data::local_data;

namespace {
popup_manager& popups() { return popup_manager::getInstance(); }
} // namespace

bool reward_manager::show_detail_popup(int in_type, int in_index, double in_value,
                                       detail_additional in_additional) const {
    // The variant holds one alternative at a time and get_if gives null for the other. A flag
    // therefore comes without a record, and a record leaves is_take false.
    const bool* const take_flag = std::get_if<bool>(&in_additional);
    const bool is_take = take_flag && *take_flag;
    engine::ref<engine::object>* const record = std::get_if<engine::ref<engine::object>>(&in_additional);
    // The record is moved into this local reward, which holds it until the method returns, so the
    // raw pointers that additional_as gives below stay valid through the calls. The ratio of 1 is
    // not read here.
    const reward_data reward{in_type, in_index, in_value, 1,
                             record ? std::move(*record) : engine::ref<engine::object>{}};
    const int index = reward.index();
    const int value = engine::to_int(reward.value());
    // Negative numbers name no reward, so they stop here and do not reach the default case, which
    // would open the normal popup for them.
    if (reward.type() < 0 || index < 0) return false;
    switch (reward.type()) {
    case reward_enum::TYPE_PET_CARD: return false;
    // Cards and rebirth pieces return the callee's own answer, so its false reaches the caller.
    // The cases that break report true without looking at what their method returned.
    case reward_enum::TYPE_CARD: return card_manager::getInstance().show_pick_card(index, false, false);
    case reward_enum::TYPE_REBIRTH_PIECE:
        return show_detail_popup_rebirth_piece(additional_as<rebirth_piece_info>(reward), false);
    case reward_enum::TYPE_PET: show_detail_popup_pet(index, is_take); break;
    // The take flag is not passed on for the card kinds: equipment, item and cube cards show as
    // not being received even if the caller gave true.
    case reward_enum::TYPE_EQUIPMENT_CARD: show_detail_popup_equipment_card(index, false); break;
    case reward_enum::TYPE_DECK: show_detail_popup_deck(index); break;
    case reward_enum::TYPE_SKILL: show_detail_popup_skill(index, is_take, false); break;
    case reward_enum::TYPE_ITEM: show_detail_popup_item(index, value, is_take); break;
    case reward_enum::TYPE_ITEM_CARD: show_detail_popup_item_card(index, false); break;
    case reward_enum::TYPE_INGREDIENT: show_detail_popup_ingredient(index, false); break;
    // Without a record of the cube class the pointer is null, which leads to the popup for a cube
    // the player does not have.
    case reward_enum::TYPE_CUBE: show_detail_popup_cube(index, additional_as<cube_info>(reward), false, -1); break;
    case reward_enum::TYPE_CUBE_CARD: show_detail_popup_cube_card(index, false); break;
    case reward_enum::TYPE_EQUIPMENT: {
        auto* rolled = additional_as<equipment_info>(reward);
        // The record doubles as the take flag, since the variant cannot carry both. With a rolled
        // piece the popup gets in_is_take true; with a plain flag, even true, rolled is null and
        // in_is_take is false.
        show_detail_popup_equipment(index, rolled, false, rolled != nullptr, true,
                                    logic::equipment::equipment_kind::NONE, logic::equipment::equipment_kind::NONE);
        break;
    }
    case reward_enum::TYPE_EQUIPMENT_USING_BASE_INDEX: {
        // The popup needs the index of a real row, so the base index is looked up first.
        // take_reward makes its own random pick from the base, so the piece shown here does not
        // settle which one is granted.
        const auto* row = equipment_table::getInstance().get_data_using_base_index(index);
        // A base without a row opens nothing, and returning here keeps the null row from being
        // read below.
        if (!row) return false;
        show_detail_popup_equipment(row->index(), nullptr, false, false, true, logic::equipment::equipment_kind::NONE,
                                    logic::equipment::equipment_kind::NONE);
        break;
    }
    default:
        // A story note has its own popup only while it is being received. Otherwise it shares the
        // normal one with the kinds that have no case above, such as gold, rubies and keys.
        if (reward.type() == reward_enum::TYPE_STORY_NOTE && is_take)
            story_note_manager::getInstance().show_detail_popup(index, false);
        else
            show_detail_popup_normal(reward.type(), index, value, is_take);
    }
    return true;
}

bool reward_manager::show_detail_popup_normal(int in_type, int in_index, int in_value, bool in_is_take) const {
    popups().show(popup_enums::POPUP_REWARD_DETAIL, reward_detail_arg{in_type, in_index, in_value, in_is_take});
    return true;
}

bool reward_manager::show_detail_popup_equipment(int in_equipment_index, equipment_info* in_info, bool in_need_ani,
                                                 bool in_is_take, bool in_is_enable_equip, unsigned in_pick_grade_type,
                                                 unsigned in_pick_equipment_type) const {
    // Built once for both ordinary popups: the one for an owned piece takes it as it is, the other
    // wraps it in an argument of its own.
    const reward_detail_equipment_arg detail{
        in_equipment_index,    in_info, in_need_ani, in_is_take, in_is_enable_equip, in_pick_grade_type,
        in_pick_equipment_type};
    // The two special pieces are tested before the record, so they open their own popups even when
    // a rolled piece is given. Those popups receive the index alone; the record, the flags and the
    // pick types are dropped.
    if (equipment_enum::is_croong_hammer(in_equipment_index))
        popups().show(popup_enums::POPUP_CROONG_HAMMER, croong_hammer_arg{in_equipment_index});
    else if (equipment_enum::is_billy_short_sword(in_equipment_index))
        popups().show(popup_enums::POPUP_REINFORCEMENT_SHORT_SWORD, reinforcement_short_sword_arg{in_equipment_index});
    else if (in_info)
        popups().show(popup_enums::POPUP_REWARD_DETAIL_EQUIPMENT, detail);
    else
        popups().show(popup_enums::POPUP_REWARD_DETAIL_EQUIPMENT_NOT_HAVE, {detail});
    return true;
}

bool reward_manager::show_detail_popup_equipment_card(int in_index, bool in_is_take) const {
    popups().show(popup_enums::POPUP_REWARD_DETAIL_EQUIPMENT_CARD,
                  reward_detail_equipment_card_arg{in_index, in_is_take});
    return true;
}

bool reward_manager::show_detail_popup_item(int in_index, int in_value, bool in_is_take) const {
    // A result of -1 means that the item is no buff doll and belongs in the normal popup. For a
    // doll the count and the take flag are not passed on, and its name keeps the time.
    if (item_enum::convert_buff_doll_type_using_index(in_index) == -1)
        show_detail_popup_normal(reward_enum::TYPE_ITEM, in_index, in_value, in_is_take);
    else
        show_detail_popup_item_buff_doll(in_index, false);
    return true;
}

bool reward_manager::show_detail_popup_item_buff_doll(int in_index, bool in_is_hide_time_in_name) const {
    popups().show(popup_enums::POPUP_REWARD_DETAIL_ITEM_BUFF_DOLL,
                  reward_detail_item_buff_doll_arg{in_index, in_is_hide_time_in_name});
    return true;
}

bool reward_manager::show_detail_popup_item_card(int in_index, bool in_is_take) const {
    popups().show(popup_enums::POPUP_REWARD_DETAIL_ITEM_CARD, reward_detail_item_card_arg{in_index, in_is_take});
    return true;
}

bool reward_manager::show_detail_popup_pet(int in_index, bool in_is_take) const {
    popups().show(popup_enums::POPUP_REWARD_DETAIL_PET, reward_detail_pet_arg{in_index, in_is_take});
    return true;
}

// Takes no receiving flag, so a deck looks the same whether or not it is being received.
bool reward_manager::show_detail_popup_deck(int in_index) const {
    popups().show(popup_enums::POPUP_REWARD_DETAIL_DECK, reward_detail_deck_arg{in_index});
    return true;
}

// show_detail_popup passes false for in_is_buy, so a popup for buying the skill has to be opened
// through this method directly.
bool reward_manager::show_detail_popup_skill(int in_skill_index, bool in_is_take, bool in_is_buy) const {
    popups().show(popup_enums::POPUP_REWARD_DETAIL_SKILL,
                  reward_detail_skill_arg{in_skill_index, in_is_take, in_is_buy});
    return true;
}

bool reward_manager::show_detail_popup_rebirth_piece(rebirth_piece_info* in_info, bool in_need_btn_show) const {
    // Unlike equipment and cubes, a rebirth piece has no popup for the case without a record. A
    // missing record, or one of another class, therefore opens nothing and gives false.
    if (!in_info) return false;
    popups().show(popup_enums::POPUP_REWARD_DETAIL_REBIRTH_PIECE,
                  reward_detail_rebirth_piece_arg{in_need_btn_show, in_info});
    return true;
}

// Splits on the record as the equipment method does, but without special pieces. The grade to pick
// is signed here, and show_detail_popup passes -1 for it.
bool reward_manager::show_detail_popup_cube(int in_cube_index, cube_info* in_info, bool in_need_ani,
                                            int in_pick_grade_type) const {
    const reward_detail_cube_have_arg detail{in_cube_index, in_info, in_need_ani, in_pick_grade_type};
    if (in_info)
        popups().show(popup_enums::POPUP_REWARD_DETAIL_CUBE_HAVE, detail);
    else
        popups().show(popup_enums::POPUP_REWARD_DETAIL_CUBE_NOT_HAVE, {detail});
    return true;
}

bool reward_manager::show_detail_popup_cube_card(int in_index, bool in_is_take) const {
    popups().show(popup_enums::POPUP_REWARD_DETAIL_CUBE_CARD, reward_detail_cube_card_arg{in_index, in_is_take});
    return true;
}

// Coming from show_detail_popup, in_type is the reward's index, not its kind, and the count stays
// hidden.
bool reward_manager::show_detail_popup_ingredient(int in_type, bool in_is_show_count) const {
    popups().show(popup_enums::POPUP_INGREDIENT, ingredient_arg{in_type, in_is_show_count});
    return true;
}

} // namespace packbound::obj
