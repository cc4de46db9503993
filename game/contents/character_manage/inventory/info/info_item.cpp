#include "game/contents/character_manage/inventory/info/info_item.h"
#include "game/ui/util/vexel/text_align_enum.h"

#include "game/logic/equipment/equipment_enum.h"
#include "game/tutorial/logic/tutorial_manager.h"

namespace packbound::contents::character_manage::inventory::info {
namespace {

using logic::equipment::equipment_enum;

constexpr double PADDING = 12;
constexpr double PICTURE_SIZE = 112;
/// The piece's picture on its "btn_type3" frame.
constexpr double INFO_PICTURE = 103;
constexpr double GRADE_HEIGHT = 56;
constexpr double NAME_HEIGHT = 38;
constexpr const char* BUTTON_FACE = "btn_type2";
constexpr double ICON_BUTTON_HEIGHT = icon_btn::CAPTION.y + icon_btn::CAPTION.height;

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
/// The character screen's panel has its origin this far below the top of the picture, so that a set's name stands
/// on the sheet under the beam and not over the captions of the ground above it; the duel editor's has it at the
/// picture's top, and a set's name stands above the picture.
constexpr double ORIGIN_BELOW_PICTURE = 22;
constexpr engine::point DUEL_NAME_BOX{310, 27};
constexpr engine::point DUEL_GRADE_BOX{145, 27};
constexpr double DUEL_TITLE_SIZE = 20;
constexpr engine::point DUEL_SYMBOL_POS{76, -21};
/// The legend symbol reaches past the picture's right edge: the name and the lines begin beyond it.
constexpr double DUEL_SYMBOL_WIDTH = 64;
// The duel button's caption, in the middle of its face.
constexpr engine::point DUEL_CAPTION_BOX{153, 32};

} // namespace

icon_btn::icon_btn(engine::texture_atlas* in_atlas, std::string_view in_frame, engine::callback<> in_callback,
                   const engine::rect& in_caption)
    : atlas_(in_atlas) {
    // Darkened while pressed.
    btn_ = ui_util::init_btn(this, in_atlas, in_frame, "", kit::with_click(this, std::move(in_callback)), 0, 0, true);
    kit::init_rect(btn_->contents(), in_caption, theme::BLACK, 0, true);
    txt_ = kit::add_text(this, in_caption, "", theme::CAPTION_LIGHT.sized(theme::SIZE_CAPTION));
}

void icon_btn::set_face(std::string_view in_frame, int in_caption_id) {
    btn_->set_texture(atlas_->get_texture(in_frame));
    txt_->set_text(lang_text(in_caption_id));
}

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

void info_item::init() {
    set_visible(false);
    head_ = kit::init_sprite(this);
    engine::rect room = box_.grown(-PADDING);

    engine::rect left = kit::take_left(room, PICTURE_SIZE, layout::GAP);
    const engine::rect picture = kit::take_top(left, PICTURE_SIZE, 0);
    icon_ = head_->add_child(engine::make<item_icon>(picture, "", atlas_->get_texture("btn_type3"), INFO_PICTURE));
    // A touch that ends on the picture itself, not on the frame's rim round it, opens its piece's detail, and only
    // while a piece is on show: the duel's blank panel has none.
    add_touch_area(head_, kit::centered(picture, INFO_PICTURE, INFO_PICTURE), {this, [this] {
                                                                                   if (item_) show_detail();
                                                                               }});
    if (has_grade_line())
        txt_grade_ =
            kit::add_text(head_, kit::take_top(left, GRADE_HEIGHT), "", theme::BODY_LIGHT.sized(theme::SIZE_CAPTION),
                          text_align_enum::CENTER, text_align_enum::TOP);

    // Both text buttons stand at the size of the one face, the screen's light "btn_type2", with ink captions.
    engine::texture* const face = atlas_->get_texture(BUTTON_FACE);
    engine::rect right = kit::take_right(room, face->width(), theme::GRID);
    txt_name_ = kit::add_text(head_, kit::take_top(room, NAME_HEIGHT, 0), "", theme::BODY_LIGHT.sized(theme::SIZE_TAB),
                              text_align_enum::LEFT);

    const double gap = layout::stretched(2, layout::GAP);
    const text_button::label caption{.color = theme::INK};
    const auto add_text_button = [&](std::string_view in_text, engine::callback<> in_press) {
        const engine::rect box = kit::take_top(right, face->height(), gap);
        return kit::init_text_btn(this, face, kit::with_click(this, std::move(in_press)), in_text, box.x, box.y,
                                  caption);
    };
    const engine::rect equip_box = kit::take_top(right, face->height(), gap);
    const auto add_equip_button = [&] {
        btn_equip_ = kit::init_text_btn(this, face, kit::with_click(this, {this, [this] { toggle_equip(); }}), "",
                                        equip_box.x, equip_box.y, caption);
    };
    // A panel that only equips has its lines reach under the button, which stands over them: it comes last.
    // A panel that only equips has no selling, locking or storing buttons at all.
    if (!only_equips_) {
        add_equip_button();
        btn_sell_ = add_text_button(lang_text(lang_enum::SELL), {this, &info_item::on_sell});
        btn_lock_ = add_child(make_lock_btn({this, &info_item::on_lock}));
        btn_lock_->set_position(right.x, std::min(right.y, right.bottom() - ICON_BUTTON_HEIGHT + PADDING / 2));
        add_own_buttons();
    }

    // The stat panel comes over the buttons of the character screen. The duel's one button stands at the top, beside
    // the name, so the lines go on under it.
    if (only_equips_) room.width = box_.right() - PADDING - room.x;
    stat_ = add_child(make_info_stat(room.width));
    stat_->set_position(room.x, room.y);
    if (only_equips_) add_equip_button();
}

engine::ref<stat_panel> info_item::make_info_stat(double in_width) const { return engine::make<info_stat>(in_width); }

void info_item::hide() {
    set_visible(false);
    reset();
}

void info_item::reset() {
    item_.reset();
    is_equipped_ = false;
    stat_->reset();
}

bool info_item::toggle_equip() {
    if (!item_) return false;
    set_equip(is_equipped_ ? -1 : item_->inventory_index());
    return true;
}

bool info_item::tuto_equip_btn_find() const {
    const engine::display_object* const button = btn_equip();
    if (!button) return false;
    position root;
    ui_util::get_root_pos(button, root);
    tutorial::tutorial_manager::getInstance().next_step(
        0, engine::rect{root.x(), root.y(), button->width(), button->height()});
    return true;
}

void info_item::show_item(stat_obj_info* in_item, unsigned in_equip_state) {
    item_ = in_item;
    equip_state_ = in_equip_state;
    const bool is_worn = equip_state_ == equipment_enum::EQUIP_STATE_EQUIPPED;
    if (equip_state_ != equipment_enum::EQUIP_STATE_WAREHOUSE) is_equipped_ = is_worn;
    icon_->set_item(in_item);
    btn_equip_->set_visible(equip_state_ != equipment_enum::EQUIP_STATE_WAREHOUSE);
    btn_equip_->text(equip_caption(is_worn, is_pvp()));
    // The duel's caption is red and a little smaller.
    btn_equip_->fontColor(is_pvp() ? DUEL_RED : theme::INK);
    btn_equip_->text_field()->set_font_size(is_pvp() ? theme::SIZE_BODY : theme::SIZE_BUTTON);
    if (btn_sell_) btn_sell_->set_visible(equip_state_ == equipment_enum::EQUIP_STATE_INVENTORY && can_sell());
    if (!btn_lock_) return;
    btn_lock_->set_visible(equip_state_ == equipment_enum::EQUIP_STATE_INVENTORY && can_sell());
    btn_lock_->set_info(in_item->inventory_index(), in_item->is_lock());
}

void info_item::use_duel_look() {
    if (std::exchange(is_duel_look_, true)) return;
    txt_name_->set_width(DUEL_NAME_BOX.x);
    txt_name_->set_height(DUEL_NAME_BOX.y);
    txt_name_->set_font_size(DUEL_TITLE_SIZE);
    // The grade stays centred under the picture.
    txt_grade_->set_x(txt_grade_->x() + (txt_grade_->width() - DUEL_GRADE_BOX.x) / 2);
    txt_grade_->set_width(DUEL_GRADE_BOX.x);
    txt_grade_->set_height(DUEL_GRADE_BOX.y);
    txt_grade_->set_font_size(DUEL_TITLE_SIZE);
    icon_->set_symbol_pos(DUEL_SYMBOL_POS);
    const double text_x = std::max(txt_name_->x(), box_.x + PADDING + (PICTURE_SIZE - INFO_PICTURE) / 2 +
                                                       DUEL_SYMBOL_POS.x + DUEL_SYMBOL_WIDTH + theme::GRID);
    txt_name_->set_x(text_x);
    stat_->set_x(text_x);
    engine::text_field* const caption = btn_equip_->text_field();
    caption->set_width(DUEL_CAPTION_BOX.x);
    caption->set_height(DUEL_CAPTION_BOX.y);
    caption->set_position((btn_equip_->width() - DUEL_CAPTION_BOX.x) / 2,
                          (btn_equip_->height() - DUEL_CAPTION_BOX.y) / 2);
}

double info_item::place_lines(int in_line_count, bool in_is_set_member) {
    const bool is_many = in_line_count > FEW_LINES;
    const line_places& places = in_is_set_member ? SET_MEMBER : is_many ? MANY_LINES : FEW_LINES_PLACES;
    const double origin = box_.y + PADDING + (is_pvp() ? 0 : ORIGIN_BELOW_PICTURE);
    txt_name_->set_y(origin + places.name_y);
    stat_->set_y(origin + places.stat_y);
    return places.interval;
}

void info_item::on_sell() {
    if (!item_) return;
    if (item_->is_lock()) return notice_manager::getInstance().show_notice(lang_text(words().locked_not_sold));
    popup_manager::getInstance().show_common_confirm_popup(
        lang_text(lang_enum::SELL), sell_question(UserCurrency::thousandsSeperate(item_->sell_cost())),
        {this, [this, asked = item_] { sell(*asked); }});
}

void info_item::on_lock() {
    if (!item_ || !btn_lock_ || item_->inventory_index() != btn_lock_->inventory_index()) return;
    toggle_lock();
    btn_lock_->set_info(item_->inventory_index(), item_->is_lock());
    notice_manager::getInstance().show_notice(
        lang_text(words().lock_changed, lang_text(item_->is_lock() ? lang_enum::LOCK : lang_enum::UNLOCK)));
}

} // namespace packbound::contents::character_manage::inventory::info
