/*
 * Builds a fighter out of models, overlays, timers and a state machine, keeps those parts in step
 * during a battle and takes them apart at the end. Nothing is built until the fighter joins the
 * stage: that event runs `init`, which creates the parts, adds them as children and then attaches
 * the listeners. From then on `update` drives the state machine, the back model reports attack,
 * skill and move moments through its events, and touches go out through the game manager.
 * `on_dispose` undoes this in turn, listeners first and the sprite base last. Most methods test
 * for the part they need and answer false without it, so they can be called before building or
 * after disposal.
 */
#include "game/obj/unit/unit.h"

#include <algorithm>

#include "engine/runtime/numbers.h"
#include "engine/vexel/touch.h"
#include "game/common_lib/image/embed_image_names.h"
#include "game/logic/dress/dress_data.h"
#include "game/logic/dress/dress_enum.h"
#include "game/logic/equipment/info/equipment_info.h"
#include "game/logic/equipment/info/equipment_info_manager.h"
#include "game/logic/game/game_manager.h"
#include "game/obj/equipment_sub/equipment_sub_list.h"
#include "game/obj/game_obj/logic/game_obj_enum.h"
#include "game/obj/game_obj/monster/ui/game_obj_monster.h"
#include "game/obj/monster/logic/monster_enum.h"
#include "game/obj/unit/deco/deco_scene.h"
#include "game/obj/unit/effect/effect_bright.h"
#include "game/obj/unit/model/unit_model.h"
#include "game/obj/unit/ui/ingame_texture.h"
#include "game/obj/unit/ui/stat_gauge.h"
#include "game/obj/unit/ui/ui_scene.h"
#include "game/ui/util/vexel/util.h"

