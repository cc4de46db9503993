#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <vector>

#include "engine/runtime/numbers.h"
#include "game/ui/vexel/decorator/scroll_decorator.h"

namespace packbound {

namespace ui::common {
class list_obj;
class list_view_base;
} // namespace ui::common
using ui::common::list_obj;
using ui::common::list_view_base;

enum class list_axis { vertical, horizontal };

/// How a screen lays out its list: the layout it derives from, and the numbers it hands to it.
struct list_layout {
    list_axis axis = list_axis::vertical;
    /// A size left at 0 is that of the area, less the start on both sides.
    double item_width = 0;
    double item_height = 0;
    /// The cells in a line; above 1 the list is a grid.
    int line_length = 1;
    double gap_h = 0;
    double gap_v = 0;
    /// Where the first cell sits in the area.
    double start_x = 0;
    double start_y = 0;
    /// The lines in the pool; at least as many as cover the area and one more are made in any case.
    int pool_lines = 0;
    /// Above 0, the pool holds no more lines than this, for a list whose few rows never fill it.
    int max_pool_lines = 0;
    /// False for a list whose owner turns its scrolling on later, once it has records.
    bool starts_scrolling = true;
    /// False for a list that scrolls under a touch while its owner never hears the scrolling's events.
    bool owner_hears_scrolling = true;
    /// True for rows whose layer keeps the record in a field of its own (`keeps_record`): the row keeps no copy.
    bool rows_hold_records = false;
};

/// What a screen's row draws: the layer of one row of its list, made once for its record's row and shown on a pool
/// sprite while the row is in view.
class row_layer : public engine::sprite {
public:
    /// The position of its row's record while the row is in view; -1 otherwise.
    int index() const;

    /// Redraws the layer from its row's record.
    virtual void refresh() = 0;
    /// Drops passing state, such as a running tween or a loading picture, when the row leaves its sprite.
    virtual void reset() {}

    /// False while the list is being dragged or flung.
    bool enable_click_list() const;
    /// A fast fling is running, after which every row is redrawn; costly work may wait for that.
    bool is_strong_auto_move() const;

protected:
    /// A layer that its row makes knows its row from the start, so that it builds its parts from the row's atlas.
    row_layer() : item_(making_row()) {}

    list_view_base* owner() const;
    /// The atlas its row was made with, which the list hands to every row it makes; null off a row.
    const engine::texture_atlas* atlas() const;
    /// Wraps the action of one of the row's buttons, so that a drag does not click it.
    engine::callback<> unless_dragged(engine::callback<> in_action);
    /// The same with the button sound, for a row's silent button: a press that the list refuses makes no sound.
    engine::callback<> clicks_unless_dragged(engine::callback<> in_action);
    /// A touch anywhere in the row's cell, its buttons aside, that was no drag. Tells the list's owner by default.
    virtual void on_click();
    /// From now on only a touch that ends on this part of the row, such as its picture, clicks it; the part becomes
    /// touchable. Elsewhere in the cell a touch only drags the list.
    void set_click_area(engine::display_object* in_area);

    engine::display_object* hit_content(engine::point in_point) override;
    const ui::vexel::list::list_item* item() const { return item_.get(); }

private:
    template <class Record> friend class record_item;

    /// What its row's `refresh` answers once the layer is redrawn: true, unless the screen's rows answer false.
    virtual bool refresh_answer() const { return true; }
    /// What its row's `reset` answers once the layer has dropped its passing state: true, unless the screen's rows
    /// answer false for a layer with nothing to reset.
    virtual bool reset_answer() const { return true; }
    /// Whether its row lets go of the record before it frees the layer, where the screen's rows clear in that order.
    virtual bool forgets_record_first() const { return false; }

    void on_touch(const engine::touch_event& in_touch);
    /// The row whose layer is being made, or null.
    static ui::vexel::list::list_item*& making_row() {
        static ui::vexel::list::list_item* making = nullptr;
        return making;
    }

