/*
 * Builds the small display objects that the HUD's widgets share, and fits an object to a box. Each
 * builder adds what it makes to the given parent and hands back a plain pointer, so the object
 * lives on through the parent or through a reference the caller keeps. The text builders all end
 * in ui_util::init_text and differ in font, colour and alignment.
 */
#include "game/stages/game/game_ui/hud_kit.h"
#include "game/ui/util/vexel/text_align_enum.h"

namespace packbound::stages::game_ui {

namespace {
constexpr double SECONDS_SIZE = 32;
}

engine::image* add_frame(engine::container* in_parent, std::string_view in_frame, double in_x, double in_y) {
    engine::image* const picture = in_parent->add_child(engine::make<engine::image>(ingame_texture(in_frame)));
    picture->set_position(in_x, in_y);
    // A caller that wants touches on its frame has to turn this on again afterwards, as the
    // portraits of potion_select do.
    picture->set_touchable(false);
    return picture;
}

engine::gauge* add_frame_gauge(engine::container* in_parent, std::string_view in_frame, engine::point in_place,
                               engine::gauge_axis in_axis) {
    engine::gauge* const gauge = in_parent->add_child(engine::make<engine::gauge>(ingame_texture(in_frame), in_axis));
    gauge->set_position(in_place.x, in_place.y);
    gauge->set_touchable(false);
    return gauge;
}

engine::text_field* add_bitmap_text(engine::container* in_parent, const engine::rect& in_box, double in_size,
                                    std::string in_font) {
    return ui_util::init_text(in_parent, in_box.x, in_box.y, in_box.width, in_box.height, in_size, theme::LIGHT,
                              std::move(in_font), text_align_enum::CENTER, text_align_enum::CENTER);
}

engine::text_field* add_title_text(engine::container* in_parent, const engine::rect& in_box, double in_size,
                                   theme::color in_fill, text_align_enum in_halign) {
    // Only the horizontal alignment is the caller's choice; the line is centred vertically in its
    // box.
    return ui_util::init_text(in_parent, in_box.x, in_box.y, in_box.width, in_box.height, in_size, in_fill,
                              font_finder::title_font_vexel(), in_halign, text_align_enum::CENTER);
}

engine::text_field* add_seconds_text(engine::container* in_parent, const engine::rect& in_box) {
    return add_bitmap_text(in_parent, in_box, SECONDS_SIZE, font_finder::bitmap_number_font());
}

// Width and height are set separately, so the object takes the proportions of the box and not its
// own.
void stretch(engine::display_object* in_obj, const engine::rect& in_box) {
    in_obj->set_position(in_box.x, in_box.y);
    in_obj->set_width(in_box.width);
    in_obj->set_height(in_box.height);
}

} // namespace packbound::stages::game_ui
