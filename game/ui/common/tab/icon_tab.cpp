#include "game/ui/common/tab/icon_tab.h"

#include "game/ui/util/vexel/util.h"

namespace packbound {

icon_tab::icon_tab(int in_type, const engine::texture_atlas* in_atlas, const engine::rect& in_box,
                   std::string_view in_icon, std::string_view in_caption, const look& in_look)
    : tab_btn_abstract(in_type, in_look.selected, in_look.normal), face_width_(in_box.width) {
    set_position(in_box.x, in_box.y);
    const engine::rect face{0, 0, in_box.width, in_box.height};
    btn_ = ui_util::init_btn(this, in_atlas, in_look.face, "", {this, &icon_tab::onClick}, 0, 0, true);
    kit::fit(btn_, face);
    if (!in_icon.empty()) {
        const engine::point icon = in_look.icon_place.value_or(engine::point{(face.width - in_look.icon_size) / 2, 6});
        kit::add_icon(this, {icon.x, icon.y, in_look.icon_size, in_look.icon_size}, in_atlas->get_texture(in_icon))
            ->set_touchable(false);
    }
    // The mark goes under the caption.
    init_img_check(in_atlas);
    const engine::rect caption{in_look.caption_margin, face.height - in_look.caption_height - 6,
                               face.width - 2 * in_look.caption_margin, in_look.caption_height};
    if (in_look.has_caption_card) kit::add_surface(this, kit::surface::paper, caption)->set_touchable(false);
    txt_ = kit::add_text(this, caption, in_caption, theme::BODY_LIGHT.sized(in_look.caption_size));
    txt_->set_touchable(false);
}

void icon_tab::init_img_check(const engine::texture_atlas* in_atlas) {
    img_check_ = ui_util::init_img(this, in_atlas, "check");
    if (!img_check_) return;
    img_check_->set_position(face_width_ - img_check_->width() - 2, 2);
    img_check_->set_touchable(false);
}

} // namespace packbound
