/*
 * Lists the pieces that may be broken down, keeps a mark for each cell and reports taps as game
 * manager events. The mark is reached through the record's is_select, so it can be flipped through
 * a const record, and a row drawn again takes its look from it. A tap on a piece changes the mark,
 * then the slot's look, then dispatches the event. The select-all button flips its own cell's mark
 * and dispatches that; the pieces are marked in bulk by set_all, a separate call.
 */
#include "game/contents/blacksmith_disassemble/equipment/list/list.h"

#include <algorithm>

#include "game/contents/blacksmith/equipment_offer.h"
#include "game/contents/blacksmith_disassemble/blacksmith_disassemble.h"
#include "game/logic/game/game_manager.h"

namespace packbound::contents::blacksmith_disassemble::equipment::list {

using disassemble_screen = packbound::contents::blacksmith_disassemble::blacksmith_disassemble;

namespace {

/// Under the lines that sum up the selection; it shows three rows of cells.
constexpr engine::rect VIEWPORT{37, 118, 593, 345};

} // namespace

list::list(engine::container* in_panel)
    : forge_grid(
          VIEWPORT, [] { return engine::ref<row_layer>(engine::make<item>()); }, in_panel) {}

void contents::contents_normal::init() {
    img_slot_ = ui_util::init_img(this, atlas_, "slot");
    pic_ = blacksmith::forge_cell::cells::add_piece_pic(this, callback_);
    img_grade_ = blacksmith::forge_cell::cells::add_grade_label(this, atlas_);
}

// The callback is moved into the button, so init can hand it over only once. The symbol is the
// button's child and is centred in its coordinates: 40 wide on a button of 100, it stands at x 30.
void contents::contents_all::init() {
    engine::button* const btn = ui_util::init_btn(this, atlas_, "btn_all", "", std::move(on_press_), 0, 0, true);
    if (!btn) return;
    if (engine::image* const symbol = ui_util::init_img(btn, atlas_, "all"))
        symbol->set_position((btn->width() - symbol->width()) / 2, (btn->height() - symbol->height()) / 2);
}

std::vector<equipment_info*> list::get_equipment_info_vec() { return blacksmith::equipment_offer::disassemble(); }

bool list::make(const engine::texture_atlas* in_atlas) {
    if (!in_atlas) return false;
    list_pieces(in_atlas, get_equipment_info_vec());
    return true;
}

void list::list_pieces(const engine::texture_atlas* in_atlas, const std::vector<equipment_info*>& in_pieces) {
    // The marks stay on the cells, place by place; the screen clears them when it wants.
    std::vector<bool> marks;
    // Copied out before the grid is filled again; the select-all cell's mark is carried along with
    // the pieces'.
    for (const entry& cell : records()) marks.push_back(*cell.is_select);
    // The callback holds in_pieces by reference and make passes a temporary, so it must have run
    // before this call returns.
    blacksmith::make_forge_cells(
        *this, in_atlas, [&in_pieces] { return in_pieces; }, std::move(marks));
}

bool list::set_all(bool in_is_select) {
    if (records().empty()) return false;
    for (const entry& cell : records())
        if (cell.piece) *cell.is_select = in_is_select;
    // Only the slots of the cells in view change; their pictures stand.
    for (row_layer* const shown : shown_rows()) {
        auto* const row = static_cast<blacksmith::forge_cell::item*>(shown);
        if (row->info()) in_is_select ? row->select() : row->unselect();
    }
    return true;
}

// Only the mark changes. No event goes out, so the screen can set the toggle without being called
// back.
bool list::set_all_btn(bool in_is_select_all) {
    const entry* const cell = select_all_cell();
    if (!cell) return false;
    *cell->is_select = in_is_select_all;
    return true;
}

bool list::is_select_all() const {
    const entry* const cell = select_all_cell();
    return cell && *cell->is_select;
}

// The pointer leads into records(), so it must not be kept while the grid is filled again.
const list::entry* list::select_all_cell() const {
    const auto found = std::find_if(records().begin(), records().end(),
                                    [](const entry& in_entry) { return in_entry.type == TYPE_SELECT; });
    return found == records().end() ? nullptr : &*found;
}

// An index here can lag behind the grid's position: if cell 4 has no piece, the piece in cell 5
// comes out at index 4.
std::vector<equipment_info*> list::get_info_vec() const {
    std::vector<equipment_info*> listed;
    for (const entry& shown : records())
        if (shown.piece) listed.push_back(shown.piece);
    return listed;
}

void forge_press_select(list& in_grid, const contents::contents_all& /*in_button*/) {
    // The toggle flips on its own taps alone, whatever was picked by hand in between.
    in_grid.set_all_btn(!in_grid.is_select_all());
    game_manager::getInstance().dispatch_event(disassemble_screen::EVENT_BLACKSMITH_DISASSEMBLE_SELECT_ALL,
                                               in_grid.is_select_all());
}

void forge_mark_on_refresh(const list& /*in_grid*/, blacksmith::forge_cell::item& in_row) {
    const auto& shown = static_cast<const item&>(in_row);
    if (in_row.info() && *shown.list_row::info().is_select) {
        in_row.select();
    } else {
        in_row.unselect();
    }
}

bool item::select() {
    *list_row::info().is_select = true;
    return blacksmith::forge_cell::item::select();
}

bool item::unselect() {
    *list_row::info().is_select = false;
    return blacksmith::forge_cell::item::unselect();
}

// The position is not checked, so it must be a valid index into records(). A cell out of view has
// no row, and then only its mark changes.
void forge_touch_piece(list& in_grid, int in_position) {
    const list::entry& cell = in_grid.records()[in_position];
    equipment_info* const piece = cell.piece;
    if (!piece) return;
    *cell.is_select = !*cell.is_select;
    // The touched cell's slot follows its mark; the other cells stay as they are.
    if (auto* const row = static_cast<blacksmith::forge_cell::item*>(in_grid.shown_row(in_position)))
        *cell.is_select ? row->select() : row->unselect();
    game_manager::getInstance().dispatch_event(disassemble_screen::EVENT_BLACKSMITH_DISASSEMBLE_SELECT, *cell.is_select,
                                               piece);
    play_click();
}

} // namespace packbound::contents::blacksmith_disassemble::equipment::list
