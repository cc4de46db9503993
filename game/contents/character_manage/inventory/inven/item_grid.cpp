/*
 * Fills a scrolling grid, six cells to a row, with pieces, cubes, empty places and an optional
 * sell-all cell, and supplies the drawing and touch helpers behind them. fill_grid turns a
 * gathered listing into grid_entry records; a cell's set_info picks its kind from a record, and
 * its refresh builds contents of that kind when needed and draws the item. Cells reach back to
 * their grid for two shared things: atlas_, which must be set before contents are built, and
 * selected_cell_, which marks the one chosen cell. A click on a picture goes through the cell to
 * the grid, and select_cell holds the rule for choosing a cell or acting on a second touch.
 */
#include "game/contents/character_manage/inventory/inven/item_grid.h"
#include "game/ui/util/vexel/text_align_enum.h"

#include <algorithm>

#include "game/logic/equipment/equipment_enum.h"
#include "game/tutorial/logic/tutorial_manager.h"

namespace packbound::contents::character_manage {
namespace {

using equipment_enum = logic::equipment::equipment_enum;

// Used only when cells have neither a given size nor a slot picture and must share the box's
// width.
constexpr double GRID_MARGIN = 6;
// This also fixes the sell-all cell's place, the last of the first row, and LEAST_CELLS is three
// times this number, so the two change together.
constexpr int COLUMNS = 6;
// Empty cells fill a grid up to three rows.
constexpr int LEAST_CELLS = 18;
// "empty" in black at 24 in the title font on the bare slot.
constexpr theme::text_style EMPTY_CAPTION = theme::CAPTION.sized(24).colored(theme::BLACK);
// The sell-all caption in the lower part of its button.
const kit::text_btn_label SELL_ALL_CAPTION = {.box = {6, 62, 100, 36}, .size = theme::SIZE_SMALL};

} // namespace

namespace grid_contents {

// Reads data() unchecked, so has_rows must have passed first, as it has in normal::refresh. A null
// answer makes that method hide the label.
const char* grade_label(const equipment_info& in_piece) {
    const int grade = equipment_enum::get_total_grade(in_piece.data()->grade());
    return grade == equipment_enum::GRADE_C   ? "equipment/label/grade_c"
           : grade == equipment_enum::GRADE_B ? "equipment/label/grade_b"
                                              : nullptr;
}

// Without an atlas or the named frame the box is empty, at 0, 0 with no size.
engine::rect slot_face(const engine::texture_atlas* in_atlas, std::string_view in_slot) {
    const engine::texture* const frame = in_atlas ? in_atlas->get_texture(in_slot) : nullptr;
    return frame ? engine::rect{0, 0, frame->width(), frame->height()} : engine::rect{};
}

void add_empty_caption(engine::sprite* in_parent, const engine::rect& in_face) {
    engine::text_field* const caption = ui_util::init_text(
        in_parent, in_face.x, in_face.y, in_face.width, in_face.height, EMPTY_CAPTION.size, EMPTY_CAPTION.fill,
        font_finder::title_font_vexel(), text_align_enum::CENTER, text_align_enum::CENTER);
    caption->set_text("empty");
}

// A null item fails both casts and gives false. The cells' refresh relies on this check before it
// casts the item statically and reads its rows.
bool has_rows(const stat_obj_info* in_item) {
    if (const auto* const piece = dynamic_cast<const equipment_info*>(in_item))
        return piece->data() && piece->base_data();
    if (const auto* const cube = dynamic_cast<const cube_info*>(in_item)) return cube->data() != nullptr;
    return false;
}

// The box is measured from the stage's root, not from the cell, so it has to be taken anew once
// the grid has scrolled.
bool report_picture_box(const stat_obj_pic& in_picture) {
    position root;
    ui_util::get_root_pos(&in_picture, root);
    tutorial::tutorial_manager::getInstance().next_step(
        0, engine::rect{root.x(), root.y(), in_picture.pic_width(), in_picture.pic_height()});
    return true;
}

void touch_picture(const engine::touch_event& in_touch, const engine::display_object* in_picture,
                   const engine::callback<>& in_on_click) {
    if (!ui_util::is_touch_end(in_touch, in_picture)) return;
    in_on_click();
    tutorial::advance_tutorial(tutorial::tutorial_enum::TYPE_PET_TAKE);
}

text_button* add_sell_all_button(engine::sprite* in_parent, const engine::texture_atlas* in_atlas,
                                 engine::callback<> in_on_action) {
    return kit::init_text_btn(in_parent, in_atlas->get_texture("btn_sell_all"), std::move(in_on_action),
                              lang_text(lang_enum::SELL_ALL), 0, 0, SELL_ALL_CAPTION);
}

} // namespace grid_contents

/// One place of the list's pool. It keeps the contents of its kind while the kind stays, and makes new ones when it
/// changes.
item_grid::cell_holder::cell_holder() = default;

item_grid::cell_holder::~cell_holder() = default;

// set_info only records the kind; the contents are swapped here. A cell whose kind is unchanged
// keeps its contents and just redraws them with the new item.
void item_grid::cell_holder::refresh() {
    // Cells that come into view during a fast fling are drawn when it ends.
    if (is_strong_auto_move()) return;
    if (!contents_ || contents_->item_type() != item_type_) make_contents(item_type_);
    contents_->refresh(info().item);
    // The selected cell, scrolled back into view, shows its selection again: leaving its row hid it.
    if (const item_grid* const owner = grid_of(*this); owner && owner->selected_cell_ == this) contents_->select();
}

bool item_grid::cell_holder::select() { return contents_ && contents_->select(); }

bool item_grid::cell_holder::unselect() { return contents_ && contents_->unselect(); }

// The two types are unrelated bases, so this casts across the object. Only the normal contents
// carry tutorial_picture; an empty place, a sell-all cell or a cell without contents gives false.
bool item_grid::cell_holder::tuto_accessory_find() const {
    const auto* const finder = dynamic_cast<const grid_contents::tutorial_picture*>(contents_.get());
    return finder && finder->tuto_accessory_find();
}

// The item decides first: is_action counts only for an entry without one. The result tells whether
// the cell holds an item, not whether the call worked.
bool item_grid::cell_holder::set_info(const grid_entry& in_info) {
    if (in_info.item) {
        item_type_ = grid_contents::kind::NORMAL;
        return true;
    }
    item_type_ = in_info.is_action ? grid_contents::kind::SELL_ALL : grid_contents::kind::EMPTY;
    return false;
}

// With the contents gone, the next refresh builds new ones whatever the kind.
void item_grid::cell_holder::clear() {
    item_type_ = grid_contents::kind::NORMAL;
    contents_.dispose_and_reset();
}

void item_grid::cell_holder::on_dispose() {
    clear();
    list_row<entry>::on_dispose();
}

void item_grid::cell_holder::reset() {
    if (contents_) contents_->reset();
}

// Gives -1 for a cube, an empty place and the sell-all cell alike, since none of them casts to a
// piece.
int item_grid::cell_holder::equipment_base_index() const {
    const auto* const piece = dynamic_cast<const equipment_info*>(info().item.get());
    return piece ? piece->base_index() : -1;
}

item_grid* grid_of(const item_grid::cell_holder& in_cell) { return dynamic_cast<item_grid*>(in_cell.owner()); }

// The atlas comes from the owning grid, so the cell must already stand in an item_grid that has
// its atlas.
void item_grid::cell_holder::make_contents(int in_kind) {
    if (contents_) contents_->dispose();
    // A piece's click handler: a touch, then the click.
    const auto on_click = [this] {
        if (item_grid* const owner = grid_of(*this)) {
            owner->select(this);
            play_click();
        }
    };
    const item_grid* const owner = grid_of(*this);
    contents_ = add_child(new_contents(in_kind, owner->atlas_, unless_dragged(engine::callback<>{this, on_click})));
}

engine::ref<grid_contents::contents_base> item_grid::cell_holder::new_contents(int in_kind,
                                                                               const engine::texture_atlas* in_atlas,
                                                                               engine::callback<> in_on_click) {
    // The sell-all action is an empty callback here; a grid whose sell-all cell must act needs
    // cells that pass bag_contents a real one.
    return bag_contents(in_kind, in_atlas, "slot", std::move(in_on_click), engine::callback<>{this, [] {}});
}

namespace {

/// Cells stand at the size given, else at their slot picture's own size; only without either do they share the
/// width. A grid of cells of their own size stands in the middle of its box.
list_layout grid_layout(const engine::texture_atlas* in_atlas, const engine::rect& in_box,
                        const grid_options& in_options) {
    const engine::texture* const frame = in_atlas->get_texture(in_options.slot_frame);
    const double shared = kit::column(in_box.grown(-GRID_MARGIN), 0, COLUMNS, in_options.cell_gap.x).width;
    // Only the width is tested, so a given size must set both x and y.
    const engine::point size = in_options.cell_size.x > 0 ? in_options.cell_size
                               : frame                    ? engine::point{frame->width(), frame->height()}
                                                          : engine::point{shared, shared};
    // Six cells have five gaps between them: cells 100 wide with gaps of 4 make a row of 620,
    // which starts at x 10 in a box 640 wide.
    const double row_width = size.x * COLUMNS + in_options.cell_gap.x * (COLUMNS - 1);
    // Shared-width cells start at the margin whatever first_column_x says, because their width was
    // worked out inside it. Otherwise a negative first_column_x means centred.
    return {.item_width = size.x,
            .item_height = size.y,
            .line_length = COLUMNS,
            .gap_h = in_options.cell_gap.x,
            .gap_v = in_options.cell_gap.y,
            .start_x = in_options.cell_size.x <= 0 && !frame ? GRID_MARGIN
                       : in_options.first_column_x >= 0      ? in_options.first_column_x
                                                             : std::round((in_box.width - row_width) / 2),
            .start_y = in_options.first_row_y,
            .pool_lines = 4,
            .starts_scrolling = false};
}

} // namespace

// The list_view base is built before atlas_ is set, so the layout reads the parameter. Cells from
// in_new_cell must derive from cell_holder, because the grid casts its rows to that type
// unchecked.
item_grid::item_grid(engine::texture_atlas* in_atlas, const engine::rect& in_box, grid_options in_options,
                     engine::container* in_panel, cell_maker in_new_cell)
    : list_view(
          in_box, grid_layout(in_atlas, in_box, in_options),
          [new_cell = std::move(in_new_cell)]() -> engine::ref<row_layer> {
              if (new_cell) return new_cell();
              return engine::make<cell_holder>();
          },
          in_panel),
      atlas_(in_atlas) {}

engine::ref<grid_contents::contents_base> bag_contents(int in_kind, const engine::texture_atlas* in_atlas,
                                                       std::string_view in_slot, engine::callback<> in_on_click,
                                                       engine::callback<> in_on_action) {
    namespace contents = inventory::inven::equipment::list::contents;
    if (in_kind == grid_contents::kind::NORMAL)
        return engine::make<contents::contents_normal>(in_atlas, std::move(in_on_click), in_slot);
    if (in_kind == grid_contents::kind::SELL_ALL)
        return engine::make<contents::contents_sell_all>(in_atlas, std::move(in_on_action));
    // Any other kind falls through to an empty place.
    return engine::make<contents::contents_empty>(in_atlas, in_slot);
}

// The base lists nothing; inven_abstract::make_list_using_info hands this false on to its caller.
bool item_grid::make(engine::texture_atlas* /*in_atlas*/, const grid_make_data* /*in_data*/) { return false; }

void fill_grid(item_grid& in_grid, engine::texture_atlas* in_atlas, const std::function<grid_listing()>& in_gather,
               bool in_need_restore_pos, bool in_has_sell_all) {
    in_grid.atlas_ = in_atlas;
    // The place is taken before the reset sends the grid to the top; the selection goes first, then the list's reset,
    // and only then are the items gathered.
    const double was_at = in_grid.offset();
    // A cell kept here could hold another item after the listing, and the first touch on it would
    // then count as a second one and equip that item.
    in_grid.selected_cell_ = nullptr;
    bool fits_first_row = true;
    in_grid.make_list_gathered(
        [&] {
            grid_listing listing = in_gather();
            std::vector<stat_obj_info*>& items = listing.items;
            // Filter and order are both optional. Without an order the items stay as gathered, and
            // with one, items that rank equal keep their gathered order.
            if (listing.filter) std::erase_if(items, [&](auto* in_item) { return !listing.filter(*in_item); });
            if (listing.order) {
                std::stable_sort(items.begin(), items.end(),
                                 [&](auto* in_left, auto* in_right) { return listing.order(*in_left, *in_right); });
            }
            std::vector<grid_entry> entries;
            for (stat_obj_info* const item : items) entries.push_back({.item = item});
            const int action_count = in_has_sell_all ? 1 : 0;
            // Counted before the padding below, which would push every listing past one row. Five
            // items and the sell-all cell fit; six items with it do not.
            fits_first_row = std::ssize(entries) + action_count <= COLUMNS;
            // Three items with a sell-all cell are padded to 17 entries, and the insertion makes
            // 18. Forty items get no padding.
            entries.resize(std::max<std::size_t>(entries.size(), LEAST_CELLS - action_count));
            // The padding guarantees that this position exists. A sixth item moves to the start of
            // the second row.
            if (action_count > 0) entries.insert(entries.begin() + COLUMNS - 1, {.is_action = true});
            return entries;
        },
        false, in_grid.atlas_);
    // A listing that fits the first row stays at the top, since the old offset could scroll its
    // few items out of view.
    if (in_need_restore_pos && !fits_first_row) in_grid.set_offset(was_at);
}

// Empty places and the sell-all cell hold no item, so they are turned down and the present
// selection stays. A touch on a new cell selects it and calls in_tell; a second touch calls
// in_equip and returns its answer. Selecting from code never equips, even when the cell is already
// selected.
bool select_cell(item_grid& in_grid, item_grid::cell_holder* in_cell, bool in_is_touch,
                 const std::function<bool(const stat_obj_info&)>& in_equip,
                 const std::function<void(const stat_obj_info&)>& in_tell) {
    stat_obj_info* const item = in_cell ? in_cell->info().item.get() : nullptr;
    if (!item) return false;
    if (in_is_touch && in_cell == in_grid.selected_cell_) return in_equip(*item);
    if (in_grid.selected_cell_) in_grid.selected_cell_->unselect();
    in_grid.selected_cell_ = in_cell;
    in_cell->select();
    if (in_is_touch) in_tell(*item);
    return true;
}

bool item_grid::unselect() {
    if (!selected_cell_) return false;
    selected_cell_->unselect();
    selected_cell_ = nullptr;
    return true;
}

// Drops the selection without calling unselect on its cell.
void item_grid::reset() {
    selected_cell_ = nullptr;
    if (list()) list()->reset();
}

// Once this has run, the grid needs fill_grid to give it an atlas again before its cells can build
// contents.
void forget_atlas_and_selection(item_grid& in_grid) {
    in_grid.atlas_ = nullptr;
    in_grid.selected_cell_ = nullptr;
}

void item_grid::clear() {
    forget_atlas_and_selection(*this);
    if (list()) list()->clear();
}

namespace {

/// The position of the listed item of that number, or -1.
int position_of(const std::vector<grid_entry>& listed, int in_inventory_index) {
    // Positions count every record, not just items, so they can go straight to row_at: behind a
    // sell-all cell at position 5, the sixth item is at 6.
    for (int position = 0; position < std::ssize(listed); ++position)
        if (listed[position].item && listed[position].item->inventory_index() == in_inventory_index) return position;
    return -1;
}

} // namespace

bool item_grid::list_refresh_using_inventory_index(int in_inventory_index) {
    const int position = position_of(records(), in_inventory_index);
    if (position < 0) return false;
    // A cell out of view is redrawn too; it draws again when it comes back into view.
    if (row_layer* const cell = row_at(position)) cell->refresh();
    // True means that the item is listed, even if there was no cell to redraw.
    return true;
}

bool item_grid::list_select_using_inventory_index(int in_inventory_index) {
    const int position = position_of(records(), in_inventory_index);
    if (position < 0) return false;
    // Passing false marks this as no touch, so asking for the selected piece again does not count
    // as a second touch.
    return select(static_cast<cell_holder*>(row_at(position)), false);
}

// Only the first cell is tried; if it has no item the answer is false.
bool item_grid::tuto_accessory_find() const {
    const auto* const first = static_cast<const cell_holder*>(row_at(0));
    return first && first->info().item && first->tuto_accessory_find();
}

} // namespace packbound::contents::character_manage
