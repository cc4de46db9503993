#include "game/contents/blacksmith/equipment_picker.h"

namespace packbound::contents::blacksmith {
namespace {

constexpr double DESC_LINE_HEIGHT = 32;
/// The game's colour for instructions, which is dark enough for paper.
constexpr theme::color DESC_COLOR = 0x0F9785;
/// The choice's caption, under the mark on its face, in the colour of the rules.
constexpr text_button::label SELECT_LABEL{.box = {13, 30, 86, 60}, .size = 18, .color = DESC_COLOR};
/// Reaching out over the panel's corner, as the close button does over the other.
constexpr engine::point CORNER_ICON_PLACE{-18, -30};

} // namespace

void add_corner_icon(engine::container* in_group, const engine::texture_atlas* in_atlas) {
    ui_util::init_img(in_group, in_atlas, "icon", CORNER_ICON_PLACE.x, CORNER_ICON_PLACE.y);
}

equipment_picker::equipment_picker(engine::texture_atlas* in_atlas, const engine::rect& in_box, bool in_has_prev,
                                   double in_desc_height)
    : atlas_(in_atlas), box_(in_box), has_prev_(in_has_prev), desc_height_(in_desc_height) {}

void equipment_picker::init() {
    // The rules stand on paper and the pieces in a well, over the panels that the picker covers.
    kit::add_surface(this, kit::surface::paper, box_);
    engine::rect room = box_.grown(-theme::GAP);
    desc_ = ui_util::init_sprite(this, room.x, room.y);
    kit::take_top(room, desc_height_, theme::GRID);
    kit::add_surface(this, kit::surface::inset, room);
    character_manage::grid_options options{.columns = GRID_COLUMNS,
                                           .least_cells = GRID_LEAST_CELLS,
                                           .action_caption = lang_text(lang_enum::TXT_REINFORCEMENT_SELECT_OK),
                                           .action_frame = "btn_select",
                                           .action_label = SELECT_LABEL,
                                           .cell_size = GRID_CELL_SIZE,
                                           .cell_gap = GRID_CELL_GAP,
                                           .first_row_y = GRID_FIRST_ROW_Y,
                                           .has_empty_caption = false};
    grid_ = add_child(engine::make<character_manage::item_grid>(atlas_, room, options));
    grid_->on_select = {this, &equipment_picker::select};
    grid_->on_action = {this, &equipment_picker::select_ok};
}

void equipment_picker::refresh(const std::vector<std::string>& in_desc, double in_line_pitch,
                               std::vector<equipment_info*> in_offer, equipment_info* in_current) {
    desc_->remove_children(true);
    for (int line = 0; line < std::ssize(in_desc); ++line) {
        kit::add_text(desc_, {0, line * in_line_pitch, box_.width - 2 * theme::GAP, DESC_LINE_HEIGHT}, in_desc[line],
                      theme::BODY.sized(20).colored(DESC_COLOR), text_align::left);
    }
    current_ = in_current;
    selected_ = nullptr;
    const bool leads = !in_offer.empty() && in_offer.front() == in_current;
    grid_->make({.items = {in_offer.begin(), in_offer.end()}}, false);
    refresh_action();
    if (leads) {
        grid_->select(in_current);
        select(in_current);
    }
}

void equipment_picker::select(stat_obj_info* in_item) {
    auto* const piece = dynamic_cast<equipment_info*>(in_item);
    if (!piece || piece == selected_) return;
    selected_ = piece;
    refresh_action();
    on_select(piece);
}

void equipment_picker::refresh_action() {
    const bool is_prev = has_prev_ && selected_ == current_;
    grid_->set_action_caption(
        lang_text(is_prev ? lang_enum::TXT_REINFORCEMENT_PREV : lang_enum::TXT_REINFORCEMENT_SELECT_OK));
}

void equipment_picker::select_ok() {
    if (!selected_) {
        if (has_prev_) on_select_ok(nullptr);
        return;
    }
    // The piece already in the slot goes back as it came, locked or not.
    if (!selected_->is_lock() || (has_prev_ && selected_ == current_)) {
        on_select_ok(selected_);
        return;
    }
    popup_manager::getInstance().show_common_confirm_popup(lang_text(lang_enum::TXT_CONFIRM),
                                                           lang_text(lang_enum::LOCK_EQUIPMENT_SELECT),
                                                           {this, [this] { on_select_ok(selected_); }});
}

} // namespace packbound::contents::blacksmith