    engine::weak<ui::vexel::list::list_item> item_;
    engine::weak<engine::display_object> click_area_;
    bool has_click_area_ = false;
};

using row_factory = std::function<engine::ref<row_layer>()>;

/// A row whose screen names the fields that hold its record: the list hands it each record that it binds, and the
/// row keeps what it shows from in those fields.
template <class Record> class keeps_record {
public:
    /// False for a record of which the row can show nothing.
    virtual bool set_info(const Record& in_record) = 0;

protected:
    ~keeps_record() = default;
};

/// The row of one record: it makes its layer and keeps the record, unless the layer keeps it itself.
template <class Record> class record_item final : public ui::vexel::list::list_item {
public:
    record_item(const engine::texture_atlas* in_atlas, ui::vexel::list::list* in_owner, double in_width,
                double in_height, row_factory in_make_layer, bool in_layer_holds_record = false)
        : list_item(in_atlas, in_owner), width_(in_width), height_(in_height), make_layer_(std::move(in_make_layer)),
          layer_holds_record_(in_layer_holds_record) {}

    bool set_info(const std::any& in_record) override {
        const Record* const record = std::any_cast<Record>(&in_record);
        if (!record) return false;
        if (layer_holds_record_) {
            auto* const own = dynamic_cast<keeps_record<Record>*>(layer_.get());
            return own && own->set_info(*record);
        }
        data_ = *record;
        if (auto* const own = dynamic_cast<keeps_record<Record>*>(layer_.get())) return own->set_info(*record);
        return true;
    }
    bool refresh() override {
        // A layer that holds its record tells itself whether it has one.
        if (!layer_ || (!data_ && !layer_holds_record_)) return false;
        row_layer* const row = static_cast<row_layer*>(layer_.get());
        row->refresh();
        return row->refresh_answer();
    }
    bool reset() override {
        if (!layer_) return false;
        row_layer* const row = static_cast<row_layer*>(layer_.get());
        row->reset();
        return row->reset_answer();
    }
    /// Frees the row's layer with all it holds, lets go of the record, then clears the row itself.
    bool clear() override {
        if (layer_ && static_cast<const row_layer*>(layer_.get())->forgets_record_first()) data_.reset();
        layer_.dispose_and_reset();
        data_.reset();
        return list_item::clear();
    }
    double width() const override { return width_; }
    double height() const override { return height_; }
    const Record& record() const { return *data_; }
    /// Lets go of the record while the layer still clears, where the screen's row frees it among its own parts.
    void forget_record() { data_.reset(); }
    row_layer* row() const { return static_cast<row_layer*>(layer_.get()); }

protected:
    void init() override {
        if (layer_ || !make_layer_) return;
        ui::vexel::list::list_item*& making = row_layer::making_row();
        ui::vexel::list::list_item* const outer = making;
        making = this;
        const engine::ref<row_layer> made = make_layer_();
        making = outer;
        made->item_ = this;
        made->add_event_listener(engine::TOUCH, made.get(), &row_layer::on_touch);
        layer_ = made;
    }

private:
    double width_;
    double height_;
    row_factory make_layer_;
    bool layer_holds_record_;
    std::optional<Record> data_;
};

/// What a list_obj asks of its concrete list beyond the list's own operations.
class filled_list {
public:
    /// 0 at the start, negative toward the end.
    virtual double offset() const = 0;
    /// Puts the content there and recycles what that needs, stopping at the ends, with no event.
    virtual void set_offset(double in_offset) = 0;
    /// Brings a record as near to the middle of the area as it can come.
    virtual void scroll_to(int in_index) = 0;
    /// The layer of a record's row while it is in view, or null.
    virtual row_layer* shown_row(int in_index) const = 0;
    /// The layer of a record's row, in view or not; null past the records or before the row has its layer.
    virtual row_layer* row_at(int in_index) const = 0;
    /// Disposes every row and every pool sprite of a list that stands reset, for rows of another class: the next rows
    /// are made anew.
    virtual void drop_rows() = 0;

protected:
    ~filled_list() = default;
};

/// What hands a list its records one at a time, each filling its row before the next is sought. It runs once the
/// list stands reset, and the list lays its rows out once it returns.
template <class Record> using record_feeder = std::function<void(const std::function<void(const Record&)>&)>;

/// A screen's list of records of one kind, on one of the four layouts: each record gets a row, made once for its
/// position and reused by every later fill.
template <class Layout, class Record> class record_list final : public Layout, public filled_list {
public:
    template <class... Args>
    record_list(const list_layout& in_layout, double in_width, double in_height, row_factory in_make_layer,
                Args... in_layout_args)
        : Layout(in_layout_args...), is_vertical_(in_layout.axis == list_axis::vertical),
          line_(std::max(1, in_layout.line_length)), start_(is_vertical_ ? in_layout.start_y : in_layout.start_x),
          width_(in_width), height_(in_height), make_layer_(std::move(in_make_layer)),
          rows_hold_records_(in_layout.rows_hold_records) {}

    /// The data is the list of records, as a `const std::vector<Record>*`.
    /// Or a `const gatherer*`, which gives the records once the list is reset.
    using gatherer = std::function<const std::vector<Record>*()>;
    bool make(const engine::texture_atlas* in_atlas, const std::any& in_data) override {
        const auto* const records = std::any_cast<const std::vector<Record>*>(&in_data);
        const auto* const gather = std::any_cast<const gatherer*>(&in_data);
        const auto* const feed = std::any_cast<const record_feeder<Record>*>(&in_data);
        if (!((records && *records) || (gather && *gather) || (feed && *feed)) || !this->sprite()) return false;
        this->reset();
        const std::function<void(const Record&)> fill_row = [this, in_atlas](const Record& in_record) {
            const std::any info(in_record);
            if (!this->add_info(info))
                this->add(
                    engine::make<record_item<Record>>(in_atlas, this, width_, height_, make_layer_, rows_hold_records_),
                    info);
        };
        if (feed) {
            (**feed)(fill_row);
        } else {
            for (const Record& record : *(records ? *records : (**gather)())) fill_row(record);
        }
        return this->calc_size();
    }

    double offset() const override {
        if (!this->mask()) return 0;
        return is_vertical_ ? this->mask()->y() : this->mask()->x();
    }
    void set_offset(double in_offset) override {
        if (!this->mask()) return;
        is_vertical_ ? this->mask()->set_y(in_offset) : this->mask()->set_x(in_offset);
        this->check_out_of_region(false);
    }
    void scroll_to(int in_index) override {
        const double pitch = is_vertical_ ? this->item_height_ : this->item_width_;
        const double area = is_vertical_ ? this->list_height_ : this->list_width_;
        set_offset(engine::round((area - pitch) / 2 - start_ - pitch * (in_index / line_)));
    }
    row_layer* shown_row(int in_index) const override {
        const auto* const row = static_cast<const record_item<Record>*>(
            in_index >= 0 && static_cast<unsigned>(in_index) < this->info_index_ ? this->get_item(in_index) : nullptr);
        if (!row || !row->sprite() || !row->sprite()->visible()) return nullptr;
        return row->row();
    }
    row_layer* row_at(int in_index) const override {
        const auto* const row = static_cast<const record_item<Record>*>(
            in_index >= 0 && static_cast<unsigned>(in_index) < this->info_index_ ? this->get_item(in_index) : nullptr);
        return row ? row->row() : nullptr;
    }
    void drop_rows() override {
        this->clear_item();
        this->clear_item_sprite();
    }

private:
    bool is_vertical_;
    int line_;
    double start_;
    double width_;
    double height_;
    row_factory make_layer_;
    bool rows_hold_records_;
};

namespace ui::common {

/// The sprite that a screen places where a scrolling list goes: it owns the list and its scrolling, answers the rows
/// as the list's owner and sends the list's events on. Most screens want `list_view`, which also holds the records.
class list_obj : public engine::sprite, public list_owner_interface {
public:
    static constexpr engine::event<> EVENT_SCROLL_MOVING{"event_scroll_moving"};

