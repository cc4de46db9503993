/*
 * Sets the geometry shared by the workshops' grids and fills such a grid with cells.
 * `make_forge_cells` gives the grid a feed that gathers the pieces, builds the full list of
 * entries, marks them and only then hands them over one by one. A row later reads from its entry
 * which kind of cell to show.
 */
#include "game/contents/blacksmith/forge_grid.h"

#include "game/logic/equipment/info/equipment_info.h"

namespace packbound::contents::blacksmith {
namespace {

constexpr int COLUMNS = 5;
constexpr int POOL_ROWS = 4;
constexpr engine::point CELL_GAP{16, 11};
constexpr double FIRST_ROW_Y = 14;
/// The button stands fifth, at the end of the first row, and the grid fills three rows at the least.
constexpr int SELECT_INDEX = 4;
constexpr int LEAST_CELLS = 15;

list_layout cell_layout(bool in_owner_hears_scrolling) {
    return {.item_width = forge_cell::CELL_SIZE.x,
            .item_height = forge_cell::CELL_SIZE.y,
            .line_length = COLUMNS,
            .gap_h = CELL_GAP.x,
            .gap_v = CELL_GAP.y,
            .start_x = 0,
            .start_y = FIRST_ROW_Y,
            .pool_lines = POOL_ROWS,
            .max_pool_lines = POOL_ROWS,
            .owner_hears_scrolling = in_owner_hears_scrolling};
}

} // namespace

namespace forge_cell {

int item::item_type() const {
    // An entry that holds a piece counts as TYPE_NORMAL whatever its `type` says.
    const entry& shown = list_row::info();
    return shown.piece ? forge_grid::TYPE_NORMAL : shown.type;
}

void item::reset() {
    if (contents_) contents_->reset();
}

} // namespace forge_cell

forge_grid::forge_grid(const engine::rect& in_viewport, row_factory in_make_row, engine::container* in_panel,
                       bool in_owner_hears_scrolling)
    : list_view(in_viewport, cell_layout(in_owner_hears_scrolling), std::move(in_make_row), in_panel) {}

void make_forge_cells(forge_grid& in_grid, const engine::texture_atlas* in_atlas,
                      const std::function<std::vector<equipment_info*>()>& in_gather, std::vector<bool> in_marks,
                      const std::function<void()>& in_then) {
    using entry = forge_cell::entry;
    // The feed captures by reference, the by-value marks included, so it must not be called after
    // this function returns.
    const auto feed = [&](const std::function<void(const entry&)>& in_fill_row) {
        std::vector<entry> entries;
        for (equipment_info* const piece : in_gather()) {
            // Seven pieces give four, the button, then three: eight entries, padded below to 15.
            if (std::ssize(entries) == SELECT_INDEX) entries.push_back({.type = forge_grid::TYPE_SELECT});
            entries.push_back({.piece = piece, .type = forge_grid::TYPE_NORMAL});
        }
        // With four pieces or fewer the button is still missing and is placed here: two pieces
        // give two bare slots, the button and ten more bare slots.
        while (std::ssize(entries) < LEAST_CELLS)
            entries.push_back(
                {.type = std::ssize(entries) == SELECT_INDEX ? forge_grid::TYPE_SELECT : forge_grid::TYPE_EMPTY});
        // Places count the button and bare slots too. Surplus marks are dropped, and cells beyond
        // the marks stay unmarked.
        for (std::size_t place = 0; place < in_marks.size() && place < entries.size(); ++place)
            *entries[place].is_select = in_marks[place];
        for (const entry& cell : entries) in_fill_row(cell);
        if (in_then) in_then();
    };
    // Each row is made with the workshop's atlas and this grid.
    in_grid.make_list_fed(feed, false, in_atlas);
}

} // namespace packbound::contents::blacksmith
