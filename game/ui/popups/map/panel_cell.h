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
inline constexpr std::size_t MIN_CELLS = 5;

/// Cells of that size, 5 apart from the left edge. The row hears touches and scrolling only once the map listens.
constexpr list_layout layout_of(const engine::rect& in_cell) {
    return {.axis = list_axis::horizontal,
            .item_width = in_cell.width,
            .item_height = in_cell.height,
            .gap_h = 5,
            .starts_scrolling = false};
}

template <class Record> std::vector<std::optional<Record>> padded(const std::vector<Record>& in_records) {
    std::vector<std::optional<Record>> cells(in_records.begin(), in_records.end());
    cells.resize(std::max(cells.size(), MIN_CELLS));
    return cells;
}

/// The shared "slot_bg" ground, stretched over a whole cell of that size.
inline engine::image* add_ground(engine::sprite* in_cell, const engine::rect& in_box) {
    engine::image* const ground =
        ui_util::init_img_using_texture(in_cell, common_texture(embed_image_common_name::slot_bg));
    if (ground) ground->set_scale(in_box.width / ground->width(), in_box.height / ground->height());
    return ground;
}

/// The title and its line, then the row of cells under them, made in the panel.
template <class List, class Item>
void add_panel(engine::sprite* in_panel, engine::ref<engine::text_field>& out_title,
               engine::ref<engine::text_field>& out_desc, engine::ref<List>& out_list,
               const engine::texture_atlas* in_atlas, int in_title_id, int in_desc_id, const engine::rect& in_cell) {
    out_title = kit::add_text(in_panel, TITLE_BOX, lang_text(in_title_id), TITLE_STYLE, text_align_enum::LEFT);
    out_desc = kit::add_text(in_panel, DESC_BOX, lang_text(in_desc_id), DESC_STYLE, text_align_enum::RIGHT);
    const auto make_row = []() -> engine::ref<row_layer> { return engine::make<Item>(); };
    out_list = engine::make<List>(LIST_BOX, layout_of(in_cell), make_row, in_atlas, in_panel).get();
}

} // namespace packbound::ui::popups::map::panel