    /// The list and the scrolling that the list_obj owns; false for none.
    bool set_list(ui::vexel::list::list* in_list);
    bool set_scroll(ui::vexel::decorator::scroll_decorator* in_scroll);
    /// Fills the list through its own `make`; false without a list, or when the list refuses the data.
    bool make_list(const engine::texture_atlas* in_atlas, const std::any& in_data = {});
    /// Turn the scrolling on and off; it starts on. False when it already was so.
    bool add_event();
    bool remove_event();
    /// Measures the scrolling's touch rectangle on the list's area again; false without either. The rectangle is
    /// measured nowhere else, so a screen that places or moves its list after building it calls this then.
    bool refresh_scroll_rect();
    void show();
    void hide();

protected:
    /// Stops the scrolling, clears the list and the scrolling, then takes the sprite down.
    void on_dispose() override;
    /// The list's clear in that disposal; a holder that stands for a list with a clear of its own runs that one.
    virtual void clear_list();

public:
    /// A fast fling runs, as the scrolling's last event told; rows that come into view meanwhile wait to be drawn.
    bool is_strong_auto_move() const override { return is_strong_auto_move_; }
    bool enable_click_list() const override { return !scroll_ || scroll_->enable_click_list(); }
    /// Its two events of recycled lines are sent again by the list_obj.
    ui::vexel::list::list* list() const { return list_; }

private:
    engine::ref<ui::vexel::list::list> list_;

protected:
    engine::ref<ui::vexel::decorator::scroll_decorator> scroll_;

private:
    bool is_strong_auto_move_ = false;
    bool did_add_event_ = false;
};

/// A `list_obj` of records on its own area: it makes the concrete list, keeps the selected record and tells which row
/// was clicked. The base of every `list_view`.
class list_view_base : public list_obj {
public:
    /// Sent with a record's position when its row is clicked.
    static constexpr engine::event<int> EVENT_ITEM_CLICK{"event_item_click"};

