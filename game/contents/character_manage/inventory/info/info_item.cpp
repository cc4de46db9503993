/*
 * Supplies what item panels share: the lock and warehouse buttons, the head picture, the column of
 * text buttons, the sale question, and the title with its layout. The free helpers keep no state;
 * they work on the panel, item or fields handed in, and place_item_lines returns the spacing for
 * its caller to apply. The buttons do keep state: set_info stores an item's number together with
 * the matching face, so a panel that reads the number back gets the item on show. It must
 * therefore run again whenever the shown item, its store or its lock flag changes.
 */
#include "game/contents/character_manage/inventory/info/info_item.h"

#include "game/contents/character_manage/inventory/inven/inven_abstract.h"
#include "game/ui/common/pic/stat_obj_pic.h"
#include "game/ui/util/vexel/text_align_enum.h"

#include "game/logic/cube/info/cube_info_manager.h"
#include "game/logic/equipment/equipment_enum.h"
#include "game/logic/equipment/equipment_manager.h"
#include "game/logic/equipment/info/equipment_info_manager.h"

namespace packbound::contents::character_manage::inventory::info {
namespace {

using logic::equipment::equipment_enum;
using namespace item_head;

// The largest count that still gets the roomy places: 3 lines use FEW_LINES_PLACES, 4 already use
// MANY_LINES.
constexpr int FEW_LINES = 3;
/// By what the piece holds: where the name line and the stat lines stand, from the panel's origin, and the lines'
/// spacing.
struct line_places {
    double name_y;
    double stat_y;
    double interval;
};
// Negative places lie above the origin. With the origin ORIGIN_BELOW_PICTURE = 22 under the
// picture's top, the name stands at 22 - 50 = -28, so 28 above the picture.
constexpr line_places SET_MEMBER{-50, -20, 23};
// Four stat lines begin at 34, 61, 88 and 115 from the origin.
constexpr line_places MANY_LINES{2, 34, 27};
constexpr line_places FEW_LINES_PLACES{32, 67, 31};
} // namespace

// The flag turns first, because the button's face and the notice both read is_lock() afterwards.
// The index is not used to find the item, only stored in the button, so it has to be the number of
// io_item itself.
template <class Item, bool SmallCaption>
void toggle_item_lock(Item& io_item, lock_btn_of<SmallCaption>& io_btn, int in_inventory_index,
                      lang_enum::text_id in_notice) {
    io_item.toggle_lock();
    io_btn.set_info(in_inventory_index, io_item.is_lock());
    notice_manager::getInstance().show_notice(
        lang_text(in_notice, lang_text(io_item.is_lock() ? lang_enum::LOCK : lang_enum::UNLOCK)));
}

// The header only declares this template, so other sources can link just the pairs instantiated
// here. A new item kind needs its own line.
template void toggle_item_lock<equipment_info, false>(equipment_info&, lock_btn_of<false>&, int, lang_enum::text_id);
template void toggle_item_lock<cube_info, true>(cube_info&, lock_btn_of<true>&, int, lang_enum::text_id);

// The frame is added before the face, so the face comes later among the panel's children and is
// not covered by it. On a place of PICTURE_SIZE 112 the 103 wide face leaves 4.5 free on each
// side.
template <class Pic>
void add_head_picture(engine::sprite* in_panel, engine::texture_atlas* in_atlas, const engine::rect& in_place,
                      engine::ref<engine::image>& out_frame, engine::ref<Pic>& out_face) {
    out_frame = kit::add_icon(in_panel, in_place, in_atlas->get_texture("btn_type3"));
    const engine::rect face = kit::centered(in_place, INFO_PICTURE, INFO_PICTURE);
    out_face = in_panel->add_child(engine::make<Pic>("", face.width, face.height));
    out_face->set_position(face.x, face.y);
}

template void add_head_picture<equipment_pic>(engine::sprite*, engine::texture_atlas*, const engine::rect&,
                                              engine::ref<engine::image>&, engine::ref<equipment_pic>&);
template void add_head_picture<cube_pic>(engine::sprite*, engine::texture_atlas*, const engine::rect&,
                                         engine::ref<engine::image>&, engine::ref<cube_pic>&);

void open_detail_on_touch_end(engine::sprite* in_panel, engine::display_object* in_picture,
                              std::function<void()> in_open) {
    in_picture->set_touchable(true);
    // The listener lives on the picture, so the picture outlives every touch it hears.
    in_picture->add_event_listener(engine::TOUCH, in_panel,
                                   [in_picture, open = std::move(in_open)](const engine::touch_event& in_touch) {
                                       // The listener holds its own copy of the callback but a
                                       // bare pointer to the picture. Whatever the callback
                                       // captures must stay valid as long as the listener does.
                                       if (ui_util::is_touch_end(in_touch, in_picture)) open();
                                   });
}

// take_top works on the caller's own rectangle, so passing the same column to several calls stacks
// the buttons downwards in the order of the calls. The height taken is that of the face texture.
text_button* add_column_button(engine::sprite* in_panel, engine::texture* in_face, engine::rect& io_column,
                               double in_gap, std::string_view in_text, engine::callback<> in_press) {
    const engine::rect place = kit::take_top(io_column, in_face->height(), in_gap);
    return kit::init_text_btn(in_panel, in_face, kit::with_click(in_panel, std::move(in_press)), in_text, place.x,
                              place.y, kit::text_btn_label{.color = theme::INK});
}

// The question is a function so that its text is built only when the popup really opens; for a
// locked item neither it nor the sale callback runs.
void ask_to_sell(bool in_is_locked, lang_enum::text_id in_locked_notice,
                 const std::function<std::string()>& in_question, engine::callback<> in_sell) {
    if (in_is_locked) {
        notice_manager::getInstance().show_notice(lang_text(in_locked_notice));
        return;
    }
    popup_manager::getInstance().show_common_confirm_popup(lang_text(lang_enum::SELL), in_question(),
                                                           std::move(in_sell));
}

// The piece's data row is read without a null check, so the piece must have one.
void write_piece_title(engine::text_field* in_name, engine::text_field* in_grade, const equipment_info& in_piece) {
    const logic::equipment::equipment_manager& pieces = logic::equipment::equipment_manager::getInstance();
    const auto& row = *in_piece.data();
    const std::string wearers = pieces.str_equip_type(row.unit_type(), row.unit_range(), row.unit_index());
    const unsigned color = equipment_enum::get_grade_color(row.grade());
    const std::string name = pieces.str_name(in_piece.base_data());
    // A name "Ring" with wearers "Knight" becomes "Ring(Knight)"; without wearers the brackets are
    // left out too.
    in_name->set_text(wearers.empty() ? name : fill_text("{0}({1})", name, wearers));
    in_name->set_color(color);
    // Body armour and the hammers show no grade at all.
    if (!pieces.has_grade(row.index(), in_piece.type())) {
        // The old grade text stays in the hidden field. That is why the other path sets the field
        // visible again: the same field may have served a piece without a grade before.
        in_grade->set_visible(false);
        return;
    }
    in_grade->set_text(fill_text("<{0}>", equipment_enum::str_grade(row.grade(), true)));
    in_grade->set_color(color);
    in_grade->set_visible(true);
}

// Membership of a set outranks the line count. For an origin of 100 and 4 lines outside a set, the
// name goes to 102 and the lines to 134, and 27 is returned; the spacing is not applied here.
double place_item_lines(engine::display_object* in_name, engine::display_object* in_lines, double in_origin,
                        int in_line_count, bool in_is_set_member) {
    const bool is_many = in_line_count > FEW_LINES;
    const line_places& places = in_is_set_member ? SET_MEMBER : is_many ? MANY_LINES : FEW_LINES_PLACES;
    in_name->set_y(in_origin + places.name_y);
    in_lines->set_y(in_origin + places.stat_y);
    return places.interval;
}

// The atlas is kept because set_info fetches a new texture from it at each change of face. The
// caption stays empty until the first set_info.
template <class State>
icon_btn<State>::icon_btn(engine::texture_atlas* in_atlas, std::string_view in_frame, const engine::rect& in_caption)
    : atlas_(in_atlas) {
    // Darkened while pressed.
    btn_ = ui_util::init_btn(this, in_atlas, in_frame, "", kit::with_click(this, {this, [] {}}), 0, 0, true);
    // The black bar goes into the button's own contents, while the text is added to the sprite
    // afterwards and so lies over the bar.
    kit::init_rect(btn_->contents(), in_caption, theme::BLACK, 0, true);
    txt_ = kit::add_text(this, in_caption, "", theme::CAPTION_LIGHT.sized(theme::SIZE_CAPTION));
}

void show_icon_face(engine::texture_atlas& in_atlas, engine::button& io_btn, engine::text_field& io_caption,
                    std::string_view in_frame, int in_caption_id) {
    io_btn.set_texture(in_atlas.get_texture(in_frame));
    io_caption.set_text(lang_text(in_caption_id));
}

template class icon_btn<lock_btn_state>;
template class icon_btn<warehouse_btn_state>;

// The face offers the action, not the state. This call does not touch the item's flag, so the
// caller passes the flag as it is after the change.
template <bool SmallCaption> void lock_btn_of<SmallCaption>::set_info(int in_inventory_index, bool in_is_locked) {
    inventory_index_ = in_inventory_index;
    in_is_locked ? show_icon_face(*atlas_, *btn_, *txt_, "equipment/btn_unlock", lang_enum::UNEQUIP)
                 : show_icon_face(*atlas_, *btn_, *txt_, "equipment/btn_lock", lang_enum::LOCK_DO);
}

template class lock_btn_of<false>;
template class lock_btn_of<true>;

// The number counts within the store that the flag names: 5 in the bag and 5 in the warehouse are
// different pieces. Both are therefore replaced together.
void warehouse_btn::set_info(int in_inventory_index, bool in_is_in_warehouse) {
    inventory_index_ = in_inventory_index;
    is_in_warehouse_ = in_is_in_warehouse;
    in_is_in_warehouse ? show_icon_face(*atlas_, *btn_, *txt_, "equipment/btn_warehouse_out", lang_enum::WAREHOUSE_LOAD)
                       : show_icon_face(*atlas_, *btn_, *txt_, "equipment/btn_warehouse_in", lang_enum::WAREHOUSE_SAVE);
}

} // namespace packbound::contents::character_manage::inventory::info
