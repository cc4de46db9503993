#include "game/ui/widgets/reward_cell.h"
#include "game/ui/util/vexel/text_align_enum.h"

#include "game/ui/common/reward_slot/reward_slot.h"
#include "game/ui/screen.h"

namespace packbound {

namespace {

constexpr double COUNT_HEIGHT = 40;
constexpr double COUNT_TEXT_SIZE = 20;

// Along the foot of the cell, right-aligned across its whole width; the number sits on the foot, clear of what a boss
// panel drawn over the first row leaves it.
engine::text_field* add_count(engine::container* in_parent, const engine::rect& in_cell) {
    const engine::rect count_box{0, in_cell.height - COUNT_HEIGHT, in_cell.width, COUNT_HEIGHT};
    return ui_util::init_text(in_parent, count_box.x, count_box.y, count_box.width, count_box.height, COUNT_TEXT_SIZE,
                              theme::WHITE, font_finder::title_font_vexel(), text_align_enum::RIGHT,
                              text_align_enum::BOTTOM);
}

} // namespace

reward_cell::reward_cell(engine::texture* in_background, engine::callback<> in_on_click) {
    build(in_background, std::move(in_on_click));
}

reward_cell::reward_cell(engine::texture* in_background) {
    build(in_background, {this, [this] { on_click(); }});
}

void reward_cell::build(engine::texture* in_background, engine::callback<> in_on_click) {
    btn_ = ui_util::init_btn_using_texture(this, in_background, nullptr, std::move(in_on_click), 0, 0, true);
    box_ = local_bounds();
    // The slot and the count lie over the button, not in it: the button alone takes the touch and darkens on a press.
    holder_ = kit::init_sprite(this);
    holder_->set_touchable(false);
}

bool reward_cell::set_reward(const obj::reward_data& in_reward) {
    holder_->remove_children(true);
    // The reward's own slot over the button, at the button's size.
    const auto slot = reward_slot_factory::getInstance().make(in_reward, false, box_.width, box_.height);
    if (slot) holder_->add_child(slot)->set_position(box_.x, box_.y);
    if (in_reward.value() > 1) add_count(holder_, box_)->set_text(fill_text("x{0}", in_reward.value()));
    return slot != nullptr;
}

} // namespace packbound
