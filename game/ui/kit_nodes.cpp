/*
 * Builds small display nodes and turns raw touches into logical positions and taps. caption_line
 * starts from caption_face, and init_text_btn falls back on caption_line when the label brings no
 * box of its own. Nothing here keeps state; image, button and touch-end work is handed on to
 * ui_util.
 */
#include "game/ui/kit_nodes.h"

#include <cmath>

#include "engine/vexel/sprite.h"
#include "engine/vexel/text/text_layout.h"
#include "game/common_lib/image/image_manager.h"
#include "game/logic/enums.h"
#include "game/ui/util/vexel/util.h"

namespace packbound::kit {

engine::image* init_rect(engine::container* in_parent, const engine::rect& in_box, std::uint32_t in_color,
                         double in_alpha, bool in_is_touch_img) {
    // Every rectangle draws a white of its own, which goes with it.
    engine::texture* const white = image_manager::getInstance().get_texture(embed_image_name::bg_white, false);
    engine::image* const img =
        ui_util::init_img_using_texture(in_parent, white, in_box.x, in_box.y, -1, in_is_touch_img);
    // The texture is stretched to the box: one 10 wide in a box 200 wide gets a scale of 20.
    img->set_scale(in_box.width / white->width(), in_box.height / white->height());
    img->set_color(in_color);
    img->set_alpha(in_alpha);
    return img;
}

engine::sprite* init_sprite(engine::container* in_parent, double in_x, double in_y, int in_add_order) {
    const auto sprite = engine::make<engine::sprite>();
    sprite->set_position(in_x, in_y);
    if (in_parent) in_parent->add_child_at(sprite, in_add_order);
    return sprite;
}

engine::rect caption_face(double in_width, double in_height) {
    constexpr double SIDE_MARGIN = 10;
    return {SIDE_MARGIN, 0, in_width - 2 * SIDE_MARGIN, in_height};
}

// A 60 high button and a 30 high line give y = 15; a line higher than the button gets a negative y
// and sticks out equally above and below.
engine::rect caption_line(double in_width, double in_height, double in_size) {
    const engine::rect face = caption_face(in_width, in_height);
    const double line = in_size * engine::LINE_HEIGHT;
    return {face.x, (in_height - line) / 2, face.width, line};
}

text_button* init_text_btn(engine::container* in_parent, engine::texture* in_texture, engine::callback<> in_callback,
                           std::string_view in_text, double in_x, double in_y, const text_btn_label& in_label) {
    // Checked before the box, which reads the texture's size; callers must expect null.
    if (!in_texture) return nullptr;
    const engine::rect box =
        in_label.box.is_empty() ? caption_line(in_texture->width(), in_texture->height(), in_label.size) : in_label.box;
    return ui_util::init_text_btn(in_parent, in_texture, std::move(in_callback), in_text, in_x, in_y, box.x, box.y,
                                  box.width, box.height, static_cast<std::uint32_t>(std::lround(in_label.size)),
                                  in_label.color, in_label.need_click_ani, in_label.is_enable_touch);
}

position touch_pos(const engine::touch_event& in_touch) {
    const double ratio = enums::RESOLUTION_RATIO();
    return {in_touch.position.x / ratio, in_touch.position.y / ratio};
}

void on_tap(engine::display_object* in_obj, engine::callback<> in_callback) {
    in_obj->set_touchable(true);
    // The bare in_obj pointer holds because the listener sits on that same object and goes when it
    // is disposed.
    in_obj->add_event_listener(engine::TOUCH, in_obj, [in_obj, in_callback](const engine::touch_event& in_touch) {
        if (ui_util::is_touch_end(in_touch, in_obj)) in_callback();
    });
}

} // namespace packbound::kit
