/*
 * Draws the reward popups for plain rewards, buff dolls, skills, pets and tickets. Each drawing
 * method puts a picture on a stage, adds texts and, where there is something to do, a button, and
 * answers the panel's title. The flags passed in choose between telling of something just taken
 * and merely describing it. The `onHide` methods drop their popup from the manager; a skill's then
 * lets the result show its next reward, and a taken pet's sends an event of its own.
 */
#include "game/ui/popups/reward_detail/reward_detail.h"

#include "engine/runtime/numbers.h"
#include "game/logic/cube/cube_card/cube_card_info_manager.h"
#include "game/logic/equipment/equipment_card/equipment_card_enum.h"
#include "game/logic/equipment/equipment_card/equipment_card_info_manager.h"
#include "game/logic/game/game_enum.h"
#include "game/logic/game/game_etc_manager.h"
#include "game/logic/shop/shop_manager.h"
#include "game/logic/skill/data/local_data.h"
#include "game/logic/skill/info/skill_info_manager.h"
#include "game/logic/skill/skill_manager.h"
#include "game/obj/hero/outfit.h"
#include "game/obj/item/logic/data/local_data.h"
#include "game/obj/item/logic/item_manager.h"
#include "game/obj/pet/logic/data/local_data.h"
#include "game/obj/pet/logic/info/pet_info_manager.h"
#include "game/obj/reward/logic/reward_manager.h"
#include "game/obj/unit/stat/stat_manager.h"
#include "game/obj/unit/unit_enum.h"
#include "game/ui/common/reward_slot/reward_slot.h"
#include "game/ui/popup/vexel/popup_manager.h"
#include "game/ui/widgets/pet_figure.h"
#include "game/ui/widgets/unit_stats.h"

