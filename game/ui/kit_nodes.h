#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/runtime/callback.h"
#include "engine/runtime/object.h"
#include "engine/vexel/geometry.h"
#include "engine/vexel/touch.h"
#include "game/logic/util/position.h"
#include "game/ui/theme.h"
#include "game/ui/util/vexel/text_button.h"

namespace engine {
class container;
class display_object;
class image;
class sprite;
} // namespace engine

/// Plain nodes that screens make beside the helper library's: a coloured rectangle, an empty container, a labelled
/// button from one record, a tap listener and the finger's place.
namespace packbound::kit {

/// A rectangle of one colour: a dim layer, or at alpha 0.01 a touch catcher, drawn from a white texture of its own.
engine::image* init_rect(engine::container* in_parent, const engine::rect& in_box, std::uint32_t in_color,
                         double in_alpha = 1, bool in_is_touch_img = false);
/// An empty container; `in_add_order` is a child index, or -1 for the top.
engine::sprite* init_sprite(engine::container* in_parent, double in_x = 0, double in_y = 0, int in_add_order = -1);

/// Takes down anything, if there is one: `img_ = clear(img_)`. Disposing an object takes it off its parent with its
/// children and listeners; a picture's texture lives on as long as another shows it.
inline std::nullptr_t clear(engine::object* in_obj) {
    if (in_obj) in_obj->dispose();
    return nullptr;
}

/// A text button's label as one record.
struct text_btn_label {
    /// From the picture's top-left corner; left empty, one line's height across the middle of the face.
    engine::rect box;
    double size = theme::SIZE_BUTTON;
    theme::color color = theme::LIGHT;
    /// Any touch that ends on the label then triggers, even while the button is disabled.
    bool is_enable_touch = false;
    /// Each trigger first asks for the press animation.
    bool need_click_ani = true;
};

/// Where a caption goes on a button face of that size: the whole face, clear of its sides.
engine::rect caption_face(double in_width, double in_height);
/// One line of type of that size, clear of the face's sides and centred on the whole button.
engine::rect caption_line(double in_width, double in_height, double in_size);

/// The helper library's text button with its label given as one record.
text_button* init_text_btn(engine::container* in_parent, engine::texture* in_texture, engine::callback<> in_callback,
                           std::string_view in_text, double in_x, double in_y, const text_btn_label& in_label = {});

/// Where the finger is, in logical units.
position touch_pos(const engine::touch_event& in_touch);
/// Makes an object touchable and calls back whenever a touch on it ends.
void on_tap(engine::display_object* in_obj, engine::callback<> in_callback);

} // namespace packbound::kit
