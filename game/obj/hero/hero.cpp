/*
 * Runs the hero in battle: its two figures, its stats, its states, its skills and its death and
 * revival. The outfit's current set feeds both the look and the abilities, and reset_stat rebuilds
 * the stats from it. A fatal hit in hurt enters the dead state, which starts a countdown outside
 * duels; its end broadcasts a revival event, and revival restores the hero and sets it moving. The
 * chosen skill index is shared by casting, resets and revival, with -1 for none.
 */
#include "game/obj/hero/hero.h"
#include "game/common_lib/image/embed_image_names.h"
#include "game/obj/monster/ui/monster.h"

#include <cmath>

#include <algorithm>
#include <utility>

#include "engine/runtime/numbers.h"
#include "engine/runtime/timer.h"
#include "game/logic/dress/full_set/full_set_info_manager.h"
#include "game/logic/enums.h"
#include "game/logic/equipment/base_data/equipment_base_data.h"
#include "game/logic/equipment/equipment_enum.h"
#include "game/logic/equipment/info/equipment_info.h"
#include "game/logic/game/game_etc_manager.h"
#include "game/logic/game/game_manager.h"
#include "game/logic/skill/info/skill_info_manager.h"
#include "game/logic/skill/skill_manager.h"
#include "game/obj/equipment_sub/equipment_sub_list.h"
#include "game/obj/hero/hero_enum.h"
#include "game/obj/hero/logic/hero_manager.h"
#include "game/obj/hero/outfit.h"
#include "game/obj/hero/state/states.h"
#include "game/obj/hero/unit_model_hero.h"
#include "game/obj/pet/ui/pet.h"
#include "game/obj/unit/battlefield.h"
#include "game/obj/unit/ui/stat_gauge.h"
#include "game/obj/unit/ui/ui_scene.h"