namespace packbound::ui::popups {
namespace {

using logic::skill::skill_manager;

constexpr double STAGE_HEIGHT = 260;
constexpr double PICTURE_SIZE = 150;
constexpr double PET_STAGE_HEIGHT = 300;
constexpr double PET_SIZE = 200;
constexpr double PET_STATS_HEIGHT = 128;
constexpr double DOLL_BADGE_SIZE = 84;
constexpr theme::text_style TAKEN_STYLE = theme::HEADING.colored(theme::TEXT_GOOD);

void place_reward(engine::container* in_parent, const engine::rect& in_box, const obj::reward_data& in_reward,
                  bool in_touchable = false) {
    // When the factory makes no slot, the stage just stays empty.
    if (const auto slot = reward_slot_factory::getInstance().make(in_reward, in_touchable, in_box.width, in_box.height))
        in_parent->add_child(slot)->set_position(in_box.x, in_box.y);
}

std::string str_item_desc(int in_index) {
    const obj::item_data* const item = obj::item_table::getInstance().get_data_using_index(in_index);
    // A ratio of 0.15 fills the text with 15. An unknown item gives an empty text, which
    // `add_paragraph` skips without taking a strip.
    return item ? fill_text(item->desc(), engine::round(item->ratio * 100)) : std::string();
}

// A few equipment tickets have no name as a reward.
std::string str_ticket(int in_reward_type, int in_index) {
    const std::string name = obj::reward_manager::getInstance().str_reward(in_reward_type, in_index, 1);
    return name.empty() ? lang_text(lang_enum::TXT_EQUIPMENT_CARD_PREMIUM) : name;
}

int count_tickets(int in_reward_type, int in_index) {
    // Item cards share one count, whatever the index. Cubes and equipment are counted by index,
    // and a type not tested for here is taken as equipment.
    if (in_reward_type == obj::reward_enum::TYPE_ITEM_CARD) return obj::item_manager::getInstance().card_count();
    if (in_reward_type == obj::reward_enum::TYPE_CUBE_CARD)
        return logic::cube::cube_card::cube_card_info_manager::getInstance().get_count(in_index);
    return logic::equipment::equipment_card::equipment_card_info_manager::getInstance().get_count(in_index);
}

void use_ticket(int in_reward_type, int in_index) {
    if (in_reward_type == obj::reward_enum::TYPE_ITEM_CARD) {
        // An item card is used on the spot, without the shop. The others lead to the shop's
        // equipment tab: cubes to their own sub-tab, equipment to the one its index maps to.
        obj::item_manager::getInstance().use_card(true);
        return;
    }
    logic::shop::shop_manager::getInstance().show_shop(
        logic::shop::shop_enum::TAB_EQUIPMENT,
        in_reward_type == obj::reward_enum::TYPE_CUBE_CARD
            ? logic::shop::shop_enum::SUB_TAB_CUBE
            : logic::equipment::equipment_card::equipment_card_enum::get_equipment_type(in_index));
}

} // namespace

std::string reward_detail::reward_detail::draw() {
    const obj::reward_data reward{arg_.reward_type, arg_.reward_index, static_cast<double>(arg_.reward_value), 1};
    place_reward(page_, add_stage(STAGE_HEIGHT, PICTURE_SIZE), reward);
    std::string name = obj::reward_manager::getInstance().str_reward(reward.type(), reward.index(), reward.value());
    // The count is added just to rewards that are not goods, and only above one: a value of 3
    // appends " x3", a value of 1 nothing.
    if (!obj::reward_manager::is_goods_type(reward.type()) && arg_.reward_value > 1)
        name += fill_text(" x{0}", arg_.reward_value);
    if (arg_.is_take)
        add_paragraph(lang_text(lang_enum::TAKE3, name), TAKEN_STYLE);
    else
        add_paragraph(name, theme::HEADING);
    if (reward.type() == obj::reward_enum::TYPE_ITEM) add_paragraph(str_item_desc(reward.index()));
    return lang_text(lang_enum::TXT_TAKE_REWARD);
}

void reward_detail::reward_detail::onHide() {
    popup_with::onHide();
    popup_manager::getInstance().remove_item(id_of(*this));
}

std::string reward_detail_item_buff_doll::draw() {
    const engine::rect picture = add_stage(STAGE_HEIGHT, PICTURE_SIZE);
    place_reward(page_, picture, {obj::reward_enum::TYPE_ITEM, arg_.index, 1, 1});
    const bool is_gold =
        obj::item_enum::convert_buff_doll_type_using_index(arg_.index) == obj::item_enum::BUFF_DOLL_TYPE_GOLD;
    // The badge stands right of the picture with its foot on the same line: the picture spans 219
    // to 369 across and 55 to 205 down, so the badge starts at 369 plus a gap and at 205 - 84 =
    // 121.
    kit::add_icon(page_,
                  {picture.right() + theme::GAP, picture.bottom() - DOLL_BADGE_SIZE, DOLL_BADGE_SIZE, DOLL_BADGE_SIZE},
                  common_texture(is_gold ? "reward/buff_gold" : "reward/buff_exp"));
    // Hiding the time swaps the name and also leaves out the description.
    if (arg_.is_hide_time_in_name) {
        add_paragraph(obj::item_enum::get_buff_doll_normal_name(arg_.index), theme::HEADING);
    } else {
        add_paragraph(obj::reward_manager::getInstance().str_reward(obj::reward_enum::TYPE_ITEM, arg_.index, 1),
                      theme::HEADING);
        add_paragraph(str_item_desc(arg_.index));
    }
    return lang_text(lang_enum::TXT_ITEM2);
}

void reward_detail_item_buff_doll::onHide() {
    popup_with::onHide();
    popup_manager::getInstance().remove_item(id_of(*this));
}

std::string reward_detail_skill::draw() {
    const auto* const skill = logic::skill::data::local_data::getInstance().get_data_using_index(arg_.skill_index);
    // A skill taken or bought waits for the player, who may want to equip it. This stands before
    // the check for a missing skill, so that such a popup can close by itself too.
    if (!arg_.is_take && !arg_.is_buy) close_later();
    place_reward(page_, add_stage(STAGE_HEIGHT, PICTURE_SIZE), {obj::reward_enum::TYPE_SKILL, arg_.skill_index, 1, 1});
    if (!skill) return {};

    // The flag alone is not enough: the skill must also be found among the player's. `is_buy` only
    // picks the wording, and without `is_take` a bought skill shows its bare name.
    const bool is_gained =
        arg_.is_take && logic::skill::info::skill_info_manager::getInstance().get_item(arg_.skill_index);
    if (is_gained)
        add_paragraph(lang_text(arg_.is_buy ? lang_enum::SKILL_BUY : lang_enum::SKILL_TAKE, skill->name()),
                      TAKEN_STYLE);
    else
        add_paragraph(skill->name(), theme::HEADING);
    const skill_manager& skills = skill_manager::getInstance();
    add_paragraph(fill_text(skill->desc(), skill->duration(), skills.str_ratio(skill->index(), skill->ratio())));
    add_paragraph(
        lang_text(lang_enum::SKILL_DESC1, skill->need_mp(), skill->cooltime(), std::max(skill->enable_level(), 1)),
        theme::CAPTION, 1);

    const auto* const outfit = obj::outfit::current_info();
    // The equip button needs a skill just gained, a current outfit that does not have it equipped
    // yet, and a high enough level. `equip` relies on this check for an outfit, since it uses the
    // current one without asking.
    if (is_gained && outfit && !outfit->is_equipped_skill(skill->index()) && skills.has_enough_level(skill->index())) {
        add_paragraph(lang_text(lang_enum::EQUIP_CONFIRM));
        add_closing_button(lang_enum::TXT_EQUIP, {this, &reward_detail_skill::equip});
    }
    return lang_text(lang_enum::TXT_SKILL2);
}

void reward_detail_skill::equip() const {
    skill_manager::getInstance().set_equip(-1, obj::outfit::current_info()->index(), arg_.skill_index, true, true,
                                           true);
}

void reward_detail_skill::onHide() {
    detail_popup::onHide();
    // The popup leaves the manager before the result hears of the closing, since the next reward
    // may be another skill under the same id.
    popup_manager::getInstance().remove_item(id_of(*this));
    game_etc_manager::getInstance().dispatch_show_reward_take_popup();
}

std::string reward_detail_pet::draw() {
    // The pet's figure fills its stage, where a reward slot would show it at its own size in a corner.
    add_pet_figure(page_, arg_.index, add_stage(PET_STAGE_HEIGHT, PET_SIZE));
    const obj::pet_data* const pet = obj::pet_table::getInstance().get_data_using_index(arg_.index);
    if (!pet) return {};

    // A level of 0 is shown, and its stats are drawn, as level 1.
    const int level = std::max(obj::pet_info_manager::getInstance().get_level(arg_.index), 1);
    add_paragraph(obj::stat_manager::getInstance().str_level_name(level, pet->name()), theme::HEADING, 1);
    add_paragraph(pet->desc(), theme::CAPTION, 3);
    const engine::rect stats = next(PET_STATS_HEIGHT);
    // The well goes in before the stats so that it lies behind them; they are inset by a gap on
    // each side.
    add_well(stats);
    add_unit_stats(page_, stats.grown(-theme::GAP), pet->base_stat(), level, obj::unit_enum::UNIT_TYPE_PET, 2,
                   theme::BODY);
    if (arg_.is_take) {
        add_paragraph(lang_text(lang_enum::TAKE3, pet->name()), TAKEN_STYLE, 1);
        // The button has no action, so it only closes the popup. What follows a taken pet is sent
        // from `onHide`, and so does not depend on this button being the way out.
        add_closing_button(lang_enum::TXT_CONFIRM);
    }
    return pet->job();
}

void reward_detail_pet::onHide() {
    detail_popup::onHide();
    popup_manager::getInstance().remove_item(id_of(*this));
    // Listeners hear of this after the popup has left the manager, and not when the pet was merely
    // looked at.
    if (arg_.is_take) game_manager::getInstance().dispatch_event(game_enum::EVENT_PET_DETAIL_POPUP_HIDE_AFTER_TAKE);
}

std::string ticket_detail::draw_ticket(int in_reward_type, int in_index, bool in_is_take) {
    place_reward(page_, add_stage(STAGE_HEIGHT, PICTURE_SIZE), {in_reward_type, in_index, 1, 1}, true);
    const std::string name = str_ticket(in_reward_type, in_index);
    if (in_is_take)
        add_paragraph(lang_text(lang_enum::TAKE3, name), TAKEN_STYLE);
    else
        add_paragraph(name, theme::HEADING);

    const bool is_item = in_reward_type == obj::reward_enum::TYPE_ITEM_CARD;
    add_paragraph(lang_text(is_item ? lang_enum::ITEM_CARD_DESC : lang_enum::PICK_DESC));
    // The way on is offered only while a ticket is left: with none, the player gets the text
    // without the button.
    if (in_is_take && count_tickets(in_reward_type, in_index) > 0)
        add_closing_button(is_item ? lang_enum::PICK_NOW : lang_enum::PICK_GO,
                           {this, [=] { use_ticket(in_reward_type, in_index); }});
    return lang_text(lang_enum::TXT_TAKE_REWARD);
}

} // namespace packbound::ui::popups
