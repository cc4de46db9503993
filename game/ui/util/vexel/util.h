#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/vexel/button.h"
#include "engine/vexel/text_field.h"
#include "engine/vexel/texture_atlas.h"
#include "game/logic/util/position.h"
#include "game/ui/kit_nodes.h"
#include "game/ui/util/scale9_btn.h"
#include "game/ui/util/vexel/text_align_enum.h"
#include "game/ui/util/vexel/text_button.h"

namespace packbound {

namespace ui::util::vexel {

/// Makes the display objects of every screen; a class of static functions only. A make function takes the parent
/// first (null attaches nowhere), and answers null when its picture or its callback is missing. `in_add_order` is a
/// child index, or -1 for the top. A screen clears every object it made, field by field, in its own dispose.
class util {
public:
    util() = delete;

    /// A picture; touches pass through it unless it is a touch picture.
    static engine::image* init_img(engine::container* in_parent, const engine::texture_atlas* in_atlas,
                                   std::string_view in_name, double in_x = 0, double in_y = 0, int in_add_order = -1,
                                   bool in_is_touch_img = false);
    /// A picture of rows of red, green, blue and alpha bytes, which it owns; null when they make none.
    static engine::image* init_img_using_bitmap(engine::container* in_parent, int in_width, int in_height,
                                                std::span<const std::uint8_t> in_rgba, double in_x = 0, double in_y = 0,
                                                int in_add_order = -1, bool in_is_touch_img = false);
    static engine::image* init_img_using_texture(engine::container* in_parent, engine::texture* in_texture,
                                                 double in_x = 0, double in_y = 0, int in_add_order = -1,
                                                 bool in_is_touch_img = false);

    /// A button of its up picture, and of a down picture unless that name is empty or not in the atlas. While pressed
    /// it shows the down picture, or without one shrinks; with the filter it keeps its size and darkens.
    static engine::button* init_btn(engine::container* in_parent, const engine::texture_atlas* in_atlas,
                                    std::string_view in_name, std::string_view in_down_name,
                                    engine::callback<> in_callback, double in_x = 0, double in_y = 0,
                                    bool in_use_down_filter = false, int in_add_order = -1);
    static engine::button* init_btn_using_texture(engine::container* in_parent, engine::texture* in_texture,
                                                  engine::texture* in_down_texture, engine::callback<> in_callback,
                                                  double in_x = 0, double in_y = 0, bool in_use_down_filter = false,
                                                  int in_add_order = -1);
    static constexpr engine::color_filter make_btn_down_filter() { return {.brightness = -0.35}; }

    /// An empty, untouchable text that shrinks to fit its box.
    static engine::text_field* init_text(engine::container* in_parent, double in_x, double in_y, double in_width,
                                         double in_height, double in_size, std::uint32_t in_color, std::string in_font,
                                         text_align_enum in_halign = text_align_enum::LEFT,
                                         text_align_enum in_valign = text_align_enum::TOP, int in_leading = 0);
    /// A button of one picture with a label; the label's box is from the picture's top-left corner.
    static text_button* init_text_btn(engine::container* in_parent, engine::texture* in_texture,
                                      engine::callback<> in_callback, std::string_view in_text, double in_x,
                                      double in_y, double in_txt_x, double in_txt_y, double in_txt_width,
                                      double in_txt_height, std::uint32_t in_txt_size, std::uint32_t in_txt_color,
                                      bool in_need_click_ani = true, bool in_is_enable_touch_txt = false);

    /// The stretching middle of the texture runs from its left-top corner to its right-bottom one.
    static scale9_image* init_scale9_img(engine::container* in_parent, engine::texture* in_texture, double in_x,
                                         double in_y, double in_width, double in_height, double in_left_top_x,
                                         double in_left_top_y, double in_right_bottom_x, double in_right_bottom_y,
                                         int in_add_order = -1);
    static scale9_btn* init_scale9_btn(engine::container* in_parent, engine::texture* in_normal,
                                       engine::texture* in_click, engine::texture* in_disabled,
                                       engine::callback<> in_callback, double in_x, double in_y, double in_width,
                                       double in_height, double in_left_top_x, double in_left_top_y,
                                       double in_right_bottom_x, double in_right_bottom_y, engine::text_field* in_text,
                                       int in_add_order = -1);

    /// A clipped area whose nearly invisible ground catches the touches that drag a list.
    static engine::sprite* make_list_bg(engine::container* in_parent, double in_x, double in_y, double in_width,
                                        double in_height, double in_img_alpha = 0.01, std::uint32_t in_img_color = 0);

    /// Shades a box of the parent's parent, for checking a layout; false without a parent.
    static bool draw_test_rect(engine::container* in_parent, const engine::rect& in_box);

    /// With `in_dispose_texture` the picture's texture goes too; a frame of an atlas lets only its own reference go.
    static std::nullptr_t clear_img(engine::image* in_img, bool in_dispose_texture = true);
    /// Both are withdrawn from the press animations first.
    static std::nullptr_t clear_btn(engine::button* in_btn);
    static std::nullptr_t clear_text_btn(text_button* in_btn);
    static std::nullptr_t clear_text(engine::text_field* in_text);
    static std::nullptr_t clear_sprite(engine::sprite* in_sprite);
    static std::nullptr_t clear_texture(engine::texture* in_texture) { return kit::clear(in_texture); }
    /// A filter is a plain value and holds nothing to free.
    static std::nullptr_t clear_filter(const engine::color_filter* /*in_filter*/) { return nullptr; }
    static std::nullptr_t clear_atlas(engine::texture_atlas* in_atlas) { return kit::clear(in_atlas); }
    static std::nullptr_t clear_scale9_img(scale9_image* in_img, bool in_dispose_texture = true);
    static std::nullptr_t clear_scale9_btn(scale9_btn* in_btn);

    /// The layer stack is scaled by the resolution ratio r, so screens lay out in logical units. These turn an
    /// object's scale, or a length, from r to another ratio: value / r * ratio. False without the object.
    static bool set_origin_scale(engine::display_object* in_obj, double in_convert_scale);
    static bool set_origin_scale2(engine::display_object* in_obj);
    /// With r itself: the object keeps its scale, to within rounding.
    static bool set_origin_scale3(engine::display_object* in_obj);
    static double convert_pos_using_ratio(double in_value, double in_ratio);
    static double convert_pos_using_ratio2(double in_value);
    static double convert_pos_using_ratio3(double in_value);
    /// The ratio of the reference width of a desktop build, which start-up makes the game's own.
    static double get_proper_resolution();

    /// Adds the positions of an object and its ancestors, without their scales, into `io_pos`: pass (0, 0) and read it
    /// afterwards. The answer carries nothing.
    static bool get_root_pos(const engine::display_object* in_obj, position& io_pos);
    static bool is_touch_began(const engine::touch_event& in_touch, const engine::display_object* in_obj);
    /// The click test of touch pictures and sprites.
    static bool is_touch_end(const engine::touch_event& in_touch, const engine::display_object* in_obj);
    /// Whether a point in pixels lies on the object; false without one.
    static bool is_click_using_native(const engine::display_object* in_obj, position in_point);
};

} // namespace ui::util::vexel

using ui_util = ui::util::vexel::util;

namespace kit {
/// Runs the step once, when the object first joins the screen.
void on_first_joining(engine::display_object* in_obj, engine::callback<> in_step);
} // namespace kit

} // namespace packbound
