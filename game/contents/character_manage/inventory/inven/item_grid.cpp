#include "game/contents/character_manage/inventory/inven/item_grid.h"
#include "game/ui/util/vexel/text_align_enum.h"

#include <algorithm>

#include "game/logic/equipment/equipment_enum.h"
#include "game/tutorial/logic/tutorial_manager.h"

namespace packbound::contents::character_manage {
namespace {

using equipment_enum = logic::equipment::equipment_enum;

constexpr double GRID_MARGIN = 6;
constexpr double DIMMED_ALPHA = 0.5;
// "empty" in black at 24 in the title font on the bare slot.
constexpr theme::text_style EMPTY_CAPTION = theme::CAPTION.sized(24).colored(theme::BLACK);

} // namespace

item_cell::item_cell(const engine::texture_atlas* in_atlas, const engine::rect& in_box, bool in_has_grade_label) {
    icon_ = add_child(engine::make<item_icon>(in_box, CATEGORY, nullptr, item_icon::CELL_PICTURE));
    // The grade label at the cell's top right corner, the lock at its bottom right.
    const engine::rect& room = in_box;
    const auto add_mark = [&](std::string_view in_frame, bool in_is_at_top) {
        engine::image* const mark = ui_util::init_img(this, in_atlas, in_frame);
        mark->set_position(room.right() - mark->width(), in_is_at_top ? room.y : room.bottom() - mark->height());
        mark->set_visible(false);
        return mark;
    };
    if (in_has_grade_label) {
        img_grade_c_ = add_mark("equipment/label/grade_c", true);
        img_grade_b_ = add_mark("equipment/label/grade_b", true);
    }
    img_lock_ = add_mark("equipment/lock", false);
}

void item_cell::refresh(const stat_obj_info* in_item) {
    const auto* const piece = dynamic_cast<const equipment_info*>(in_item);
    const int grade = piece ? equipment_enum::get_total_grade(piece->data()->grade()) : -1;
    icon_->set_item(in_item);
    if (img_grade_c_) img_grade_c_->set_visible(grade == equipment_enum::GRADE_C);
    if (img_grade_b_) img_grade_b_->set_visible(grade == equipment_enum::GRADE_B);
    img_lock_->set_visible(in_item && in_item->is_lock());
}

namespace inventory::inven::equipment::list::contents {

using entry = item_grid::entry;

/// What a cell of the grid shows, by the kind of the cell: a piece, an empty place or the sell-all button. The base
/// shows nothing.
class contents_abstract : public engine::sprite {
public:
    virtual bool refresh(const entry& /*in_entry*/) { return false; }
    virtual bool reset() { return false; }
    virtual bool select() { return false; }
    virtual bool unselect() { return false; }
    /// One of the kinds of `item_grid`; -1 in the base.
    virtual int item_type() const { return -1; }
    /// What a touch must end on to click the cell; null where the cell takes no click.
    virtual engine::display_object* click_area() const { return nullptr; }
    virtual const engine::image* face() const { return nullptr; }
};

/// A piece or a cube on its slot, with its grade label, lock mark and the selection mark. A touch that ends on the
/// picture clicks the cell.
class contents_normal : public contents_abstract {
public:
    contents_normal(const engine::texture_atlas* in_atlas, const grid_options& in_options,
                    const engine::rect& in_face) {
        img_slot_ = kit::add_icon(this, in_face, in_atlas->get_texture(in_options.slot_frame));
        cell_ =
            add_child(in_options.make_cell ? in_options.make_cell(in_face)
                                           : engine::make<item_cell>(in_atlas, in_face, in_options.has_grade_label));
        mark_ = add_child(engine::make<select_mark>(in_face));
    }

