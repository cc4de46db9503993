/*
 * Builds a tab whose picture is its button and keeps its look in step with the selection. A press
 * goes through onClick to the owning bar, whose select comes back through the tab's own select to
 * enabled(false), which paints the selected look; unselecting runs enabled(true) and paints the
 * normal one.
 */
#pragma once

#include "game/sound/sound_manager.h"
#include "game/ui/common/tab/picture_tab.h"
#include "game/ui/util/vexel/util.h"

namespace packbound {

template <class Tab>
picture_tab_of<Tab>::picture_tab_of(int in_type, engine::texture* in_icon, engine::texture* in_check,
                                    std::string_view in_caption, tab_list_abstract* in_owner, const look& in_look)
    : type_(in_type), owner_(in_owner) {
    btn_ = ui_util::init_btn_using_texture(this, in_icon, nullptr, {this, &picture_tab_of::onClick}, 0, 0, true);
    // With a picture 100 wide and a caption 140 wide the caption starts at (100 - 140) / 2 = -20,
    // overhanging 20 on either side.
    const double width = btn_->width();
    txt_ = kit::add_text(
        this, {(width - in_look.caption_width) / 2, btn_->height() + 2, in_look.caption_width, in_look.caption_height},
        in_caption, theme::BODY.sized(in_look.caption_size).colored(Tab::TXT_COLOR_NORMAL));
    // The mark comes last, over the picture and the caption.
    if (in_check) {
        img_check_ = ui_util::init_img_using_texture(this, in_check);
        // A mark 30 wide on a picture 100 wide starts at 74, so it ends 4 past the right edge.
        img_check_->set_position(width - img_check_->width() + 4, -6);
    }
    // Runs last because it also hides the mark just made.
    enabled(true);
}

template <class Tab> void picture_tab_of<Tab>::enabled(bool in_enabled) {
    if (!btn_) return;
    btn_->set_enabled(in_enabled);
    const auto paint_caption = [&] {
        if (txt_) txt_->set_color(in_enabled ? Tab::TXT_COLOR_NORMAL : Tab::TXT_COLOR_SELECT);
    };
    if (Tab::CAPTION_BEFORE_CHECK) paint_caption();
    if (img_check_) img_check_->set_visible(!in_enabled);
    if (!Tab::CAPTION_BEFORE_CHECK) paint_caption();
}

template <class Tab> void picture_tab_of<Tab>::onClick() {
    if (!owner_) return;
    play_click();
    owner_->select(this);
}

template <class Tab> void picture_tab_of<Tab>::on_dispose() {
    btn_ = ui_util::clear_btn(btn_);
    txt_ = ui_util::clear_text(txt_);
    img_check_ = ui_util::clear_img(img_check_);
    type_ = -1;
    owner_.reset();
    sprite::on_dispose();
}

} // namespace packbound
