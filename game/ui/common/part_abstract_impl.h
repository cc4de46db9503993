#pragma once

// The pager's steps, for the panels that page over a base of their own.
#include "game/ui/common/part_abstract.h"

#include "game/common_lib/image/image_manager.h"
#include "game/sound/sound_manager.h"
#include "game/ui/common/list_obj.h"
#include "game/ui/util/vexel/util.h"

namespace packbound::ui::common {

template <class Base> bool pager<Base>::reset() {
    if (!take_first_reset()) return false;
    reset_page();
    reset_arrow();
    return true;
}

template <class Base> bool pager<Base>::reset_page() {
    if (page_vec_.empty()) return false;
    current_page_ = 0;
    max_page_ = static_cast<int>(page_vec_.size()) - 1;
    for (int page = 0; page <= max_page_; ++page) page == current_page_ ? show_page(page) : hide_page(page);
    return true;
}

template <class Base> void pager<Base>::add_page(page_abstract* in_page) {
    this->add_child(in_page);
    page_vec_.emplace_back(in_page);
}

template <class Base> void pager<Base>::init_arrow(bool in_clicks) {
    // The right arrow is the left one mirrored.
    const auto add_arrow = [&](double in_x, void (pager::*in_on_click)()) {
        engine::callback<> on_click{this, [this, in_on_click, in_clicks] {
                                        if (in_clicks) play_click();
                                        (this->*in_on_click)();
                                    }};
        engine::button* const arrow = ui_util::init_btn(this, common_atlas(), embed_image_common_name::btn_arrow_left,
                                                        "", on_click, in_x, ARROW_LEFT_PLACE.y, true);
        arrow->mAlphaWhenDisabled = ARROW_DISABLED_ALPHA;
        return arrow;
    };
    btn_arrow_left_ = add_arrow(ARROW_LEFT_PLACE.x, &pager::onClickLeft);
    // Placed at its box, mirrored, then moved right by its own width so that it still fills that box.
    btn_arrow_right_ = add_arrow(ARROW_RIGHT_X, &pager::onClickRight);
    const double right_width = btn_arrow_right_->width();
    btn_arrow_right_->set_scale_x(-1);
    btn_arrow_right_->set_x(btn_arrow_right_->x() + right_width);
}

template <class Base> page_abstract* pager<Base>::get_page(int in_page) const {
    return in_page >= 0 && in_page < std::ssize(page_vec_) ? page_vec_[in_page].get() : nullptr;
}

template <class Base> bool pager<Base>::show_page(int in_page) {
    page_abstract* const page = get_page(in_page);
    if (!page) return false;
    page->show();
    return true;
}

template <class Base> bool pager<Base>::hide_page(int in_page) {
    page_abstract* const page = get_page(in_page);
    if (!page) return false;
    page->hide();
    return true;
}

template <class Base> void pager<Base>::onClickLeft() {
    if (current_page_ <= 0) return;
    hide_page(current_page_);
    show_page(--current_page_);
    refresh_arrow();
}

template <class Base> void pager<Base>::onClickRight() {
    if (current_page_ >= max_page_) return;
    hide_page(current_page_);
    show_page(++current_page_);
    refresh_arrow();
}

template <class Base> bool pager<Base>::reset_arrow() {
    if (!btn_arrow_left_) return false;
    const bool is_shown = max_page_ >= 1;
    btn_arrow_left_->set_visible(is_shown);
    btn_arrow_right_->set_visible(is_shown);
    refresh_arrow();
    return true;
}

template <class Base> void pager<Base>::refresh_arrow() {
    if (!btn_arrow_left_ || !btn_arrow_left_->visible()) return;
    btn_arrow_left_->set_enabled(current_page_ > 0);
    btn_arrow_right_->set_enabled(current_page_ < max_page_);
}

template <class Base> void pager<Base>::on_dispose() {
    // The pages are the panel's own content and go before the base's steps, which free the arrows; a panel that
    // frees its arrows with its pages frees them first and forgets the page shown.
    const bool arrows_first = frees_arrows_with_pages();
    if (arrows_first) free_arrows();
    for (const engine::ref<page_abstract>& page : page_vec_) page->dispose();
    page_vec_.clear();
    if (arrows_first) {
        current_page_ = -1;
        max_page_ = -1;
    }
    Base::on_dispose();
}

template <class Base> void pager<Base>::clear_arrows() {
    // A panel that freed them with its pages has nothing left for the base's step.
    if (!frees_arrows_with_pages()) free_arrows();
}

template <class Base> void pager<Base>::free_arrows() {
    ui_util::clear_btn(btn_arrow_left_.get());
    ui_util::clear_btn(btn_arrow_right_.get());
    btn_arrow_left_.reset();
    btn_arrow_right_.reset();
}

} // namespace packbound::ui::common