    bool refresh(const entry& in_entry) override {
        cell_->refresh(in_entry.item);
        return refresh_enabled(in_entry);
    }
    /// A dimmed cell fades as a whole: its slot, picture, marks and selection. It still takes touches.
    bool refresh_enabled(const entry& in_entry) {
        set_alpha(in_entry.is_dimmed ? DIMMED_ALPHA : 1);
        return true;
    }
    bool reset() override {
        cell_->refresh(nullptr);
        mark_->set_selected(false);
        return true;
    }
    bool select() override {
        mark_->set_selected(true);
        return true;
    }
    bool unselect() override {
        mark_->set_selected(false);
        return true;
    }
    int item_type() const override { return item_grid::TYPE_NORMAL; }
    engine::display_object* click_area() const override { return cell_->picture(); }
    const engine::image* face() const override { return img_slot_; }

private:
    engine::ref<engine::image> img_slot_;
    engine::ref<item_cell> cell_;
    engine::ref<select_mark> mark_;
};

/// The bare slot, with the fixed word "empty" over it where the grid says so; it takes no touch.
class contents_empty : public contents_abstract {
public:
    contents_empty(const engine::texture_atlas* in_atlas, const grid_options& in_options, const engine::rect& in_face) {
        set_touchable(false);
        img_slot_ = kit::add_icon(this, in_face, in_atlas->get_texture(in_options.slot_frame));
        if (!in_options.has_empty_caption) return;
        engine::text_field* const caption = ui_util::init_text(
            this, in_face.x, in_face.y, in_face.width, in_face.height, EMPTY_CAPTION.size, EMPTY_CAPTION.fill,
            font_finder::title_font_vexel(), text_align_enum::CENTER, text_align_enum::CENTER);
        caption->set_text("empty");
    }

    bool refresh(const entry&) override { return true; }
    int item_type() const override { return item_grid::TYPE_EMPTY; }
    const engine::image* face() const override { return img_slot_; }

private:
    engine::ref<engine::image> img_slot_;
};

/// The button that ends the first row, which acts unless the grid is being dragged; its owner plays the click, before
/// or after it acts.
class contents_sell_all : public contents_abstract {
public:
    contents_sell_all(const engine::texture_atlas* in_atlas, const grid_options& in_options,
                      const engine::rect& in_face, engine::callback<> in_on_action) {
        btn_ = kit::init_text_btn(this, in_atlas->get_texture(in_options.action_frame), std::move(in_on_action),
                                  in_options.action_caption, 0, 0, in_options.action_label);
        if (!btn_) return;
        if (!in_options.action_symbol.empty())
            if (engine::image* const symbol = ui_util::init_img(btn_, in_atlas, in_options.action_symbol)) {
                symbol->set_position((btn_->width() - symbol->width()) / 2, (btn_->height() - symbol->height()) / 2);
                symbol->set_touchable(false);
            }
        kit::fit(btn_, in_face);
    }

