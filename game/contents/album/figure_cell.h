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
                                           .pool_lines = 4};

/// A figure on its plinth, with its name above it, a line about it under the plinth, and a chain to the next plinth.
/// The figure goes when the cell leaves its record.
template <class Record> class figure_cell : public album_cell<Record> {
public:
    figure_cell(const engine::texture_atlas* in_atlas, const char* in_plinth)
        : album_cell<Record>(in_atlas), plinth_(in_plinth) {}

protected:
    /// The last row of the table, whose figure the chain leaves out wherever it stands in the list.
    virtual int last_row() const = 0;
    void add_plinth() {
        const int index = this->info()->index();
        const std::string frame = plinth_ + std::to_string(1 + index % 2);
        if (engine::image* plinth = ui_util::init_img(this->contents_, this->atlas_, frame))
            plinth->set_position(std::round(FEET.x - plinth->width() / 2), PLINTH_TOP);
        if (index == last_row()) return;
        ui_util::init_img(this->contents_, this->atlas_, "character/chain", CHAIN_PLACE.x, CHAIN_PLACE.y);
    }
    // The plinths stand on the page, and their lines are written on it in ink, in the title font.
    void add_caption(std::string_view in_name, std::string_view in_line, const engine::rect& in_line_box,
                     double in_line_size) {
        kit::add_text(this->contents_, FIGURE_NAME, fill_text("<{0}>", in_name), theme::HEADING.sized(NAME_SIZE))
            ->set_font(font_finder::title_font_vexel());
        kit::add_text(this->contents_, in_line_box, in_line, theme::BODY.sized(in_line_size).colored(theme::TEXT_MUTED),
                      text_align_enum::CENTER, text_align_enum::TOP)
            ->set_font(font_finder::title_font_vexel());
    }

private:
    std::string plinth_;
};

} // namespace packbound::contents::album
