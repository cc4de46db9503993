/*
 * Builds the blood difficulty's ground from two separately scrolled strips, a bridge moved by
 * distance and a river moved by time. Both load on their own, and the list reports completion when
 * the second of them has arrived, whichever that is.
 */
#include "game/stages/game/bg/blood/bg_list.h"

#include "game/ui/util/vexel/util.h"

namespace packbound::stages {

namespace blood {

void bg::init() {
    scrolling_strip::init();
    set_picture("full_img/infinite_bridge/bg.png");
}

void bg_btm::init() {
    scrolling_strip::init();
    set_picture("full_img/game/blood/bg_btm.jpg");
}

void bg_list::init() {
    bg_list_abstract::init();
    // Each part marks itself in; the list reports once, after the later of the two.
    const auto mark_loaded = [this](bool& io_flag) {
        // The flag is set before the test, so the later part finds both set; the earlier one finds
        // the other still false and reports nothing.
        io_flag = true;
        if (is_loaded_bg_ && is_loaded_bg_btm_) complete_load();
    };
    // Added first, so the river lies beneath the bridge.
    bg_btm_ = add_child(engine::make<blood::bg_btm>().get());
    bg_btm_->add_event_listener(bg_btm::EVENT_LOADED, this, [this, mark_loaded] { mark_loaded(is_loaded_bg_btm_); });
    bg_ = add_child(engine::make<blood::bg>().get());
    bg_->add_event_listener(bg::EVENT_LOADED, this, [this, mark_loaded] { mark_loaded(is_loaded_bg_); });
}

bool bg_list::reset(double in_intro_pos_y) {
    if (!bg_) return false;
    set_y(0);
    bg_->reset_pos(in_intro_pos_y);
    if (bg_btm_) bg_btm_->reset_pos(in_intro_pos_y);
    return true;
}

bool bg_list::move(double in_move_elapsed) { return bg_ && bg_->move(in_move_elapsed); }

bool bg_list::move_btm(double in_time_elapsed) { return bg_btm_ && bg_btm_->move(in_time_elapsed); }

void bg_list::on_dispose() {
    // The listeners go while both parts still exist, before the references are cleared.
    if (bg_) bg_->remove_event_listener(bg::EVENT_LOADED, this);
    if (bg_btm_) bg_btm_->remove_event_listener(bg_btm::EVENT_LOADED, this);
    bg_ = ui_util::clear_sprite(bg_);
    bg_btm_ = ui_util::clear_sprite(bg_btm_);
    // Both flags fall back so that another `init` waits for both parts again.
    is_loaded_bg_ = false;
    is_loaded_bg_btm_ = false;
    bg_list_abstract::on_dispose();
}

} // namespace blood

} // namespace packbound::stages