    const ui::vexel::decorator::scroll_decorator* scroll() const { return scroll_.get(); }
    /// Redraws every row in view.
    void refresh() {
        if (list()) list()->refresh();
    }

    /// The position of the selected record, or -1. Changing it redraws the rows; a new fill clears it.
    int selected_index() const { return selected_index_; }
    void select(int in_index);
    /// Changes the selection without a redraw, for rows that show their own selection mark.
    void mark_selected(int in_index);

    /// Where the content stands, for a list of records; a list of another kind stays at 0.
    double offset() const { return filled_ ? filled_->offset() : 0; }
    void set_offset(double in_offset) {
        if (filled_) filled_->set_offset(in_offset);
    }
    void scroll_to(int in_index) {
        if (filled_) filled_->scroll_to(in_index);
    }
    /// The layer of a record's row while it is in view, or null.
    row_layer* shown_row(int in_index) const { return filled_ ? filled_->shown_row(in_index) : nullptr; }
    row_layer* row_at(int in_index) const { return filled_ ? filled_->row_at(in_index) : nullptr; }
    void drop_rows() {
        if (filled_) filled_->drop_rows();
    }
    /// The layers of the rows in view, in record order.
    std::vector<row_layer*> shown_rows() const;

protected:
    explicit list_view_base(const engine::rect& in_box);
    /// Makes the concrete list for records of that kind on the area, with its scrolling.
    template <class Record> void make_list_of(const list_layout& in_layout, row_factory in_make_row);
    /// Fills the list with the records, a `const std::vector<Record>*`, of which there are that many; new rows take
    /// the atlas.
    void fill(const std::any& in_records, int in_count, bool in_keep_offset, const engine::texture_atlas* in_atlas);
    /// The number of records, for a fill that learns it only as it gathers them.
    void set_count(int in_count) { count_ = in_count; }

private:
    engine::sprite* area_ = nullptr;
    /// The list again, as one of records.
    filled_list* filled_ = nullptr;
    int selected_index_ = -1;
    int count_ = 0;
};

} // namespace ui::common

template <class Record> void list_view_base::make_list_of(const list_layout& in_layout, row_factory in_make_row) {
    namespace layouts = ui::vexel::list;
    const bool is_vertical = in_layout.axis == list_axis::vertical;
    const double area_width = area_->mask()->width;
    const double area_height = area_->mask()->height;
    // Rows of a single line that name no size across the axis fill the area.
    const double width = in_layout.item_width > 0 ? in_layout.item_width : area_width - 2 * in_layout.start_x;
    const double height = in_layout.item_height > 0 ? in_layout.item_height : area_height - 2 * in_layout.start_y;
    const double pitch = is_vertical ? height + in_layout.gap_v : width + in_layout.gap_h;
    // Enough lines to cover the area wherever it stands, and the one that is coming into view.
    const double length = is_vertical ? area_height : area_width;
    const int covering = pitch > 0 ? static_cast<int>(std::ceil(length / pitch)) + 1 : 1;
    int pool = std::max(in_layout.pool_lines, covering);
    if (in_layout.max_pool_lines > 0) pool = std::min(pool, in_layout.max_pool_lines);
    const auto lines = static_cast<unsigned>(pool);
    const auto line = static_cast<unsigned>(std::max(1, in_layout.line_length));
    const auto make = [&]<class Layout>(auto... in_args) {
        const auto made = engine::make<record_list<Layout, Record>>(in_layout, width, height, std::move(in_make_row),
                                                                    this, area_, in_args...);
        // The scrolling runs along the list's own axis; across it, it would never move the list.
        const engine::ref<ui::vexel::decorator::scroll_decorator> scroll =
            is_vertical ? engine::ref<ui::vexel::decorator::scroll_decorator>(
                              engine::make<ui::vexel::decorator::scrollv_decorator>(made.get()))
                        : engine::ref<ui::vexel::decorator::scroll_decorator>(
                              engine::make<ui::vexel::decorator::scrollh_decorator>(made.get()));
        filled_ = made.get();
        set_list(made.get());
        set_scroll(scroll.get());
    };
    if (line > 1 && is_vertical) {
        make.template operator()<layouts::listvh>(line, lines, in_layout.gap_h, in_layout.gap_v, in_layout.start_x,
                                                  in_layout.start_y);
    } else if (line > 1) {
        make.template operator()<layouts::listhv>(lines, line, in_layout.gap_h, in_layout.gap_v, in_layout.start_x,
                                                  in_layout.start_y);
    } else if (is_vertical) {
        make.template operator()<layouts::listv>(lines, in_layout.gap_v, in_layout.start_x, in_layout.start_y);
    } else {
        make.template operator()<layouts::listh>(lines, in_layout.gap_h, in_layout.start_x, in_layout.start_y);
    }
    if (!in_layout.starts_scrolling) return;
    if (in_layout.owner_hears_scrolling) {
        add_event();
    } else {
        scroll_->add_event();
    }
}

/// A scrolling list of records. A family of lists that share more than the list's operations names its own base.
template <class Record, class Base = list_view_base> class list_view : public Base {
public:
    /// A list given its parent joins it before the list and its scrolling are made, so that the scrolling measures
    /// the list where it stands.
    list_view(const engine::rect& in_box, const list_layout& in_layout, row_factory in_make_row,
              engine::container* in_parent = nullptr)
        : Base(in_box) {
        if (in_parent) in_parent->add_child(this);
        this->template make_list_of<Record>(in_layout, std::move(in_make_row));
    }

    /// Shows other records: from the start, or from where the list stood. Rows made for them take the atlas.
    void make_list(std::vector<Record> in_records, bool in_keep_offset = false,
                   const engine::texture_atlas* in_atlas = nullptr) {
        records_ = std::move(in_records);
        this->fill(std::any(static_cast<const std::vector<Record>*>(&records_)), static_cast<int>(records_.size()),
                   in_keep_offset, in_atlas);
    }

    /// The same, with the records gathered only once the list has been reset.
    void make_list_gathered(const std::function<std::vector<Record>()>& in_gather, bool in_keep_offset = false,
                            const engine::texture_atlas* in_atlas = nullptr) {
        const std::function<const std::vector<Record>*()> gather = [this, &in_gather] {
            records_ = in_gather();
            this->set_count(static_cast<int>(records_.size()));
            return &records_;
        };
        this->fill(std::any(&gather), 0, in_keep_offset, in_atlas);
    }

    /// The same, each record filling its row as soon as `in_feed` hands it over.
    void make_list_fed(const record_feeder<Record>& in_feed, bool in_keep_offset = false,
                       const engine::texture_atlas* in_atlas = nullptr) {
        const record_feeder<Record> feed = [this, &in_feed](const std::function<void(const Record&)>& in_fill_row) {
            records_.clear();
            in_feed([this, &in_fill_row](const Record& in_record) {
                records_.push_back(in_record);
                this->set_count(static_cast<int>(records_.size()));
                in_fill_row(in_record);
            });
        };
        this->fill(std::any(&feed), 0, in_keep_offset, in_atlas);
    }

    /// Only empties the list, for a fill that stops once the list is reset: nothing is laid out again.
    void reset_list() {
        records_.clear();
        this->set_count(0);
        this->mark_selected(-1);
        if (this->list()) this->list()->reset();
    }

    const std::vector<Record>& records() const { return records_; }
    const Record* selected() const { return this->selected_index() < 0 ? nullptr : &records_[this->selected_index()]; }

private:
    std::vector<Record> records_;
};

/// The base of the layers of a `list_view`'s rows.
template <class Record, class Base = row_layer> class list_row : public Base {
public:
    using record_type = Record;
    using Base::Base;

    /// Its row's record; there is one from `refresh` on, not yet in `init`.
    const Record& info() const { return static_cast<const record_item<Record>*>(this->item())->record(); }
    bool is_selected() const { return this->owner()->selected_index() == this->index(); }

protected:
    /// Drops its row's record; `info` may not be read after it.
    void forget_record() {
        if (const auto* row = this->item())
            const_cast<record_item<Record>*>(static_cast<const record_item<Record>*>(row))->forget_record();
    }
};

/// Measures again the touch rectangles of the lists in that part of the screen, which has just been placed or moved.
void refresh_scroll_rects(engine::display_object* in_part);

/// Adds a list (a `list_view` or a class of its own over one) whose rows' layers are `Row`s, each constructed from
/// `in_row_args`.
template <class Row, class List = list_view<typename Row::record_type>, class... Args>
List* add_list(engine::container* in_parent, const engine::rect& in_box, const list_layout& in_layout,
               Args... in_row_args) {
    const auto make_row = [in_row_args...]() -> engine::ref<row_layer> { return engine::make<Row>(in_row_args...); };
    auto* const view = in_parent->add_child(engine::make<List>(in_box, in_layout, make_row).get());
    view->refresh_scroll_rect();
    return view;
}

/// The same list made in place: it joins its parent before it and its scrolling are made, so that the scrolling is
/// measured where the list stands and needs no second measuring.
template <class Row, class List = list_view<typename Row::record_type>, class... Args>
List* add_list_in_place(engine::container* in_parent, const engine::rect& in_box, const list_layout& in_layout,
                        Args... in_row_args) {
    const auto make_row = [in_row_args...]() -> engine::ref<row_layer> { return engine::make<Row>(in_row_args...); };
    return engine::make<List>(in_box, in_layout, make_row, in_parent).get();
}

} // namespace packbound
