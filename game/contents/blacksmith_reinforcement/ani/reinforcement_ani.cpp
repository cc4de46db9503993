/*
 * Plays the short scene between an attempt's answer and its result page. A run starts in set_info,
 * which asks for both pictures and raises the loading circle; once both have arrived, the pieces
 * slide together, the overlay flashes, the outcome is sent out and the overlay fades. A run that
 * lacks a picture takes the skip path instead and sends the same outcome without the scene. The
 * waiting flag decides between the two paths, so a run takes one of them and not both.
 */
#include "game/contents/blacksmith_reinforcement/ani/reinforcement_ani.h"

#include "engine/tween/tween.h"
#include "game/loading/loading_manager.h"
#include "game/logic/equipment/base_data/equipment_base_data.h"
#include "game/logic/equipment/base_data/local_data.h"
#include "game/logic/equipment/data/local_data.h"

namespace packbound::contents::blacksmith_reinforcement {
namespace {

/// From the overlay's corner, twice the width and three times the height: the whole screen wherever the panel stands.
constexpr engine::point BG_PLACE{-500, -1000};
// Counted from the start of the slide, the outcome goes out after 3 + 1 = 4 seconds, and the
// overlay is gone one fade later, at 5.
constexpr double SLIDE_SECONDS = 3;
constexpr double FLASH_SECONDS = 1;
constexpr double FADE_SECONDS = 1;
/// A picture that has not come by then is given up, and the outcome told at once.
constexpr double PIC_WAIT_MS = 4000;

/// The node's filter stays on from its making to its disposal; at 0 it changes no colour.
void apply_bright(engine::display_object* in_obj, double in_bright) {
    in_obj->set_filter(engine::color_filter{.brightness = in_bright});
}

} // namespace

void equipment_ani::init() {
    // The picture at its own size.
    pic_ = add_child(engine::make<user_pic>());
    pic_->add_event_listener(user_pic::EVENT_LOAD_COMPLETE, this, [this] { dispatch_event(EVENT_PIC_LOAD_COMPLETE); });
    bright(0);
}

// Goes from the piece's index to its row, then through the row's base_index to the base that holds
// the icon path. The picture's own answer is passed on, so a refused request also makes the caller
// skip the scene.
bool equipment_ani::set_info(int in_equipment_index) {
    const auto* const row = logic::equipment::data::local_data::getInstance().get_data_using_index(in_equipment_index);
    if (!row) return false;
    const auto* const base =
        logic::equipment::base_data::local_data::getInstance().get_data_using_index(row->base_index());
    if (!base) return false;
    return pic_->set_pic_using_url({}, base->icon_file_path());
}

bool equipment_ani::play_ani(double in_x, double in_y) {
    engine::kill_tweens_of(this);
    bright(0);
    engine::tween_to(this, SLIDE_SECONDS)
        .x(in_x)
        .y(in_y)
        .value(0, 1, {this, [this](double in_bright) { bright(in_bright); }})
        .on_complete({this, [this] { dispatch_event(EVENT_ANI_COMPLETE); }});
    return true;
}

bool equipment_ani::reset() {
    engine::kill_tweens_of(this);
    bright(0);
    return true;
}

void equipment_ani::on_dispose() {
    engine::kill_tweens_of(this);
    set_filter(std::nullopt);
    pic_ = kit::clear(pic_);
    engine::sprite::on_dispose();
}

void equipment_ani::bright(double in_bright) {
    bright_ = in_bright;
    apply_bright(this, in_bright);
}

void reinforcement_ani::init() {
    // It takes every touch while the scene runs.
    img_bg_ =
        kit::init_rect(this, {BG_PLACE.x, BG_PLACE.y, 2 * enums::WIDTH(), 3 * enums::HEIGHT()}, theme::BLACK, 1, true);
    // Each piece at its start, heard from as it is made.
    main_ = add_child(engine::make<equipment_ani>());
    main_->set_position(MAIN_POS_X, MAIN_POS_Y);
    // The handler gets this piece's own flag by reference, so one method serves both pieces.
    main_->add_event_listener(equipment_ani::EVENT_PIC_LOAD_COMPLETE, this,
                              [this] { on_pic_load_complete(has_main_arrived_); });
    main_->add_event_listener(equipment_ani::EVENT_ANI_COMPLETE, this, [this] { on_ani_complete(has_main_ended_); });
    sub_ = add_child(engine::make<equipment_ani>());
    sub_->set_position(SUB_POS_X, SUB_POS_Y);
    sub_->add_event_listener(equipment_ani::EVENT_PIC_LOAD_COMPLETE, this,
                             [this] { on_pic_load_complete(has_sub_arrived_); });
    sub_->add_event_listener(equipment_ani::EVENT_ANI_COMPLETE, this, [this] { on_ani_complete(has_sub_ended_); });
    bright(0);
    set_visible(false);
}

// The outcome is kept until the scene ends. The waiting flag must be up before the pictures are
// asked for, because arrivals outside a wait are ignored.
bool reinforcement_ani::set_info(int in_main_index, int in_sub_index, bool in_is_succ) {
    is_succ_ = in_is_succ;
    is_skipped_ = false;
    reset();
    is_waiting_ = true;
    holds_circle_ = true;
    loading_manager::getInstance().show_circle();
    // A picture already in memory arrives within its own request; the scene starts only once both pieces stand.
    is_requesting_ = true;
    const bool has_main = main_->set_info(in_main_index);
    // The run before left both pieces at the meeting place, so each goes back to its own start.
    main_->set_position(MAIN_POS_X, MAIN_POS_Y);
    main_->reset();
    const bool has_sub = sub_->set_info(in_sub_index);
    sub_->set_position(SUB_POS_X, SUB_POS_Y);
    sub_->reset();
    is_requesting_ = false;
    if (!has_main || !has_sub) {
        // This tells the outcome before set_info returns; the caller's show() then finds the run
        // skipped and leaves the overlay hidden.
        skip();
        return true;
    }
    // A picture that never comes does not keep the scene up.
    wait_.set_timeout({this, &reinforcement_ani::skip}, PIC_WAIT_MS);
    // Arrivals during the requests were only noted, so a run with both pictures in memory starts
    // here. The timeout is set first so that check_start can clear it.
    check_start();
    return true;
}

void reinforcement_ani::show() {
    if (is_skipped_) return;
    // The last fade ended at alpha 0, which would keep the overlay unseen.
    set_alpha(1);
    set_visible(true);
}

bool reinforcement_ani::reset() {
    engine::kill_tweens_of(this);
    bright(0);
    has_main_arrived_ = has_sub_arrived_ = false;
    return true;
}

void reinforcement_ani::on_pic_load_complete(bool& out_has_arrived) {
    if (!is_waiting_) return;
    out_has_arrived = true;
    check_start();
}

void reinforcement_ani::check_start() {
    if (!is_waiting_ || is_requesting_ || !has_main_arrived_ || !has_sub_arrived_) return;
    is_waiting_ = false;
    wait_.clear_timeout();
    release_circle();
    has_main_ended_ = has_sub_ended_ = false;
    // Both move along y 398: the main piece 95 to the right, from 58 to 153, and the material 118
    // to the left, from 271 to 153.
    main_->play_ani(DEST_POS_X, DEST_POS_Y);
    sub_->play_ani(DEST_POS_X, DEST_POS_Y);
}

void reinforcement_ani::on_ani_complete(bool& out_has_ended) {
    out_has_ended = true;
    // Either slide may end first; the second one to end sets off the flash.
    if (has_main_ended_ && has_sub_ended_) flash();
}

void reinforcement_ani::flash() {
    engine::tween_to(this, FLASH_SECONDS)
        .value(0, 1, {this, [this](double in_bright) { bright(in_bright); }})
        .on_complete({this, &reinforcement_ani::finish});
}

void reinforcement_ani::finish() {
    // The outcome goes out while the overlay still covers the screen, so the listener can change
    // the panels beneath before the fade uncovers them.
    dispatch_event(EVENT_SHOW_RESULT, is_succ_);
    hide(true);
}

void reinforcement_ani::skip() {
    // Both a failed request and the timeout lead here; once the scene has started or been skipped,
    // a further call does nothing.
    if (!is_waiting_) return;
    is_waiting_ = false;
    is_skipped_ = true;
    wait_.clear_timeout();
    release_circle();
    set_visible(false);
    dispatch_event(EVENT_SHOW_RESULT, is_succ_);
}

void reinforcement_ani::hide(bool in_is_animated) {
    if (!visible()) return;
    engine::kill_tweens_of(this);
    if (!in_is_animated) {
        set_visible(false);
        return;
    }
    engine::tween_to(this, FADE_SECONDS).alpha(0).on_complete({this, [this] { set_visible(false); }});
}

void reinforcement_ani::release_circle() {
    // The flag is cleared as it is read, so each circle shown is hidden once, whether the run
    // starts, is skipped or is disposed of while waiting.
    if (std::exchange(holds_circle_, false)) loading_manager::getInstance().hide_circle();
}

void reinforcement_ani::on_dispose() {
    engine::kill_tweens_of(this);
    wait_.clear();
    release_circle();
    img_bg_ = kit::clear(img_bg_);
    set_filter(std::nullopt);
    main_ = kit::clear(main_);
    sub_ = kit::clear(sub_);
    engine::sprite::on_dispose();
}

void reinforcement_ani::bright(double in_bright) {
    bright_ = in_bright;
    apply_bright(this, in_bright);
}

} // namespace packbound::contents::blacksmith_reinforcement
