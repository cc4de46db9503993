#include "game/ui/common/tab/picture_tab.h"

#include "game/logic/lang/lang_manager.h"
#include "game/ui/util/vexel/util.h"

namespace packbound {

bool picture_tab::has_pictures(const engine::texture_atlas* in_atlas, std::string_view in_icon) {
    return in_atlas && in_atlas->get_texture(in_icon) && in_atlas->get_texture("check");
}

std::string picture_tab::caption_of(int in_caption) { return lang_text(in_caption); }

picture_tab::picture_tab(int in_type, engine::texture* in_icon, engine::texture* in_check, std::string_view in_caption,
                         tab_list_abstract* in_owner, const look& in_look)
    : tab_btn_abstract(in_type, nullptr, in_icon, in_caption, in_owner, in_look.selected, in_look.normal),
      check_(in_check), look_(in_look) {}

void picture_tab::init(const engine::texture_atlas* in_atlas, engine::texture* in_texture,
                       std::string_view in_caption) {
    btn_ = ui_util::init_btn_using_texture(this, in_texture, nullptr, {this, &picture_tab::onClick}, 0, 0, true);
    const double width = btn_->width();
    txt_ = kit::add_text(
        this, {(width - look_.caption_width) / 2, btn_->height() + 2, look_.caption_width, look_.caption_height},
        in_caption, theme::BODY.sized(look_.caption_size));
    // Only the picture takes the touch; the caption under it is a label.
    txt_->set_touchable(false);
    // The mark comes last, over the picture and the caption.
    init_img_check(in_atlas);
    btn_->mAlphaWhenDisabled = 1;
    enabled(true);
}

void picture_tab::init_img_check(const engine::texture_atlas* /*in_atlas*/) {
    if (!check_) return;
    img_check_ = ui_util::init_img_using_texture(this, check_);
    img_check_->set_position(btn_->width() - img_check_->width() + 4, -6);
    img_check_->set_touchable(false);
}

} // namespace packbound
