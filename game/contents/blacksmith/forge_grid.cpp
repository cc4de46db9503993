#include "game/contents/blacksmith/forge_grid.h"

#include <algorithm>

#include "game/logic/equipment/equipment_enum.h"
#include "game/logic/equipment/info/equipment_info.h"
#include "game/ui/common/pic/stat_obj_pic.h"

namespace packbound::contents::blacksmith {
namespace {

using equipment_enum = logic::equipment::equipment_enum;

constexpr int POOL_ROWS = 4;

} // namespace

} // namespace packbound::contents::blacksmith

namespace packbound::contents::blacksmith_reinforcement::equipment::list::contents {

using blacksmith::forge_grid;

/// The grid's button in its fifth cell, with its caption and, where the look names one, a picture on it.
class contents_select : public contents_abstract {
public:
    contents_select(const forge_grid* in_grid, engine::callback<> in_on_press)
        : grid_(in_grid), on_press_(std::move(in_on_press)) {}

    static constexpr int TYPE_OK = forge_grid::TYPE_OK;
    static constexpr int TYPE_PREV = forge_grid::TYPE_PREV;

    // The grid keeps the state for the cell that shows its button after the rows are recycled; a grid of many
    // choices names its button itself. The cell holds no piece, so it answers as every cell without one.
    bool refresh(const equipment_info*) override {
        if (grid_->is_multiple_) {
            if (btn_) btn_->text(grid_->caption_);
        } else {
            grid_->action_type() == TYPE_PREV ? set_type_prev() : set_type_ok();
        }
        return false;
    }
    int item_type() const override { return forge_grid::TYPE_SELECT; }
    /// `TYPE_OK` or `TYPE_PREV`.
    int type() const { return type_; }
    bool set_type_ok() { return set_type(TYPE_OK, lang_enum::TXT_REINFORCEMENT_SELECT_OK); }
    bool set_type_prev() { return set_type(TYPE_PREV, lang_enum::TXT_REINFORCEMENT_PREV); }

private:
    void init() override {
        const forge_grid::action_look& look = grid_->action_;
        btn_ = ui_util::init_text_btn(this, grid_->atlas_->get_texture(look.frame), std::move(on_press_), "",
                                      look.place.x, look.place.y, look.label);
        if (!btn_) return;
        btn_->text_valign(look.caption_valign);
        if (look.symbol.empty()) return;
        if (engine::image* const symbol = ui_util::init_img(btn_, grid_->atlas_, look.symbol)) {
            symbol->set_position((btn_->width() - symbol->width()) / 2, (btn_->height() - symbol->height()) / 2);
            symbol->set_touchable(false);
        }
    }

    bool set_type(int in_type, int in_text) {
        type_ = in_type;
        if (btn_) btn_->text(lang_text(in_text));
        return true;
    }

    engine::weak<const forge_grid> grid_;
    engine::callback<> on_press_;
    engine::ref<text_button> btn_;
    int type_ = TYPE_OK;
};

} // namespace packbound::contents::blacksmith_reinforcement::equipment::list::contents

