#pragma once

#include "game/ui/screen.h"

namespace packbound::contents::blacksmith {

/// How many of each of the four ingredients the player holds. A touch explains the ingredient.
class ingredient_list : public engine::sprite {
public:
    static constexpr double CELL_WIDTH = 125;

    ingredient_list();

    void refresh();
    /// False when no counter shows that type.
    bool refresh_using_type(int in_type);

private:
    struct counter {
        int type;
        engine::ref<engine::text_field> txt;
    };
    std::vector<counter> item_vec_;
};

/// How many safe and probability items the player holds; a touch opens the blacksmith shop on that item's tab. It
/// follows the counts by itself while the screen that holds it is open.
class reinforcement_stone_list : public engine::sprite {
public:
    static constexpr double CELL_WIDTH = 110;

    /// Its slots are pictures of the forge's atlas.
    explicit reinforcement_stone_list(const engine::texture_atlas* in_atlas);

    void refresh();
    bool refresh_using_type(int in_index);

private:
    void init() override;
    void on_count(int in_index, int in_count);

    struct counter {
        int index;
        engine::ref<engine::text_field> txt;
    };
    std::vector<counter> item_vec_;
};

/// The reinforcement point total, the title it has earned and the benefits of every tier up to it.
class reinforcement_point_stat : public engine::sprite {
public:
    explicit reinforcement_point_stat(const engine::rect& in_box);

    void refresh();

private:
    void init() override;

    /// The most room the panel takes; its lines stand one below the other, each in its own place.
    engine::rect box_;
    engine::ref<engine::text_field> txt_title_;
    std::vector<engine::ref<engine::text_field>> txt_buff_vec_;
    engine::ref<engine::text_field> txt_point_;
};

} // namespace packbound::contents::blacksmith
