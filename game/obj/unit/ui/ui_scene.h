#pragma once

#include <optional>
#include <string>

#include "engine/vexel/sprite.h"

namespace packbound {
class decoration;
}
namespace engine {
class text_field;
class texture;
} // namespace engine

// The layers around a fighter's figure. Their origin is its feet. A part that was never made answers false.
namespace packbound::obj {

class bubble_msg_effect;
class buff_list;
class stat_gauge;

/// The potions being drunk over a fighter, in the order they began. Each goes when its animation ends.
class item_use_list : public engine::sprite {
public:
    /// False for an item that has no animation, or outside an overlay.
    bool make_deco(int in_item_index);
    /// Releases every one still playing; always true.
    bool clear();
};

namespace unit::ui {

class ui_scene;
/// Hangs a mana gauge that far below the top of the overlay's hit-point gauge, or else right under it, for the fighter
/// that keeps it (the hero, the duel's opponent). Without the hit-point gauge there is none.
stat_gauge* add_mp_gauge(ui_scene& in_overlay, std::optional<double> in_drop = std::nullopt);

/// Over the figure: the arrow that invites a touch, the gauge, the speech bubble, status icons and potions.
class ui_scene : public engine::sprite {
public:
    ui_scene();
    ~ui_scene() override;

    /// The arrow's tip stands on the point.
    void init_deco_point(double in_x, double in_y);
    /// The bar from a ground and a bar picture at that place; nothing without either.
    void init_hp_gauge(engine::texture* in_tex_bg, engine::texture* in_tex_gauge, double in_x, double in_y);
    void init_bubble_msg(double in_x, double in_y);
    bool set_visible_point(bool in_visible);
    bool is_visible_point() const;
    bool ani_touch_point(double in_elapsed_time);
    /// A fighter shows no level over its head: nothing changes.
    bool set_text_lv(int /*in_level*/) { return false; }
    bool refresh_hp_gauge(double in_hp, double in_max_hp);
    bool show_hp_gauge();
    bool hide_hp_gauge();
    bool show_bubble_msg(int in_type);
    /// False for an item that has no animation.
    bool item_use_ani(int in_item_index);
    obj::buff_list* buff_list() const { return buff_list_; }
    void unit_width(double in_width) { unit_width_ = in_width; }
    void unit_height(double in_height) { unit_height_ = in_height; }
    /// Its size is the fighter's, whatever it draws.
    double width() const override { return unit_width_; }
    double height() const override { return unit_height_; }
    /// Releases every part and forgets the size; always true.
    bool clear();

private:
    friend stat_gauge* add_mp_gauge(ui_scene& in_overlay, std::optional<double> in_drop);

    engine::ref<decoration> point_;
    engine::ref<stat_gauge> hp_gauge_;
    engine::ref<bubble_msg_effect> bubble_;
    /// Never made: a fighter shows no level.
    engine::ref<engine::text_field> txt_lv_;
    engine::ref<obj::buff_list> buff_list_;
    engine::ref<obj::item_use_list> item_use_list_;
    double unit_width_ = 0;
    double unit_height_ = 0;
};

/// Under the figure: the selection circle.
class ui_btm_scene : public engine::sprite {
public:
    ui_btm_scene();
    ~ui_btm_scene() override;

    void init_deco_circle(double in_x, double in_y);
    bool set_visible_circle(bool in_visible);
    /// Releases the circle; always true.
    bool clear();

private:
    engine::ref<decoration> circle_;
};

} // namespace unit::ui

} // namespace packbound::obj
