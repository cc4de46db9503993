#include "game/contents/character_manage/inventory/inven/item_grid.h"

#include <algorithm>

#include "game/logic/equipment/equipment_enum.h"
#include "game/tutorial/tutorial_manager.h"

namespace packbound::contents::character_manage {
namespace {

namespace equipment_enum = logic::equipment::equipment_enum;

constexpr double GRID_MARGIN = 6;
constexpr double DIMMED_ALPHA = 0.5;
constexpr double MARK_INSET = 5;
// "empty" in black at 24 in the title font on the bare slot.
constexpr theme::text_style EMPTY_CAPTION = theme::CAPTION.sized(24).colored(theme::BLACK);

} // namespace

item_cell::item_cell(const engine::texture_atlas* in_atlas, const engine::rect& in_box) {
    icon_ = add_child(engine::make<item_icon>(in_box, CATEGORY, nullptr, item_icon::CELL_PICTURE));
    const engine::rect room = in_box.grown(-MARK_INSET);
    const auto add_mark = [&](std::string_view in_frame, bool in_is_at_top) {
        engine::image* const mark = ui_util::init_img(this, in_atlas, in_frame);
        mark->set_position(room.right() - mark->width(), in_is_at_top ? room.y : room.bottom() - mark->height());
        mark->set_visible(false);
        return mark;
    };
    img_grade_c_ = add_mark("equipment/label/grade_c", true);
    img_grade_b_ = add_mark("equipment/label/grade_b", true);
    img_lock_ = add_mark("equipment/lock", false);
}

void item_cell::refresh(const stat_obj_info* in_item) {
    const auto* const piece = dynamic_cast<const equipment_info*>(in_item);
    const int grade = piece ? equipment_enum::get_total_grade(piece->grade()) : -1;
    icon_->set_item(in_item);
    img_grade_c_->set_visible(grade == equipment_enum::GRADE_C);
    img_grade_b_->set_visible(grade == equipment_enum::GRADE_B);
    img_lock_->set_visible(in_item && in_item->is_lock());
}

/// One place of the list's pool. It makes the look of each kind of cell when it first needs it.
class item_grid::cell_holder : public list_row<entry> {
public:
    cell_holder(item_grid* in_grid, engine::point in_size) : grid_(in_grid), face_{0, 0, in_size.x, in_size.y} {
        img_slot_ = kit::add_icon(this, face_, in_grid->atlas_->get_texture(in_grid->options_.slot_frame));
    }

    void refresh() override {
        const entry& shown = info();
        const bool is_empty = !shown.item && !shown.is_action && grid_->options_.has_empty_caption;
        if (shown.item && !cell_) make_cell();
        if (shown.is_action && !btn_action_) make_action();
        if (is_empty && !txt_empty_) {
            txt_empty_ = ui_util::init_text(this, face_.x, face_.y, face_.width, face_.height, EMPTY_CAPTION.size,
                                            EMPTY_CAPTION.fill, font_finder::title_font_vexel(), text_align::center,
                                            text_align::center);
            txt_empty_->set_text("empty");
        }

        img_slot_->set_visible(!shown.is_action);
        if (txt_empty_) txt_empty_->set_visible(is_empty);
        if (btn_action_) {
            btn_action_->set_visible(shown.is_action);
            btn_action_->set_text(grid_->options_.action_caption);
        }
        if (!cell_) return;
        cell_->refresh(shown.item);
        cell_->set_alpha(shown.is_dimmed ? DIMMED_ALPHA : 1);
        mark_->set_selected(grid_->is_selected(shown.item));
    }

    void reset() override {
        if (cell_) cell_->refresh(nullptr);
    }

    const engine::image* face() const { return img_slot_; }
    const engine::display_object* picture() const { return cell_ ? cell_->picture() : nullptr; }

private:
    void make_cell() {
        const grid_options& options = grid_->options_;
        const engine::rect box = face_.grown(-options.slot_rim);
        cell_ = add_child(options.make_cell ? options.make_cell(box) : engine::make<item_cell>(grid_->atlas_, box));
        mark_ = add_child(engine::make<select_mark>(face_));
        set_click_area(cell_->picture());
    }

    void make_action() {
        // The button's owner plays the click, before or after it acts.
        const engine::callback<> act{this, [this] { grid_->on_action(); }};
        btn_action_ =
            ui_util::init_text_btn(this, grid_->atlas_->get_texture(grid_->options_.action_frame), unless_dragged(act),
                                   grid_->options_.action_caption, 0, 0, grid_->options_.action_label);
        if (!btn_action_) return;
        if (!grid_->options_.action_symbol.empty())
            if (engine::image* const symbol =
                    ui_util::init_img(btn_action_, grid_->atlas_, grid_->options_.action_symbol)) {
                symbol->set_position((btn_action_->width() - symbol->width()) / 2,
                                     (btn_action_->height() - symbol->height()) / 2);
                symbol->set_touchable(false);
            }
        kit::fit(btn_action_, face_);
    }

    engine::weak<item_grid> grid_;
    engine::rect face_;
    engine::ref<engine::image> img_slot_;
    engine::ref<item_cell> cell_;
    engine::ref<select_mark> mark_;
    engine::ref<engine::text_field> txt_empty_;
    engine::ref<text_button> btn_action_;
};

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
    list_obj_ = add_list<cell_holder>(this, box_, cells, this, size);
    list_obj_->add_event_listener(list_obj::EVENT_ITEM_CLICK, this, &item_grid::on_click);
}

void item_grid::make(grid_listing in_listing, bool in_keep_offset) {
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
    list_obj_->make_list(std::move(entries), in_keep_offset && !fits_first_row);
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

bool item_grid::refresh_using_inventory_index(int in_inventory_index) {
    const int position = position_of(in_inventory_index);
    if (position < 0) return false;
    if (list_item* const shown = list_obj_->list()->get_item(position)) shown->refresh();
    return true;
}

bool item_grid::select_using_inventory_index(int in_inventory_index) {
    const int position = position_of(in_inventory_index);
    if (position < 0) return false;
    select(list_obj_->records()[position].item);
    return true;
}

bool item_grid::is_selected(const stat_obj_info* in_item) const {
    return std::find(selected_.begin(), selected_.end(), in_item) != selected_.end();
}

const engine::display_object* item_grid::get_cell(int in_position) const {
    const auto* const holder = static_cast<const cell_holder*>(list_obj_->list()->get_item(in_position));
    return holder && holder->info().item ? holder->face() : nullptr;
}

bool item_grid::tuto_accessory_find() const {
    const auto* const holder = static_cast<const cell_holder*>(list_obj_->list()->get_item(0));
    const engine::display_object* const picture = holder && holder->info().item ? holder->picture() : nullptr;
    if (!picture) return false;
    position root;
    ui_util::get_root_pos(picture, root);
    tutorial::tutorial_manager::getInstance().next_step(
        0, engine::rect{root.x, root.y, picture->width(), picture->height()});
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
    tutorial::tutorial_manager::getInstance().advance(tutorial::tutorial_enum::TYPE_PET_TAKE);
}

} // namespace packbound::contents::character_manage
