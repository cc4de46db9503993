#include "game/contents/blacksmith/equipment_picker.h"
#include "game/ui/util/vexel/text_align_enum.h"

#include "game/logic/equipment/info/equipment_info.h"
#include "game/ui/popup/vexel/popup_manager.h"

#include <algorithm>

namespace packbound::contents::blacksmith {
namespace {

constexpr double DESC_WIDTH = 615;
constexpr double DESC_LINE_HEIGHT = 32;
constexpr double DESC_SIZE = 20;
/// The game's colour for instructions, which is dark enough for paper.
constexpr theme::color DESC_COLOR = 0x0F9785;
/// Reaching out over the panel's corner, as the close button does over the other.
constexpr engine::point CORNER_ICON_PLACE{-18, -30};

} // namespace

engine::text_field* add_desc_line(engine::container* in_block, double in_y, const std::string& in_text) {
    engine::text_field* const line =
        ui_util::init_text(in_block, 0, in_y, DESC_WIDTH, DESC_LINE_HEIGHT, DESC_SIZE, DESC_COLOR,
                           font_finder::title_font_vexel(), text_align_enum::LEFT, text_align_enum::CENTER);
    line->set_text(in_text);
    return line;
}

engine::image* add_corner_icon(engine::container* in_group, const engine::texture_atlas* in_atlas) {
    return ui_util::init_img(in_group, in_atlas, "icon", CORNER_ICON_PLACE.x, CORNER_ICON_PLACE.y);
}

namespace {

using forge_cell::cells::contents_select;

forge_cell::cells::contents_select* select_cell(int in_kind, forge_cell::contents_abstract* in_contents) {
    return in_kind == forge_grid::TYPE_SELECT && in_contents ? static_cast<contents_select*>(in_contents) : nullptr;
}

} // namespace

template <class Fields> int picker_item_of<Fields>::inventory_index() const {
    const equipment_info* const piece = this->info();
    return piece ? piece->inventory_index() : -1;
}

template <class Fields> int picker_item_of<Fields>::equipment_base_index() const {
    const equipment_info* const piece = this->info();
    return piece ? piece->base_index() : -1;
}

template <class Fields> bool picker_item_of<Fields>::set_btn_prev() {
    contents_select* const cell = select_cell(this->item_type(), this->contents());
    return cell && cell->set_type_prev();
}

template <class Fields> bool picker_item_of<Fields>::set_btn_ok() {
    contents_select* const cell = select_cell(this->item_type(), this->contents());
    return cell && cell->set_type_ok();
}

template <class Fields>
picker_grid_of<Fields>::picker_grid_of(const engine::rect& in_viewport, row_factory in_make_row,
                                       engine::container* in_panel, bool in_owner_hears_scrolling)
    : forge_grid(in_viewport, std::move(in_make_row), in_panel, in_owner_hears_scrolling) {}

template <class Fields>
void forge_press_select(picker_grid_of<Fields>& in_grid, const forge_cell::cells::contents_select& in_button) {
    in_grid.select_ok(in_button.type());
}

template <class Fields> void forge_touch_piece(picker_grid_of<Fields>& in_grid, int in_position) {
    auto* const row = static_cast<forge_cell::item*>(in_grid.shown_row(in_position));
    if (!row || !row->info()) return;
    // The highlighted piece touched again stays as it is, and still sounds.
    in_grid.select(row);
    play_click();
}

template <class Fields> void forge_mark_on_refresh(const picker_grid_of<Fields>& in_grid, forge_cell::item& in_row) {
    // A row keeps the look its cell was left with unless its piece is the highlighted one.
    if (in_row.info() && in_grid.select_item_ && in_row.info() == in_grid.select_item_->info()) in_row.select();
}

template <class Fields> void picker_grid_of<Fields>::reset() {
    // The list's own reset: back to the top with every row let go, without measuring an empty fill.
    if (ui::vexel::list::list* const rows = list()) rows->reset();
    select_item_.reset();
    if constexpr (Fields::GOES_BACK) this->select_ok_item_.reset();
    current_slot_equipment_info_.reset();
}

template <class Fields> void picker_grid_of<Fields>::clear() {
    select_item_.reset();
    if constexpr (Fields::GOES_BACK) this->select_ok_item_.reset();
    current_slot_equipment_info_.reset();
    // The list's own clear: every row, its slots and its area go.
    if (ui::vexel::list::list* const rows = list()) rows->clear();
}

template <class Fields> void forge_cells_made(picker_grid_of<Fields>& in_grid) {
    // A grid that goes back then puts its button into the back state; the piece already in the slot then leads it
    // highlighted.
    if constexpr (Fields::GOES_BACK) {
        in_grid.select_ok_item_ =
            static_cast<forge_cell::item*>(in_grid.row_at(picker_grid_of<Fields>::INDEX_ITEM_SELECT_OK));
        if (auto* const button = static_cast<picker_item_of<Fields>*>(in_grid.select_ok_item_.get()))
            button->set_btn_prev();
    }
    auto* const first = static_cast<forge_cell::item*>(in_grid.shown_row(0));
    if (first && in_grid.current_slot_equipment_info_ && first->info() == in_grid.current_slot_equipment_info_.get())
        in_grid.select(first);
}

template <class Fields> bool picker_grid_of<Fields>::select(forge_cell::item* in_row) {
    if (!in_row || !in_row->info() || in_row == select_item_.get()) return false;
    // The highlight moves to this row first, then the button follows it; only the two cells change.
    if (forge_cell::item* const before = select_item_.get()) before->unselect();
    in_row->select();
    select_item_ = in_row;
    equipment_info* const piece = in_row->info();
    // The way back stays offered while the piece already in the slot is highlighted.
    if constexpr (Fields::GOES_BACK) {
        if (auto* const button = static_cast<picker_item_of<Fields>*>(this->select_ok_item_.get()))
            piece == current_slot_equipment_info_.get() ? button->set_btn_prev() : button->set_btn_ok();
    }
    dispatch_event(EVENT_SELECT, piece);
    return true;
}

template <class Fields> bool picker_grid_of<Fields>::unselect() {
    if (!select_item_) return false;
    select_item_->unselect();
    select_item_.reset();
    return true;
}

template <class Fields> bool picker_grid_of<Fields>::select_ok(int in_button_type) {
    equipment_info* const highlighted = select_item_ ? select_item_->info() : nullptr;
    if (!highlighted) {
        if constexpr (!Fields::GOES_BACK) return false;
        dispatch_event(EVENT_SELECT_OK, nullptr);
        return true;
    }
    // In the back state the piece already in the slot goes back as it came, locked or not.
    if (in_button_type != contents_select::TYPE_OK || !highlighted->is_lock()) {
        dispatch_event(EVENT_SELECT_OK, highlighted);
        return true;
    }
    // The piece highlighted when the player confirms.
    popup_manager::getInstance().show_common_confirm_popup(
        lang_text(lang_enum::TXT_CONFIRM), lang_text(lang_enum::LOCK_EQUIPMENT_SELECT),
        {this, [this] { dispatch_event(EVENT_SELECT_OK, select_item_ ? select_item_->info() : nullptr); }});
    return true;
}

template class picker_grid_of<going_back_grid_fields>;
template class picker_grid_of<one_way_grid_fields>;
template class picker_item_of<going_back_grid_fields>;
template class picker_item_of<one_way_grid_fields>;
template void forge_touch_piece(picker_grid_of<going_back_grid_fields>&, int);
template void forge_touch_piece(picker_grid_of<one_way_grid_fields>&, int);
template void forge_press_select(picker_grid_of<going_back_grid_fields>&, const forge_cell::cells::contents_select&);
template void forge_press_select(picker_grid_of<one_way_grid_fields>&, const forge_cell::cells::contents_select&);
template void forge_mark_on_refresh(const picker_grid_of<going_back_grid_fields>&, forge_cell::item&);
template void forge_mark_on_refresh(const picker_grid_of<one_way_grid_fields>&, forge_cell::item&);
template void forge_cells_made(picker_grid_of<going_back_grid_fields>&);
template void forge_cells_made(picker_grid_of<one_way_grid_fields>&);

} // namespace packbound::contents::blacksmith
