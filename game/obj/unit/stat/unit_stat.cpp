/*
 * Holds a fighter's live stats and recomputes the five that timed buffs can change. Adding or
 * removing a buff edits that stat's list and then derives the current value again from the origin
 * and the whole list, so nothing has to be undone step by step. Permanent changes go through
 * change_origin, which picks the stat by index and writes origin and current value together. The
 * presence of the bullet list doubles as the sign of a live record: the operations test it first
 * and return false once clear has removed it.
 */
#include "game/obj/unit/stat/unit_stat.h"

#include <algorithm>
#include <utility>

#include "engine/runtime/numbers.h"
#include "game/conf.h"
#include "game/logic/log/log.h"
#include "game/obj/unit/stat/stat_enum.h"
#include "game/obj/unit/stat/unit_base_stat.h"

namespace packbound::obj {

namespace {

using buff_list = std::vector<unit_stat_buff_info>;

constexpr double MIN_ATTACK_INTERVAL = 0.1;
constexpr double MAX_DODGE_RATIO = 0.9;

// A share of the interval is taken off, so a positive total means faster attacks: 2.0 seconds with
// 0.25 gives 1.5. With 0.97 the result would be 0.06 and is lifted to 0.1; the same floor catches
// totals of 1 and more, which would give zero or a negative interval.
double shorten_interval(double in_origin, double in_total) {
    return std::max(MIN_ATTACK_INTERVAL, in_origin - in_origin * in_total);
}

// Shares are summed, not compounded, so the order in which buffs came does not matter for the
// rule. An empty list gives exactly 0, which brings a stat back to its origin.
double buff_total(const buff_list& in_buffs) {
    double total = 0;
    for (const auto& buff : in_buffs) total += buff.ratio();
    return total;
}

// What each stat's origin and the total of its buffs make of the current value.
int grown_by_buffs(int in_origin, const buff_list& in_buffs) {
    // An origin of 100 with buffs of 0.2 and 0.3 gives 150, not the 156 of two successive raises.
    // The conversion to a whole number happens once, after the total is applied.
    return engine::to_int(in_origin + in_origin * buff_total(in_buffs));
}
double interval_after_buffs(double in_origin, const buff_list& in_buffs) {
    return shorten_interval(in_origin, buff_total(in_buffs));
}
double dodge_after_buffs(double in_origin, const buff_list& in_buffs) {
    // Dodge buffs are added as points, not as a share of the origin: 0.1 with a buff of 0.05 gives
    // 0.15.
    return std::min(MAX_DODGE_RATIO, in_origin + buff_total(in_buffs));
}

// Works for the whole and the fractional stats alike; the old value is kept only for the debug
// trace.
template <class T> void set_recomputed(T& out_current, double in_value) {
    const T before = out_current;
    out_current = static_cast<T>(in_value);
    if (conf::is_debug())
        logic::log::log::getInstance().print_trace("unit_stat", "recomputed " + std::to_string(before) + " -> " +
                                                                    std::to_string(out_current));
}

/// False for a negative id and for an id that the list holds already.
bool push_buff(buff_list& io_buffs, double in_ratio, int in_id) {
    const auto has_id = [in_id](const unit_stat_buff_info& in_buff) { return in_buff.id() == in_id; };
    // Ids need to be unique only within one stat's list, so the same id may run on attack and
    // defence at once.
    if (in_id < 0 || std::any_of(io_buffs.begin(), io_buffs.end(), has_id)) return false;
    io_buffs.emplace_back(in_id, in_ratio);
    return true;
}

/// Takes out the first buff with the id; false for a negative id or one that the list lacks.
bool remove_buff(buff_list& io_buffs, int in_id) {
    if (in_id < 0) return false;
    const auto found = std::find_if(io_buffs.begin(), io_buffs.end(),
                                    [in_id](const unit_stat_buff_info& in_buff) { return in_buff.id() == in_id; });
    if (found == io_buffs.end()) return false;
    // push_buff lets an id in only once, so the first match is also the only one.
    io_buffs.erase(found);
    return true;
}

/// The value of a stat by its index, for the traces.
double value_of(const unit_stat& in_stat, int in_stat_index) {
    switch (in_stat_index) {
    case stat_enum::INDEX_ATTACK: return in_stat.attack();
    case stat_enum::INDEX_DEFENCE: return in_stat.defence();
    case stat_enum::INDEX_HP: return in_stat.hp;
    case stat_enum::INDEX_MP: return in_stat.mp;
    case stat_enum::INDEX_ATTACK_SPEED: return in_stat.attack_speed();
    case stat_enum::INDEX_DODGE_RATIO: return in_stat.dodge_ratio();
    case stat_enum::INDEX_CRITICAL_RATIO: return in_stat.critical_ratio();
    default: return 0;
    }
}

/// A permanent change of a live record by stat index; the flat and the share form differ only for attack, defence,
/// hit points and mana.
bool change_origin(unit_stat& io_stat, int in_stat_index, double in_value, bool in_is_ratio) {
    // Read before the switch, because the trace below needs the value from before the change.
    const double before = value_of(io_stat, in_stat_index);
    // With attack at 50, a flat 10 gives 60 and a share of 0.1 gives 55. The sum is made whole
    // only at the end, so a fractional bonus is not cut before it is added.
    const auto raised = [&](double in_amount) {
        return engine::to_int(in_amount + (in_is_ratio ? in_amount * in_value : in_value));
    };
    switch (in_stat_index) {
    case stat_enum::INDEX_ATTACK: io_stat.set_origin_attack(raised(io_stat.attack())); break;
    case stat_enum::INDEX_DEFENCE: io_stat.set_origin_defence(raised(io_stat.defence())); break;
    // Hit points and mana have no origin and no buff list, so the field itself is changed; max_hp
    // and max_mp stay as they are.
    case stat_enum::INDEX_HP: io_stat.hp = raised(io_stat.hp); break;
    case stat_enum::INDEX_MP: io_stat.mp = raised(io_stat.mp); break;
    case stat_enum::INDEX_ATTACK_SPEED:
        // The value is a share of the interval in both forms: 0.25 turns 2.0 seconds into 1.5.
        io_stat.set_origin_attack_speed(shorten_interval(io_stat.attack_speed(), in_value));
        break;
    // Chances rise by points in both forms, so 0.05 on top of 0.1 gives 0.15.
    case stat_enum::INDEX_DODGE_RATIO: io_stat.set_origin_dodge_ratio(io_stat.dodge_ratio() + in_value); break;
    case stat_enum::INDEX_CRITICAL_RATIO: io_stat.set_origin_critical_ratio(io_stat.critical_ratio() + in_value); break;
    case stat_enum::INDEX_CRITICAL_DAMAGE: return true; // nothing changes, so there is nothing to trace
    default: return false;
    }
    if (conf::is_debug())
        logic::log::log::getInstance().print_trace(
            "unit_stat", "stat " + std::to_string(in_stat_index) + " raised by " + std::to_string(in_value) + ": " +
                             std::to_string(before) + " -> " + std::to_string(value_of(io_stat, in_stat_index)));
    return true;
}

} // namespace

const std::vector<unit_bullet_info>& unit_stat::bullet_info_vec() const {
    // Static, so that the reference returned for a cleared record stays valid after the call.
    static const std::vector<unit_bullet_info> none;
    return bullet_info_vec_ ? *bullet_info_vec_ : none;
}

// The buff list is left alone: set to 120 while a buff of 0.5 runs, attack reads 120 until the
// next recomputation makes it 180.
bool unit_stat::set_origin_attack(int in_value) {
    if (!bullet_info_vec_) return false;
    attack_ = origin_attack_ = in_value;
    return true;
}

bool unit_stat::set_origin_defence(int in_value) {
    if (!bullet_info_vec_) return false;
    defence_ = origin_defence_ = in_value;
    return true;
}

bool unit_stat::set_origin_attack_speed(double in_value) {
    if (!bullet_info_vec_) return false;
    // The floor applies to the origin too, so a value of 0 is stored as 0.1.
    attack_speed_ = origin_attack_speed_ = std::max(MIN_ATTACK_INTERVAL, in_value);
    return true;
}

bool unit_stat::set_origin_critical_ratio(double in_value) {
    if (!bullet_info_vec_) return false;
    critical_ratio_ = origin_critical_ratio_ = in_value;
    return true;
}

bool unit_stat::set_origin_dodge_ratio(double in_value) {
    if (!bullet_info_vec_) return false;
    dodge_ratio_ = origin_dodge_ratio_ = in_value;
    return true;
}

// The order matters: the assignment puts an empty bullet list into the record, so the list can be
// dropped only afterwards, and the -1 origins would be overwritten if set earlier. The public
// fields can be written without passing a check, hence they are locked one by one. Assignment
// never lifts a lock, so clearing twice gives the same result.
bool unit_stat::clear() {
    *this = {};
    for (unit_stat_value<int>* value : {&hp, &max_hp, &range, &mp, &max_mp}) value->lock(0);
    for (unit_stat_value<int>* value : {&skill_index, &skill_cooltime, &skill_duration}) value->lock(-1);
    for (unit_stat_value<double>* value : {&move_speed, &range_offset, &skill_ratio, &skill_probability})
        value->lock(0);
    origin_attack_speed_ = origin_critical_ratio_ = origin_dodge_ratio_ = -1;
    bullet_info_vec_.reset();
    return true;
}

// Callers must have checked that the list exists. The source must not be this record's own list,
// which is emptied before the source is read.
void unit_stat::copy_bullet_info(const std::vector<unit_bullet_info>& in_source) {
    bullet_info_vec_->clear();
    for (const unit_bullet_info& info : in_source)
        push_bullet_info(info.bullet_type, info.attack_pos_x(), info.attack_pos_y());
}

bool unit_stat::set_using_base_stat(const unit_base_stat& in_base) {
    if (!bullet_info_vec_) return false;
    range = in_base.range;
    range_offset = in_base.range_offset;
    move_speed = in_base.move_speed;
    // The setters fill origin and current value together, so later buffs start from the base's
    // figures.
    set_origin_attack_speed(in_base.attack_speed);
    set_origin_critical_ratio(in_base.critical_ratio);
    set_origin_dodge_ratio(in_base.dodge_ratio);
    skill_index = in_base.skill_index;
    skill_cooltime = in_base.skill_cooltime;
    skill_duration = in_base.skill_duration;
    skill_ratio = in_base.skill_ratio;
    skill_probability = in_base.skill_probability;
    // Replaces the list instead of adding to it, so applying a base twice does not double the
    // bullets.
    copy_bullet_info(in_base.bullet_info_vec());
    return true;
}

// Current values arrive with the source's buffs in them, but the buffs themselves do not. A source
// with origin attack 100 and current attack 120 gives a copy that reads 120, and whose next
// recomputation starts from 100 with its own buffs only.
bool unit_stat::clone(const unit_stat& in_source) {
    if (!bullet_info_vec_) return false;
    attack_speed_ = in_source.attack_speed_;
    attack_ = in_source.attack_;
    defence_ = in_source.defence_;
    hp = in_source.hp;
    max_hp = in_source.max_hp;
    range = in_source.range;
    move_speed = in_source.move_speed;
    critical_ratio_ = in_source.critical_ratio_;
    dodge_ratio_ = in_source.dodge_ratio_;
    range_offset = in_source.range_offset;
    skill_index = in_source.skill_index;
    skill_cooltime = in_source.skill_cooltime;
    skill_duration = in_source.skill_duration;
    skill_ratio = in_source.skill_ratio;
    skill_probability = in_source.skill_probability;
    mp = in_source.mp;
    max_mp = in_source.max_mp;
    origin_attack_speed_ = in_source.origin_attack_speed_;
    origin_attack_ = in_source.origin_attack_;
    origin_defence_ = in_source.origin_defence_;
    origin_critical_ratio_ = in_source.origin_critical_ratio_;
    origin_dodge_ratio_ = in_source.origin_dodge_ratio_;
    copy_bullet_info(in_source.bullet_info_vec());
    return true;
}

bool unit_stat::push_bullet_info(int in_bullet_type, double in_attack_pos_x, double in_attack_pos_y) {
    if (!bullet_info_vec_ || in_bullet_type == -1) return false;
    bullet_info_vec_->push_back({in_bullet_type, in_attack_pos_x, in_attack_pos_y});
    return true;
}

// The live check comes first in the condition, so a cleared record's list stays empty. On a
// refusal the current value is not recomputed either.
bool unit_stat::buff_attack(double in_ratio, int in_id) {
    if (!bullet_info_vec_ || !push_buff(attack_buffs_, in_ratio, in_id)) return false;
    set_recomputed(attack_, grown_by_buffs(origin_attack_, attack_buffs_));
    return true;
}

bool unit_stat::buff_attack_speed(double in_ratio, int in_id) {
    if (!bullet_info_vec_ || !push_buff(attack_speed_buffs_, in_ratio, in_id)) return false;
    set_recomputed(attack_speed_, interval_after_buffs(origin_attack_speed_, attack_speed_buffs_));
    return true;
}

bool unit_stat::buff_defence(double in_ratio, int in_id) {
    if (!bullet_info_vec_ || !push_buff(defence_buffs_, in_ratio, in_id)) return false;
    set_recomputed(defence_, grown_by_buffs(origin_defence_, defence_buffs_));
    return true;
}

bool unit_stat::buff_critical_ratio(double in_ratio, int in_id) {
    if (!bullet_info_vec_ || !push_buff(critical_ratio_buffs_, in_ratio, in_id)) return false;
    set_recomputed(critical_ratio_, origin_critical_ratio_ + buff_total(critical_ratio_buffs_));
    return true;
}

// The cap limits the result, not the list: an origin of 0.5 with buffs of 0.3 and 0.2 reads 0.9,
// while both buffs are kept in full.
bool unit_stat::buff_dodge_ratio(double in_ratio, int in_id) {
    if (!bullet_info_vec_ || !push_buff(dodge_ratio_buffs_, in_ratio, in_id)) return false;
    set_recomputed(dodge_ratio_, dodge_after_buffs(origin_dodge_ratio_, dodge_ratio_buffs_));
    return true;
}

// Works from the remaining list: with origin 100 and buffs of 0.2 and 0.3, removing the first
// gives 130.
bool unit_stat::restore_attack(int in_id) {
    if (!bullet_info_vec_ || !remove_buff(attack_buffs_, in_id)) return false;
    set_recomputed(attack_, grown_by_buffs(origin_attack_, attack_buffs_));
    return true;
}

// Subtracting a removed buff from a floored interval would go wrong, hence the fresh start from
// the origin: 1.0 second with 0.5 and 0.6 stands at 0.1, and without the 0.6 it returns to 0.5.
bool unit_stat::restore_attack_speed(int in_id) {
    if (!bullet_info_vec_ || !remove_buff(attack_speed_buffs_, in_id)) return false;
    set_recomputed(attack_speed_, interval_after_buffs(origin_attack_speed_, attack_speed_buffs_));
    return true;
}

bool unit_stat::restore_defence(int in_id) {
    if (!bullet_info_vec_ || !remove_buff(defence_buffs_, in_id)) return false;
    set_recomputed(defence_, grown_by_buffs(origin_defence_, defence_buffs_));
    return true;
}

// Once the last buff is gone the value equals the origin exactly, with no rounding left over from
// earlier sums.
bool unit_stat::restore_critical_ratio(int in_id) {
    if (!bullet_info_vec_ || !remove_buff(critical_ratio_buffs_, in_id)) return false;
    set_recomputed(critical_ratio_, origin_critical_ratio_ + buff_total(critical_ratio_buffs_));
    return true;
}

// From 0.5 with buffs of 0.3 and 0.2, capped at 0.9, removing the 0.2 gives 0.8.
bool unit_stat::restore_dodge_ratio(int in_id) {
    if (!bullet_info_vec_ || !remove_buff(dodge_ratio_buffs_, in_id)) return false;
    set_recomputed(dodge_ratio_, dodge_after_buffs(origin_dodge_ratio_, dodge_ratio_buffs_));
    return true;
}

// The lists must be emptied before the recomputation, which then finds totals of 0 and falls back
// to the origins, still within the interval floor and the dodge cap. Hit points, mana and the
// other public fields are not touched.
bool unit_stat::reset() {
    if (!bullet_info_vec_) return false;
    for (buff_list* buffs :
         {&attack_speed_buffs_, &attack_buffs_, &defence_buffs_, &critical_ratio_buffs_, &dodge_ratio_buffs_})
        buffs->clear();
    set_recomputed(attack_speed_, interval_after_buffs(origin_attack_speed_, attack_speed_buffs_));
    set_recomputed(attack_, grown_by_buffs(origin_attack_, attack_buffs_));
    set_recomputed(defence_, grown_by_buffs(origin_defence_, defence_buffs_));
    set_recomputed(critical_ratio_, origin_critical_ratio_ + buff_total(critical_ratio_buffs_));
    set_recomputed(dodge_ratio_, dodge_after_buffs(origin_dodge_ratio_, dodge_ratio_buffs_));
    return true;
}

// Critical damage is accepted with true although no value changes.
bool unit_stat::buff_origin(int in_stat_index, double in_value) {
    if (!bullet_info_vec_ || in_value == 0) return false;
    return change_origin(*this, in_stat_index, in_value, false);
}

bool unit_stat::buff_origin_ratio(int in_stat_index, double in_value) {
    if (!bullet_info_vec_ || in_value == 0) return false;
    return change_origin(*this, in_stat_index, in_value, true);
}

} // namespace packbound::obj