    /// The caption may have changed since.
    bool refresh(const entry&) override {
        if (btn_ && caption_) btn_->text(*caption_);
        return btn_ != nullptr;
    }
    void set_caption(const std::string* in_caption) { caption_ = in_caption; }
    int item_type() const override { return item_grid::TYPE_SELL_ALL; }

private:
    engine::ref<text_button> btn_;
    const std::string* caption_ = nullptr;
};

} // namespace inventory::inven::equipment::list::contents

using inventory::inven::equipment::list::contents::contents_empty;
using inventory::inven::equipment::list::contents::contents_normal;
using inventory::inven::equipment::list::contents::contents_sell_all;

/// One place of the list's pool. It keeps the contents of its kind while the kind stays, and makes new ones when it
/// changes.
item_grid::cell_holder::cell_holder(item_grid* in_grid, engine::point in_size)
    : grid_(in_grid), face_{0, 0, in_size.x, in_size.y} {}

item_grid::cell_holder::~cell_holder() = default;

void item_grid::cell_holder::refresh() {
    // Cells that come into view during a fast fling are drawn when it ends.
    if (is_strong_auto_move()) return;
    const entry& shown = info();
    const int kind = shown.item ? TYPE_NORMAL : shown.is_action ? TYPE_SELL_ALL : TYPE_EMPTY;
    if (!contents_ || contents_->item_type() != kind) make_contents(kind);
    contents_->refresh(shown);
    if (shown.item && grid_->is_selected(shown.item))
        contents_->select();
    else
        contents_->unselect();
}

void item_grid::cell_holder::reset() {
    if (contents_) contents_->reset();
}

const engine::image* item_grid::cell_holder::face() const { return contents_ ? contents_->face() : nullptr; }

const engine::display_object* item_grid::cell_holder::picture() const {
    return contents_ ? contents_->click_area() : nullptr;
}

int item_grid::cell_holder::equipment_base_index() const {
    const auto* const piece = dynamic_cast<const equipment_info*>(info().item.get());
    return piece ? piece->base_index() : -1;
}

void item_grid::cell_holder::make_contents(int in_kind) {
    if (contents_) contents_->dispose();
    const grid_options& options = grid_->options_;
    const engine::texture_atlas* const atlas = grid_->atlas_;
    if (in_kind == TYPE_NORMAL) {
        contents_ = add_child(engine::make<contents_normal>(atlas, options, face_));
    } else if (in_kind == TYPE_SELL_ALL) {
        auto* const made = add_child(engine::make<contents_sell_all>(
            atlas, options, face_, unless_dragged(engine::callback<>{this, [this] { grid_->on_action(); }})));
        made->set_caption(&grid_->options_.action_caption);
        contents_ = made;
    } else {
        contents_ = add_child(engine::make<contents_empty>(atlas, options, face_));
    }
    set_click_area(contents_->click_area());
}

engine::ref<item_grid::cell_holder> item_grid::new_item(engine::point in_size) {
    return engine::make<cell_holder>(this, in_size);
}

item_grid::item_grid(engine::texture_atlas* in_atlas, const engine::rect& in_box, grid_options in_options)
    : atlas_(in_atlas), box_(in_box), options_(std::move(in_options)) {}

void item_grid::init() {
    // Cells stand at the size given, else at their slot picture's own size; only without either do they share the
    // width.
    const engine::texture* const frame = atlas_->get_texture(options_.slot_frame);
    const double shared = kit::column(box_.grown(-GRID_MARGIN), 0, options_.columns, options_.cell_gap.x).width;
    const engine::point size = options_.cell_size.x > 0 ? options_.cell_size
                               : frame                  ? engine::point{frame->width(), frame->height()}
                                                        : engine::point{shared, shared};
    // A grid of cells of their own size stands in the middle of its box.
    const double row_width = size.x * options_.columns + options_.cell_gap.x * (options_.columns - 1);
    const list_layout cells{.item_width = size.x,
                            .item_height = size.y,
                            .line_length = options_.columns,
                            .gap_h = options_.cell_gap.x,
                            .gap_v = options_.cell_gap.y,
                            .start_x = options_.cell_size.x <= 0 && !frame ? GRID_MARGIN
                                       : options_.first_column_x >= 0      ? options_.first_column_x
                                                                           : std::round((box_.width - row_width) / 2),
                            .start_y = options_.first_row_y,
                            .pool_lines = 4};
    const auto make_row = [this, size]() -> engine::ref<row_layer> { return new_item(size); };
    list_obj_ = add_child(engine::make<list_view<entry>>(box_, cells, make_row));
    list_obj_->add_event_listener(list_view_base::EVENT_ITEM_CLICK, this, &item_grid::on_click);
}

void item_grid::make(grid_listing in_listing, bool in_need_restore_pos) {
    std::vector<stat_obj_info*>& items = in_listing.items;
    if (in_listing.filter) std::erase_if(items, [&](auto* in_item) { return !in_listing.filter(*in_item); });
    if (in_listing.order) {
        std::stable_sort(items.begin(), items.end(),
                         [&](auto* in_left, auto* in_right) { return in_listing.order(*in_left, *in_right); });
    }

    std::vector<entry> entries;
    for (stat_obj_info* const item : items)
        entries.push_back({.item = item, .is_dimmed = in_listing.is_dimmed && in_listing.is_dimmed(*item)});
    const int action_count = options_.action_caption.empty() && !options_.has_action ? 0 : 1;
    const bool fits_first_row = std::ssize(entries) + action_count <= options_.columns;
    const int least_cells = std::max(options_.least_cells, options_.columns);
    entries.resize(std::max<std::size_t>(entries.size(), least_cells - action_count));
    if (action_count > 0) entries.insert(entries.begin() + options_.columns - 1, {.is_action = true});

    selected_.clear();
    list_obj_->make_list(std::move(entries), in_need_restore_pos && !fits_first_row);
}

void item_grid::select(const stat_obj_info* in_item) {
    selected_.clear();
    for (const entry& listed : list_obj_->records()) {
        if (in_item && listed.item == in_item) selected_.push_back(listed.item);
    }
    refresh();
}

void item_grid::select_all(bool in_is_select) {
    selected_.clear();
    for (stat_obj_info* const item : items()) {
        if (in_is_select && std::ssize(selected_) < options_.max_selected) selected_.emplace_back(item);
    }
    refresh();
}

std::vector<stat_obj_info*> item_grid::items() const {
    std::vector<stat_obj_info*> listed;
    for (const entry& shown : list_obj_->records()) {
        if (shown.item) listed.push_back(shown.item);
    }
    return listed;
}

void item_grid::set_action_caption(std::string in_caption) {
    options_.action_caption = std::move(in_caption);
    refresh();
}

int item_grid::position_of(int in_inventory_index) const {
    const auto& records = list_obj_->records();
    for (int position = 0; position < std::ssize(records); ++position)
        if (records[position].item && records[position].item->inventory_index() == in_inventory_index) return position;
    return -1;
}

bool item_grid::list_refresh_using_inventory_index(int in_inventory_index) {
    const int position = position_of(in_inventory_index);
    if (position < 0) return false;
    if (row_layer* const shown = list_obj_->shown_row(position)) shown->refresh();
    return true;
}

bool item_grid::list_select_using_inventory_index(int in_inventory_index) {
    const int position = position_of(in_inventory_index);
    if (position < 0) return false;
    select(list_obj_->records()[position].item);
    return true;
}

bool item_grid::is_selected(const stat_obj_info* in_item) const {
    return std::find(selected_.begin(), selected_.end(), in_item) != selected_.end();
}

const engine::display_object* item_grid::get_cell(int in_position) const {
    const auto* const holder = static_cast<const cell_holder*>(list_obj_->shown_row(in_position));
    return holder && holder->info().item ? holder->face() : nullptr;
}

bool item_grid::tuto_accessory_find() const {
    const auto* const holder = static_cast<const cell_holder*>(list_obj_->shown_row(0));
    const engine::display_object* const picture = holder && holder->info().item ? holder->picture() : nullptr;
    if (!picture) return false;
    position root;
    ui_util::get_root_pos(picture, root);
    tutorial::tutorial_manager::getInstance().next_step(
        0, engine::rect{root.x(), root.y(), picture->width(), picture->height()});
    return true;
}

void item_grid::on_click(int in_position) {
    stat_obj_info* const item = list_obj_->records()[in_position].item;
    if (!item) return;
    const bool was_selected = is_selected(item);
    if (options_.max_selected == 1) {
        selected_ = {item};
    } else if (was_selected) {
        std::erase(selected_, item);
    } else if (std::ssize(selected_) < options_.max_selected) {
        selected_.emplace_back(item);
    } else {
        return;
    }
    refresh();
    (was_selected ? on_touch_selected : on_select)(item);
    play_click();
    tutorial::advance_tutorial(tutorial::tutorial_enum::TYPE_PET_TAKE);
}

} // namespace packbound::contents::character_manage
