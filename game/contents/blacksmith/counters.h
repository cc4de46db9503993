#pragma once

#include "game/ui/screen.h"

namespace packbound::contents::blacksmith {

/// Where a counter's count stands, right-aligned, under the counter's picture.
inline constexpr engine::rect COUNTER_COUNT_BOX{8, 66, 92, 32};

/// A row of counters side by side, in the order its constructor made them.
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
