#pragma once

#include <string>
#include <vector>

#include "engine/vexel/image.h"
#include "engine/vexel/sprite.h"

namespace packbound {

/// A showcase: a square in which the things that an offer can yield fade in and out, one after another, without end.
class show_window : public engine::sprite {
public:
    show_window(double in_width, double in_height) : box_{0, 0, in_width, in_height} {}

    // An empty address and an unknown pet add nothing.
    void add_img_item(const std::string& in_path);
    void add_pet_item(int in_pet_index);

    /// Starts the loop with the item that was current, from alpha 0.
    void show();
    void hide();
    /// Empties it.
    void reset();

protected:
    void play_ani();

    const engine::rect box_;

private:
    struct item {
        engine::ref<engine::display_object> node;
        /// Of its fade in, and of its fade out.
        double seconds;
    };

    void add_item(engine::display_object* in_node);
    void fade_out();
    void play_next();
    void stop_ani();

    std::vector<item> items_;
    std::size_t current_ = 0;
};

/// The four battle items. It waits for `show`.
class item_show_window : public show_window {
public:
    using show_window::show_window;

private:
    void init() override;
};

/// The first four pets, in an order of its own. It waits for `show`.
class pet_show_window : public show_window {
public:
    using show_window::show_window;

private:
    void init() override;
};

/// Three sample pieces of a pick, with its grade marks. A press lists everything that the pick can yield.
class equipment_show_window : public show_window {
public:
    equipment_show_window(double in_width, double in_height, bool in_is_pick_premium)
        : show_window(in_width, in_height), is_pick_premium_(in_is_pick_premium) {}

    /// Starts the loop of an equipment type and a kind of pick (equipment_enum::GRADE_TYPE_*).
    void reset(int in_type, int in_grade_type);

private:
    void init() override;
    void show_overview() const;

    engine::ref<engine::image> img_legend_;
    engine::ref<engine::image> img_lv_51_;
    int type_ = -1;
    int grade_type_ = -1;
    bool is_pick_premium_;
};

} // namespace packbound
