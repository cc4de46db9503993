#include "game/contents/character_manage/inventory/info/info_item.h"

#include "game/contents/character_manage/inventory/inven/inven_abstract.h"
#include "game/ui/util/vexel/text_align_enum.h"

#include "game/logic/equipment/equipment_enum.h"
#include "game/logic/equipment/equipment_manager.h"

namespace packbound::contents::character_manage::inventory::info {
namespace {

using logic::equipment::equipment_enum;
using namespace item_head;

constexpr int FEW_LINES = 3;
/// By what the piece holds: where the name line and the stat lines stand, from the panel's origin, and the lines'
/// spacing.
struct line_places {
    double name_y;
    double stat_y;
    double interval;
};
constexpr line_places SET_MEMBER{-50, -20, 23};
constexpr line_places MANY_LINES{2, 34, 27};
constexpr line_places FEW_LINES_PLACES{32, 67, 31};
} // namespace

void write_piece_title(engine::text_field* in_name, engine::text_field* in_grade, const equipment_info& in_piece) {
    const logic::equipment::equipment_manager& pieces = logic::equipment::equipment_manager::getInstance();
    const auto& row = *in_piece.data();
    const std::string wearers = pieces.str_equip_type(row.unit_type(), row.unit_range(), row.unit_index());
    const unsigned color = equipment_enum::get_grade_color(row.grade());
    const std::string name = pieces.str_name(in_piece.base_data());
    in_name->set_text(wearers.empty() ? name : fill_text("{0}({1})", name, wearers));
    in_name->set_color(color);
    // Body armour and the hammers show no grade at all.
    if (!pieces.has_grade(row.index(), in_piece.type())) {
        in_grade->set_visible(false);
        return;
    }
    in_grade->set_text(fill_text("<{0}>", equipment_enum::str_grade(row.grade(), true)));
    in_grade->set_color(color);
    in_grade->set_visible(true);
}

double place_item_lines(engine::display_object* in_name, engine::display_object* in_lines, double in_origin,
                        int in_line_count, bool in_is_set_member) {
    const bool is_many = in_line_count > FEW_LINES;
    const line_places& places = in_is_set_member ? SET_MEMBER : is_many ? MANY_LINES : FEW_LINES_PLACES;
    in_name->set_y(in_origin + places.name_y);
    in_lines->set_y(in_origin + places.stat_y);
    return places.interval;
}

template <class State>
icon_btn<State>::icon_btn(engine::texture_atlas* in_atlas, std::string_view in_frame, const engine::rect& in_caption)
    : atlas_(in_atlas) {
    // Darkened while pressed.
    btn_ = ui_util::init_btn(this, in_atlas, in_frame, "", kit::with_click(this, {this, &icon_btn<State>::press}), 0, 0,
                             true);
    kit::init_rect(btn_->contents(), in_caption, theme::BLACK, 0, true);
    txt_ = kit::add_text(this, in_caption, "", theme::CAPTION_LIGHT.sized(theme::SIZE_CAPTION));
}

template <class State> void icon_btn<State>::press() {
    if (on_press_) on_press_();
}

template <class State> void icon_btn<State>::set_face(std::string_view in_frame, int in_caption_id) {
    btn_->set_texture(atlas_->get_texture(in_frame));
    txt_->set_text(lang_text(in_caption_id));
}

template class icon_btn<lock_btn_state>;
template class icon_btn<warehouse_btn_state>;

void lock_btn::set_info(int in_inventory_index, bool in_is_locked) {
    inventory_index_ = in_inventory_index;
    in_is_locked ? set_face("equipment/btn_unlock", lang_enum::UNEQUIP)
                 : set_face("equipment/btn_lock", lang_enum::LOCK_DO);
}

void warehouse_btn::set_info(int in_inventory_index, bool in_is_in_warehouse) {
    inventory_index_ = in_inventory_index;
    is_in_warehouse_ = in_is_in_warehouse;
    in_is_in_warehouse ? set_face("equipment/btn_warehouse_out", lang_enum::WAREHOUSE_LOAD)
                       : set_face("equipment/btn_warehouse_in", lang_enum::WAREHOUSE_SAVE);
}

template <class Rows> void item_panel<Rows>::on_dispose() {
    txt_name_.dispose_and_reset();
    txt_grade_.dispose_and_reset();
    btn_equip_.dispose_and_reset();
    // The picture stops hearing touches before it goes.
    picture_touch_.dispose_and_reset();
    icon_.dispose_and_reset();
    stat_.dispose_and_reset();
    this->item_.reset();
    Rows::on_dispose();
}

template <class Rows> typename item_panel<Rows>::head_room item_panel<Rows>::build_head() {
    return build_head(head_look{});
}

template <class Rows> typename item_panel<Rows>::head_room item_panel<Rows>::build_head(const head_look& in_look) {
    if (starts_hidden()) this->set_visible(false);
    engine::rect room = box_.grown(-PADDING);

    engine::rect left = kit::take_left(room, PICTURE_SIZE, layout::GAP);
    const engine::rect picture = kit::take_top(left, PICTURE_SIZE, 0);
    icon_ = this->add_child(engine::make<item_icon>(picture, "", atlas_->get_texture("btn_type3"), INFO_PICTURE));
    // A touch that ends on the picture itself, not on the frame's rim round it, opens its item's detail, only while an
    // item is on show: the duel's blank panel has none. The picture is no button, so it opens without a click.
    const auto open_detail = [this] {
        if (this->item_) show_detail();
    };
    picture_touch_ = add_touch_area(this, kit::centered(picture, INFO_PICTURE, INFO_PICTURE), {this, open_detail});
    if (has_grade_line()) {
        // The grade stays centred under the picture.
        const engine::rect column = kit::take_top(left, GRADE_HEIGHT);
        const engine::rect grade = in_look.grade_box.x > 0
                                       ? engine::rect{column.x + (column.width - in_look.grade_box.x) / 2, column.y,
                                                      in_look.grade_box.x, in_look.grade_box.y}
                                       : column;
        txt_grade_ = kit::add_text(this, grade, "", in_look.grade_style, text_align_enum::CENTER, text_align_enum::TOP);
    }

    // Both text buttons stand at the size of the one face, the screen's light "btn_type2", with ink captions.
    engine::texture* const face = atlas_->get_texture(BUTTON_FACE);
    engine::rect right = kit::take_right(room, face->width(), theme::GRID);
    if (in_look.name_left > room.x) {
        room.width -= in_look.name_left - room.x;
        room.x = in_look.name_left;
    }
    engine::rect name = kit::take_top(room, in_look.name_box.y > 0 ? in_look.name_box.y : NAME_HEIGHT, 0);
    if (in_look.name_box.x > 0) name.width = in_look.name_box.x;
    txt_name_ = kit::add_text(this, name, "", in_look.name_style.colored(name_color()), text_align_enum::LEFT);
    return {room, right, face, layout::stretched(2, layout::GAP)};
}

template <class Rows> void item_panel<Rows>::write_title(const equipment_info& in_piece) {
    write_piece_title(txt_name_, txt_grade_, in_piece);
}

template <class Rows>
void item_panel<Rows>::add_equip_button(const engine::rect& in_box, const kit::text_btn_label& in_label,
                                        bool in_clicks) {
    engine::callback<> press{this, [this] { toggle_equip(); }};
    if (in_clicks) press = kit::with_click(this, std::move(press));
    btn_equip_ =
        kit::init_text_btn(this, atlas_->get_texture(BUTTON_FACE), std::move(press), "", in_box.x, in_box.y, in_label);
}

info_item::info_item(engine::texture_atlas* in_atlas) : item_panel(in_atlas, inven::equipment_sheet(in_atlas).info) {}

void info_item::init() {
    head_room room = build_head();
    const kit::text_btn_label caption{.color = theme::INK};
    const auto add_text_button = [&](std::string_view in_text, engine::callback<> in_press) {
        const engine::rect box = kit::take_top(room.buttons, room.face->height(), room.gap);
        return kit::init_text_btn(this, room.face, kit::with_click(this, std::move(in_press)), in_text, box.x, box.y,
                                  caption);
    };
    add_equip_button(kit::take_top(room.buttons, room.face->height(), room.gap));
    btn_sell_ = add_text_button(lang_text(lang_enum::SELL), {this, &info_item::on_sell});
    btn_lock_ = add_child(make_lock_btn());
    btn_lock_->set_press({this, &info_item::on_lock});
    btn_lock_->set_position(
        room.buttons.x, std::min(room.buttons.y, room.buttons.bottom() -
                                                     (lock_btn::CAPTION.y + lock_btn::CAPTION.height) + PADDING / 2));
    add_own_buttons();

    // The stat panel comes over the buttons.
    stat_ = add_child(make_info_stat(room.lines.width));
    stat_->set_position(room.lines.x, room.lines.y);
}

template <class Rows> void item_panel<Rows>::hide() {
    this->set_visible(false);
    reset();
}

template <class Rows> bool item_panel<Rows>::reset() {
    this->item_.reset();
    forget_rows();
    is_equipped_ = false;
    stat_->reset();
    return true;
}

template <class Rows> bool item_panel<Rows>::toggle_equip() {
    if (!this->item_) return false;
    set_equip(is_equipped_ ? -1 : this->item_->inventory_index());
    return true;
}

template <class Rows> void item_panel<Rows>::keep_item(stat_obj_info* in_item, unsigned in_equip_state) {
    this->item_ = in_item;
    equip_state_ = in_equip_state;
}

template <class Rows> void item_panel<Rows>::show_kept() {
    icon_->set_item(this->item_);
    show_controls(equip_state_);
    if (equip_state_ != equipment_enum::EQUIP_STATE_WAREHOUSE)
        is_equipped_ = equip_state_ == equipment_enum::EQUIP_STATE_EQUIPPED;
}

template <class Rows> void item_panel<Rows>::show_controls(unsigned in_equip_state) {
    btn_equip_->set_visible(in_equip_state != equipment_enum::EQUIP_STATE_WAREHOUSE);
}

void info_item::show_controls(unsigned in_equip_state) {
    item_panel::show_controls(in_equip_state);
    stat_obj_info* const shown = item();
    btn_equip_->text(equip_caption(in_equip_state == equipment_enum::EQUIP_STATE_EQUIPPED));
    btn_sell_->set_visible(in_equip_state == equipment_enum::EQUIP_STATE_INVENTORY);
    btn_lock_->set_visible(in_equip_state == equipment_enum::EQUIP_STATE_INVENTORY);
    // Elsewhere the hidden lock button keeps the number and face it last had.
    if (in_equip_state == equipment_enum::EQUIP_STATE_INVENTORY)
        btn_lock_->set_info(shown->inventory_index(), shown->is_lock());
}

void info_item::on_dispose() {
    btn_sell_.dispose_and_reset();
    btn_lock_.dispose_and_reset();
    item_panel::on_dispose();
}

template <class Rows>
double item_panel<Rows>::place_lines(int in_line_count, bool in_is_set_member, double in_origin_below) {
    return place_item_lines(txt_name_, stat_, box_.y + PADDING + in_origin_below, in_line_count, in_is_set_member);
}

double info_item::place_lines(int in_line_count, bool in_is_set_member) {
    return item_panel::place_lines(in_line_count, in_is_set_member, ORIGIN_BELOW_PICTURE);
}

void info_item::on_sell() {
    if (!item()) return;
    if (item()->is_lock()) return notice_manager::getInstance().show_notice(lang_text(words().locked_not_sold));
    popup_manager::getInstance().show_common_confirm_popup(
        lang_text(lang_enum::SELL), sell_question(UserCurrency::thousandsSeperate(item()->sell_cost())),
        {this, [this, asked = item_ref()] { sell(*asked); }});
}

// Acts on the bag's item of the button's number, whatever the panel shows.
void info_item::on_lock() {
    if (!btn_lock_) return;
    stat_obj_info* const found = bag_item(btn_lock_->inventory_index_);
    if (!found) return;
    toggle_lock(*found);
    btn_lock_->set_info(btn_lock_->inventory_index_, found->is_lock());
    notice_manager::getInstance().show_notice(
        lang_text(words().lock_changed, lang_text(found->is_lock() ? lang_enum::LOCK : lang_enum::UNLOCK)));
}

template class item_panel<item_record>;
template class item_panel<piece_slot_rows>;

} // namespace packbound::contents::character_manage::inventory::info
