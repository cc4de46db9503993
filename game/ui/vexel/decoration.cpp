/*
 * Shows one skeleton animation as a sprite and bridges the time until its data has arrived. init
 * makes the armature set and starts the load; onLoadedAramture then adds the clip, builds body_
 * and catches up on the reserved animation and the first texture. A null body_ means not loaded,
 * and the playing methods test it before they act. init, show and hide share one touch listener
 * through is_touch_event_, and clear undoes the set-up but keeps the recorded placement.
 */
#include "game/ui/vexel/decoration.h"

#include <utility>

#include "game/common_lib/kinemo_loader/kinemo_factory.h"
#include "game/ui/tween/tween_button.h"
#include "game/ui/util/vexel/util.h"

namespace packbound {
namespace {

/// A touch that begins on a shown decoration puts it back in its recorded place for the button tween.
void on_touch(decoration* in_deco, const engine::touch_event& in_touch) {
    if (in_touch.phase != engine::touch_phase::began || !in_deco->visible()) return;
    in_deco->reset_rect();
    tween_button_manager::getInstance().add(in_deco);
}

} // namespace

decoration::decoration(std::string in_filename, std::string in_armature_name, bool in_is_enable_touch_ani,
                       std::string in_init_bone_name, std::string in_init_texture_name, bool in_play_after_init)
    : filename_(in_filename.empty() ? std::string() : kinemo_file_url(in_filename)),
      armature_name_(std::move(in_armature_name)), is_enable_touch_ani_(in_is_enable_touch_ani),
      init_bone_name_(std::move(in_init_bone_name)), init_texture_name_(std::move(in_init_texture_name)),
      play_after_init_(in_play_after_init) {
    set_touchable(is_enable_touch_ani_);
}

void decoration::init() {
    // One set per decoration. A decoration cleared before this runs asks for no file, and loads nothing.
    if (armature_set_) return;
    ui_util::set_origin_scale3(this);
    armature_set_ = engine::make<packbound::armature_set>();
    // Listening comes before loading, because cached data arrives inside init_using_loader and its
    // event would otherwise be missed.
    armature_set_->add_event_listener(packbound::armature_set::EVENT_LOADED, this, &decoration::onLoadedAramture);
    armature_set_->init_using_loader(filename_, armature_name_);
    // show may have registered the listener before this runs; the flag keeps it to one.
    if (is_enable_touch_ani_ && !is_touch_event_) {
        add_event_listener(engine::TOUCH, this,
                           [this](const engine::touch_event& in_touch) { on_touch(this, in_touch); });
        is_touch_event_ = true;
    }
}

void decoration::onLoadedAramture(engine::kinemo::armature* in_clip) {
    armature_set_->remove_event_listener(packbound::armature_set::EVENT_LOADED, this);
    add_child(in_clip);
    // body_ must exist before the steps below: without it start_ani would only reserve the name
    // again and set_texture would answer false.
    body_ = engine::make<body_abstract>(armature_set_, &kinemo_factory::getInstance(),
                                        engine::callback<const std::string&>{this, &decoration::onCompleteAni});
    // The name is copied first, since start_ani empties reserved_ani_ and a view into it would
    // lose its text.
    if (play_after_init_ || !reserved_ani_.empty()) start_ani(std::string(reserved_ani_));
    init_contents();
    if (!init_bone_name_.empty() && !init_texture_name_.empty()) set_texture(init_bone_name_, init_texture_name_);
    // Sent last, so that a listener finds the body, the contents and the first texture in place.
    dispatch_event(EVENT_LOADED, this);
}

void decoration::onCompleteAni(const std::string& in_name) { dispatch_event(EVENT_ANI_COMPLETE, this, in_name); }

void decoration::set_rect_info(double in_x, double in_y, double in_scale_x, double in_scale_y) {
    origin_x_ = in_x;
    origin_y_ = in_y;
    origin_scale_x_ = in_scale_x;
    origin_scale_y_ = in_scale_y;
    reset_rect();
}

// Until set_rect_info has run, the record is (0, 0) at scale 1.
bool decoration::reset_rect() {
    set_position(origin_x_, origin_y_);
    set_scale(origin_scale_x_, origin_scale_y_);
    return true;
}

bool decoration::start_ani(std::string_view in_name, bool in_force) {
    // Only the last name is kept: "idle" and then "walk" before loading leaves "walk", and an
    // empty name drops both.
    reserved_ani_ = body_ ? std::string_view() : in_name;
    return body_ && body_->start_ani(in_name, in_force);
}

void decoration::show(std::string_view in_name, bool in_force) {
    if (is_enable_touch_ani_ && !is_touch_event_) {
        add_event_listener(engine::TOUCH, this,
                           [this](const engine::touch_event& in_touch) { on_touch(this, in_touch); });
        is_touch_event_ = true;
    }
    start_ani(in_name, in_force);
    sprite::set_visible(true);
}

void decoration::hide() {
    if (std::exchange(is_touch_event_, false)) remove_event_listener(engine::TOUCH, this);
    // Without this, a load that finishes after hiding would start the reserved animation.
    reserved_ani_.clear();
    if (body_) body_->stop_ani();
    sprite::set_visible(false);
}

bool decoration::set_texture(std::string_view in_bone_name, std::string_view in_texture_name) {
    return body_ && body_->set_texture(in_bone_name, in_texture_name);
}

// body_ is built on armature_set_ and clear drops both, so a body_ implies a set.
bool decoration::set_fps(double in_fps) { return body_ && armature_set_->set_fps(in_fps); }

bool decoration::advanceTime(double in_seconds) {
    if (!body_ || !armature_set_->armature()) return false;
    armature_set_->armature()->advance_time(in_seconds);
    return true;
}

bool decoration::clear(bool in_remove_from_cache) {
    remove_event_listeners();
    is_touch_event_ = false;
    body_.dispose_and_reset();
    if (armature_set_) {
        // A load still under way must not call back into a decoration that has been emptied.
        armature_set_->remove_event_listener(packbound::armature_set::EVENT_LOADED, this);
        armature_set_->clear(in_remove_from_cache);
    }
    armature_set_.dispose_and_reset();
    filename_.clear();
    armature_name_.clear();
    is_enable_touch_ani_ = false;
    init_bone_name_.clear();
    init_texture_name_.clear();
    play_after_init_ = true;
    reserved_ani_.clear();
    return true;
}

void decoration::on_dispose() {
    clear(true);
    sprite::on_dispose();
}

} // namespace packbound
