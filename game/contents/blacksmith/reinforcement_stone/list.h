#pragma once

#include "game/contents/blacksmith/counters.h"

namespace packbound::contents::blacksmith {

namespace reinforcement_stone {

/// One item's counter: its slot, which takes the touch, the item's icon and how many the player holds.
class item : public engine::sprite {
public:
    item(const engine::texture_atlas* in_atlas, int in_index);

    /// Shows how many the player holds now.
    void refresh();
    /// The item index; -1 once disposed.
    int type() const { return type_; }

private:
    void on_dispose() override;

    int type_;
    engine::ref<engine::button> btn_;
    engine::ref<user_pic> pic_;
    engine::ref<engine::text_field> txt_;
};

/// How many safe and probability items the player holds; a touch opens the blacksmith shop on that item's tab. It
/// follows the counts by itself while the screen that holds it is open.
class list : public counter_row<item> {
public:
    /// Its slots are pictures of the forge's atlas.
    explicit list(const engine::texture_atlas* in_atlas);

    /// Follows the item counts until `remove_event`; false when it already does.
    bool add_event();
    /// False when it was not following them.
    bool remove_event();

private:
    void on_count(int in_index, int in_count);

    bool did_add_event_ = false;
};

} // namespace reinforcement_stone

} // namespace packbound::contents::blacksmith
