#include "game/ui/common/part_abstract.h"

#include "game/common_lib/image/image_manager.h"
#include "game/ui/common/list_obj.h"
#include "game/ui/util/vexel/util.h"

namespace packbound::ui::common {

void part_abstract::show() {
    add_event();
    reset();
    set_visible(true);
}

void part_abstract::hide() {
    remove_event();
    set_visible(false);
}

bool part_abstract::add_event() {
    if (std::exchange(did_add_event_, true)) return false;
    if (list_obj_) list_obj_->add_event();
    return true;
}

bool part_abstract::remove_event() {
    if (!std::exchange(did_add_event_, false)) return false;
    if (list_obj_) list_obj_->remove_event();
    return true;
}

bool part_abstract::reset() {
    if (std::exchange(did_reset_, true)) return false;
    max_page_ = static_cast<int>(pages_.size()) - 1;
    turn_to(0);
    reset_arrow();
    make_list();
    return true;
}

void part_abstract::add_page(page_abstract* in_page) {
    in_page->hide();
    add_child_at(in_page, btn_left_ ? child_index(btn_left_) : -1);
    pages_.emplace_back(in_page);
}

void part_abstract::init_arrow(double in_left_x, double in_right_x, double in_y) {
    const auto add_arrow = [&](double in_x, int in_step) {
        constexpr double DISABLED_ALPHA = 0.3;
        engine::button* const arrow =
            ui_util::init_btn(this, common_atlas(), embed_image_common_name::btn_arrow_left, "",
                              {this, [this, in_step] { turn_to(current_page_ + in_step); }}, in_x, in_y, true);
        arrow->alpha_when_disabled = DISABLED_ALPHA;
        return arrow;
    };
    btn_left_ = add_arrow(in_left_x, -1);
    btn_right_ = add_arrow(in_right_x + btn_left_->width(), 1);
    btn_right_->set_scale_x(-1);
}

bool part_abstract::show_page(int in_page) {
    if (in_page < 0 || in_page >= std::ssize(pages_)) return false;
    pages_[in_page]->show();
    return true;
}

bool part_abstract::hide_page(int in_page) {
    if (in_page < 0 || in_page >= std::ssize(pages_)) return false;
    pages_[in_page]->hide();
    return true;
}

void part_abstract::turn_to(int in_page) {
    if (in_page < 0 || in_page > max_page_) return;
    if (current_page_ >= 0) hide_page(current_page_);
    current_page_ = in_page;
    show_page(in_page);
    reset_arrow();
}

bool part_abstract::reset_arrow() {
    if (!btn_left_) return false;
    btn_left_->set_visible(max_page_ >= 1);
    btn_right_->set_visible(max_page_ >= 1);
    btn_left_->set_enabled(current_page_ > 0);
    btn_right_->set_enabled(current_page_ < max_page_);
    return true;
}

} // namespace packbound::ui::common