namespace packbound::contents::blacksmith {
namespace forge_cell {

int item::item_type() const {
    const forge_grid::entry& shown = list_row::info();
    return shown.is_action ? forge_grid::TYPE_SELECT : shown.piece ? forge_grid::TYPE_NORMAL : forge_grid::TYPE_EMPTY;
}

bool item::set_btn_ok() {
    return contents_ && contents_->item_type() == forge_grid::TYPE_SELECT &&
           static_cast<contents_select*>(contents_.get())->set_type_ok();
}

bool item::set_btn_prev() {
    return contents_ && contents_->item_type() == forge_grid::TYPE_SELECT &&
           static_cast<contents_select*>(contents_.get())->set_type_prev();
}

int item::inventory_index() const {
    const equipment_info* const piece = info();
    return piece ? piece->inventory_index() : -1;
}

int item::equipment_base_index() const {
    const equipment_info* const piece = info();
    return piece ? piece->base_index() : -1;
}

const contents_normal* item::normal() const {
    return contents_ && contents_->item_type() == forge_grid::TYPE_NORMAL
               ? static_cast<const contents_normal*>(contents_.get())
               : nullptr;
}

void item::refresh() {
    const int kind = item_type();
    if (!contents_ || contents_->item_type() != kind) remake(kind);
    const equipment_info* const piece = info();
    contents_->refresh(piece);
    if (piece && (grid_->is_multiple_ ? *list_row::info().is_select : grid_->is_selected(piece))) {
        contents_->select();
    } else {
        contents_->unselect();
    }
}

void item::reset() {
    if (contents_) contents_->reset();
}

void item::remake(int in_kind) {
    if (contents_) contents_->dispose();
    if (in_kind == forge_grid::TYPE_SELECT) {
        // The button's sound follows what it has done.
        const engine::callback<> act{this, [this] {
                                         if (grid_->is_multiple_) {
                                             grid_->on_action();
                                         } else {
                                             grid_->select_ok(
                                                 static_cast<const contents_select*>(contents_.get())->type());
                                         }
                                         play_click();
                                     }};
        contents_ = add_child(engine::make<contents_select>(grid_.get(), unless_dragged(act)));
        set_click_area(nullptr);
    } else if (in_kind == forge_grid::TYPE_EMPTY) {
        contents_ = add_child(engine::make<contents_empty>(grid_->atlas_));
        set_click_area(nullptr);
    } else {
        auto shown = engine::make<contents_normal>(grid_->atlas_, grid_->shows_lock_);
        contents_ = add_child(shown);
        // Only a touch that ends on the picture chooses the piece.
        set_click_area(shown->picture());
    }
}

} // namespace forge_cell

forge_grid::forge_grid(const engine::texture_atlas* in_atlas, const engine::rect& in_viewport, action_look in_action,
                       bool in_is_multiple, bool in_shows_lock)
    : atlas_(in_atlas), viewport_(in_viewport), action_(std::move(in_action)), is_multiple_(in_is_multiple),
      shows_lock_(in_shows_lock) {
    // A grid of one choice builds its button in the OK state.
    if (!is_multiple_) set_action_type(TYPE_OK);
}

void forge_grid::init() {
    if (!list_obj_) add_child(make_holder());
}

engine::ref<list_view<forge_grid::entry>> forge_grid::make_holder() {
    if (list_obj_) return list_obj_;
    const list_layout cells{.item_width = CELL_SIZE.x,
                            .item_height = CELL_SIZE.y,
                            .line_length = COLUMNS,
                            .gap_h = CELL_GAP.x,
                            .gap_v = CELL_GAP.y,
                            .start_x = 0,
                            .start_y = FIRST_ROW_Y,
                            .pool_lines = POOL_ROWS};
    const auto make_row = [this]() -> engine::ref<row_layer> { return new_item(); };
    list_obj_ = engine::make<list_view<entry>>(viewport_, cells, make_row);
    list_obj_->add_event_listener(list_obj::EVENT_ITEM_CLICK, this, &forge_grid::on_click);
    return list_obj_;
}

void forge_grid::reset() {
    list_obj_->make_list({});
    select_item_.reset();
    current_slot_equipment_info_.reset();
}

void forge_grid::clear() {
    select_item_.reset();
    current_slot_equipment_info_.reset();
    list_obj_->make_list({});
}

void forge_grid::make(const std::vector<equipment_info*>& in_pieces, equipment_info* in_current) {
    // A grid of many choices leaves the marks on the cells, place by place; its screen clears them when it wants.
    std::vector<bool> marks;
    if (is_multiple_)
        for (const entry& cell : list_obj_->records()) marks.push_back(*cell.is_select);
    reset();
    current_slot_equipment_info_ = in_current;
    std::vector<entry> entries;
    for (equipment_info* const piece : in_pieces) {
        if (std::ssize(entries) == ACTION_INDEX) entries.push_back({.is_action = true});
        entries.push_back({.piece = piece});
    }
    while (std::ssize(entries) < LEAST_CELLS) entries.push_back({.is_action = std::ssize(entries) == ACTION_INDEX});
    for (std::size_t place = 0; place < marks.size() && place < entries.size(); ++place)
        *entries[place].is_select = marks[place];
    list_obj_->make_list(std::move(entries));
    if (is_multiple_) return;
    // A grid that goes back starts in its back state, and the piece already in the slot leads it highlighted.
    if (hands_none_) set_btn_prev();
    if (in_current && !in_pieces.empty() && in_pieces.front() == in_current) select(in_current);
}

bool forge_grid::select(equipment_info* in_piece) {
    if (!in_piece || in_piece == select_item_.get()) return false;
    const auto& listed = list_obj_->records();
    if (std::none_of(listed.begin(), listed.end(), [&](const entry& in_entry) { return in_entry.piece == in_piece; }))
        return false;
    select_item_ = in_piece;
    // The way back stays offered while the piece already in the slot is highlighted.
    if (hands_none_) set_action_type(in_piece == current_slot_equipment_info_.get() ? TYPE_PREV : TYPE_OK);
    list_obj_->refresh();
    dispatch_event(EVENT_SELECT, in_piece);
    return true;
}

bool forge_grid::unselect() {
    if (!select_item_) return false;
    select_item_.reset();
    list_obj_->refresh();
    return true;
}

bool forge_grid::select_ok(int in_button_type) {
    equipment_info* const highlighted = select_item_.get();
    if (!highlighted) {
        if (!hands_none_) return false;
        dispatch_event(EVENT_SELECT_OK, nullptr);
        return true;
    }
    // In the back state the piece already in the slot goes back as it came, locked or not.
    if (in_button_type != TYPE_OK || !highlighted->is_lock()) {
        dispatch_event(EVENT_SELECT_OK, highlighted);
        return true;
    }
    // The piece highlighted when the player confirms.
    popup_manager::getInstance().show_common_confirm_popup(
        lang_text(lang_enum::TXT_CONFIRM), lang_text(lang_enum::LOCK_EQUIPMENT_SELECT),
        {this, [this] { dispatch_event(EVENT_SELECT_OK, select_item_.get()); }});
    return true;
}

bool forge_grid::set_all(bool in_is_select) {
    if (list_obj_->records().empty()) return false;
    for (const entry& cell : list_obj_->records()) *cell.is_select = in_is_select && cell.piece;
    list_obj_->refresh();
    return true;
}

std::vector<equipment_info*> forge_grid::selected() const {
    std::vector<equipment_info*> marked;
    for (const entry& cell : list_obj_->records())
        if (cell.piece && *cell.is_select) marked.push_back(cell.piece);
    return marked;
}

std::vector<equipment_info*> forge_grid::pieces() const {
    std::vector<equipment_info*> listed;
    for (const entry& shown : list_obj_->records())
        if (shown.piece) listed.push_back(shown.piece);
    return listed;
}

void forge_grid::set_action_caption(std::string in_caption) {
    caption_ = std::move(in_caption);
    list_obj_->refresh();
}

void forge_grid::set_action_type(int in_type) {
    action_type_ = in_type;
    caption_ =
        lang_text(in_type == TYPE_OK ? lang_enum::TXT_REINFORCEMENT_SELECT_OK : lang_enum::TXT_REINFORCEMENT_PREV);
}

bool forge_grid::set_btn_ok() {
    set_action_type(TYPE_OK);
    list_obj_->refresh();
    return true;
}

bool forge_grid::set_btn_prev() {
    set_action_type(TYPE_PREV);
    list_obj_->refresh();
    return true;
}

engine::ref<forge_cell::item> forge_grid::new_item() { return engine::make<forge_cell::item>(this); }

const engine::display_object* forge_grid::get_cell(int in_position) const {
    const auto* const holder = static_cast<const forge_cell::item*>(list_obj_->shown_row(in_position));
    const forge_cell::contents_normal* const shown = holder && holder->info() ? holder->normal() : nullptr;
    return shown ? shown->slot() : nullptr;
}

bool forge_grid::is_selected(const equipment_info* in_piece) const { return in_piece && select_item_ == in_piece; }

void forge_grid::on_click(int in_position) {
    const entry& cell = list_obj_->records()[in_position];
    equipment_info* const piece = cell.piece;
    if (!piece) return;
    if (!is_multiple_) {
        // The highlighted piece touched again stays as it is, and still sounds.
        select(piece);
        return play_click();
    }
    *cell.is_select = !*cell.is_select;
    list_obj_->refresh();
    on_select(piece, *cell.is_select);
    play_click();
}

} // namespace packbound::contents::blacksmith
