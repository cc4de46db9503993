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
    explicit counter_item(int in_type) : type_(in_type) {}
    virtual int count() const = 0;
    void on_dispose() override;

    int type_;
    engine::ref<engine::button> btn_;
    engine::ref<engine::text_field> txt_;
};

namespace ingredient {

/// One ingredient's counter: its picture, which takes the touch, and how many the player holds.
class item : public counter_item {
public:
    explicit item(int in_type);

private:
    int count() const override;
};

/// How many of each of the four ingredients the player holds. A touch explains the ingredient.
class list : public engine::sprite {
public:
    static constexpr double CELL_WIDTH = 125;

    list();

    /// False when there is no counter.
    bool refresh();
    /// False when no counter shows that type.
    bool refresh_using_type(int in_type);

private:
    void on_dispose() override;

    std::vector<engine::ref<item>> item_vec_;
};

} // namespace ingredient

namespace reinforcement_stone {

/// One item's counter: its slot, which takes the touch, the item's icon and how many the player holds.
class item : public counter_item {
public:
    item(const engine::texture_atlas* in_atlas, int in_index);

private:
    int count() const override;
    void on_dispose() override;

    engine::ref<user_pic> pic_;
};

/// How many safe and probability items the player holds; a touch opens the blacksmith shop on that item's tab. It
/// follows the counts by itself while the screen that holds it is open.
class list : public engine::sprite {
public:
    static constexpr double CELL_WIDTH = 110;

    /// Its slots are pictures of the forge's atlas.
    explicit list(const engine::texture_atlas* in_atlas);

    /// Follows the item counts until `remove_event`; false when it already does.
    bool add_event();
    /// False when it was not following them.
    bool remove_event();
    /// False when there is no counter.
    bool refresh();
    bool refresh_using_type(int in_index);

private:
    void on_dispose() override;
    void on_count(int in_index, int in_count);

    std::vector<engine::ref<item>> item_vec_;
    bool did_add_event_ = false;
};

} // namespace reinforcement_stone

/// The reinforcement point total, the title it has earned and the benefits of every tier up to it.
class reinforcement_point_stat : public engine::sprite {
public:
    explicit reinforcement_point_stat(const engine::rect& in_box);

    /// Always true.
    bool refresh();

private:
    void init() override;
    void on_dispose() override;

    /// The most room the panel takes; its lines stand one below the other, each in its own place.
    engine::rect box_;
    engine::ref<engine::text_field> txt_title_;
    std::vector<engine::ref<engine::text_field>> txt_buff_vec_;
    engine::ref<engine::text_field> txt_point_;
    bool did_add_event_ = false;
};

} // namespace packbound::contents::blacksmith
