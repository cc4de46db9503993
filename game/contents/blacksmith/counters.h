#pragma once

#include "game/ui/screen.h"

namespace packbound::contents::blacksmith {

/// A counter of the forge: a button that takes the touch, and how many the player holds of its type.
class counter_item : public engine::sprite {
public:
    void refresh();
    /// The ingredient or item type; -1 once disposed.
    int type() const { return type_; }

protected:
    /// Where the count stands, right-aligned, under the counter's picture.
    static constexpr engine::rect COUNT{8, 66, 92, 32};

    explicit counter_item(int in_type) : type_(in_type) {}
    virtual int count() const = 0;
    /// The counter's own count text; each counter keeps its widgets in its own order.
    virtual engine::text_field* count_text() const = 0;
    /// Forgets the type once the counter has cleared its widgets.
    void on_dispose() override;

    int type_;
};

/// A row of counters side by side, one cell apart, in the order they were added.
template <class Item> class counter_row : public engine::sprite {
public:
    /// False when there is no counter.
    bool refresh() {
        for (const engine::ref<Item>& shown : item_vec_) shown->refresh();
        return !item_vec_.empty();
    }
    /// False when no counter shows that type.
    bool refresh_using_type(int in_type) {
        for (const engine::ref<Item>& shown : item_vec_) {
            if (shown->type() != in_type) continue;
            shown->refresh();
            return true;
        }
        return false;
    }

protected:
    void add_item(engine::ref<Item> in_item, double in_cell_width) {
        in_item->set_position(static_cast<double>(item_vec_.size()) * in_cell_width, 0);
        item_vec_.emplace_back(add_child(std::move(in_item)));
    }
    void on_dispose() override {
        for (engine::ref<Item>& shown : item_vec_) shown.dispose_and_reset();
        item_vec_.clear();
        engine::sprite::on_dispose();
    }

    std::vector<engine::ref<Item>> item_vec_;
};

/// The reinforcement point total, the title it has earned and the benefits of every tier up to it.
class reinforcement_point_stat : public engine::sprite {
public:
    reinforcement_point_stat() = default;

    /// Always true.
    bool refresh();

private:
    void init() override;
    void on_dispose() override;

    engine::ref<engine::text_field> txt_title_;
    std::vector<engine::ref<engine::text_field>> txt_buff_vec_;
    engine::ref<engine::text_field> txt_point_;
    bool did_add_event_ = false;
};

} // namespace packbound::contents::blacksmith
