/*
 * Builds a pet's figure from its table row, computes its stats from the player's record, and turns
 * cooldown ends and commands into states and skill casts. Building ends in two skeleton callbacks,
 * the first of which puts a pet without a state into idle. When the skill cooldown ends,
 * end_cooltime asks check_use_skill, which either enters the skill state or reports the skill as
 * ready; the cast itself goes through use_skill. Both the table row and the player's record can be
 * null, so the code that reads them tests for that first.
 */
#include "game/obj/pet/ui/pet.h"

#include "game/common_lib/image/embed_image_names.h"
#include "game/obj/monster/ui/monster.h"
#include <cmath>

#include "engine/runtime/numbers.h"
#include "game/logic/enums.h"
#include "game/logic/equipment/equipment_enum.h"
#include "game/logic/game/game_manager.h"
#include "game/obj/equipment_sub/equipment_sub_list.h"
#include "game/obj/pet/logic/data/local_data.h"
#include "game/obj/pet/logic/info/pet_info_manager.h"
#include "game/obj/pet/logic/pet_manager.h"
#include "game/obj/pet/logic/state/states.h"
#include "game/obj/pet/ui/pet_list.h"
#include "game/obj/unit/battlefield.h"
#include "game/obj/unit/model/unit_model.h"
#include "game/obj/unit/ui/ui_scene.h"

