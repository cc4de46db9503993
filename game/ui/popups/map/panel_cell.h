#pragma once

#include "game/common_lib/image/embed_image_names.h"
#include "game/ui/screen.h"
#include "game/ui/util/vexel/text_align_enum.h"

#include <optional>
#include <vector>

namespace packbound::ui::popups::map::panel {

// What the reward and the monster rows of the map share: a title and a line over a row of at least five cells.

inline constexpr engine::rect TITLE_BOX{24, 10, 150, 34};
inline constexpr theme::text_style TITLE_STYLE{theme::SIZE_SMALL, 0x00FFCC};
inline constexpr engine::rect DESC_BOX{176, 10, 456, 34};
inline constexpr theme::text_style DESC_STYLE{20, theme::LIGHT};
inline constexpr engine::rect LIST_BOX{24, 48, 610, 108};
inline constexpr engine::rect CELL_BOX{0, 0, 115, 108};
// The row hears touches and scrolling only once the map listens.
inline constexpr list_layout LAYOUT{.axis = list_axis::horizontal,
                                    .item_width = CELL_BOX.width,
                                    .item_height = CELL_BOX.height,
                                    .gap_h = 5,
                                    .starts_scrolling = false};
inline constexpr std::size_t MIN_CELLS = 5;

template <class Record> std::vector<std::optional<Record>> padded(const std::vector<Record>& in_records) {
    std::vector<std::optional<Record>> cells(in_records.begin(), in_records.end());
    cells.resize(std::max(cells.size(), MIN_CELLS));
    return cells;
}

/// A cell that draws its record anew each time, but not during a fast fling.
template <class Record, const engine::rect& Ground = CELL_BOX>
class cell : public list_row<std::optional<Record>>, public keeps_record<std::optional<Record>> {
public:
    /// A cell handed another record no longer shows its own.
    bool set_info(const std::optional<Record>& /*in_record*/) override {
        is_current_ = false;
        return true;
    }
    void refresh() override {
        const bool is_fast = this->is_strong_auto_move();
        // A fast fling leaves the cell as it is, unless what it shows belongs to the record it had before: an empty
        // cell, or one passing by, never shows another stage's reward or monster.
        if (is_fast && is_current_) return;
        clear_record();
        engine::display_object* drawn = nullptr;
        if (this->info() && !is_fast) drawn = draw_record(*this->info());
        is_current_ = !this->info() || !is_fast;
        this->set_click_area(touch_area(drawn));
    }

protected:
    void init() override {
        // The shared ground covers the whole cell.
        ground_ = ui_util::init_img_using_texture(this, common_texture(embed_image_common_name::slot_bg));
        if (ground_) ground_->set_scale(Ground.width / ground_->width(), Ground.height / ground_->height());
    }

    /// Takes off what the cell drew for its last record.
    virtual void clear_record() = 0;
    /// Draws the record and answers what it drew, if anything.
    virtual engine::display_object* draw_record(const Record& in_record) = 0;
    /// Where a touch must end to open the record: by default the cell's ground.
    virtual engine::display_object* touch_area(engine::display_object* /*in_drawn*/) const { return ground_.get(); }

private:
    engine::ref<engine::image> ground_;
    /// Whether the cell shows what its record gives.
    bool is_current_ = false;
};

/// The row takes touches and scrolls, and tells its panel of a touched cell; false when it already did.
template <class Panel, class List> bool add_event(List* in_list, Panel* in_panel, void (Panel::*in_on_click)(int)) {
    if (!in_list->add_event()) return false;
    in_list->add_event_listener(list_view_base::EVENT_ITEM_CLICK, in_panel, in_on_click);
    return true;
}

template <class Panel, class List> bool remove_event(List* in_list, Panel* in_panel) {
    in_list->remove_event_listener(list_view_base::EVENT_ITEM_CLICK, in_panel);
    return in_list->remove_event();
}

/// The title and its line, then the row of cells under them.
template <class List, class Item>
List* add_panel(engine::sprite* in_panel, const engine::texture_atlas* in_atlas, int in_title_id, int in_desc_id) {
    kit::add_text(in_panel, TITLE_BOX, lang_text(in_title_id), TITLE_STYLE, text_align_enum::LEFT);
    kit::add_text(in_panel, DESC_BOX, lang_text(in_desc_id), DESC_STYLE, text_align_enum::RIGHT);
    const auto make_row = []() -> engine::ref<row_layer> { return engine::make<Item>(); };
    return in_panel->add_child(engine::make<List>(LIST_BOX, LAYOUT, make_row, in_atlas).get());
}

} // namespace packbound::ui::popups::map::panel
