/*
 * Builds a tab in layers over a button face: icon, selection mark, optional card, then caption.
 * The constructors only store the look and the icon, by name or as a texture, and init builds the
 * layers from them. The static helpers work from their arguments alone, so a tab with another kind
 * of face can place its caption and mark the same way.
 */
#include "game/ui/common/tab/icon_tab.h"

#include "game/ui/util/vexel/util.h"

namespace packbound {
namespace {

/// Room under the caption, above the face's bottom rim.
constexpr double CAPTION_FOOT = 6;

} // namespace

icon_tab::icon_tab(int in_type, const engine::texture_atlas* in_atlas, const engine::rect& in_box,
                   std::string_view in_icon, std::string_view in_caption, const look& in_look)
    : tab_btn_abstract(in_type, in_atlas, nullptr, in_caption, nullptr, in_look.selected, in_look.normal), box_(in_box),
      icon_(in_icon), look_(in_look), face_(in_look.face) {
    // The look holds only a view of the face's name. It is pointed at this tab's own copy, so the
    // caller's string may go before init reads it.
    look_.face = face_;
}

icon_tab::icon_tab(int in_type, const engine::texture_atlas* in_atlas, const engine::rect& in_box,
                   engine::texture* in_icon, std::string_view in_caption, const look& in_look)
    : icon_tab(in_type, in_atlas, in_box, std::string_view{}, in_caption, in_look) {
    // Set once the other constructor is done, and in time for init, where it takes precedence over
    // a name.
    icon_texture_ = in_icon;
}

void icon_tab::init(const engine::texture_atlas* in_atlas, engine::texture* /*in_texture*/,
                    std::string_view in_caption) {
    // The bar places the tab; the box gives its size.
    const engine::rect face{0, 0, box_.width, box_.height};
    engine::button* const plain =
        ui_util::init_btn(this, in_atlas, look_.face, "", {this, &icon_tab::onClick}, 0, 0, true);
    btn_ = plain;
    // Keeps the face at full strength while the button is disabled.
    if (plain) plain->mAlphaWhenDisabled = 1;
    kit::fit(btn_, face);
    engine::texture* const picture = icon_texture_   ? icon_texture_
                                     : icon_.empty() ? nullptr
                                                     : in_atlas->get_texture(icon_);
    // A name that the atlas lacks still adds an icon, with a null picture. Only a tab with neither
    // name nor texture gets none.
    if (picture || !icon_.empty()) {
        // On a face 120 wide, an icon of 52 stands at x 34, y 6.
        const engine::point icon = look_.icon_place.value_or(engine::point{(face.width - look_.icon_size) / 2, 6});
        kit::add_icon(this, {icon.x, icon.y, look_.icon_size, look_.icon_size}, picture)->set_touchable(false);
    }
    // The mark goes under the caption.
    init_img_check(in_atlas);
    if (look_.has_caption_card)
        kit::add_surface(this, kit::surface::paper, caption_box(face.width, face.height, look_))->set_touchable(false);
    txt_ = add_caption(this, face.width, face.height, in_caption, look_);
    // Comes last, when the face, the mark and the caption exist.
    enabled(true);
}

void icon_tab::init_img_check(const engine::texture_atlas* in_atlas) {
    img_check_ = ui_util::init_img(this, in_atlas, "check");
    if (img_check_) place_check(*img_check_, box_.width);
}

// With the default look, a face of 120 by 110 gives a box at x 4, y 70, 112 wide and 34 high.
engine::rect icon_tab::caption_box(double in_face_width, double in_face_height, const look& in_look) {
    return {in_look.caption_margin, in_face_height - in_look.caption_height - CAPTION_FOOT,
            in_face_width - 2 * in_look.caption_margin, in_look.caption_height};
}

engine::text_field* icon_tab::add_caption(engine::container* in_tab, double in_face_width, double in_face_height,
                                          std::string_view in_caption, const look& in_look) {
    const theme::text_style style = theme::BODY_LIGHT.sized(in_look.caption_size);
    engine::text_field* const caption = kit::add_text(in_tab, caption_box(in_face_width, in_face_height, in_look),
                                                      in_caption, in_look.is_title_caption ? style.titled() : style);
    caption->set_touchable(false);
    return caption;
}

void icon_tab::place_check(engine::image& in_check, double in_face_width) {
    // Reads the mark's own width, so the mark must have its picture by now: 30 wide on a face of
    // 120, it stands at x 88.
    in_check.set_position(in_face_width - in_check.width() - 2, 2);
    in_check.set_touchable(false);
}

} // namespace packbound
