#pragma once

#include <vector>

#include "game/ui/vexel/decorator/scroll_decorator.h"

namespace packbound {

/// The sprite that a screen places where a scrolling list goes: it joins the list's area, the list and its scrolling.
/// Most screens want `list_view`, which also holds the records.
class list_obj : public engine::sprite {
public:
    static constexpr engine::event<> EVENT_SCROLL_MOVING{"event_scroll_moving"};
    /// Sent with a record's position when its row is clicked.
    static constexpr engine::event<int> EVENT_ITEM_CLICK{"event_item_click"};

    list_obj(const engine::rect& in_box, const list_layout& in_layout, ui::vexel::list::list::row_factory in_make_row);

    /// For its offset, `scroll_to` and `get_item`. Its two events of recycled lines are sent again by the list_obj.
    ui::vexel::list::list* list() const { return list_; }
    /// The list and the scrolling that the list_obj owns; false for none.
    bool set_list(ui::vexel::list::list* in_list);
    bool set_scroll(scroll_decorator* in_scroll);
    /// Measures the scrolling's touch rectangle on the list's area again; false without either.
    bool refresh_scroll_rect();
    void refresh() { list_->refresh(); }

    /// Turn the scrolling on and off; it starts on. False when it already was so.
    bool add_event();
    bool remove_event();
    void show();
    void hide();

    /// A fast fling runs, as the scrolling's last event told; rows that come into view meanwhile wait to be drawn.
    bool is_strong_auto_move() const { return is_strong_auto_move_; }
    bool enable_click_list() const { return scroll_->enable_click_list(); }

    /// The position of the selected record, or -1. Changing it redraws the rows; a new fill clears it.
    int selected_index() const { return selected_index_; }
    void select(int in_index);

protected:
    void on_dispose() override;
    void fill(int in_count, bool in_keep_offset);

private:
    /// The scrolling's and the list's events, heard while scrolling is on.
    void listen();

    engine::ref<ui::vexel::list::list> list_;
    engine::ref<scroll_decorator> scroll_;
    bool is_strong_auto_move_ = false;
    bool did_add_event_ = true;
    int selected_index_ = -1;
};

/// A scrolling list of records.
template <class Record> class list_view : public list_obj {
public:
    using list_obj::list_obj;

    /// Shows other records: from the start, or from where the list stood.
    void make_list(std::vector<Record> in_records, bool in_keep_offset = false) {
        records_ = std::move(in_records);
        fill(static_cast<int>(records_.size()), in_keep_offset);
    }

    const std::vector<Record>& records() const { return records_; }
    const Record* selected() const { return selected_index() < 0 ? nullptr : &records_[selected_index()]; }

private:
    std::vector<Record> records_;
};

/// The base of a `list_view`'s rows.
template <class Record> class list_row : public list_item {
public:
    using record_type = Record;

    /// Its record; there is one from `refresh` on, not yet in `init` and no longer in `reset`.
    const Record& info() const { return static_cast<const list_view<Record>*>(owner())->records()[index()]; }
    bool is_selected() const { return owner()->selected_index() == index(); }
};

/// Adds a list whose rows are `Row`s, each constructed from `in_row_args`.
template <class Row, class... Args>
list_view<typename Row::record_type>* add_list(engine::container* in_parent, const engine::rect& in_box,
                                               const list_layout& in_layout, Args... in_row_args) {
    const auto make_row = [in_row_args...]() -> engine::ref<list_item> { return engine::make<Row>(in_row_args...); };
    return in_parent->add_child(engine::make<list_view<typename Row::record_type>>(in_box, in_layout, make_row).get());
}

} // namespace packbound
