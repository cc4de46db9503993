#include "game/ui/popups/reward_detail/stat_obj_detail.h"
#include "game/ui/popup/vexel/popup_manager.h"
#include "game/ui/util/vexel/text_align_enum.h"

#include "engine/tween/tween.h"
#include "game/logic/cube/cube_card/cube_card_info_manager.h"
#include "game/logic/cube/cube_fix_grade_info/cube_fix_grade_info_manager.h"
#include "game/logic/cube/cube_manager.h"
#include "game/logic/cube/data/local_data.h"
#include "game/logic/equipment/base_data/local_data.h"
#include "game/logic/equipment/data/local_data.h"
#include "game/logic/equipment/equipment_card/equipment_card_enum.h"
#include "game/logic/equipment/equipment_card/equipment_card_info_manager.h"
#include "game/logic/equipment/equipment_fix_grade_info/equipment_fix_grade_info_manager.h"
#include "game/logic/equipment/equipment_manager.h"
#include "game/logic/equipment/info/equipment_info_manager.h"
#include "game/logic/shop/shop_manager.h"
#include "game/logic/stat_obj/stat_obj_manager.h"
#include "game/obj/hero/logic/hero_manager.h"
#include "game/obj/hero/outfit.h"
#include "game/obj/reward/logic/reward_manager.h"
#include "game/obj/unit/unit_enum.h"
#include "game/tutorial/logic/tutorial_manager.h"
#include "game/ui/common/buy_btn/buy_btn.h"
#include "game/ui/common/pic/stat_obj_pic.h"
#include "game/ui/common/pick_by_kind.h"
#include "game/ui/popups/card_manage/btn_pick.h"
#include "game/ui/widgets/stat_lines.h"

