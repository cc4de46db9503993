/*
 * Runs a fighter's casts, its mana, its rages and the timers that bring its abilities round. A
 * cast starts in ani_skill, which either plays a motion or casts at once; onSkill casts through
 * use_skill, and both end in use_skill_using_target, which makes a skill object or fires a bullet
 * attack. Almost everything waits on the unit's cooltime list: the skill, mana regeneration, both
 * rages and the timed abilities. A rage's buffs carry the id of its timer, so the matching end
 * method must be given that same id.
 */
#include <algorithm>

#include "engine/runtime/numbers.h"
#include "game/conf.h"
#include "game/logic/log/log.h"
#include "game/logic/skill/data/skill_data.h"
#include "game/obj/skill_obj/skill_obj_manager.h"
#include "game/obj/unit/data/ability_triggers.h"
#include "game/obj/unit/model/unit_model.h"
#include "game/obj/unit/unit.h"
#include "game/obj/unit/util/util_skill.h"

// A fighter's skill, mana, rage and timed abilities.
namespace packbound::obj {
namespace {

constexpr double MP_REGENERATION_SECONDS = 1;
// Upper limit for both kinds of rage: one asked to last 15 seconds runs for 10.
constexpr double MAX_RAGE_SECONDS = 10;
constexpr double RAGE_BRIGHTNESS = -1;
/// An ability with a shorter cooltime has no timer.
constexpr double MIN_ABILITY_COOLTIME = 1;

/// Rage under a timer of that type: dark, with its buffs under the timer's id, and a new attack pace.
bool start_rage(unit::unit& io_unit, int in_cooltime_type, double in_duration, double in_attack_ratio,
                double in_attack_speed_ratio, double in_defence_ratio) {
    if (io_unit.is_dead()) return false;
    // The timer comes first because its id labels the three buffs below.
    const int id = io_unit.add_cooltime(in_cooltime_type, std::min(in_duration, MAX_RAGE_SECONDS), true, true);
    // Without a timer there would be no id to remove the buffs by, so a refused timer leaves the
    // fighter unchanged.
    if (id == -1) return false;
    io_unit.set_bright(RAGE_BRIGHTNESS);
    io_unit.stat().buff_attack(in_attack_ratio, id);
    io_unit.stat().buff_attack_speed(in_attack_speed_ratio, id);
    io_unit.stat().buff_defence(in_defence_ratio, id);
    // Restarted after the speed buff, so that the pace follows the new speed.
    io_unit.add_cooltime_attack(true);
    return true;
}

/// The rage's brightness and buffs go.
void calm_down(unit::unit& io_unit, int in_id) {
    // Restores only what was buffed under this id; buffs that other timers hold stay.
    io_unit.set_bright(0);
    io_unit.stat().restore_attack(in_id);
    io_unit.stat().restore_attack_speed(in_id);
    io_unit.stat().restore_defence(in_id);
}

} // namespace

// The ratios are summed and taken from the base first, then the flat seconds go off. A blizzard of
// 20 seconds with ratios 0.1 and 0.2 and 2 seconds off gives 20 - 6 - 2 = 12. However large the
// reductions, at least 1 remains; -1 means that the fighter has no skill timer.
int unit::unit::skill_cooltime() const {
    if (stat_.skill_cooltime <= 0) return -1;
    const int skill = skill_index();
    double ratio = ability_data_.skill_cooltime_reduce_ratio();
    if (skill == skill_enum::INDEX_BLIZZARD || skill == skill_enum::INDEX_BLIZZARD_STUN)
        ratio += ability_data_.skill_blizzard_cooltime_reduce_ratio();
    if (skill == skill_enum::INDEX_SHIELD) ratio += ability_data_.skill_shield_cooltime_reduce_ratio();
    return std::max(1, engine::to_int(stat_.skill_cooltime - stat_.skill_cooltime * ratio - get_cooltime_reduce_sec()));
}

// True even when the list refuses the duration: a fighter without a skill gets no timer.
bool unit::unit::add_skill_cooltime(double in_cooltime) {
    // Here -1 stands for the fighter's regular cooltime, while other values, such as the short
    // wait after a cast without targets, are used as given.
    add_cooltime(cooltime_enum::TYPE_SKILL, in_cooltime == -1 ? skill_cooltime() : in_cooltime, false, true);
    return true;
}

// False tells state_casting that no cast has begun, and it then sends the fighter walking.
bool unit::unit::ani_skill() {
    if (!model_) return false;
    // An automatic skill looks for targets before its motion starts, so that it does not wind up
    // for nothing; it tries again after the waiting cooltime.
    if (is_skill_auto() && util_skill::getInstance().find_target(skill_index(), this).empty()) {
        add_skill_cooltime(unit_enum::SKILL_WAITING_COOLTIME);
        return false;
    }
    // A cloaked fighter without a motion has no animation event to wait for, so the skill is cast
    // right here.
    return is_clocking_and_no_motion() ? use_skill() : model_->ani_skill();
}

void unit::unit::onSkill() {
    // The cast failed at the moment the animation called for it, so the fighter moves on instead
    // of staying in place.
    if (!use_skill()) set_move();
}

bool unit::unit::use_skill() {
    if (is_dead() || skill_index() == -1) return false;
    // Targets are searched again at the moment of the cast, as those seen when the motion began
    // may have fallen since.
    return use_skill_using_target(skill_index(), util_skill::getInstance().find_target(skill_index(), this), true,
                                  std::nullopt);
}

bool unit::unit::use_skill_using_target(int in_skill_index, const unit_vec& in_target_vec, bool in_need_notice,
                                        const optional_effect& in_skill_effect_data) {
    if (in_target_vec.empty()) {
        // Replaces a full cooltime with the waiting one, so a cast that hit nobody can soon be
        // tried again.
        add_skill_cooltime(unit_enum::SKILL_WAITING_COOLTIME);
        if (conf::is_debug())
            logic::log::log::getInstance().print_trace("unit",
                                                       "use skill " + std::to_string(in_skill_index) + " : no target");
        return false;
    }
    if (is_dead()) return false;
    const skill_data* skill = skill_row(in_skill_index);
    if (!skill) return false;
    // Skills that are not bullets become skill objects, and the manager's answer is the result.
    // Bullet skills go through the ordinary attack path below, which takes its targets from
    // attack_target_vec_.
    if (skill->trigger_type() != skill_enum::TRIGGER_TYPE_BULLET)
        return skill_obj_manager::getInstance().make_skill(in_skill_index, this, in_target_vec, in_need_notice,
                                                           in_skill_effect_data);
    // Targets left from the previous attack must go first, or the bullets would fly at them too.
    // Null entries are dropped.
    attack_target_vec_.clear();
    for (unit* target : in_target_vec)
        if (target) attack_target_vec_.emplace_back(target);
    attack_internal(true, in_skill_index);
    return true;
}

bool unit::unit::add_mp(int in_value) {
    if (is_dead() || is_max_mp()) return false;
    // Only the missing part is added: at 90 of 100, a gain of 30 adds 10.
    stat_.mp += std::min(in_value, stat_.max_mp - stat_.mp);
    refresh_mp_gauge();
    dispatch_event(EVENT_MP_ADD);
    return true;
}

bool unit::unit::use_mp(int in_value) {
    // A negative cost is refused, because subtracting it would add mana past the maximum.
    if (in_value < 0 || !has_enough_mp(in_value)) return false;
    stat_.mp -= in_value;
    refresh_mp_gauge();
    // Must follow the subtraction: at full mana start_mp_auto_add refuses to start.
    start_mp_auto_add();
    return true;
}

bool unit::unit::start_mp_auto_add() {
    // A regeneration timer that is already running is kept, so spending mana repeatedly neither
    // stacks timers nor delays the next gain.
    if (is_dead() || is_max_mp() || get_cooltime(cooltime_enum::TYPE_MP_AUTO_ADD)) return false;
    add_cooltime(cooltime_enum::TYPE_MP_AUTO_ADD, MP_REGENERATION_SECONDS, true, true);
    return true;
}

bool unit::unit::berserker_mode_start(double in_duration, double in_buff_attack_add_ratio,
                                      double in_buff_attack_spped_add_ratio, double in_buff_defence_add_ratio) {
    return start_rage(*this, cooltime_enum::TYPE_BERSERKER_MODE, in_duration, in_buff_attack_add_ratio,
                      in_buff_attack_spped_add_ratio, in_buff_defence_add_ratio);
}

bool unit::unit::elly_berserker_mode_start(double in_duration, double in_buff_attack_add_ratio,
                                           double in_buff_attack_spped_add_ratio, double in_buff_defence_add_ratio) {
    return start_rage(*this, cooltime_enum::TYPE_ELLY_BERSERKER_MODE, in_duration, in_buff_attack_add_ratio,
                      in_buff_attack_spped_add_ratio, in_buff_defence_add_ratio);
}

bool unit::unit::berserker_mode_end(int in_id) {
    if (is_dead()) return false;
    calm_down(*this, in_id);
    // The ability's wait counts from the end of the rage, not from its start.
    check_add_ability_cooltime(ability_data_.ability_berserker_mode());
    add_cooltime_attack(true);
    return true;
}

// Unlike berserker_mode_end, this starts no ability timer; only the attack pace is renewed.
bool unit::unit::elly_berserker_mode_end(int in_id) {
    if (is_dead()) return false;
    calm_down(*this, in_id);
    add_cooltime_attack(true);
    return true;
}

// Offers each timed ability to the list in the table's order. Those without a record, a long
// enough cooltime or a timer type are passed over.
bool unit::unit::ability_cooltime_add() {
    if (disposed()) return false;
    for (const auto& ability : ability_triggers::timed_abilities()) {
        check_add_ability_cooltime(ability_triggers::table_access::record(ability_data_, ability.index));
        // The silhouette skill is offered in its turn too; it has no timer type, so nothing starts for it.
        if (ability.index == ability_enum::TYPE_BERSERKER_MODE)
            check_add_ability_cooltime(
                ability_triggers::table_access::record(ability_data_, ability_enum::TYPE_SKILL_SILHOUETTE));
    }
    return true;
}

bool unit::unit::check_add_ability_cooltime(const ability_stat_data* in_ability_data) {
    if (!in_ability_data || in_ability_data->cooltime() < MIN_ABILITY_COOLTIME) return false;
    // Abilities and timers are numbered separately, and -1 marks an ability that has no timer of
    // its own.
    const int type = ability_enum::convert_to_cooltime_type(in_ability_data->index());
    return type != -1 && add_cooltime(type, in_ability_data->cooltime(), false, true) != -1;
}

} // namespace packbound::obj
