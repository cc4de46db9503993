/*
 * Builds the pictures, buttons, texts and list areas of screens, takes them apart again, and
 * answers questions about ratios, positions and touches. The init functions turn away a missing
 * texture or an expired callback where they need one, then set up the node and hand it to attach
 * or place, which also accept a null parent. The clear functions for nodes drop the listeners
 * before detaching the node, finish with kit::clear, and return null for the caller to store in
 * its field. Press animations go through the shared tween_button_manager, from which clear_btn,
 * clear_text_btn and a disposed touch picture withdraw.
 */
#include "game/ui/util/vexel/util.h"

#include <cmath>

#include "game/common_lib/image/image_manager.h"
#include "game/logic/enums.h"
#include "game/logic/util/util.h"
#include "game/ui/tween/tween_button.h"

namespace packbound::ui::util::vexel {
namespace {

constexpr const char* DEFAULT_FONT = "Verdana";

// The position is set before the node is added, so whatever runs as it joins the parent already
// finds it in place. A null parent leaves it unattached, and the node is returned either way.
template <class Node>
Node* place(engine::container* in_parent, const engine::ref<Node>& in_node, double in_x, double in_y,
            int in_add_order = -1) {
    in_node->set_position(in_x, in_y);
    if (in_parent) in_parent->add_child_at(in_node, in_add_order);
    return in_node;
}

/// Adds a node that is already placed, on top or at the child index.
template <class Node> Node* attach(engine::container* in_parent, const engine::ref<Node>& in_node, int in_add_order) {
    if (in_parent) in_parent->add_child_at(in_node, in_add_order);
    return in_node;
}

/// Listeners first, then the children, then off the parent, then the object itself.
std::nullptr_t take_down(engine::sprite* in_sprite) {
    if (!in_sprite) return nullptr;
    in_sprite->remove_event_listeners();
    in_sprite->remove_children(true);
    in_sprite->remove_from_parent();
    return kit::clear(in_sprite);
}

// A null atlas gives null, which the callers treat like a missing picture.
engine::texture* frame(const engine::texture_atlas* in_atlas, std::string_view in_name) {
    return in_atlas ? in_atlas->get_texture(in_name) : nullptr;
}

// A cancelled touch fails the test even when its phase matches, so a touch that was broken off
// does not count as a click.
bool is_touch(const engine::touch_event& in_touch, const engine::display_object* in_obj, engine::touch_phase in_phase) {
    return in_touch.phase == in_phase && !in_touch.cancelled && in_touch.is_on(in_obj);
}

/// A picture that takes touches and asks for the press animation as one begins.
class touch_image : public engine::image {
public:
    using image::image;

protected:
    void init() override { add_event_listener(engine::TOUCH, this, &touch_image::on_touch); }
    void on_dispose() override {
        image::on_dispose();
        // The animation manager was given this picture when a touch began, so it has to let go of
        // it before the picture is gone.
        tween_button_manager::getInstance().remove(this);
        remove_event_listeners();
    }

private:
    void on_touch(const engine::touch_event& in_touch) {
        if (util::is_touch_began(in_touch, this)) tween_button_manager::getInstance().add(this);
    }
};

} // namespace

engine::image* util::init_img(engine::container* in_parent, const engine::texture_atlas* in_atlas,
                              std::string_view in_name, double in_x, double in_y, int in_add_order,
                              bool in_is_touch_img) {
    return init_img_using_texture(in_parent, frame(in_atlas, in_name), in_x, in_y, in_add_order, in_is_touch_img);
}

engine::image* util::init_img_using_texture(engine::container* in_parent, engine::texture* in_texture, double in_x,
                                            double in_y, int in_add_order, bool in_is_touch_img) {
    if (!in_texture) return nullptr;
    const engine::ref<engine::image> img = in_is_touch_img
                                               ? engine::ref<engine::image>(engine::make<touch_image>(in_texture))
                                               : engine::make<engine::image>(in_texture);
    // A touch picture is touchable as it is made; a plain one lets touches through.
    if (!in_is_touch_img) img->set_touchable(false);
    img->set_position(in_x, in_y);
    img->set_smoothing(true);
    return attach(in_parent, img, in_add_order);
}

engine::image* util::init_img_using_bitmap(engine::container* in_parent, int in_width, int in_height,
                                           std::span<const std::uint8_t> in_rgba, double in_x, double in_y,
                                           int in_add_order, bool in_is_touch_img) {
    return init_img_using_texture(in_parent, engine::texture::from_pixels(in_width, in_height, in_rgba), in_x, in_y,
                                  in_add_order, in_is_touch_img);
}

engine::button* util::init_btn(engine::container* in_parent, const engine::texture_atlas* in_atlas,
                               std::string_view in_name, std::string_view in_down_name, engine::callback<> in_callback,
                               double in_x, double in_y, bool in_use_down_filter, int in_add_order) {
    engine::texture* const up = frame(in_atlas, in_name);
    // Besides the missing picture, this check covers the atlas: frame gives null without one, so
    // past this line in_atlas can be used directly, as the search for the down picture does.
    if (!up || in_callback.expired()) return nullptr;
    // A down picture may be absent: that is no missing picture.
    engine::texture* const down = in_down_name.empty() ? nullptr : in_atlas->find_texture(in_down_name);
    return init_btn_using_texture(in_parent, up, down, std::move(in_callback), in_x, in_y, in_use_down_filter,
                                  in_add_order);
}

engine::button* util::init_btn_using_texture(engine::container* in_parent, engine::texture* in_texture,
                                             engine::texture* in_down_texture, engine::callback<> in_callback,
                                             double in_x, double in_y, bool in_use_down_filter, int in_add_order) {
    if (!in_texture || in_callback.expired()) return nullptr;
    const auto btn = engine::make<engine::button>(in_texture, in_down_texture);
    btn->set_position(in_x, in_y);
    btn->add_event_listener(engine::TRIGGERED, std::move(in_callback));
    if (in_use_down_filter) {
        btn->mScaleWhenDown = 1;
        btn->mFilterWhenDown = make_btn_down_filter();
    }
    return attach(in_parent, btn, in_add_order);
}

engine::text_field* util::init_text(engine::container* in_parent, double in_x, double in_y, double in_width,
                                    double in_height, double in_size, std::uint32_t in_color, std::string in_font,
                                    text_align_enum in_halign, text_align_enum in_valign, int in_leading) {
    const engine::text_format format{in_font.empty() ? DEFAULT_FONT : std::move(in_font),
                                     in_size,
                                     in_color,
                                     in_halign,
                                     in_valign,
                                     static_cast<double>(in_leading)};
    const auto text = engine::make<engine::text_field>(in_width, in_height, "", format);
    text->set_position(in_x, in_y);
    // Touches must reach what lies under the text; a text_button's picture, for one, sits beneath
    // its label.
    text->set_touchable(false);
    return attach(in_parent, text, -1);
}

text_button* util::init_text_btn(engine::container* in_parent, engine::texture* in_texture,
                                 engine::callback<> in_callback, std::string_view in_text, double in_x, double in_y,
                                 double in_txt_x, double in_txt_y, double in_txt_width, double in_txt_height,
                                 std::uint32_t in_txt_size, std::uint32_t in_txt_color, bool in_need_click_ani,
                                 bool in_is_enable_touch_txt) {
    // Both are checked before construction because text_button throws on an empty callback and
    // uses its inner button straight away, which init_btn_using_texture leaves null without a
    // texture.
    if (!in_texture || in_callback.expired()) return nullptr;
    return place(in_parent,
                 engine::make<text_button>(in_texture, std::move(in_callback), in_text, in_txt_x, in_txt_y,
                                           in_txt_width, in_txt_height, in_txt_size, in_txt_color, in_need_click_ani,
                                           in_is_enable_touch_txt),
                 in_x, in_y);
}

scale9_image* util::init_scale9_img(engine::container* in_parent, engine::texture* in_texture, double in_x, double in_y,
                                    double in_width, double in_height, double in_left_top_x, double in_left_top_y,
                                    double in_right_bottom_x, double in_right_bottom_y, int in_add_order) {
    if (!in_texture) return nullptr;
    // The corners become a position and a size: (10, 12) and (30, 40) give a middle 20 wide and 28
    // high starting at (10, 12). The right-bottom corner should therefore lie beyond the left-top
    // one on both axes, or a side comes out zero or negative.
    const engine::rect grid{in_left_top_x, in_left_top_y, in_right_bottom_x - in_left_top_x,
                            in_right_bottom_y - in_left_top_y};
    const auto img = engine::make<scale9_image>(in_texture, grid);
    img->set_position(in_x, in_y);
    img->set_width(in_width);
    img->set_height(in_height);
    img->set_touchable(false);
    img->smoothing("bilinear");
    return attach(in_parent, img, in_add_order);
}

scale9_btn* util::init_scale9_btn(engine::container* in_parent, engine::texture* in_normal, engine::texture* in_click,
                                  engine::texture* in_disabled, engine::callback<> in_callback, double in_x,
                                  double in_y, double in_width, double in_height, double in_left_top_x,
                                  double in_left_top_y, double in_right_bottom_x, double in_right_bottom_y,
                                  engine::text_field* in_text, int in_add_order) {
    if (!in_normal || in_callback.expired()) return nullptr;
    // Each face gets the same size and grid, so the corners must suit all the textures given. It
    // is made without a parent, since the button receives it, and a null click or disabled texture
    // yields a null face, passed on as it is.
    const auto face = [&](engine::texture* in_texture) {
        scale9_image* const img = init_scale9_img(nullptr, in_texture, 0, 0, in_width, in_height, in_left_top_x,
                                                  in_left_top_y, in_right_bottom_x, in_right_bottom_y);
        // init_scale9_img turns touches off, which suits a picture but not the face of a button,
        // so they are turned on again.
        if (img) img->set_touchable(true);
        return img;
    };
    // Made in this order: the order of a call's arguments is the compiler's.
    scale9_image* const up = face(in_normal);
    scale9_image* const down = face(in_click);
    scale9_image* const disabled = face(in_disabled);
    const auto btn = engine::make<scale9_btn>(up, down, nullptr, disabled);
    btn->set_position(in_x, in_y);
    btn->add_event_listener(engine::TRIGGERED, std::move(in_callback));
    attach(in_parent, btn, in_add_order);
    btn->text_field(in_text);
    return btn;
}

engine::sprite* util::make_list_bg(engine::container* in_parent, double in_x, double in_y, double in_width,
                                   double in_height, double in_img_alpha, std::uint32_t in_img_color) {
    if (!in_parent) return nullptr;
    const engine::rect box{0, 0, in_width, in_height};
    // The area is made without a parent and masked before it is added, so it does not join the
    // parent unclipped. The mask starts at 0 because it is measured from the area's own origin,
    // wherever the area itself stands.
    engine::sprite* const area = kit::init_sprite(nullptr, in_x, in_y);
    area->set_mask(box);
    in_parent->add_child(area);
    // A plain picture that takes touches, not a touch picture: the press animation is for pictures that click.
    engine::texture* const white = image_manager::getInstance().get_texture(embed_image_name::bg_white, false);
    const auto ground = engine::make<engine::image>(white);
    ground->set_smoothing(true);
    ground->set_scale(in_width / white->width(), in_height / white->height());
    ground->set_alpha(in_img_alpha);
    ground->set_color(in_img_color);
    ground->set_touchable(true);
    area->add_child(ground);
    return area;
}

bool util::draw_test_rect(engine::container* in_parent, const engine::rect& in_box) {
    constexpr double SHADE = 0.3;
    if (!in_parent) return false;
    engine::texture* const white = image_manager::getInstance().get_texture(embed_image_name::bg_white, false);
    engine::image* const shade =
        init_img_using_texture(in_parent, white, in_box.x - in_parent->x(), in_box.y - in_parent->y());
    // The parent's scale is divided out because it applies to the shade again when drawn: for a
    // box 200 wide, a parent at scale 2 and a texture 10 wide, the scale is 200 / 2 / 10 = 10. The
    // parent's scale must not be 0.
    shade->set_scale(in_box.width / in_parent->scale_x() / white->width(),
                     in_box.height / in_parent->scale_y() / white->height());
    shade->set_alpha(SHADE);
    shade->set_color(theme::BLACK);
    return true;
}

std::nullptr_t util::clear_img(engine::image* in_img, bool in_dispose_texture) {
    if (!in_img) return nullptr;
    in_img->remove_event_listeners();
    in_img->remove_from_parent();
    // The texture is fetched from the picture, so this has to come before kit::clear ends the
    // picture.
    if (in_dispose_texture) clear_texture(in_img->get_texture());
    return kit::clear(in_img);
}

std::nullptr_t util::clear_btn(engine::button* in_btn) {
    if (!in_btn) return nullptr;
    tween_button_manager::getInstance().remove(in_btn);
    in_btn->remove_event_listeners();
    in_btn->remove_children(true);
    in_btn->remove_from_parent();
    // The textures are looked up through the button and so must go before it does. Unlike
    // clear_img, there is no flag to spare them: whatever pictures the button holds at this moment
    // are cleared with it, including one set later through text_button::set_texture.
    for (const engine::button_state state : {engine::button_state::up, engine::button_state::down,
                                             engine::button_state::over, engine::button_state::disabled})
        clear_texture(in_btn->get_texture(state));
    return kit::clear(in_btn);
}

std::nullptr_t util::clear_text_btn(text_button* in_btn) {
    if (!in_btn) return nullptr;
    // A text_button registers itself, not its inner button, when it is pressed, so it must be
    // withdrawn here under its own pointer; clear_btn on the inner button would not do it.
    tween_button_manager::getInstance().remove(in_btn);
    in_btn->remove_event_listeners();
    return clear_sprite(in_btn);
}

std::nullptr_t util::clear_text(engine::text_field* in_text) {
    if (!in_text) return nullptr;
    in_text->remove_event_listeners();
    in_text->remove_from_parent();
    return kit::clear(in_text);
}

std::nullptr_t util::clear_sprite(engine::sprite* in_sprite) { return take_down(in_sprite); }

std::nullptr_t util::clear_scale9_img(scale9_image* in_img, bool in_dispose_texture) {
    if (!in_img) return nullptr;
    in_img->remove_event_listeners();
    in_img->clear(in_dispose_texture);
    in_img->remove_from_parent();
    return kit::clear(in_img);
}

std::nullptr_t util::clear_scale9_btn(scale9_btn* in_btn) {
    if (!in_btn) return nullptr;
    in_btn->remove_event_listeners();
    in_btn->remove_from_parent();
    return kit::clear(in_btn);
}

bool util::set_origin_scale(engine::display_object* in_obj, double in_convert_scale) {
    if (!in_obj) return false;
    const double ratio = enums::RESOLUTION_RATIO();
    // The object's present scale is the input and is overwritten, so each call compounds: from a
    // ratio of 2 to 3, a scale of 1 becomes 1.5, and a second call makes it 2.25.
    in_obj->set_scale(in_obj->scale_x() / ratio * in_convert_scale, in_obj->scale_y() / ratio * in_convert_scale);
    return true;
}

double util::convert_pos_using_ratio(double in_value, double in_ratio) {
    return in_value / enums::RESOLUTION_RATIO() * in_ratio;
}

// The function of this name in ui::util chooses by device strength; this one gives the desktop
// ratio without asking, and the conversions ending in 2 follow it.
double util::get_proper_resolution() { return enums::RESOLUTION_RATIO_PC(); }

double util::convert_pos_using_ratio2(double in_value) {
    return convert_pos_using_ratio(in_value, get_proper_resolution());
}

bool util::set_origin_scale2(engine::display_object* in_obj) {
    return set_origin_scale(in_obj, get_proper_resolution());
}

double util::convert_pos_using_ratio3(double in_value) {
    return convert_pos_using_ratio(in_value, enums::RESOLUTION_RATIO());
}

bool util::set_origin_scale3(engine::display_object* in_obj) {
    return set_origin_scale(in_obj, enums::RESOLUTION_RATIO());
}

bool util::get_root_pos(const engine::display_object* in_obj, position& io_pos) {
    // The walk starts with the object itself and ends after the root, and each step adds to what
    // io_pos already holds, so a sum left from an earlier call would be counted in again.
    for (; in_obj; in_obj = in_obj->parent()) io_pos = {io_pos.x() + in_obj->x(), io_pos.y() + in_obj->y()};
    return true;
}

bool util::is_touch_began(const engine::touch_event& in_touch, const engine::display_object* in_obj) {
    return is_touch(in_touch, in_obj, engine::touch_phase::began);
}

bool util::is_touch_end(const engine::touch_event& in_touch, const engine::display_object* in_obj) {
    return is_touch(in_touch, in_obj, engine::touch_phase::ended);
}

bool util::is_click_using_native(const engine::display_object* in_obj, position in_point) {
    if (!in_obj) return false;
    position corner;
    // get_root_pos adds to the corner it is given, so this relies on a new position starting at
    // (0, 0).
    get_root_pos(in_obj, corner);
    return game_util::is_inside(in_point, {corner.x(), corner.y(), in_obj->width(), in_obj->height()}, true);
}

} // namespace packbound::ui::util::vexel

namespace packbound::kit {

void on_first_joining(engine::display_object* in_obj, engine::callback<> in_step) {
    // Nothing runs during this call itself, and the object must not be null. It serves as the
    // listener's owner as well, which is the key that removal uses later.
    in_obj->add_event_listener(engine::ADDED_TO_STAGE, in_obj, [in_obj, in_step] {
        // The listener goes with its captures, so the step is held here.
        const engine::callback<> step = in_step;
        // Removed before the step runs, so a step that takes the object off and adds it again does
        // not start itself a second time.
        in_obj->remove_event_listener(engine::ADDED_TO_STAGE, in_obj);
        step();
    });
}

} // namespace packbound::kit
