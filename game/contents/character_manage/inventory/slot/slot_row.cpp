#include "game/contents/character_manage/inventory/slot/slot_row.h"

#include <algorithm>
#include <cmath>

namespace packbound::contents::character_manage::inventory::slot {

namespace {

/// The slot's size where the atlas lacks its ground.
constexpr double SLOT_SIZE = 112;

} // namespace

engine::image* add_slot_ground(engine::sprite* in_slot, const engine::texture_atlas* in_atlas,
                               std::string_view in_frame) {
    engine::texture* const frame = in_atlas->get_texture(in_frame);
    engine::image* const ground =
        kit::add_icon(in_slot, {0, 0, frame ? frame->width() : SLOT_SIZE, frame ? frame->height() : SLOT_SIZE}, frame);
    ground->set_touchable(true);
    return ground;
}

engine::rect slot_face(const engine::image* in_ground) {
    const engine::texture* const frame = in_ground ? in_ground->get_texture() : nullptr;
    return {0, 0, frame ? frame->width() : SLOT_SIZE, frame ? frame->height() : SLOT_SIZE};
}

void slot_base::onTouch(const engine::touch_event& in_touch) {
    // The slot's own permission comes first, then its row, then where the touch ended.
    if (!is_enable_touch() || !row()) return;
    if (!ui_util::is_touch_end(in_touch, touch_target())) return;
    row()->select(this);
    play_click();
}

void slot_base::on_dispose() {
    if (engine::display_object* const target = row() ? touch_target() : nullptr)
        target->remove_event_listener(engine::TOUCH, this, &slot_base::onTouch);
    join_row(nullptr);
    engine::sprite::on_dispose();
}

void slot_abstract::init(const engine::texture_atlas* in_atlas, std::string_view in_icon, double in_icon_x,
                         double in_icon_y) {
    img_bg_ = add_slot_ground(this, in_atlas, "btn_type1");
    // What lies on the ground lets the touches through to it.
    if (!in_icon.empty()) img_icon_ = ui_util::init_img(this, in_atlas, in_icon, in_icon_x, in_icon_y);
    if (img_icon_) img_icon_->set_touchable(false);
    init_pic();
    deco_select_ = add_child(engine::make<select_mark>(slot_face(img_bg_)));
    reset();
}

void slot_abstract::on_dispose() {
    inventory_index_ = -1;
    // The row's touch listener goes while the ground it listens on is still held.
    slot_base::on_dispose();
    img_bg_.reset();
    img_icon_.reset();
    item_pic_.reset();
    deco_select_.reset();
}

engine::rect slot_place(const engine::rect& in_strip, int in_position, int in_count, double in_gap) {
    const double width = in_count * (in_strip.height + in_gap) - in_gap;
    return kit::column(kit::centered(in_strip, width, in_strip.height), in_position, in_count, in_gap);
}

void slot_row::add_slot(slot_abstract* in_slot, const engine::texture_atlas* in_atlas, std::string_view in_icon,
                        const engine::rect& in_box) {
    const engine::texture* const ground = in_atlas->get_texture("btn_type1");
    const engine::texture* const icon = in_atlas->get_texture(in_icon);
    const auto middle = [](double in_room, double in_size) { return std::round((in_room - in_size) / 2); };
    const double room = ground ? ground->width() : in_box.width;
    const double room_y = ground ? ground->height() : in_box.height;
    in_slot->init(in_atlas, in_icon, icon ? middle(room, icon->width()) : 0, icon ? middle(room_y, icon->height()) : 0);
    in_slot->set_position(in_box.x, in_box.y);
    add_slot(in_slot);
}

void slot_row::add_slot(slot_base* in_slot) {
    item_vec_.emplace_back(add_child(in_slot));
    in_slot->join_row(this);
    engine::display_object* const target = in_slot->touch_target();
    target->set_touchable(true);
    target->add_event_listener(engine::TOUCH, in_slot, &slot_base::onTouch);
}

bool slot_row::select(ui::common::tab::tab_btn_interface* in_tab, bool in_need_dispatch) {
    auto* const in_slot = dynamic_cast<slot_base*>(in_tab);
    if (!in_slot) return false;
    if (in_slot == select_item_ && takes_off && (in_need_dispatch || !takes_off_only_by_touch))
        return take_off(in_slot->type());
    select_using_type(in_slot->type());
    if (in_need_dispatch) selected_by_touch(in_slot->type());
    return true;
}

bool slot_row::select_using_type(int in_type) {
    // A type that the row has no slot for leaves the selection as it was.
    const auto is_of_type = [in_type](const slot_base* in_slot) { return in_slot->type() == in_type; };
    const auto found = std::find_if(item_vec_.begin(), item_vec_.end(), is_of_type);
    if (found == item_vec_.end()) return false;
    // The slot that was selected lets go first; then the chosen one is the selected one and shows it.
    if (select_item_) select_item_->unselect();
    select_item_ = found->get();
    select_item_->select();
    return true;
}

} // namespace packbound::contents::character_manage::inventory::slot
