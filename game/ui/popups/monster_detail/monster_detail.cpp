#include "game/ui/popups/monster_detail/monster_detail.h"

#include "game/ui/popup/vexel/popup_manager.h"
#include "game/ui/popups/monster_detail/list/list.h"

namespace packbound::ui::popups::monster_detail {
namespace {

constexpr double STRIP_HEIGHT = 650;
// The small close button's box ends 10 from the right edge and begins 15 from the top.
constexpr double CLOSE_RIGHT_GAP = 10;
constexpr double CLOSE_TOP = 15;
/// The small close button's box, as the common atlas draws it.
constexpr double CLOSE_SIZE = 64;

} // namespace

void monster_detail::init_contents() {
    init_group();
    group_width_ = enums::WIDTH();
    group_height_ = enums::HEIGHT();
    add_close_button(embed_image_common_name::btn_close2, {group_width_ - CLOSE_RIGHT_GAP - CLOSE_SIZE, CLOSE_TOP});
    complete_init();
    // The strip comes after the panel is complete; the screen shows itself a moment later.
    list_obj_ = group_->add_child(
        engine::make<list::list>(engine::rect{0, (group_height_ - STRIP_HEIGHT) / 2, group_width_, STRIP_HEIGHT})
            .get());
}

bool monster_detail::show(popup_arg in_arg) {
    if (!popup_with::show(in_arg)) return false;
    make_list();
    list_obj_->add_event();
    return true;
}

void monster_detail::make_list() { static_cast<list::list*>(list_obj_.get())->make(atlas_.get(), &info_vec_); }

void monster_detail::onHide() {
    if (list_obj_) list_obj_->remove_event();
    popup_with::onHide();
    popup_manager::getInstance().remove_item(id_of(*this));
}

} // namespace packbound::ui::popups::monster_detail
