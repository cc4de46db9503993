#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/vexel/sprite.h"

namespace packbound::logic::dress {
class dress_data;
}
namespace packbound {
class armature_set;
} // namespace packbound

namespace packbound::obj {

class body_unit;
namespace unit {
class unit;
}
namespace hero {
class hero;
}
struct unit_base_stat;
struct unit_probe;
struct unit_inventory_data;

/// A fighter's body box, and where the box's top-left corner lies in the skeleton's drawing.
struct model_box {
    double offset_x = 0;
    double offset_y = 0;
    double width = 0;
    double height = 0;

    static model_box of(const unit_base_stat& in_base);
};

/// The skeleton that shows a fighter, with the fighter's feet at its origin, played through a body that the fighter's
/// load handler asks for. It turns the ends of animations into the events of unit_enum that drive attacks and skills.
/// A hidden model's body ignores those ends.
class unit_model : public engine::sprite {
public:
    unit_model();
    ~unit_model() override;

    /// Keeps the body box and loads the skeleton at that path, building the named armature; false when it has a
    /// skeleton already. A cached one arrives within the call.
    bool init_armature_set(const std::string& in_path, const std::string& in_armature_name, double in_offset_x,
                           double in_offset_y, double in_offset_w, double in_offset_h);
    /// The body that suits the fighter: a pet's, a monster's, or a plain one for a field object; false for any other
    /// fighter, when it has a body, or without an armature set. Both names given put that picture on that bone.
    virtual bool init_body(unit::unit* in_unit, std::string_view in_bone_name = {},
                           std::string_view in_texture_name = {});

protected:
    /// What the end of an animation leads to.
    virtual void onCompleteAni(const std::string& in_name);

public:
    /// A plain body; false when it has one.
    bool init_default_body();
    // Each is false before the skeleton has loaded, when it lacks the animation and when that is playing already.
    virtual bool ani_idle();
    bool ani_walk();
    bool ani_ready();
    virtual bool ani_attack_start();
    /// Plays "point".
    virtual bool ani_attack_point();
    virtual bool ani_skill();
    virtual bool ani_skill_point();
    bool ani_equip();
    bool ani_equip_point();
    bool start_ani(std::string_view in_name);
    /// Flinches at a critical or skill hit, or at any while moving, unless it is striking, casting or flinching.
    virtual bool ani_hurt(bool in_is_moving, int in_damage_type);
    /// False before the skeleton has loaded.
    bool set_fps(double in_fps);
    bool stop();
    // Handed to the body: only a figure of the hero's build wears anything.
    bool reset_texture();
    bool reset_equip(const unit_inventory_data* in_loadout);
    bool set_equip(const logic::dress::dress_data* in_dress);
    /// Shows or hides the skeleton and lets the body hear, or stop hearing, the ends of animations; always true.
    bool show();
    bool hide();
    /// Moves the animation on, beside the shared clock.
    bool update(double in_elapsed_time);
    /// Drops the body and the skeleton, so that another may be loaded, leaving the skeleton's data in the cache
    /// unless asked, and forgets the body box; always true.
    virtual bool clear(bool in_remove_from_cache);
    virtual bool is_hurt_ani_ing() const;
    virtual bool is_skill_ani_ing() const;
    virtual bool is_attack_ani_ing() const;
    /// The top-left corner of the body box, from the fighter's feet.
    double origin_x() const { return -offset_w_ * 0.5; }
    double origin_y() const { return -offset_h_; }

protected:
    void on_dispose() override;

private:
    // The subclasses' bodies and looks are made and read through these.
    friend bool is_loaded(const unit_model& in_model);
    friend std::string_view ani_name(const unit_model& in_model);
    friend armature_set* get_armature_set(const unit_model& in_model);
    friend engine::callback<const std::string&> ani_complete_callback(unit_model& in_model);
    friend bool can_init_body(const unit_model& in_model, const unit::unit* in_unit);
    friend bool attach_body(unit_model& in_model, engine::ref<body_unit> in_body, std::string_view in_bone_name,
                            std::string_view in_texture_name);
    friend struct unit_probe;

    engine::ref<armature_set> armature_set_;
    engine::ref<body_unit> body_;
    /// The skeleton's place inside the body box, and the box's size.
    double offset_x_ = 0;
    double offset_y_ = 0;
    double offset_w_ = 0;
    double offset_h_ = 0;
};

/// Whether the fighter's load handler has given the model its body.
bool is_loaded(const unit_model& in_model);
/// What the model plays; empty when nothing plays.
std::string_view ani_name(const unit_model& in_model);
/// Whether one of those names plays.
bool is_playing(const unit_model& in_model, std::initializer_list<std::string_view> in_names);
/// What a body is made with.
armature_set* get_armature_set(const unit_model& in_model);
/// The model's own handling of an animation's end, which its body calls.
engine::callback<const std::string&> ani_complete_callback(unit_model& in_model);
/// False when the model has a body already, there is no fighter or no armature set.
bool can_init_body(const unit_model& in_model, const unit::unit* in_unit);
/// The model takes the body, which puts the picture on the bone when both names are given and hears the ends of
/// animations only while the model is shown; true.
bool attach_body(unit_model& in_model, engine::ref<body_unit> in_body, std::string_view in_bone_name,
                 std::string_view in_texture_name);

/// Where a fighter's skeleton file lies: "kinemo/<folder>/<name>" under the images.
std::string unit_skeleton_path(std::string_view in_folder, std::string_view in_name);

} // namespace packbound::obj
