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

/// A figure on its plinth, with its name above it, a line about it under the plinth, and a chain to the next plinth.
/// The plinth, the chain and the lines are made once; the figure is made for each record and goes when the cell leaves
/// its record.
template <class Record> class figure_cell : public album_cell<Record> {
public:
    figure_cell(const engine::texture_atlas* in_atlas, const char* in_plinth, const engine::rect& in_line_box,
                double in_line_size)
        : album_cell<Record>(in_atlas), plinth_(in_plinth), line_box_(in_line_box), line_size_(in_line_size) {}

protected:
    /// The last row of the table, whose figure the chain leaves out wherever it stands in the list.
    virtual int last_row() const = 0;

    // The plinths stand on the page, and their lines are written on it in ink, in the title font.
    void init() override {
        album_cell<Record>::init();
        plinth_img_ = ui_util::init_img(this->contents_, this->atlas_, plinth_ + "1");
        chain_ = ui_util::init_img(this->contents_, this->atlas_, "character/chain", CHAIN_PLACE.x, CHAIN_PLACE.y);
        txt_name_ = kit::add_text(this->contents_, FIGURE_NAME, "", theme::HEADING.sized(NAME_SIZE).titled());
        txt_line_ = kit::add_text(this->contents_, line_box_, "",
                                  theme::BODY.sized(line_size_).colored(theme::TEXT_MUTED).titled(),
                                  text_align_enum::CENTER, text_align_enum::TOP);
    }
    /// The cell leaves its record: the figure goes.
    void reset() override {
        if (figure_) figure_->dispose();
        figure_.reset();
    }

    /// The plinth of the row's parity.
    void set_plinth() {
        if (!plinth_img_) return;
        const int index = this->info()->index();
        if (engine::texture* const frame = this->atlas_->get_texture(plinth_ + std::to_string(1 + index % 2)))
            plinth_img_->set_texture(frame);
        plinth_img_->set_position(std::round(FEET.x - plinth_img_->width() / 2), PLINTH_TOP);
    }
    /// The chain, unless the row is the table's last; set once the figure stands.
    void set_chain() {
        if (chain_) chain_->set_visible(this->info()->index() != last_row());
    }
    void set_caption(std::string_view in_name, std::string_view in_line) {
        txt_name_->set_text(fill_text("<{0}>", in_name));
        txt_line_->set_text(in_line);
    }
    /// The figure stands just above the plinth, beneath the chain and the lines.
    void add_figure(engine::display_object* in_figure) {
        figure_ = in_figure;
        this->contents_->add_child_at(in_figure, plinth_img_ ? this->contents_->child_index(plinth_img_) + 1 : 0);
    }

private:
    std::string plinth_;
    engine::rect line_box_;
    double line_size_;
    engine::ref<engine::image> plinth_img_;
    /// Made for each record, standing on the plinth.
    engine::ref<engine::display_object> figure_;
    engine::ref<engine::image> chain_;
    engine::ref<engine::text_field> txt_name_;
    engine::ref<engine::text_field> txt_line_;
};

} // namespace packbound::contents::album
