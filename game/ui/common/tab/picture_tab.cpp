/*
 * Builds a tab whose button is the picture itself, with the caption below it and the selection
 * mark over its corner. The textures come in through the constructor, and has_pictures lets a
 * caller check beforehand that an atlas holds both.
 */
#include "game/ui/common/tab/picture_tab.h"

#include "game/logic/lang/lang_manager.h"
#include "game/ui/util/vexel/util.h"

namespace packbound {

template <class Fields>
bool picture_tab_of<Fields>::has_pictures(const engine::texture_atlas* in_atlas, std::string_view in_icon) {
    return in_atlas && in_atlas->get_texture(in_icon) && in_atlas->get_texture("check");
}

template <class Fields> std::string picture_tab_of<Fields>::caption_of(int in_caption) { return lang_text(in_caption); }

template <class Fields>
picture_tab_of<Fields>::picture_tab_of(int in_type, engine::texture* in_icon, engine::texture* in_check,
                                       std::string_view in_caption, tab_list_abstract* in_owner, const look& in_look)
    : tab_btn_abstract_of<Fields>(in_type, nullptr, in_icon, in_caption, in_owner, in_look.selected, in_look.normal),
      check_(in_check), look_(in_look) {}

template <class Fields>
void picture_tab_of<Fields>::init(const engine::texture_atlas* in_atlas, engine::texture* in_texture,
                                  std::string_view in_caption) {
    this->btn_ =
        ui_util::init_btn_using_texture(this, in_texture, nullptr, {this, &picture_tab_of::onClick}, 0, 0, true);
    const double width = this->btn_->width();
    // The caption is centred under the picture and may be wider: 100 under a picture of 80 starts
    // at x -10.
    this->txt_ = kit::add_text(
        this, {(width - look_.caption_width) / 2, this->btn_->height() + 2, look_.caption_width, look_.caption_height},
        in_caption, theme::BODY.sized(look_.caption_size).colored(look_.normal));
    // Only the picture takes the touch; the caption under it is a label.
    this->txt_->set_touchable(false);
    // The mark comes last, over the picture and the caption.
    init_img_check(in_atlas);
    this->btn_->mAlphaWhenDisabled = 1;
    this->enabled(true);
}

template <class Fields> void picture_tab_of<Fields>::init_img_check(const engine::texture_atlas* /*in_atlas*/) {
    if (!check_) return;
    this->img_check_ = ui_util::init_img_using_texture(this, check_);
    // The mark sticks out 4 to the right and 6 above: 30 wide on a picture of 80, it stands at x
    // 54.
    this->img_check_->set_position(this->btn_->width() - this->img_check_->width() + 4, -6);
    this->img_check_->set_touchable(false);
}

// The members are defined in this source file, so another Fields type needs its own line here or
// it will not link.
template class picture_tab_of<tab_btn_fields>;
template class picture_tab_of<tab_btn_fields_type_first>;

} // namespace packbound
