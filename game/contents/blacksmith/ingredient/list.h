#pragma once

#include "game/contents/blacksmith/counters.h"

namespace packbound::contents::blacksmith {

namespace ingredient {

/// One ingredient's counter: its picture, which takes the touch, and how many the player holds.
class item : public engine::sprite {
public:
    explicit item(int in_type);

    /// Shows how many the player holds now.
    void refresh();
    /// -1 once disposed.
    int type() const { return type_; }

private:
    /// The button and the count, then the type.
    void on_dispose() override;

    int type_;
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
