/*
 * Loads a fighter's skeleton, stands it on the model's origin and plays it through a body made to
 * suit the fighter. The order is fixed: init_armature_set, then EVENT_LOADED_ARMATURE_SET once the
 * armature is there, then a body from init_body or init_default_body; until then the animation
 * calls answer false. The body reports each finished animation to onCompleteAni, which starts the
 * follow-up and sends the attack and skill events. clear() drops body and skeleton, after which
 * another can be loaded.
 */
#include "game/obj/unit/model/unit_model.h"

#include "engine/kinemo/armature.h"
#include "game/common_lib/kinemo_loader/kinemo_factory.h"
#include "game/obj/monster/ui/body.h"
#include "game/obj/pet/ui/body.h"
#include "game/obj/unit/model/body_unit.h"
#include "game/obj/unit/stat/unit_base_stat.h"
#include "game/obj/unit/unit.h"
#include "game/obj/unit/unit_enum.h"
#include "game/ui/util/kinemo/armature_set.h"

namespace packbound::obj {
namespace {

using namespace unit_enum;

} // namespace

model_box model_box::of(const unit_base_stat& in_base) {
    // Filled by position, so the order must match the fields of model_box.
    return {in_base.offset_x, in_base.offset_y, in_base.offset_width, in_base.offset_height};
}

// Defined here because the header only forward-declares the types that the model's refs hold.
unit_model::unit_model() = default;
unit_model::~unit_model() = default;

std::string unit_skeleton_path(std::string_view in_folder, std::string_view in_name) {
    return kinemo_file_url("kinemo/" + std::string(in_folder) + "/" + std::string(in_name));
}

bool unit_model::init_armature_set(const std::string& in_path, const std::string& in_armature_name, double in_offset_x,
                                   double in_offset_y, double in_offset_w, double in_offset_h) {
    // A second skeleton is refused until clear() has dropped the first.
    if (armature_set_ || disposed()) return false;
    // Stored before loading starts, because the listener below reads the box and may run within
    // this call.
    offset_x_ = in_offset_x;
    offset_y_ = in_offset_y;
    offset_w_ = in_offset_w;
    offset_h_ = in_offset_h;
    armature_set_ = engine::make<armature_set>();
    // Must be added before init_using_loader, or the event of a cached skeleton would be missed.
    armature_set_->add_event_listener(armature_set::EVENT_LOADED, this, [this](engine::kinemo::armature* in_clip) {
        armature_set_->remove_event_listener(armature_set::EVENT_LOADED, this);
        // Puts the middle of the box's bottom edge on the origin. With offset (10, 5) and size 40
        // x 80 the clip goes to (-30, -85), so the box's corner lands on (-20, -80), which is what
        // origin_x() and origin_y() return.
        in_clip->set_position(-offset_x_ - offset_w_ * 0.5, -offset_y_ - offset_h_);
        add_child_at(in_clip, 0);
        // Sent last, so that a listener finds the skeleton placed and can make the body at once.
        dispatch_event(EVENT_LOADED_ARMATURE_SET);
    });
    armature_set_->init_using_loader(in_path, in_armature_name);
    return true;
}

engine::callback<const std::string&> ani_complete_callback(unit_model& in_model) {
    // onCompleteAni is virtual, so a subclass's override is what the body ends up calling.
    return {&in_model, &unit_model::onCompleteAni};
}

bool can_init_body(const unit_model& in_model, const unit::unit* in_unit) {
    return !in_model.body_ && in_unit && in_model.armature_set_;
}

bool attach_body(unit_model& in_model, engine::ref<body_unit> in_body, std::string_view in_bone_name,
                 std::string_view in_texture_name) {
    in_model.body_ = std::move(in_body);
    if (!in_bone_name.empty() && !in_texture_name.empty()) in_model.body_->set_texture(in_bone_name, in_texture_name);
    // A model hidden before its body arrived must not start hearing animation ends; show() turns
    // them on later.
    in_model.visible() ? in_model.body_->add_event() : in_model.body_->remove_event();
    return true;
}

bool is_loaded(const unit_model& in_model) { return in_model.body_ != nullptr; }

armature_set* get_armature_set(const unit_model& in_model) { return in_model.armature_set_.get(); }

bool unit_model::init_body(unit::unit* in_unit, std::string_view in_bone_name, std::string_view in_texture_name) {
    if (!can_init_body(*this, in_unit)) return false;
    kinemo_factory* const factory = &kinemo_factory::getInstance();
    engine::ref<body_unit> made;
    switch (in_unit->unit_type()) {
    case UNIT_TYPE_PET:
        made = engine::make<pet::ui::body>(armature_set_.get(), factory, ani_complete_callback(*this));
        break;
    case UNIT_TYPE_MONSTER:
        made = engine::make<monster::ui::body>(armature_set_.get(), factory, ani_complete_callback(*this));
        break;
    case NO_UNIT_TYPE:
        made = engine::make<body_unit>(armature_set_.get(), factory, ani_complete_callback(*this));
        break;
    // Any other fighter gets no body here; a subclass that overrides init_body can make one with
    // can_init_body and attach_body.
    default: return false;
    }
    return attach_body(*this, std::move(made), in_bone_name, in_texture_name);
}

bool unit_model::init_default_body() {
    if (body_ || !armature_set_) return false;
    // Takes no account of visibility, unlike attach_body: add_event and remove_event are left to
    // show() and hide().
    body_ = engine::make<body_unit>(armature_set_.get(), &kinemo_factory::getInstance(), ani_complete_callback(*this));
    return true;
}

bool unit_model::show() {
    // May be called before the skeleton has loaded, when there is a set but no armature yet.
    if (armature_set_ && armature_set_->armature()) armature_set_->armature()->set_visible(true);
    if (body_) body_->add_event();
    set_visible(true);
    return true;
}

bool unit_model::hide() {
    if (armature_set_ && armature_set_->armature()) armature_set_->armature()->set_visible(false);
    if (body_) body_->remove_event();
    set_visible(false);
    return true;
}

bool unit_model::clear(bool in_remove_from_cache) {
    // The body goes first, because it was made with a plain pointer to the armature set.
    body_.dispose_and_reset();
    if (armature_set_) armature_set_->clear(in_remove_from_cache);
    armature_set_.dispose_and_reset();
    offset_x_ = offset_y_ = offset_w_ = offset_h_ = 0;
    return true;
}

void unit_model::on_dispose() {
    // A model that goes without being cleared gives its share of the skeleton's data back to the cache.
    body_.dispose_and_reset();
    if (armature_set_) armature_set_->clear(true);
    armature_set_.dispose_and_reset();
    sprite::on_dispose();
}

bool unit_model::start_ani(std::string_view in_name) { return body_ && body_->start_ani(in_name); }
bool unit_model::ani_idle() { return body_ && body_->ani_idle(); }
bool unit_model::ani_walk() { return body_ && body_->ani_walk(); }
bool unit_model::ani_ready() { return body_ && body_->ani_ready(); }
bool unit_model::ani_attack_start() { return body_ && body_->ani_attack_start(); }
bool unit_model::ani_attack_point() { return body_ && body_->ani_attack_end(); }
bool unit_model::ani_skill() { return body_ && body_->ani_skill(); }
bool unit_model::ani_skill_point() { return body_ && body_->ani_skill_point(); }
bool unit_model::ani_equip() { return body_ && body_->ani_equip(); }
bool unit_model::ani_hurt(bool in_is_moving, int in_damage_type) {
    // Flinching in the middle of a swing or cast would break off the animation whose end sends
    // EVENT_ATTACK or EVENT_SKILL.
    if (!body_ || is_skill_ani_ing() || is_hurt_ani_ing() || is_attack_ani_ing()) return false;
    if (in_damage_type == DAMAGE_TYPE_CRITICAL || in_damage_type == DAMAGE_TYPE_SKILL) return body_->ani_hurt();
    // An ordinary hit on a standing fighter shows no flinch.
    return in_is_moving && body_->ani_hurt();
}

bool unit_model::stop() {
    if (!body_) return false;
    body_->stop_ani();
    return true;
}

bool unit_model::ani_equip_point() { return body_ && body_->ani_equip_point(); }

bool unit_model::set_fps(double in_fps) { return armature_set_ && armature_set_->set_fps(in_fps); }

bool unit_model::update(double in_elapsed_time) {
    if (!armature_set_ || !armature_set_->armature()) return false;
    armature_set_->armature()->advance_time(in_elapsed_time);
    return true;
}

std::string_view ani_name(const unit_model& in_model) {
    return in_model.body_ ? in_model.body_->ani_name() : std::string_view();
}

bool is_playing(const unit_model& in_model, std::initializer_list<std::string_view> in_names) {
    const std::string_view playing = ani_name(in_model);
    // Without this an idle model would match an empty name in the list.
    if (playing.empty()) return false;
    for (std::string_view name : in_names) {
        if (name == playing) return true;
    }
    return false;
}

bool unit_model::is_hurt_ani_ing() const { return is_playing(*this, {ANI_NAME_HURT}); }
bool unit_model::is_skill_ani_ing() const { return is_playing(*this, {ANI_NAME_SKILL, ANI_NAME_SKILL_POINT}); }
// Counts both halves of a swing, so the fighter still counts as attacking after the hit has been
// sent.
bool unit_model::is_attack_ani_ing() const { return is_playing(*this, {ANI_NAME_ATTACK_START, ANI_NAME_ATTACK_POINT}); }

bool unit_model::set_equip(const logic::dress::dress_data* in_dress) {
    return in_dress && body_ && body_->set_equip(in_dress);
}
bool unit_model::reset_equip(const unit_inventory_data* in_loadout) { return body_ && body_->reset_equip(in_loadout); }
bool unit_model::reset_texture() { return body_ && body_->reset_texture(); }

void unit_model::onCompleteAni(const std::string& in_name) {
    if (in_name == ANI_NAME_ATTACK_START) {
        // The follow-up starts before the event goes out, so listeners find the model already in
        // it. The result is ignored: the hit is sent even when the skeleton has no such animation.
        start_ani(ANI_NAME_ATTACK_POINT);
        dispatch_event(EVENT_ATTACK, true);
    } else if (in_name == ANI_NAME_SKILL) {
        start_ani(ANI_NAME_SKILL_POINT);
        dispatch_event(EVENT_SKILL);
    } else if (in_name == ANI_NAME_SKILL_POINT) {
        // No idle is started here, so the next animation is left to whoever hears the event.
        dispatch_event(EVENT_SKILL_ANI_END);
    } else if (in_name == ANI_NAME_READY) {
        // The stance holds.
    } else if (in_name == ANI_NAME_EQUIP) {
        // The equip point is the body's own: only a figure that can change its dress has one.
        ani_equip_point();
    } else {
        // Whatever has no follow-up of its own, such as a flinch or the second half of a swing,
        // falls back to idle through the virtual call, which lets a subclass choose another idle.
        ani_idle();
    }
}

} // namespace packbound::obj