namespace packbound::obj {
namespace {

constexpr const char* SKELETON_FOLDER = "pet";
constexpr engine::point BUBBLE_POS{20, -160};

} // namespace

pet::pet::pet(int in_id, int in_index) : unit_my_team(in_id, in_index) {}
pet::pet::~pet() = default;

void pet::pet::set_owner(pet_list* in_owner) { owner_ = in_owner; }
const pet_data* pet::row_of(const pet& in_pet) { return pet_table::getInstance().get_data_using_index(in_pet.index()); }
pet_info* pet::info_of(const pet& in_pet) { return pet_info_manager::getInstance().get_item(in_pet.index()); }
int pet::pet::lv() const { return pet_info_manager::getInstance().get_level(index()); }

void pet::pet::init() {
    // Without its row the pet stays unbuilt, and the list leaves it alone.
    const pet_data* kind = row_of(*this);
    if (!kind) return;
    set_y(enums::HEIGHT());
    unit_my_team::init();
    init_data(kind->name(), kind->name_sub_type());
    set_rect(kind->base_stat().offset_width, kind->base_stat().offset_height);
    model_front_->init_armature_set(unit_skeleton_path(SKELETON_FOLDER, kind->armature_name_front()),
                                    kind->armature_name_front(), kind->offset_x_front(), kind->offset_y_front(),
                                    kind->offset_width_front(), kind->offset_height_front());
    obj::unit::init_hp_gauge(*ui_, height(), embed_image_ingame_name::gauge_hp, obj::unit::gauge_place::feet);
    reset_stat();
    // y grows downward, so minus height() is a point one body height above the unit's origin: for
    // a height of 120 it is y -120. It is read after set_rect has taken the size from the row.
    ui_->init_deco_point(0, -height());
    ui_btm_->init_deco_circle(0, 0);
    ui_->init_bubble_msg(BUBBLE_POS.x, BUBBLE_POS.y);
    model_->init_armature_set(unit_skeleton_path(SKELETON_FOLDER, kind->armature_name_back()),
                              kind->armature_name_back(), kind->base_stat().offset_x, kind->base_stat().offset_y,
                              kind->base_stat().offset_width, kind->base_stat().offset_height);
    set_equipment_sub_list_pos(-kind->base_stat().offset_x, -height());
    refresh_equipment_sub();
}

// A state set before the skeleton arrived is kept, and only the idle pose is played again.
void pet::pet::onLoadedArmatureSet() {
    model_->init_body(this);
    if (!has_state(*this))
        enter_state(*this, &pet_states::state_idle::getInstance());
    else
        ani_idle();
}

// The front model has only its idle pose started here. The pet's state is left to the callback of
// the other model, so the two may finish loading in either order.
void pet::pet::onLoadedFrontArmatureSet() {
    model_front_->init_body(this);
    model_front_->ani_idle();
}

bool pet::pet::add_event() {
    if (!unit_my_team::add_event()) return false;
    // The event goes to each listening pet, so the index is compared and the other pets ignore it.
    // The lambda holds a bare this, so remove_event has to take it off before the pet is gone.
    pet_manager::getInstance().add_event_listener(pet_manager::EVENT_REFRESH, this, [this](int in_pet_index) {
        if (in_pet_index == index()) refresh_equipment_sub();
    });
    return true;
}

bool pet::pet::remove_event() {
    if (!unit_my_team::remove_event()) return false;
    pet_manager::getInstance().remove_event_listener(pet_manager::EVENT_REFRESH, this);
    return true;
}

// A pet still in use clears both models itself with false, before the base disposes the rest. For
// a pet outside the team that step is left to the base.
void pet::pet::on_dispose() {
    owner_ = nullptr;
    // Decided as it goes: the team may have changed since the figure was made.
    if (pet_info_manager::getInstance().is_using_pet(index())) {
        clear_model(false);
        clear_model_front(false);
    }
    unit_my_team::on_dispose();
}

// Empties the list before filling it from the two accessory slots, so a piece taken off does not
// linger. Without a list or a player's record it returns false and changes nothing. Both init and
// the refresh event come through here.
bool pet::pet::refresh_equipment_sub() {
    using packbound::logic::equipment::equipment_enum;
    if (!equipment_sub_list_ || !info_of(*this)) return false;
    equipment_sub_list_->reset();
    for (const int slot : {equipment_enum::TYPE_ACCESSORY, equipment_enum::TYPE_ACCESSORY2})
        refresh_equipment_sub_using_equipment(worn_piece(info_of(*this)->equipment_info(), slot));
    return true;
}

bool pet::pet::reset() {
    if (!unit_my_team::reset()) return false;
    // A fight opens with half the skill's cooldown: a skill of 20 seconds is first ready after 10.
    // The portrait is told the same number at once instead of waiting for the next second to pass.
    const double first_wait = skill_cooltime() * 0.5;
    add_skill_cooltime(first_wait);
    dispatch_skill_remain_time(first_wait);
    reset_stat();
    ability_cooltime_add();
    return true;
}

// Gathers abilities from equipment, the pet's own row and the worn cube, then has the player's
// record compute its stat from them. All three must be in before refresh_stat, or the missing
// source would not count. The passives come last, so the ratios they add to ability_data_ are not
// part of that computation. An unowned or unknown pet keeps what it had, and the answer is false.
bool pet::pet::reset_stat() {
    pet_info* owned = info_of(*this);
    const pet_data* kind = row_of(*this);
    if (!owned || !kind) return false;
    ability_data_.refresh_ability(owned->equipment_info());
    ability_data_.refresh_ability_using_ability_data(kind->ability_data());
    ability_data_.refresh_ability_using_cube(worn_cube(*owned));
    owned->refresh_stat(&ability_data_);
    stat_.clone(owned->stat());
    stat_buff_passive();
    return true;
}

void pet::pet::stat_buff_passive() {
    ability_data_.attack_skill_damage_add_ratio_add(dark_arron_skill_damage_ratio());
    stat_buff_passive_using_may();
    borrow_from_cube(
        ability_data_, pet_enum::INDEX_LUNA,
        {{ability_enum::TYPE_ATTACK_DAMAGE_REDUCE_AT_BOSS_ALL, ability_enum::TYPE_ATTACK_DAMAGE_REDUCE_AT_BOSS}});
    stat_buff_passive_using_lene();
    // One ratio feeds both bonuses: 0.2 adds 0.2 to the skill ratio and 0.2 to the attack ratio.
    // The game mode is looked up when the stats are rebuilt, not at each hit.
    if (battlefield::is_game_type(game_enum::GAME_TYPE_FIRE_MOUNTAIN)) {
        const double ratio = ability_data_.atk_and_skill_damage_add_ratio_in_fire_mountain();
        ability_data_.attack_skill_damage_add_ratio_add(ratio);
        ability_data_.attack_damage_add_ratio_add(ratio);
    }
}

// Idle is barred only by disposal, while stun, dazzle, moving and using a skill are barred by
// death.
bool pet::pet::set_idle() { return enter_unless_disposed(*this, pet_states::state_idle::getInstance()); }

bool pet::pet::set_stun() { return enter_unless_dead(*this, pet_states::state_stun::getInstance()); }

bool pet::pet::set_dazzle() { return enter_unless_dead(*this, pet_states::state_dazzle::getInstance()); }

bool pet::pet::return_home(double in_duration) {
    return go_home(*this, in_duration, pet_states::state_return_home::getInstance());
}

// A pet may not have entered a state yet, and then it cannot act. The state test also comes first
// so that is_held is asked only about a pet that has one.
bool pet::pet::is_action_enable_state() const { return has_state(*this) && !my_team::is_held<pet>(*this); }

// Short range pets walk with a state of their own, and the other ranges share one. A further
// walking state must also be added to is_moving, which revival relies on.
bool pet::pet::set_move() {
    if (range() == game_enum::RANGE_TYPE_SHORT)
        return enter_unless_dead(*this, pet_states::state_move_short_range::getInstance());
    return enter_unless_dead(*this, pet_states::state_move::getInstance());
}

bool pet::pet::is_moving() const {
    return is_in<pet_states::state_move_short_range>(*this) || is_in<pet_states::state_move>(*this);
}

// Works only on a dead pet that is not disposed. Health has to return before the end, because
// set_move refuses a dead pet and the revived one would stay where it stands. The ratio is a share
// of full health, and the pet list passes 1.
bool pet::pet::revival(double in_hp_ratio) {
    if (!is_dead() || disposed()) return false;
    revival_hp(in_hp_ratio);
    show();
    reset_cooltime();
    reset_buff();
    reset_after_revival();
    ability_cooltime_add();
    berserker_mode_end(-1);
    // Showing it played its idle, and one that fell while walking would glide on in that pose: a change to the same
    // state does not enter it again.
    if (is_moving()) set_idle();
    set_move();
    return true;
}

// The bonus counts only against a monster whose original type is a boss; other targets take the
// plain attack. The sum is rounded down: attack 15 with a ratio of 0.1 makes 16.5 and gives 16.
int pet::pet::calc_atk(const unit& in_target) const {
    const int attack = stat_.attack();
    const auto* const monster = monster::monster_of(&in_target);
    const double ratio = ability_data_.atk_add_ratio_at_boss();
    if (attack < 1 || !monster || !monster->is_origin_boss_type() || ratio == 0) return attack;
    return engine::to_int(std::floor(attack + attack * ratio));
}

bool pet::pet::is_skill_auto() const { return battlefield::control_type() != game_enum::CONTROL_TYPE_MANUAL; }

// True means that the skill was ready, not that it was cast. A pet on automatic control that is
// held, for instance, goes to the else branch, reports zero seconds left and still answers true.
bool pet::pet::check_use_skill() {
    if (is_dead() || !is_skill_cooltime_ok()) return false;
    if (is_skill_auto() && is_action_enable_state())
        set_skill_state();
    else
        dispatch_skill_remain_time(0);
    return true;
}

bool pet::pet::set_skill_state() {
    // The order matters: entering the state is the one test with an effect, so it stands last and
    // runs only once there is a skill and its cooldown is over.
    if (skill_index() == -1 || !is_skill_cooltime_ok() ||
        !enter_unless_dead(*this, pet_states::state_use_skill::getInstance()))
        return false;
    dispatch_skill_remain_time(0);
    return true;
}

bool pet::pet::use_skill() {
    // The base method is named in full because a plain use_skill() would come straight back to
    // this override. use_skill_with decides whether the lambda runs at all.
    return use_skill_with(*this, [this] { return unit_my_team::use_skill(); });
}

bool pet::ask_battle_to_cast(pet& io_pet) {
    // The true that follows says that the request was sent, whatever the listeners make of it.
    game_manager::getInstance().dispatch_event(game_enum::EVENT_USE_SKILL, &io_pet);
    return true;
}

bool pet::cast_skill(pet& io_pet, const std::function<std::optional<skill_cast>()>& in_roll_variant) {
    if (io_pet.skill_index() == -1) return false;
    const std::optional<skill_cast> variant = in_roll_variant();
    // The base cast is named in full here too: an override of use_skill that calls this function
    // would otherwise call itself without end. The base method is reached through the friend
    // declaration in the class.
    if (!variant) return io_pet.unit_my_team::use_skill();
    return variant->skill_index != -1 &&
           io_pet.use_skill_using_target(variant->skill_index, variant->targets, true, std::nullopt);
}

// Only the skill's cooldown is handled here, and other types go to the base. The answer is true
// whether or not check_use_skill led to a cast.
bool pet::pet::end_cooltime(int in_type, int in_id) {
    if (in_type != cooltime_enum::TYPE_SKILL) return unit_my_team::end_cooltime(in_type, in_id);
    check_use_skill();
    return true;
}

bool pet::pet::cooltime_1sec_passed(int in_type, double in_remain_time) {
    if (in_type != cooltime_enum::TYPE_SKILL) return unit_my_team::cooltime_1sec_passed(in_type, in_remain_time);
    // The whole seconds plus one keep the countdown above zero while time remains: 4.2 shows 5 and
    // 0.3 shows 1. Zero is thus left to mean that nothing remains.
    dispatch_skill_remain_time(engine::to_int(in_remain_time) + 1);
    return true;
}

void pet::pet::dispatch_skill_remain_time(double in_seconds) const {
    game_manager::getInstance().dispatch_event(game_enum::EVENT_PET_SKILL_REMAIN_TIME, {index(), in_seconds});
}

} // namespace packbound::obj
