#pragma once

#include "game/contents/album/album_cell.h"

namespace packbound::contents::album {

// Figures: cells of 264 x 261, 110 apart, the figure's feet at (131, 103) on its plinth, which the cell's top leaves
// room above for.
inline constexpr engine::point FIGURE_CELL{264, 261};
inline constexpr double FIGURE_GAP = 110;
inline constexpr engine::point FEET{131, 103};
inline constexpr double FIGURE_ROOM_ABOVE = 200;
inline constexpr double PLINTH_TOP = FEET.y - 22;
inline constexpr engine::point CHAIN_PLACE{236, FEET.y - 6};
// The names stand in one row above the tallest figures; the lines about them are written under the plinths.
inline constexpr engine::rect FIGURE_NAME{-18, 20 - FIGURE_ROOM_ABOVE, 300, 30};
inline constexpr engine::rect PET_DESC{-18, 130, 300, 99};
inline constexpr engine::rect MONSTER_DESC{-18, 130, 300, 160};
inline constexpr double NAME_SIZE = 20;
inline constexpr double PET_DESC_SIZE = 18;
inline constexpr double MONSTER_DESC_SIZE = 20;

/// The row of plinths of the pet and monster tabs.
inline constexpr list_layout FIGURE_LAYOUT{.axis = list_axis::horizontal,
                                           .item_width = FIGURE_CELL.x,
                                           .item_height = FIGURE_CELL.y,
                                           .gap_h = FIGURE_GAP,
                                           .start_x = FIGURE_GAP / 2,
                                           .start_y = FIGURE_ROOM_ABOVE,
                                           .pool_lines = 4,
                                           .starts_scrolling = false};

/// The plinth of a row's parity, "1" for an even index and "2" for an odd one after the stem, standing under the feet.
inline void set_plinth(engine::image* in_plinth, const engine::texture_atlas* in_atlas, const std::string& in_stem,
                       int in_index) {
    if (!in_plinth) return;
    if (engine::texture* const frame = in_atlas->get_texture(in_stem + std::to_string(1 + in_index % 2)))
        in_plinth->set_texture(frame);
    in_plinth->set_position(std::round(FEET.x - in_plinth->width() / 2), PLINTH_TOP);
}

/// Puts a figure just above the plinth, beneath the chain and the lines.
inline void add_above_plinth(engine::container* in_contents, engine::image* in_plinth,
                             engine::display_object* in_figure) {
    in_contents->add_child_at(in_figure, in_plinth ? in_contents->child_index(in_plinth) + 1 : 0);
}

/// A figure on its plinth, with its name above it, a line about it under the plinth, and a chain to the next plinth.
/// The plinth, the chain and the lines are made once; the figure is made for each record and goes when the cell leaves
/// its record. `Look` gives the plinths' stem (`PLINTH`), the line's box (`LINE_BOX`) and its size (`LINE_SIZE`).
template <class Record, class Look> class figure_cell : public album_cell<Record> {
public:
    using album_cell<Record>::album_cell;

protected:
    // The plinths stand on the page, and their lines are written on it in ink, in the title font.
    void init() override {
        plinth_img_ = ui_util::init_img(this, this->atlas(), std::string(Look::PLINTH) + "1");
        chain_ = ui_util::init_img(this, this->atlas(), "character/chain", CHAIN_PLACE.x, CHAIN_PLACE.y);
        txt_name_ = kit::add_text(this, FIGURE_NAME, "", theme::HEADING.sized(NAME_SIZE).titled());
        txt_line_ = kit::add_text(this, Look::LINE_BOX, "",
                                  theme::BODY.sized(Look::LINE_SIZE).colored(theme::TEXT_MUTED).titled(),
                                  text_align_enum::CENTER, text_align_enum::TOP);
    }
    /// The cell leaves its record: the figure goes.
    void reset() override {
        if (figure_) figure_->dispose();
        figure_.reset();
    }

    engine::ref<engine::image> plinth_img_;
    /// Made for each record, standing on the plinth.
    engine::ref<engine::display_object> figure_;
    engine::ref<engine::image> chain_;
    engine::ref<engine::text_field> txt_name_;
    engine::ref<engine::text_field> txt_line_;
};

} // namespace packbound::contents::album
