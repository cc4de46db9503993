/*
 * Builds a monster from its table row and turns requests to move, cast, stand or hide into changes
 * of state. init sets up the numbers, the gauge and the labels and asks for the skeleton;
 * onLoadedArmatureSet completes the monster and reports it loaded. Damage, cooldowns and disposal
 * go through the base unit, with the monster's own part added around it. The owning list is a link
 * that is dropped on disposal, so it is tested before use.
 */
#include "game/obj/monster/ui/monster.h"

#include <algorithm>

#include "engine/runtime/timer.h"
#include "game/common_lib/image/embed_image_names.h"
#include "game/logic/game/game_enum.h"
#include "game/obj/monster/logic/data/local_data.h"
#include "game/obj/monster/logic/state/states.h"
#include "game/obj/monster/ui/hide_obj/hide_obj.h"
#include "game/obj/monster/ui/monster_list.h"
#include "game/obj/unit/battlefield.h"
#include "game/obj/unit/model/unit_model.h"
#include "game/obj/unit/stat/stat_manager.h"
#include "game/obj/unit/ui/ui_scene.h"

namespace packbound::obj {
namespace {

constexpr double CLOAKED_ALPHA = 0.3;
constexpr double KNOCK_BACK_DISTANCE = 50;
/// How long after its skeleton a monster reports itself loaded.
constexpr double LOADED_REPORT_DELAY_MS = 1;

/// The four miguels keep their look while cloaked, and stand still.
constexpr bool is_miguel(int in_index) {
    // True for 19 and for 51 to 53.
    return in_index == monster_enum::INDEX_MIGUEL ||
           (in_index >= monster_enum::INDEX_MIGUEL2 && in_index <= monster_enum::INDEX_MIGUEL4);
}

/// The boss panel stands in for its gauge.
bool is_on_boss_panel(const monster::monster& in_monster) {
    return in_monster.is_boss() || battlefield::is_game_type(game_enum::GAME_TYPE_BOSS_DUNGEON);
}

} // namespace

monster::monster::monster(int in_id, unsigned in_index, int in_level, int in_type, monster_list* in_owner)
    : unit(in_id, static_cast<int>(in_index)), owner_(in_owner), lv_(in_level), type_(in_type) {}

monster::monster::~monster() = default;

// Null for an index without a row. init tests for that; reset_stat and onLoadedArmatureSet do not,
// so they may run only for a monster whose row exists.
const monster_data* monster::row_of(const unit::unit& in_monster) {
    return monster_table::getInstance().get_data_using_index(in_monster.index());
}

// A kind without a row never initialises, so the list neither updates it nor counts it as fallen.
void monster::monster::init() {
    const monster_data* kind = row_of(*this);
    if (!kind) return;
    is_origin_boss_type_ = kind->sort_order() != -1;
    unit::unit::init();
    init_data(kind->name(), kind->name_sub_type());
    // The size is set before the gauge, the decoration point and the skeleton, which are placed
    // using width and height.
    set_rect(kind->base_stat().offset_width, kind->base_stat().offset_height);
    reset_stat();
    obj::unit::init_hp_gauge(*ui_, height(),
                             battlefield::is_duel() ? embed_image_ingame_name::gauge_hp
                                                    : embed_image_ingame_name::gauge_hp_monster,
                             obj::unit::gauge_place::head);
    // Built but kept hidden until show_hp_gauge is called, which refuses for monsters on the boss
    // panel.
    hide_hp_gauge();
    ui_->init_deco_point(0, -height());
    ui_btm_->init_deco_circle(0, 0);
    ui_->set_text_lv(lv());
    init_armature_set(kind->filename(), kind->base_stat().offset_x, kind->base_stat().offset_y);
    bridge_data_.reset();
}

// The monster's own parts are stopped and cleared first and the base unit is disposed last. The
// models are tested because a monster may go before it has them.
void monster::monster::on_dispose() {
    if (hide_obj_) hide_obj_.dispose_and_reset();
    if (model_) model_->stop();
    if (model_front_) model_front_->stop();
    owner_.reset();
    lv_ = 0;
    type_ = monster_enum::TYPE_NORMAL;
    is_origin_boss_type_ = false;
    back_step_dest_y_ = 0;
    bridge_data_.reset();
    unit::unit::on_dispose();
}

bool monster::monster::init_armature_set(const std::string& in_file, double in_offset_x, double in_offset_y) {
    return load_skeleton(model_.get(), "monster", in_file, in_offset_x, in_offset_y, width(), height());
}

bool monster::load_skeleton(unit_model* io_model, std::string_view in_folder, const std::string& in_file,
                            double in_offset_x, double in_offset_y, double in_width, double in_height) {
    // A null model answers false without starting a load.
    return io_model && io_model->init_armature_set(unit_skeleton_path(in_folder, in_file), in_file, in_offset_x,
                                                   in_offset_y, in_width, in_height);
}

void monster::monster::onLoadedArmatureSet() {
    model_->init_body(this, unit_enum::BONE_BODY, row_of(*this)->texture_name());
    // A monster set idle before its skeleton came would stand unplayed: entering idle again does nothing.
    const bool was_idle = is_in<enemy_team::state_idle>(*this);
    set_idle();
    if (was_idle) ani_idle();
    // Set here and not in init: a monster counts as ready once its skeleton has come.
    did_init_ = true;
    // Sent from a timer, so listeners hear of it after this callback has returned.
    engine::set_timeout({this, [this] { dispatch_event(unit_enum::EVENT_LOADED, this); }}, LOADED_REPORT_DELAY_MS);
}

bool monster::monster::reset_stat() {
    stat_.set_using_base_stat(row_of(*this)->base_stat());
    // The base values are copied first and then adjusted for the level. The maximum is taken last,
    // so that it equals the adjusted hit points and the monster starts full.
    stat_manager::getInstance().refresh_stat(stat_, row_of(*this)->base_stat(), lv_, unit_type());
    stat_.max_hp = stat_.hp;
    return true;
}

bool monster::monster::reset() {
    if (!unit::unit::reset()) return false;
    // The cover goes without its puff and without calling show_back.
    if (hide_obj_) hide_obj_->hide();
    // Hands over half the cooldown: for a skill of 8 that is 4.
    add_skill_cooltime(skill_cooltime() * 0.5);
    return true;
}

// The base unit has first say. An expired skill timer that it leaves alone starts the cast, and
// the answer is true even if set_skill_state refuses.
bool monster::monster::end_cooltime(int in_type, int in_id) {
    const bool is_handled = unit::unit::end_cooltime(in_type, in_id);
    if (is_handled || in_type != cooltime_enum::TYPE_SKILL) return is_handled;
    set_skill_state();
    return true;
}

bool monster::monster::hurt(unit* in_from, int in_damage, int in_damage_type, double in_damage_add_ratio,
                            int in_skill_index, int in_dps_buff_type, bool in_is_enable_reflect) {
    if (!unit::unit::hurt(in_from, in_damage, in_damage_type, in_damage_add_ratio, in_skill_index, in_dps_buff_type,
                          in_is_enable_reflect))
        return false;
    // Comes after the base has applied the damage, so the panel gets the new ratio. A hit that the
    // base refuses is not reported.
    if (is_on_boss_panel(*this) && owner_) owner_->dispatch_boss_hurt(id(), hp_ratio(*this));
    if (index() == monster_enum::INDEX_VARID && battlefield::is_duel()) dispatch_refresh_hp_gauge();
    return true;
}

bool monster::monster::is_enable_show_hp_gauge() const { return !is_on_boss_panel(*this); }

bool monster::monster::show_hp_gauge() { return is_enable_show_hp_gauge() && unit::unit::show_hp_gauge(); }
// A cloaked miguel keeps its look.
bool monster::monster::clocking() {
    if (!is_miguel(index())) model_->set_alpha(CLOAKED_ALPHA);
    return true;
}

bool monster::monster::ani_skill() {
    if (!model_) return false;
    // Without an animation to trigger the skill, it is used at once.
    return is_clocking_and_no_motion() ? use_skill() : model_->ani_skill();
}

// A cloaked miguel acts without its animations.
bool monster::monster::is_clocking_and_no_motion() const { return is_miguel(index()) && is_clocking(); }

// Every pet of the row counts, whether or not the pet team is in battle yet.
bool monster::monster::attack_same_line(int in_range) {
    unit_vec targets = battlefield::my_side(true);
    std::erase_if(targets, [in_range](const unit* in_unit) {
        // Leaves the living, uncloaked hero and pets of the given row; field objects are not
        // struck.
        return is_field_obj(*in_unit) || in_unit->is_dead() || in_unit->is_clocking() || in_unit->range() != in_range;
    });
    // A row attack starts its timer before it aims.
    add_cooltime_attack(false);
    // The targets are stored before the animation starts, as neither call below is given them. An
    // empty row still uses up the attack timer and answers true.
    attack_target_vec_.assign(targets.begin(), targets.end());
    // If no animation starts, nothing would bring the blow later, so it falls now and the monster
    // goes idle.
    if (!ani_attack_start()) {
        attack_internal(true, -1);
        ani_idle();
    }
    return true;
}

bool monster::monster::set_skill_state() {
    // An index of -1 means that it has no skill.
    if (disposed() || skill_index() == -1 || !is_skill_cooltime_ok()) return false;
    enter_state(*this, &enemy_team::state_use_skill::getInstance());
    return true;
}

bool monster::monster::set_move() {
    if (is_hiding()) return false;
    // The small martins take the melee walk whatever their range. As move_y leaves out their
    // reach, they go on until their own y passes the target's top edge.
    if (range() == game_enum::RANGE_TYPE_SHORT || is_martin_mini(*this))
        return enter_unless_dead(*this, enemy_team::state_move_short_range::getInstance());
    return enter_unless_dead(*this, enemy_team::state_move::getInstance());
}

// This tests for disposal where its neighbours test for death.
bool monster::monster::set_idle() { return enter_unless_disposed(*this, enemy_team::state_idle::getInstance()); }

bool monster::monster::set_stun() { return enter_unless_dead(*this, enemy_team::state_stun::getInstance()); }

bool monster::monster::set_dazzle() { return enter_unless_dead(*this, enemy_team::state_dazzle::getInstance()); }

bool monster::monster::return_home(double in_duration) {
    return go_home(*this, in_duration, enemy_team::state_return_home::getInstance());
}

bool monster::monster::is_action_enable_state() const { return has_state(*this) && !enemy_team::is_held(*this); }

// Walking home and backing off for a change of form do not count as moving.
bool monster::monster::is_moving() const {
    return is_in<enemy_team::state_move_short_range>(*this) || is_in<enemy_team::state_move>(*this);
}

// From y 200 it goes to 150 and from 30 to 0; at 0 or above the edge it stays where it is. Going
// idle ends whatever state it was in.
bool monster::monster::set_backstep() {
    if (is_dead()) return false;
    // Above the top edge nothing could aim at it, and an idle monster would stand there for ever.
    if (y() > 0) set_y(std::max(0.0, y() - KNOCK_BACK_DISTANCE));
    set_idle();
    return true;
}

bool monster::monster::set_bridge_state(double in_duration, unit_state* in_next_state) {
    // Both values are stored before the state is entered, because entering clears just the elapsed
    // time. A null next state leads to idle, and a duration of 0 ends on the first tick.
    bridge_data_.duration = in_duration;
    bridge_data_.next_state = in_next_state;
    enter_state(*this, &engine::instance<enemy_team::state_bridge>());
    return true;
}

bool monster::monster::appear_hide_obj(bool in_is_touch_enabled) {
    hide_hp_gauge();
    model_->hide();
    // The cover is made on first use and kept after it is hidden, so a monster that hides again
    // gets the same picture.
    if (!hide_obj_) hide_obj_ = add_child(engine::make<hide_obj>(this));
    return hide_obj_->show(in_is_touch_enabled);
}

bool monster::monster::disappear_hide_obj_force() {
    // Also covers a monster that has had no cover yet, so the pointer below is valid.
    if (!is_hiding()) return false;
    hide_obj_->disappear();
    return true;
}

// The cover's visibility is the one record of hiding; set_move refuses while this is true.
bool monster::monster::is_hiding() const { return hide_obj_ && hide_obj_->visible(); }

} // namespace packbound::obj