namespace packbound::ui::popups {
namespace {

using equipment_enum = logic::equipment::equipment_enum;
using equipment_kind = logic::equipment::equipment_kind;
using cube_enum = logic::cube::cube_enum;
using logic::cube::cube_manager;
using logic::equipment::equipment_manager;
using obj::unit_enum::UNIT_TYPE_HERO;

constexpr double HEADING_HEIGHT = 196;
/// The pick-again line keeps the sea colour of the reward screens.
constexpr theme::color PICK_LINE_COLOR = 0x00CCCC;
constexpr double SLOT_SIZE = 140;
/// A cube's legend symbol stands further right on its detail than on the plain picture.
constexpr engine::point CUBE_SYMBOL_PLACE{76, -21};
constexpr double NAME_HEIGHT = 92;
constexpr theme::text_style NAME_STYLE{34, theme::LIGHT, true};
constexpr double SHEET_PADDING = 20;
constexpr double BUTTON_WIDTH = 320;
constexpr double BUTTON_HEIGHT = 104;
constexpr double LAYER_DELAY_SECONDS = 0.35;
constexpr double LAYER_FADE_SECONDS = 0.3;

bool is_bag_full() { return logic::stat_obj::stat_obj_manager::getInstance().check_inventory_max(true); }

std::string joined(const std::string& in_first, const std::string& in_second) {
    return in_first.empty() || in_second.empty() ? in_first + in_second : in_first + " / " + in_second;
}

} // namespace

void stat_obj_detail::begin_page(bool in_is_revealed_in_stages) {
    is_staged_ = in_is_revealed_in_stages;
    layers_ = 0;
}

engine::sprite* stat_obj_detail::next_layer() {
    engine::sprite* const layer = kit::init_sprite(page_);
    if (!is_staged_) return layer;
    layer->set_alpha(0);
    layer->set_touchable(false);
    engine::tween_to(layer, LAYER_FADE_SECONDS)
        .alpha(1)
        .delay(++layers_ * LAYER_DELAY_SECONDS)
        .on_complete({layer, [layer] { layer->set_touchable(true); }});
    return layer;
}

void stat_obj_detail::place_heading(stat_obj_pic* in_picture, const heading& in_heading) {
    engine::rect room = next(HEADING_HEIGHT);
    add_showcase(page_, room);
    const engine::rect square = kit::take_left(room, HEADING_HEIGHT, 0);
    add_rays(page_, square);

    engine::sprite* const picture_layer = next_layer();
    add_slot(picture_layer, in_heading.hue, kit::centered(square, SLOT_SIZE, SLOT_SIZE));
    const engine::rect picture = kit::centered(square, PICTURE_SIZE, PICTURE_SIZE);
    picture_layer->add_child(in_picture)->set_position(picture.x, picture.y);

    engine::sprite* const name_layer = next_layer();
    room = room.grown(-theme::GAP);
    kit::add_text(name_layer, kit::take_top(room, NAME_HEIGHT, 0), in_heading.name,
                  NAME_STYLE.colored(in_heading.color), text_align_enum::LEFT, text_align_enum::BOTTOM);
    kit::add_text(name_layer, room, in_heading.caption, theme::CAPTION_LIGHT, text_align_enum::LEFT,
                  text_align_enum::TOP);
}

void stat_obj_detail::add_sheet(stat_sheet* in_sheet) {
    if (in_sheet->used_height() == 0) return;
    const engine::rect strip = next(in_sheet->used_height() + 2 * SHEET_PADDING);
    add_showcase(page_, strip);
    next_layer()->add_child(in_sheet)->set_position(strip.x + SHEET_PADDING, strip.y + SHEET_PADDING);
}

void stat_obj_detail::add_footer(const std::string& in_notice, const std::string& in_pity, engine::callback<> in_equip,
                                 const repeat_pick& in_repeat) {
    // The paragraphs go onto the page, which for a moment is the last layer.
    const engine::ref<engine::sprite> whole_page = std::exchange(page_, next_layer());
    add_paragraph(in_notice, theme::BODY.colored(theme::TEXT_GOOD));
    add_paragraph(in_pity, theme::CAPTION);
    engine::sprite* const layer = std::exchange(page_, whole_page);

    const auto price = logic::shop::shop_manager::getInstance().calc_product_cost_info(in_repeat.goods_type);
    const bool can_repeat = in_repeat.cards_held > 0 || price;
    if (!in_equip && !can_repeat) return;
    // The pick button is the price picture at its own size, beside the equip button.
    const double width =
        (in_equip ? BUTTON_WIDTH : 0) + (in_equip && can_repeat ? theme::GAP : 0) + (can_repeat ? OFFER_WIDTH : 0);
    const double height = can_repeat ? OFFER_HEIGHT : BUTTON_HEIGHT;
    const engine::rect strip = kit::centered(next(height), width, height);
    if (in_equip)
        add_button(layer, {strip.x, strip.y + (height - BUTTON_HEIGHT) / 2, BUTTON_WIDTH, BUTTON_HEIGHT},
                   lang_text(lang_enum::TXT_EQUIP), in_equip);
    if (!can_repeat) return;

    const engine::callback<> pick = in_repeat.cards_held > 0 ? in_repeat.with_card : in_repeat.for_price;
    const engine::callback<> on_press{this, [this, pick] {
                                          if (tween_state() == tween_enum::STATE_PLAYING_HIDE) return;
                                          play_click();
                                          if (!is_bag_full()) pick();
                                      }};
    const engine::point at{strip.right() - OFFER_WIDTH, strip.y};
    engine::texture* const face = common_texture("btn/btn_price");
    if (in_repeat.cards_held > 0) {
        free_btn* const free = layer->add_child(engine::make<free_btn>(face, on_press));
        free->set_position(at.x, at.y);
        free->set_info(in_repeat.cards_held);
    } else {
        btn_pick* const again = layer->add_child(engine::make<btn_pick>(face, on_press));
        again->set_position(at.x, at.y);
        again->set_desc_color(PICK_LINE_COLOR);
        again->set_info2(price->pay_type, price->cost, lang_text(lang_enum::PICK));
    }
}

std::string reward_detail_equipment::reward_detail_equipment::draw() {
    const auto* const row =
        logic::equipment::data::local_data::getInstance().get_data_using_index(arg_.equipment_index);
    const auto* const base =
        row ? logic::equipment::base_data::local_data::getInstance().get_data_using_index(row->base_index()) : nullptr;
    const logic::equipment::info::equipment_info* const piece = arg_.equipment_info;
    begin_page(arg_.need_ani);
    if (!base) return {};
    // A kind of equipment (popup 60) draws here too, and leaves a running tutorial alone.
    if (id_of(*this) == popup_enums::POPUP_REWARD_DETAIL_EQUIPMENT) tutorial::tutorial_manager::getInstance().end();

    const equipment_manager& equipment = equipment_manager::getInstance();
    const std::string grade =
        equipment.has_grade(row->index(), base->type()) ? equipment_enum::str_grade(row->grade(), true) : std::string();
    equipment_pic* const picture = add_heading<equipment_pic>(
        {equipment_grade_hue(row->grade()), equipment_enum::get_grade_color(row->grade(), true),
         obj::reward_manager::getInstance().str_reward_equipment(row->index()),
         joined(grade, equipment.str_equip_type(row->unit_type(), row->unit_range(), row->unit_index()))});
    picture->set_info(row->index(), true);

    const auto sheet = engine::make<stat_sheet>(SHEET_WIDTH, set_plate());
    if (piece) {
        picture->set_lv(piece->lv());
        const auto* const worn =
            can_equip() ? obj::outfit::get_piece(*obj::outfit::current_info(), base->type(), false) : nullptr;
        sheet->add_rolled(*piece, row->grade(), base->type(), worn);
    } else {
        sheet->add_ranges(*row, base->type());
    }
    sheet->add_sub_equipment(row->equipment_sub_index());
    sheet->add_set_bonuses(base->index());
    add_sheet(sheet);

    if (piece) {
        const auto& pity = logic::equipment::equipment_fix_grade_info_manager::getInstance();
        add_footer(arg_.is_take ? lang_text(lang_enum::TXT_TAKE_EQUIPMENT_NOTICE, grade, base->name()) : std::string(),
                   pity.is_enable_type(arg_.pick_grade_type, arg_.pick_equipment_type)
                       ? pity.str_desc(arg_.pick_grade_type, arg_.pick_equipment_type, true)
                       : std::string(),
                   can_equip() ? engine::callback<>{this, &reward_detail_equipment::reward_detail_equipment::equip}
                               : nullptr,
                   make_repeat_pick());
    }
    return equipment_enum::str_equipment(base->type());
}

bool reward_detail_equipment::reward_detail_equipment::can_equip() const {
    const int place = arg_.equipment_info->inventory_index();
    const auto* const outfit = obj::outfit::current_info();
    // A piece of the warehouse or of another player may have the number of one in the bag.
    const bool is_in_bag = logic::equipment::info::equipment_info_manager::getInstance().get_item_using_inventory_index(
                               place) == arg_.equipment_info.get();
    const equipment_manager& equipment = equipment_manager::getInstance();
    return arg_.is_enable_equip && outfit && is_in_bag && !equipment.is_equipped(place) &&
           equipment.is_enable_equip(UNIT_TYPE_HERO, outfit->index(), obj::hero_manager::getInstance().level(), place,
                                     -1, true) == equipment_enum::EQUIP_RESULT_OK;
}

void reward_detail_equipment::reward_detail_equipment::equip() {
    if (!claim_click(*this)) return;
    equipment_manager::getInstance().set_equip(arg_.equipment_info->type(), UNIT_TYPE_HERO,
                                               obj::outfit::current_info()->index(),
                                               arg_.equipment_info->inventory_index(), true, true);
    // After a pick the page stays, for the next one.
    if (arg_.pick_grade_type == equipment_kind::NONE) {
        hide();
    } else {
        arg_.need_ani = false;
        show();
    }
}

stat_obj_detail::repeat_pick reward_detail_equipment::reward_detail_equipment::make_repeat_pick() {
    const int kind = arg_.pick_grade_type;
    const int type = arg_.pick_equipment_type;
    if (kind < 0) return {};
    namespace cards = logic::equipment::equipment_card;
    const engine::callback<> pay{this, [=] { pick_equipment_paid(kind, type); }};
    return {cards::equipment_card_info_manager::getInstance().get_count(cards::paying_card(kind, type)),
            equipment_manager::getInstance().get_pick_cost_index(type, kind),
            {this, [=] { pick_equipment_with_card(kind, type, true); }},
            {this, [=] { equipment_manager::getInstance().show_pick_premium_confirm_popup(kind, type, pay); }}};
}

void reward_detail_equipment::reward_detail_equipment::onHide() {
    popup_with::onHide();
    popup_manager::getInstance().remove_item(id_of(*this));
}

std::string reward_detail_cube_have::draw() {
    const auto* const row = logic::cube::data::local_data::getInstance().get_data_using_index(arg_.cube_index);
    begin_page(arg_.need_ani);
    if (!row) return {};

    const int grade = row->grade() == cube_enum::GRADE_A_51        ? equipment_enum::GRADE_A_61
                      : row->grade() == cube_enum::GRADE_NORMAL_51 ? equipment_enum::GRADE_B_61
                                                                   : equipment_enum::GRADE_D;
    cube_pic* const picture = add_heading<cube_pic>(
        {cube_grade_hue(row->grade()), equipment_enum::get_grade_color(grade, true),
         cube_manager::getInstance().str_name_using_data(row, true),
         equipment_manager::getInstance().str_equip_type(obj::unit_enum::UNIT_TYPE_PET, -1, row->unit_index())});
    picture->set_symbol_pos(CUBE_SYMBOL_PLACE.x, CUBE_SYMBOL_PLACE.y);
    const auto sheet = engine::make<stat_sheet>(SHEET_WIDTH, set_plate());
    if (arg_.cube_info) {
        picture->set_info_using_info(arg_.cube_info, true);
        sheet->add_rolled(*arg_.cube_info, grade);
    } else {
        picture->set_info_using_data(row, true);
        sheet->add_ranges(*row);
    }
    add_sheet(sheet);
    if (arg_.cube_info)
        add_footer({}, logic::cube::cube_fix_grade_info_manager::getInstance().str_desc(arg_.pick_grade_type), {},
                   make_repeat_pick());
    return lang_text(lang_enum::CUBE);
}

stat_obj_detail::repeat_pick reward_detail_cube_have::make_repeat_pick() {
    const int kind = arg_.pick_grade_type;
    if (kind < 0) return {};
    const engine::callback<> pay{this, [=] { pick_cube_paid(kind); }};
    return {logic::cube::cube_card::cube_card_info_manager::getInstance().get_count(kind),
            logic::cube::util::util_pick::get_pick_cost_index(kind),
            {this, [=] { cube_manager::getInstance().pick_free(kind, true); }},
            {this, [=] { cube_manager::getInstance().show_pick_confirm_popup(kind, pay); }}};
}

void reward_detail_cube_have::onHide() {
    popup_with::onHide();
    popup_manager::getInstance().remove_item(id_of(*this));
}

} // namespace packbound::ui::popups
