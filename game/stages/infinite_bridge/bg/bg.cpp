#include "game/stages/infinite_bridge/bg/bg.h"

#include "game/ui/util/vexel/util.h"

namespace packbound::stages::infinite_bridge {

// A picture that cannot be had sends no "event_loaded"; the list still hears that the load has ended, so that the
// stage does not wait for ever.
// Each strip asks for its picture when it first joins the screen.
infinite_bridge::bg::bg::bg() {
    add_event_listener(EVENT_COMPLETE_LOAD, this, [this] {
        if (img_height() > 0) dispatch_event(EVENT_LOADED);
    });
    kit::on_first_joining(this, {this, [this] { set_picture("full_img/infinite_bridge/bg.png"); }});
}

bg_btm::bg_btm() {
    add_event_listener(EVENT_COMPLETE_LOAD, this, [this] {
        if (img_height() > 0) dispatch_event(EVENT_LOADED);
    });
    kit::on_first_joining(this, {this, [this] { set_picture("full_img/infinite_bridge/bg_btm.jpg"); }});
}

void bg_list::made() {
    kit::on_first_joining(this, {this, [this] { init(); }});
}

void bg_list::init() {
    set_touchable(false);
    // Both are made and listened to before either joins the screen, so that a picture already in memory is heard.
    const engine::ref<bg_btm> made_btm = engine::make<bg_btm>();
    const engine::ref<bg> made_bg = engine::make<bg>();
    bg_btm_ = made_btm;
    bg_ = made_bg;
    const auto heard = [this](bool& io_is_loaded) {
        io_is_loaded = true;
        if (is_loaded_bg_btm_ && is_loaded_bg_) dispatch_event(EVENT_COMPLETE_LOAD);
    };
    bg_btm_->add_event_listener(picture_stack::EVENT_COMPLETE_LOAD, this, [this, heard] { heard(is_loaded_bg_btm_); });
    bg_->add_event_listener(picture_stack::EVENT_COMPLETE_LOAD, this, [this, heard] { heard(is_loaded_bg_); });
    add_child(bg_btm_.get());
    add_child(bg_.get());
}

bool bg_list::reset(double in_intro_y) {
    set_y(0);
    bg_btm_->reset_pos(in_intro_y);
    bg_->reset_pos(in_intro_y);
    return true;
}

bool bg_list::move_btm(double in_seconds) { return bg_btm_->move(in_seconds); }

} // namespace packbound::stages::infinite_bridge
