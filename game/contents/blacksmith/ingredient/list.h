#pragma once

#include "game/contents/blacksmith/counters.h"

namespace packbound::contents::blacksmith {

namespace ingredient {

/// One ingredient's counter: its picture, which takes the touch, and how many the player holds.
class item : public counter_item {
public:
    explicit item(int in_type);

private:
    int count() const override;
    engine::text_field* count_text() const override { return txt_.get(); }
    /// The button and the count.
    void on_dispose() override;

    engine::ref<engine::button> btn_;
    engine::ref<engine::text_field> txt_;
};

/// How many of each of the four ingredients the player holds. A touch explains the ingredient.
class list : public counter_row<item> {
public:
    list();
};

} // namespace ingredient

} // namespace packbound::contents::blacksmith