// A fighter's parts, its life in a battle and its looks. Its fighting is in unit_attack, unit_hurt and unit_skill.
namespace packbound::obj {
namespace {

/// Between the body box and the gauge.
constexpr double GAUGE_GAP = 5;

} // namespace

unit::unit::unit(int in_id, int in_index) : id_(in_id), index_(in_index) {}
unit::unit::~unit() = default;

// Only the listener is set up here. Building waits for the stage, so until then the models, the
// overlays and the state machine are null.
void unit::unit::made() { add_event_listener(engine::ADDED_TO_STAGE, this, &unit::unit::on_added_to_stage); }

void unit::unit::on_added_to_stage() {
    // Taken off before building, so a fighter that leaves the stage and joins it again does not
    // run `init` twice and gain a second set of children.
    remove_event_listener(engine::ADDED_TO_STAGE, this, &unit::unit::on_added_to_stage);
    init();
}

// Both makers are virtual and called from `init`, so a kind supplies its own model by overriding
// them. The base gives a plain one for each side.
engine::ref<unit_model> unit::unit::init_model() const { return engine::make<unit_model>(); }
engine::ref<unit_model> unit::unit::init_model_front() const { return engine::make<unit_model>(); }

void unit::unit::init() {
    // Its parts are made here, not when it is made: an empty target list, the brain, the abilities, the stats and the
    // timers.
    attack_target_vec_ = {};
    // Until this runs `state_machine()` is null, and helpers such as `enter_state` and `is_in`
    // answer false.
    brain_.emplace(this);
    ability_data_ = {};
    stat_ = {};
    cooltime_.reset();
    cooltime_.add_event_listener(cooltime::EVENT_COOLTIME_END, this, &unit::unit::end_cooltime);
    cooltime_.add_event_listener(
        cooltime::EVENT_COOLTIME_1SEC_PASSED, this,
        // The list reports the remaining time with its fraction; a fighter hears whole seconds.
        [this](int in_type, double in_remain_time) { cooltime_1sec_passed(in_type, engine::to_int(in_remain_time)); });
    // The children are added in a fixed order: bottom overlay, front model, back model,
    // decorations, sub equipment, top overlay. A part added elsewhere in this sequence changes its
    // place among its siblings.
    ui_btm_ = add_child(engine::make<ui::ui_btm_scene>());
    const engine::ref<unit_model> front = init_model_front();
    // Hidden before it is added, so the fighter starts with its back model showing, the same view
    // that `show_back` restores.
    front->hide();
    model_front_ = add_child(front);
    model_ = add_child(init_model());
    deco_scene_ = add_child(engine::make<deco::deco_scene>());
    equipment_sub_list_ = add_child(engine::make<obj::equipment_sub_list>(this));
    ui_ = add_child(engine::make<ui::ui_scene>());
    // Must follow the creation of both models. `add_event` sets its flag even when a model is
    // missing, so a later call would return early and the model's events would stay unheard.
    add_event();
    // From here on `reset` does its work and `when_built` runs its callback at once. A kind that
    // calls this base `init` first already has the flag set while the rest of its own `init` runs.
    did_init_ = true;
}

// The flag pairs this with `remove_event`: a second call changes nothing, so no listener is
// attached twice and one removal is enough.
bool unit::unit::add_event() {
    if (did_add_event_) return false;
    did_add_event_ = true;
    add_touch_event();
    add_event_model();
    // The front model is heard only for its loaded skeleton. Attack, skill and move moments come
    // from the back model alone, even while the front one is shown.
    if (model_front_)
        model_front_->add_event_listener(unit_enum::EVENT_LOADED_ARMATURE_SET, this,
                                         &unit::unit::onLoadedFrontArmatureSet);
    return true;
}

bool unit::unit::remove_event() {
    if (!did_add_event_) return false;
    did_add_event_ = false;
    remove_touch_event();
    remove_event_model();
    if (model_front_)
        model_front_->remove_event_listener(unit_enum::EVENT_LOADED_ARMATURE_SET, this,
                                            &unit::unit::onLoadedFrontArmatureSet);
    return true;
}

// Each listener here needs its counterpart in `remove_event_model`; one added to only one of the
// two lists would outlast the removal or be removed for nothing.
bool unit::unit::add_event_model() {
    if (!model_) return false;
    model_->add_event_listener(unit_enum::EVENT_LOADED_ARMATURE_SET, this, &unit::unit::onLoadedArmatureSet);
    model_->add_event_listener(unit_enum::EVENT_ATTACK, this, &unit::unit::onAttack);
    model_->add_event_listener(unit_enum::EVENT_SKILL, this, &unit::unit::onSkill);
    model_->add_event_listener(unit_enum::EVENT_SKILL_ANI_END, this, &unit::unit::onSkillAniEnd);
    model_->add_event_listener(unit_enum::EVENT_MOVE, this, &unit::unit::onMove);
    return true;
}

bool unit::unit::remove_event_model() {
    if (!model_) return false;
    model_->remove_event_listener(unit_enum::EVENT_LOADED_ARMATURE_SET, this, &unit::unit::onLoadedArmatureSet);
    model_->remove_event_listener(unit_enum::EVENT_ATTACK, this, &unit::unit::onAttack);
    model_->remove_event_listener(unit_enum::EVENT_SKILL, this, &unit::unit::onSkill);
    model_->remove_event_listener(unit_enum::EVENT_SKILL_ANI_END, this, &unit::unit::onSkillAniEnd);
    model_->remove_event_listener(unit_enum::EVENT_MOVE, this, &unit::unit::onMove);
    return true;
}

void unit::unit::on_dispose() {
    // Goes first, while both models are still in place to have their listeners removed.
    remove_event();
    // Removed by event and owner alone, because one of the two listeners is a lambda and cannot be
    // named again.
    cooltime_.remove_event_listener(cooltime::EVENT_COOLTIME_END, this);
    cooltime_.remove_event_listener(cooltime::EVENT_COOLTIME_1SEC_PASSED, this);
    cooltime_.dispose();
    stat_.clear();
    data_.clear();
    ability_data_.clear();
    // The overlays are cleared and kept, not dropped: a disposed fighter stays readable.
    if (ui_btm_) {
        ui_btm_->clear();
        remove_child(ui_btm_.get());
    }
    if (ui_) {
        ui_->clear();
        remove_child(ui_.get());
    }
    // The brain stays but its machine is gone, so `state_machine()` answers null from here on and
    // `update` has nothing to run.
    if (brain_) brain_->clear();
    ui_util::clear_sprite(equipment_sub_list_.get());
    ui_util::clear_sprite(deco_scene_.get());
    // True also drops the skeleton data from the cache, for both models.
    clear_model(true);
    clear_model_front(true);
    effect_bright_.dispose_and_reset();
    id_ = index_ = -1;
    // Makes a later `reset` return false instead of working on cleared records.
    did_init_ = false;
    attack_target_vec_.clear();
    // The base goes last, since the steps above still remove children from this sprite.
    sprite::on_dispose();
}

namespace {

// Clears a model, takes it off the fighter and disposes it, in that order. The fighter's own
// reference is not reset, so `model_` stays non-null afterwards; the `disposed()` test is what
// makes a second call return false.
bool clear_view(engine::sprite& in_unit, unit_model* in_model, bool in_is_remove_from_cache) {
    if (!in_model || in_model->disposed()) return false;
    in_model->clear(in_is_remove_from_cache);
    in_unit.remove_child(in_model);
    in_model->dispose();
    return true;
}

} // namespace

bool unit::unit::clear_model(bool in_is_remove_from_cache) {
    return clear_view(*this, model_.get(), in_is_remove_from_cache);
}

bool unit::unit::clear_model_front(bool in_is_remove_from_cache) {
    return clear_view(*this, model_front_.get(), in_is_remove_from_cache);
}

// Replaces the whole record, which also holds the body box, the home position and the timer flag.
// Values set earlier do not carry over, so call `set_rect` and `set_home_pos` after this.
void unit::unit::init_data(const std::string& in_name, int in_name_sub_type) {
    data_ = unit_data(in_name, in_name_sub_type);
}

// The box goes to two places: the field data, which `width()` and `height()` read, and the top
// overlay. Before the overlay exists only the data receives it, and `init` does not pass it on
// later.
bool unit::unit::set_rect(double in_width, double in_height) {
    data_.offset_width = in_width;
    data_.offset_height = in_height;
    if (ui_) {
        ui_->unit_width(in_width);
        ui_->unit_height(in_height);
    }
    return true;
}

// Offsets are relative to the feet, with negative y upwards. For a background 60 wide and 8 high
// on a unit 100 high, x is -30; y is 5 at the feet and -(100 + 8 + 5) = -113 over the head. If
// either texture is missing, no gauge is made.
void unit::init_hp_gauge(ui::ui_scene& io_ui, double in_unit_height, std::string_view in_bar_frame,
                         gauge_place in_place) {
    engine::texture* const ground = ingame_texture(embed_image_ingame_name::gauge_bg);
    engine::texture* const bar = ingame_texture(in_bar_frame);
    if (!ground || !bar) return;
    // Its background is centred on the unit; over the head its top stands the background's height and the gap
    // above the box.
    io_ui.init_hp_gauge(ground, bar, -ground->width() * 0.5,
                        in_place == gauge_place::feet ? GAUGE_GAP : -(in_unit_height + ground->height() + GAUGE_GAP));
}

bool unit::unit::add_touch_event() {
    add_event_listener(engine::TOUCH, this, &unit::unit::onTouch);
    return true;
}

bool unit::unit::remove_touch_event() {
    remove_event_listener(engine::TOUCH, this, &unit::unit::onTouch);
    return true;
}

// Only the start of a touch on a visible fighter counts. The fighter does not react itself; it
// announces itself, and listeners of the game manager decide what follows.
void unit::unit::onTouch(const engine::touch_event& in_touch) {
    if (visible() && ui_util::is_touch_began(in_touch, this))
        game_manager::getInstance().dispatch_event(game_enum::EVENT_TOUCH_UNIT, this);
}

// With the feet at x 200 and a model origin of -30 the left edge is 170; a body 60 wide then has
// its `center_x` at 200.
double unit::unit::origin_x() const { return x() + (model_ ? model_->origin_x() : 0); }
double unit::unit::origin_y() const { return y() + (model_ ? model_->origin_y() : 0); }

double unit::reach(const unit& in_unit) { return game_enum::get_range(in_unit.range(), in_unit.range_offset()); }

// `is_monster` looks only at the unit type, so a field object on the monsters' side has to be
// recognised by its class.
bool unit::is_monster_side(const unit& in_unit) {
    return is_monster(in_unit) || dynamic_cast<const game_obj_monster*>(&in_unit) != nullptr;
}

// An index is a row of its own kind's table, so the same number means different things for
// different kinds. A monster is checked against the monster table; for the rest the index must
// match and the cast must confirm a field object.
bool unit::is_martin_mini(const unit& in_unit) {
    if (is_monster(in_unit)) return monster_enum::is_martin_mini(in_unit.index());
    return in_unit.index() == game_obj_enum::INDEX_MARTIN_MINI && dynamic_cast<const game_obj::game_obj*>(&in_unit);
}

bool unit::unit::update(double in_elapsed_time, bool in_need_update_cooltime) {
    // Stored before the machine runs, so timer updates made during this step already follow this
    // frame's setting.
    data_.need_update_cooltime = in_need_update_cooltime;
    if (unit_state_machine* const machine = state_machine()) machine->update(in_elapsed_time);
    return true;
}

bool unit::unit::reset() {
    if (!did_init_) return false;
    // The second false leaves touchability as it was; only the arrow and circle go.
    set_visible_select(false, false);
    show_back();
    set_alpha(1);
    // Filled before the gauge is refreshed, because the gauge is drawn from `stat_`.
    stat_.hp = stat_.max_hp;
    refresh_hp_gauge();
    reset_cooltime();
    attack_target_reset();
    reset_equipment_sub_cooltime();
    data_.reset_target();
    return true;
}

// The answer comes from the ability data alone; the result of `reset_stat`, which does nothing in
// the base, is dropped.
bool unit::unit::reset_after_revival() {
    reset_stat();
    return ability_data_.reset_after_revival();
}

// A disposed fighter starts no timer and answers -1.
int unit::unit::add_cooltime(int in_type, double in_duration, bool in_is_buff_type, bool in_is_unique) {
    return disposed() ? -1 : cooltime_.add_item(in_type, in_duration, in_is_buff_type, in_is_unique);
}

// True means that timers are running at all, not that one of them advanced. The buff version below
// instead passes on the list's own answer.
bool unit::unit::update_cooltime(double in_elapsed_time, int in_type) {
    if (!data_.need_update_cooltime) return false;
    cooltime_.update(in_elapsed_time, in_type);
    return true;
}

bool unit::unit::update_cooltime_buff(double in_elapsed_time) {
    return data_.need_update_cooltime && cooltime_.update_buff_type(in_elapsed_time);
}

bool unit::unit::update_equipment_sub_cooltime(double in_elapsed_time) {
    return equipment_sub_list_ && equipment_sub_list_->update_cooltime(in_elapsed_time);
}

bool unit::unit::reset_equipment_sub_cooltime() { return equipment_sub_list_ && equipment_sub_list_->reset_cooltime(); }

bool unit::unit::set_equipment_sub_list_pos(double in_x, double in_y) {
    if (!equipment_sub_list_) return false;
    equipment_sub_list_->set_position(in_x, in_y);
    return true;
}

bool unit::unit::refresh_equipment_sub_using_equipment_inventory_index(int in_inventory_index) {
    const auto* piece = logic::equipment::info::equipment_info_manager::getInstance().get_item_using_inventory_index(
        in_inventory_index);
    return piece && refresh_equipment_sub_using_equipment(piece);
}

bool unit::unit::refresh_equipment_sub_using_equipment(const logic::equipment::info::equipment_info* in_info) {
    return in_info && equipment_sub_list_ && equipment_sub_list_->add_item(in_info->equipment_index());
}

void unit::unit::show() {
    set_visible(true);
    ani_idle();
}

void unit::unit::hide() {
    set_visible(false);
    stop();
}

bool unit::unit::show_back() {
    if (model_) model_->show();
    if (model_front_) model_front_->hide();
    return true;
}

bool unit::unit::show_front() {
    if (model_) model_->hide();
    if (model_front_) {
        model_front_->show();
        // Started directly on the front model, because the fighter's own `ani_idle` drives only
        // the back one. The clocking test in that method therefore does not apply here.
        model_front_->ani_idle();
    }
    return true;
}

bool unit::unit::set_fps(double in_fps) { return model_ && model_->set_fps(in_fps); }

bool unit::unit::stop() {
    if (model_) model_->stop();
    if (model_front_) model_front_->stop();
    return true;
}

// False also when clocking suppresses motion, so a false answer does not mean that the model is
// missing.
bool unit::unit::ani_idle() { return model_ && !is_clocking_and_no_motion() && model_->ani_idle(); }
bool unit::unit::ani_ready() { return model_ && !is_clocking_and_no_motion() && model_->ani_ready(); }

bool unit::unit::ani_walk() {
    if (!model_ || is_clocking_and_no_motion()) return false;
    // Only a figure that has no walk falls back on its idle, not one that is walking already.
    return ani_name(*model_) == unit_enum::ANI_NAME_WALK || model_->ani_walk() || model_->ani_idle();
}

// Only the side being shown plays it; a hidden model is passed over.
bool unit::unit::ani_equip() {
    for (unit_model* view : {model_.get(), model_front_.get()}) {
        if (view && view->visible()) view->ani_equip();
    }
    return true;
}

bool unit::unit::update_ani_skill(double in_elapsed_time) {
    // The model needs no test of its own: `is_skill_ani_ing` is true only when there is one.
    return is_skill_ani_ing() && model_->update(in_elapsed_time);
}
bool unit::unit::is_hurt_ani_ing() const { return model_ && model_->is_hurt_ani_ing(); }
bool unit::unit::is_skill_ani_ing() const { return model_ && model_->is_skill_ani_ing(); }
bool unit::unit::is_attack_ani_ing() const { return model_ && model_->is_attack_ani_ing(); }
bool unit::unit::is_ani_ing() const { return is_hurt_ani_ing() || is_skill_ani_ing() || is_attack_ani_ing(); }

bool unit::unit::set_bright(double in_value) {
    // Made on first use and then shared with `bright_ani`, so a steady brightness and a flash act
    // on the same effect object.
    if (!effect_bright_) effect_bright_ = engine::make<effect_bright>(this);
    effect_bright_->bright(in_value);
    return true;
}

bool unit::unit::bright_ani(double in_duration, double in_value) {
    if (!effect_bright_) effect_bright_ = engine::make<effect_bright>(this);
    effect_bright_->play(in_duration, in_value);
    return true;
}

bool unit::unit::reset_texture_front() { return model_front_ && model_front_->reset_texture(); }
bool unit::unit::reset_equip_model_front() { return model_front_ && model_front_->reset_equip(nullptr); }

bool unit::unit::set_equip_model_front(const logic::dress::dress_data* in_data) {
    if (!in_data || !model_front_) return false;
    // The stones follow the dress index even if the model then refuses the dress; the answer is
    // the model's.
    refresh_stone_using_dress_index(in_data->index());
    return model_front_->set_equip(in_data);
}

bool unit::unit::refresh_stone_using_dress_index(int in_index) {
    using namespace logic::dress::dress_enum;
    if (!deco_scene_) return false;
    // Three armours carry stones. Any other index clears them, so changing from one of these to an
    // ordinary dress leaves none behind.
    if (in_index == INDEX_ARMOR_DRAGON || in_index == INDEX_ARMOR_BLOOD || in_index == INDEX_ARMOR_LAVA)
        deco_scene_->init_stone();
    else
        deco_scene_->clear_stone();
    return true;
}

bool unit::unit::show_hp_gauge() { return ui_ && ui_->show_hp_gauge(); }
bool unit::unit::hide_hp_gauge() { return ui_ && ui_->hide_hp_gauge(); }
bool unit::unit::refresh_hp_gauge() { return ui_ && ui_->refresh_hp_gauge(stat_.hp, stat_.max_hp); }

bool unit::unit::set_visible_circle(bool in_is_visible) {
    return ui_btm_ && ui_btm_->set_visible_circle(in_is_visible);
}

bool unit::unit::set_visible_select(bool in_is_visible, bool in_is_change_touchable) {
    // Only showing is refused for a dead fighter. Hiding still works, so the marks can be taken
    // off after it has died.
    if (in_is_visible && is_dead()) return false;
    if (ui_) ui_->set_visible_point(in_is_visible);
    set_visible_circle(in_is_visible);
    if (in_is_change_touchable) set_touchable(in_is_visible);
    return true;
}

bool unit::unit::is_visible_point() const { return ui_ && ui_->is_visible_point(); }
bool unit::unit::ani_touch_point(double in_elapsed_time) { return ui_ && ui_->ani_touch_point(in_elapsed_time); }
bool unit::unit::show_bubble_msg(int in_type) { return ui_ && !is_dead() && ui_->show_bubble_msg(in_type); }
bool unit::unit::item_use_ani(int in_item_index) { return ui_ && !is_dead() && ui_->item_use_ani(in_item_index); }

void when_built(unit::unit& in_unit, engine::callback<> in_then) {
    // A fighter on the stage is served at once even if `did_init` is still false, since waiting
    // would last until it left and joined again.
    if (in_unit.did_init() || in_unit.is_on_stage()) return in_then();
    // Heard after the fighter's own listener, which builds it. One wait for each owner and fighter.
    engine::object* const owner = in_then.owner();
    // The listener is registered and removed under its owner, so a callback without one is dropped
    // and never runs.
    if (!owner) return;
    in_unit.add_event_listener(engine::ADDED_TO_STAGE, engine::callback<>(owner, [&in_unit, owner, in_then] {
                                   // Copied to a local first: removing the listener may destroy
                                   // this lambda along with its captures, and after that only the
                                   // copy can be used.
                                   const engine::callback<> then = in_then;
                                   in_unit.remove_event_listener(engine::ADDED_TO_STAGE, owner);
                                   then();
                               }));
}

} // namespace packbound::obj