namespace packbound::obj {
namespace {

using equipment_enum = logic::equipment::equipment_enum;
using equipment_kind = logic::equipment::equipment_kind;

/// The hero's id within a battle and its index.
constexpr int HERO_ID = 999;
constexpr const char* SKELETON_FOLDER = "character";
constexpr engine::point BUBBLE_POS{20, -160};
/// A countdown of no length would never start; reductions that leave nothing leave this.
constexpr double MIN_REVIVAL_TIME = 1;

void refresh_skill_bar() { game_manager::getInstance().dispatch_event(game_enum::EVENT_CHECK_USE_SKILL_HERO); }

/// The hero that a move is taking out of a stun or a dazzle, for the length of that move; it refreshes the skill bar
/// itself.
const hero::hero* moving_out_of_hold = nullptr;

/// Seconds from the hero's fall to its revival.
double revival_time(const unit::unit& in_hero) {
    // The share is taken from the full base time, then the pet's whole seconds come off. With a
    // base of 10, a ratio of 0.2 and 3 seconds off, 10 - 2 - 3 leaves 5. A negative ratio counts
    // as 0.
    const pet::pet* time_master = battlefield::get_pet(pet_enum::INDEX_TIME_MASTER);
    const int seconds_off = time_master ? time_master->ability_data().revival_time_reduce_time() : 0;
    const double share_off = std::max(0.0, in_hero.ability_data().revival_time_reduce_ratio());
    const double seconds = hero_enum::REVIVAL_TIME - hero_enum::REVIVAL_TIME * share_off - seconds_off;
    // Only zero or less is replaced: 0.4 stays 0.4, while -3 becomes 1.
    return seconds > 0 ? seconds : MIN_REVIVAL_TIME;
}

} // namespace

void hero_states::state_dead::enter(unit::unit* in_unit) {
    if (!takes(in_unit)) return;
    const double seconds = revival_time(*in_unit);
    in_unit->reset_cooltime();
    in_unit->hide();
    // In a duel the fall ends here: no countdown, no tomb and no notice.
    if (battlefield::is_duel()) return;

    // Has to follow reset_cooltime above, which would otherwise drop the countdown just added.
    in_unit->add_cooltime(cooltime_enum::TYPE_REVIVAL, seconds, true, true);
    game_manager::getInstance().dispatch_event(game_enum::EVENT_REVIVAL_REMAIN_TIME_UI_SET, {in_unit, seconds});
    game_etc_manager::getInstance().show_tomb(unit_enum::UNIT_TYPE_HERO, -1, in_unit->origin_x(), in_unit->origin_y());
    // The notice names the set the hero wears now; without its row there is only the puff.
    const outfit::full_set_data* const row = outfit::current_row();
    if (!row) {
        battlefield::make_effect_at_center(effect_enum::TYPE_DEAD, *in_unit);
        return;
    }
    battlefield::announce_death({row->name(), row->name_sub_type(), in_unit->center_x(), in_unit->center_y()});
}

// However the hero leaves death, the revival flag is cleared here, so revival does not clear it
// itself.
void hero_states::state_dead::exit(unit::unit* in_unit) {
    if (takes(in_unit)) static_cast<hero::hero*>(in_unit)->is_revival_ing(false);
}

// The choice ends with the skill state. That is why use_skill copies the index before it casts.
void hero_states::state_use_skill::finish(unit::unit& in_unit) const {
    static_cast<hero::hero&>(in_unit).skill_index(-1);
}

// Leaving a stun or a dazzle refreshes the skill bar, however it is left; a move does that itself once it moves.
void hero_states::state_stun::exit(unit::unit* in_unit) {
    if (takes(in_unit) && in_unit != moving_out_of_hold) refresh_skill_bar();
}

// Shares the stun's exit, so a move out of a dazzle also holds back the refresh until the hero
// moves.
void hero_states::state_dazzle::exit(unit::unit* in_unit) { state_stun::getInstance().exit(in_unit); }

// The walk home is a state of its own and does not count as moving here.
bool hero::hero::is_moving() const {
    return is_in<hero_states::state_move_short_range>(*this) || is_in<hero_states::state_move>(*this);
}

hero::hero::hero(bool in_is_pvp_mode) : unit_my_team(HERO_ID, HERO_ID), is_pvp_mode_(in_is_pvp_mode) {
    // A touch on the hero picks it as a skill's target.
    set_touchable(true);
}

engine::ref<unit_model> hero::hero::init_model() const { return engine::make<unit_model_hero>(is_pvp_mode_); }

// The hero's skeleton data stays cached for the next battle and screen.
void hero::hero::on_dispose() {
    // The hero's own parts go first, while the base class is still intact; its disposal comes
    // last.
    skill_index_.reset();
    mp_gauge_.dispose_and_reset();
    clear_model(false);
    clear_model_front(false);
    is_model_loaded_ = false;
    is_pvp_mode_ = false;
    is_revival_ing_ = false;
    unit_my_team::on_dispose();
}

engine::ref<unit_model> hero::hero::init_model_front() const { return init_model(); }

void hero::hero::init() {
    unit_my_team::init();
    const outfit::full_set_data* row = outfit::current_row();
    // Without a row the base set-up stands alone: no gauges are added and neither figure is told
    // to load its armature.
    if (!row) return;

    skill_index_ = -1;
    init_data(row->name(), row->name_sub_type());
    // The rectangle takes the back figure's size. It is set before height() and width() are read
    // for the gauge, the decoration point and the back armature.
    set_rect(row->offset_width_back(), row->offset_height_back());
    obj::unit::init_hp_gauge(*ui_, height(), embed_image_ingame_name::gauge_hp, obj::unit::gauge_place::feet);
    mp_gauge_ = obj::unit::ui::add_mp_gauge(*ui_);
    // The front figure takes its size straight from the row, unlike the back one, which uses the
    // hero's rectangle.
    model_front_->init_armature_set(unit_skeleton_path(SKELETON_FOLDER, row->armature_name_front()),
                                    row->armature_name_front(), row->offset_x_front(), row->offset_y_front(),
                                    row->offset_width_front(), row->offset_height_front());
    ui_->init_deco_point(0, -height());
    ui_->init_bubble_msg(BUBBLE_POS.x, BUBBLE_POS.y);
    ui_btm_->init_deco_circle(0, 0);
    ui_->set_text_lv(lv());
    model_->init_armature_set(unit_skeleton_path(SKELETON_FOLDER, row->armature_name_back()), row->armature_name_back(),
                              row->offset_x_back(), row->offset_y_back(), width(), height());
    set_equipment_sub_list_pos(-row->offset_x_back(), -height());
    refresh_using_full_set(static_cast<int>(outfit::full_set_manager::getInstance().current_full_set_index()));
}

bool hero::hero::add_event() {
    // When the base class refuses, the listener is not added; remove_event mirrors this.
    if (!unit_my_team::add_event()) return false;
    outfit::full_set_manager::getInstance().add_event_listener(outfit::full_set_manager::EVENT_REFRESH, this,
                                                               [this](int in_index) {
                                                                   // A change of set is ignored while automatic
                                                                   // refreshing is off or once the model is gone.
                                                                   // Otherwise both figures are dressed again before
                                                                   // the sub equipment follows.
                                                                   if (!is_refresh_full_set_auto_ || !model_) return;
                                                                   model_->reset_equip(nullptr);
                                                                   model_front_->reset_equip(nullptr);
                                                                   refresh_using_full_set(in_index);
                                                               });
    return true;
}

bool hero::hero::remove_event() {
    if (!unit_my_team::remove_event()) return false;
    outfit::full_set_manager::getInstance().remove_event_listener(outfit::full_set_manager::EVENT_REFRESH, this);
    return true;
}

// A state set before the skeleton arrived is kept; the figure starts from its idle pose either way.
void hero::hero::onLoadedArmatureSet() {
    model_->init_body(this);
    ani_idle();
    if (!has_state(*this)) enter_state(*this, &hero_states::state_idle::getInstance());
    did_init_ = true;
    // Either figure may arrive first. Both load handlers make this check, so the later one
    // announces the model, and is_model_loaded_ keeps the event from going out twice.
    if (is_model_loaded_ || !is_loaded(*model_) || !is_loaded(*model_front_)) return;
    is_model_loaded_ = true;
    engine::post({this, [this] { dispatch_event(EVENT_UNIT_MODEL_LOADED); }});
}

// Unlike the back figure's handler, this one sets no state and does not mark the hero as
// initialised.
void hero::hero::onLoadedFrontArmatureSet() {
    model_front_->init_body(this);
    model_front_->ani_idle();
    if (is_model_loaded_ || !is_loaded(*model_) || !is_loaded(*model_front_)) return;
    is_model_loaded_ = true;
    engine::post({this, [this] { dispatch_event(EVENT_UNIT_MODEL_LOADED); }});
}

void hero::hero::refresh_using_full_set(int in_index) {
    const outfit::full_set_info* set = logic::dress::full_set::full_set_info_manager::getInstance().get_item(in_index);
    // An unknown index leaves the present sub equipment as it is.
    if (!set) return;
    // Emptied before the slots are filled, so that nothing from the former set remains.
    equipment_sub_list_->reset();
    for (const int slot : equipment_kind::PIECE_TYPES)
        refresh_equipment_sub_using_equipment(outfit::get_piece(*set, slot, is_pvp_mode_));
    const auto* armor = outfit::get_piece(*set, equipment_enum::TYPE_ARMOR, is_pvp_mode_);
    // Without armour, or when the armour has no base data, -1 is passed as the dress index.
    refresh_stone_using_dress_index(armor && armor->base_data() ? armor->base_data()->dress_index() : -1);
}

int hero::hero::lv() const { return hero_manager::getInstance().level(); }

bool hero::hero::reset() {
    if (!unit_my_team::reset()) return false;
    // The reset drops a rage's timer; one that outlived its fighter was never ended, so its dark goes here.
    set_bright(0);
    set_visible(true);
    set_alpha(1);
    set_rotation(0);
    skill_index(-1);
    is_revival_ing_ = false;
    // The abilities are rebuilt before ability_cooltime_add runs, and idle is entered last, on a
    // hero that is visible and has its new stats.
    reset_stat();
    ability_cooltime_add();
    set_fps(enums::FPS_NORMAL);
    show();
    enter_unless_disposed(*this, hero_states::state_idle::getInstance());
    return true;
}

bool hero::hero::reset_stat() {
    const outfit::full_set_info* set = outfit::current_info();
    // Without a set nothing is touched: the former abilities, stats and gauges remain.
    if (!set) return false;
    if (is_pvp_mode_)
        refresh_ability_using_loadout(ability_data_, set->pvp_data());
    else
        ability_data_.refresh_ability(set->equipment_info());
    // The manager works the stats out from the abilities just refreshed, so it has to run before
    // its result is cloned into stat_. The pets' passives are added after both.
    hero_manager::getInstance().refresh_stat(&ability_data_, is_pvp_mode_);
    stat_.clone(hero_manager::getInstance().stat());
    // The pets' passives that turn into the hero's abilities.
    {
        using namespace pet_enum;
        ability_data_.attack_skill_damage_add_ratio_add(dark_arron_skill_damage_ratio());
        borrow_from_cube(ability_data_, INDEX_SCARLET,
                         {{ability_enum::TYPE_HERO_USE_SKILL_FIREBALL, ability_enum::TYPE_SKILL_FIREBALL}});
        borrow_from_cube(ability_data_, INDEX_ALICE,
                         {{ability_enum::TYPE_HERO_USE_SKILL_PINK_FLARE, ability_enum::TYPE_SKILL_PINK_FLARE}});
        stat_buff_passive_using_may();
        borrow_from_cube(ability_data_, INDEX_LANCE,
                         {{ability_enum::TYPE_SHOCK_A_UNIT_WHEN_HERO_ATTACK, ability_enum::TYPE_SHOCK}});
        borrow_from_cube(
            ability_data_, INDEX_LUNA,
            {{ability_enum::TYPE_ATTACK_DAMAGE_REDUCE_AT_BOSS_ALL, ability_enum::TYPE_ATTACK_DAMAGE_REDUCE_AT_BOSS},
             {ability_enum::TYPE_DRAGONS_CLAW_A_UNIT_WHEN_HERO_ATTACK, ability_enum::TYPE_DRAGONS_CLAW_A_UNIT}});
        borrow_from_cube(ability_data_, INDEX_PRING,
                         {{ability_enum::TYPE_HERO_USE_SKILL_HEAL, ability_enum::TYPE_HEAL_SELF_COOLTIME2}});
        stat_buff_passive_using_lene();
        borrow_from_cube(ability_data_, INDEX_MUSICIAN,
                         {{ability_enum::TYPE_HERO_USE_SKILL_SONATA, ability_enum::TYPE_SKILL_SONATA}});
        borrow_from_cube(
            ability_data_, INDEX_UNDERTAKER,
            {{ability_enum::TYPE_HERO_UNBEATABLE_AFTER_REVIVAL, ability_enum::TYPE_UNBEATABLE_AFTER_REVIVAL},
             {ability_enum::TYPE_HERO_KILL_MONSTER_WHEN_HERO_DEAD, ability_enum::TYPE_KILL_MONSTER}});
    }
    // Rebuilding the stats also drops a chosen skill, even when reset_stat is called on its own.
    // The gauges are redrawn last, from the new values.
    skill_index(-1);
    show_hp_gauge();
    refresh_hp_gauge();
    refresh_mp_gauge();
    return true;
}

// A stun that ends in battle hands on to a move, and the skill bar may answer with a cast: asked while the hero still
// counts as held, it would grey out a ready skill and never cast it. So a move asks once the hero moves; every other
// way out (death, idle, the walk home, a reset) asks as it leaves.
bool hero::hero::set_move() {
    // Read before the state changes, as afterwards the hero no longer counts as held. For a
    // stunned hero the marker is set, the stun's exit stays silent, the move begins, and the bar
    // is refreshed once below.
    const bool was_held = my_team::is_held<hero>(*this);
    // The former value is kept and put back, so a move started inside another hero's move does not
    // wipe the outer marker.
    const hero* const outer = std::exchange(moving_out_of_hold, was_held ? this : nullptr);
    const bool did_move =
        enter_unless_dead(*this, range() == game_enum::RANGE_TYPE_SHORT
                                     ? static_cast<unit_state&>(hero_states::state_move_short_range::getInstance())
                                     : hero_states::state_move::getInstance());
    // Put back before either return, so a refused move leaves no marker that would silence a later
    // exit.
    moving_out_of_hold = outer;
    if (!did_move) return false;
    if (was_held) refresh_skill_bar();
    return true;
}

bool hero::hero::set_skill_state() { return enter_unless_dead(*this, hero_states::state_use_skill::getInstance()); }

bool hero::hero::set_idle() {
    return !is_dead() && enter_unless_disposed(*this, hero_states::state_idle::getInstance());
}

bool hero::hero::set_stun() { return enter_unless_dead(*this, hero_states::state_stun::getInstance()); }

bool hero::hero::set_dazzle() { return enter_unless_dead(*this, hero_states::state_dazzle::getInstance()); }

bool hero::hero::return_home(double in_duration) {
    return !is_dead() && go_home(*this, in_duration, hero_states::state_return_home::getInstance());
}

// A hero that has not entered any state yet cannot act either.
bool hero::hero::is_action_enable_state() const { return has_state(*this) && !my_team::is_held<hero>(*this); }

bool hero::hero::is_skill_auto() const {
    return battlefield::is_duel() || battlefield::control_type() == game_enum::CONTROL_TYPE_AUTO;
}

bool hero::hero::use_skill() {
    if (is_dead()) return false;
    // Under manual control the cast is only announced: true means that the event went out, and no
    // mana is spent here.
    if (!is_skill_auto()) {
        game_manager::getInstance().dispatch_event(game_enum::EVENT_USE_SKILL, this);
        return true;
    }
    // Copied now because the index may be -1 by the time the cost and the event need it.
    const int skill = skill_index();
    // A cast that fails drops the chosen skill; the hero then walks on.
    if (!unit_my_team::use_skill()) {
        skill_index(-1);
        return false;
    }
    // Paid only after the base class has accepted the cast, so a failed one costs nothing.
    use_mp(logic::skill::info::skill_info_manager::getInstance().get_need_mp(skill, 0));
    logic::skill::skill_manager::getInstance().dispatch_use_skill(skill);
    skill_index(-1);
    return true;
}

void hero::hero::onSkillAniEnd() {
    unit_my_team::onSkillAniEnd();
    refresh_skill_bar();
}

bool hero::hero::hurt(unit* in_from, int in_damage, int in_damage_type, double in_damage_add_ratio, int in_skill_index,
                      int in_dps_buff_type, bool in_is_enable_reflect) {
    if (!unit_my_team::hurt(in_from, in_damage, in_damage_type, in_damage_add_ratio, in_skill_index, in_dps_buff_type,
                            in_is_enable_reflect))
        return false;
    if (battlefield::is_duel()) dispatch_refresh_hp_gauge();
    // The state check lets the fall happen once: another hit on a hero already in the dead state
    // neither strikes back nor starts a second countdown.
    if (is_dead() && !is_in<hero_states::state_dead>(*this)) {
        // A killer is struck back by the kill ability.
        const double ratio = ability_data_.kill_monster();
        // Damage without a source, or from one already dead, is not answered.
        if (ratio != 0 && in_from && !in_from->is_dead()) {
            // An original boss loses a share of its current hp: 1000 hp at a ratio of 0.25 costs
            // it 250. Any other killer dies outright, however small the ratio. The closing false
            // turns reflection off for this blow.
            if (const auto* const boss = monster::monster_of(in_from); boss && boss->is_origin_boss_type())
                in_from->hurt(nullptr, engine::to_int(in_from->hp() * ratio), unit_enum::DAMAGE_TYPE_REFLECT, 0, -1, -1,
                              false);
            else
                in_from->dead();
        }
        // Entered after the strike back, since entering resets the cooltimes and hides the hero.
        enter_state(*this, &engine::instance<hero_states::state_dead>());
    }
    return true;
}

bool hero::hero::cooltime_1sec_passed(int in_type, double in_remain_time) {
    const bool did_base = unit_my_team::cooltime_1sec_passed(in_type, in_remain_time);
    if (in_type != cooltime_enum::TYPE_REVIVAL) return did_base;
    // The countdown shows the cut seconds and one more. A tick that lands on a whole second would so show one second
    // too many and never "1": it reports one fewer.
    const cooltime_info* const timer = get_cooltime(cooltime_enum::TYPE_REVIVAL);
    // With a duration of 10 and 4 passed, 6 remain, a whole number, so an in_remain_time of 7 is
    // sent as 6. With 4.5 passed, 5.5 remain and a 6 is sent unchanged. Without a timer the value
    // also goes out unchanged.
    const double remain = timer ? timer->duration() - timer->current_time() : 0;
    const bool lands_on_second = timer && remain == std::floor(remain);
    const int seconds = engine::to_int(in_remain_time);
    dispatch_event(EVENT_REVIVAL_TIME_REFRESH, lands_on_second ? seconds - 1 : seconds);
    return true;
}

bool hero::hero::end_cooltime(int in_type, int in_id) {
    const bool did_base = unit_my_team::end_cooltime(in_type, in_id);
    if (in_type != cooltime_enum::TYPE_REVIVAL) return did_base;
    // Asks for a revival with full hp. The -1 that follows tells listeners that the countdown is
    // over, and is sent even if the request was refused.
    revival_ani(1);
    dispatch_event(EVENT_REVIVAL_TIME_REFRESH, -1);
    return true;
}

// Does not revive by itself: it broadcasts the ratio, and the hero stays dead until revival is
// called.
bool hero::hero::revival_ani(double in_hp_ratio) {
    if (!is_dead() || disposed()) return false;
    game_manager::getInstance().dispatch_event(game_enum::EVENT_REVIVAL_HERO, in_hp_ratio);
    return true;
}

bool hero::hero::revival(double in_hp_ratio) {
    if (!is_dead() || disposed()) return false;
    skill_index(-1);
    // The hp has to come back before set_move below, which refuses a dead hero.
    revival_hp(in_hp_ratio);
    stat_.mp = stat_.max_mp;
    refresh_mp_gauge();
    unclocking();
    // The old timers go before ability_cooltime_add starts the new ones; the other way round,
    // those would be lost.
    reset_cooltime();
    reset_buff();
    reset_after_revival();
    ability_cooltime_add();
    berserker_mode_end(-1);
    // Undoes the hiding done on entering death. The move that follows leaves the dead state, whose
    // exit clears the revival flag.
    show();
    set_move();
    return true;
}

// Restores the same things as revival with full hp, but accepts a living hero too. It neither
// shows the hero nor changes its state, so the caller has to do both.
bool hero::hero::reset_before_rebirth_battle() {
    if (disposed()) return false;
    skill_index(-1);
    revival_hp(1);
    stat_.mp = stat_.max_mp;
    refresh_mp_gauge();
    unclocking();
    reset_cooltime();
    reset_buff();
    reset_after_revival();
    ability_cooltime_add();
    berserker_mode_end(-1);
    return true;
}

bool hero::hero::check_unbeatable_after_revival() { return unbeatable_start(ability_data_.unbeatable_after_revival()); }

bool hero::hero::refresh_mp_gauge() {
    // The gauge is added in init, so a refresh before that, or after disposal, returns false.
    if (!mp_gauge_) return false;
    mp_gauge_->show();
    return mp_gauge_->set_info(stat_.mp, stat_.max_mp);
}

bool hero::hero::hide_mp_gauge() {
    if (mp_gauge_) mp_gauge_->hide();
    // Tells whether there is a gauge, not whether it was showing.
    return mp_gauge_ != nullptr;
}

} // namespace packbound::obj
