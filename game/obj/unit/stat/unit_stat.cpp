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

constexpr double MIN_ATTACK_INTERVAL = 0.1;
constexpr double MAX_DODGE_RATIO = 0.9;

double shorten_interval(double in_origin, double in_total) {
    return std::max(MIN_ATTACK_INTERVAL, in_origin - in_origin * in_total);
}

double buff_total(const std::vector<unit_stat_buff_info>& in_buffs) {
    double total = 0;
    for (const auto& buff : in_buffs) total += buff.ratio();
    return total;
}

template <class T> void set_recomputed(T& out_current, double in_value) {
    const T before = out_current;
    out_current = static_cast<T>(in_value);
    if (conf::is_debug())
        logic::log::log::getInstance().print_trace("unit_stat", "recomputed " + std::to_string(before) + " -> " +
                                                                    std::to_string(out_current));
}

} // namespace

void unit_stat::recompute_attack_speed() {
    set_recomputed(attack_speed_, shorten_interval(origin_attack_speed_, buff_total(attack_speed_buffs_)));
}

void unit_stat::recompute_attack() {
    set_recomputed(attack_, engine::to_int(origin_attack_ + origin_attack_ * buff_total(attack_buffs_)));
}

void unit_stat::recompute_defence() {
    set_recomputed(defence_, engine::to_int(origin_defence_ + origin_defence_ * buff_total(defence_buffs_)));
}

void unit_stat::recompute_critical_ratio() {
    set_recomputed(critical_ratio_, origin_critical_ratio_ + buff_total(critical_ratio_buffs_));
}

void unit_stat::recompute_dodge_ratio() {
    set_recomputed(dodge_ratio_, std::min(MAX_DODGE_RATIO, origin_dodge_ratio_ + buff_total(dodge_ratio_buffs_)));
}

bool unit_stat::set_origin_attack(int in_value) {
    if (is_cleared_) return false;
    attack_ = origin_attack_ = in_value;
    return true;
}

bool unit_stat::set_origin_defence(int in_value) {
    if (is_cleared_) return false;
    defence_ = origin_defence_ = in_value;
    return true;
}

bool unit_stat::set_origin_attack_speed(double in_value) {
    if (is_cleared_) return false;
    attack_speed_ = origin_attack_speed_ = std::max(MIN_ATTACK_INTERVAL, in_value);
    return true;
}

bool unit_stat::set_origin_critical_ratio(double in_value) {
    if (is_cleared_) return false;
    critical_ratio_ = origin_critical_ratio_ = in_value;
    return true;
}

bool unit_stat::set_origin_dodge_ratio(double in_value) {
    if (is_cleared_) return false;
    dodge_ratio_ = origin_dodge_ratio_ = in_value;
    return true;
}

bool unit_stat::clear() {
    *this = {};
    for (unit_stat_value<int>* value : {&hp, &max_hp, &range, &mp, &max_mp}) value->lock(0);
    for (unit_stat_value<int>* value : {&skill_index, &skill_cooltime, &skill_duration}) value->lock(-1);
    for (unit_stat_value<double>* value : {&move_speed, &range_offset, &skill_ratio, &skill_probability})
        value->lock(0);
    origin_attack_speed_ = origin_critical_ratio_ = origin_dodge_ratio_ = -1;
    is_cleared_ = true;
    return true;
}

void unit_stat::copy_bullet_info(const std::vector<unit_bullet_info>& in_source) {
    bullet_info_vec_.clear();
    for (const unit_bullet_info& info : in_source)
        push_bullet_info(info.bullet_type, info.attack_pos_x(), info.attack_pos_y());
}

bool unit_stat::set_using_base_stat(const unit_base_stat& in_base) {
    if (is_cleared_) return false;
    range = in_base.range;
    range_offset = in_base.range_offset;
    move_speed = in_base.move_speed;
    set_origin_attack_speed(in_base.attack_speed);
    set_origin_critical_ratio(in_base.critical_ratio);
    set_origin_dodge_ratio(in_base.dodge_ratio);
    skill_index = in_base.skill_index;
    skill_cooltime = in_base.skill_cooltime;
    skill_duration = in_base.skill_duration;
    skill_ratio = in_base.skill_ratio;
    skill_probability = in_base.skill_probability;
    copy_bullet_info(in_base.bullet_info_vec());
    return true;
}

bool unit_stat::clone(const unit_stat& in_source) {
    if (is_cleared_) return false;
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
    if (is_cleared_ || in_bullet_type == -1) return false;
    bullet_info_vec_.push_back({in_bullet_type, in_attack_pos_x, in_attack_pos_y});
    return true;
}

bool unit_stat::push_buff(buff_vec& in_buffs, double in_ratio, int in_id, recompute_step in_recompute) {
    const auto has_id = [in_id](const unit_stat_buff_info& in_buff) { return in_buff.id() == in_id; };
    if (is_cleared_ || in_id < 0 || std::any_of(in_buffs.begin(), in_buffs.end(), has_id)) return false;
    in_buffs.emplace_back(in_id, in_ratio);
    (this->*in_recompute)();
    return true;
}

bool unit_stat::remove_buff(buff_vec& in_buffs, int in_id, recompute_step in_recompute) {
    if (is_cleared_ || in_id < 0) return false;
    const auto found = std::find_if(in_buffs.begin(), in_buffs.end(),
                                    [in_id](const unit_stat_buff_info& in_buff) { return in_buff.id() == in_id; });
    if (found == in_buffs.end()) return false;
    in_buffs.erase(found);
    (this->*in_recompute)();
    return true;
}

bool unit_stat::buff_attack(double in_ratio, int in_id) {
    return push_buff(attack_buffs_, in_ratio, in_id, &unit_stat::recompute_attack);
}

bool unit_stat::buff_attack_speed(double in_ratio, int in_id) {
    return push_buff(attack_speed_buffs_, in_ratio, in_id, &unit_stat::recompute_attack_speed);
}

bool unit_stat::buff_defence(double in_ratio, int in_id) {
    return push_buff(defence_buffs_, in_ratio, in_id, &unit_stat::recompute_defence);
}

bool unit_stat::buff_critical_ratio(double in_ratio, int in_id) {
    return push_buff(critical_ratio_buffs_, in_ratio, in_id, &unit_stat::recompute_critical_ratio);
}

bool unit_stat::buff_dodge_ratio(double in_ratio, int in_id) {
    return push_buff(dodge_ratio_buffs_, in_ratio, in_id, &unit_stat::recompute_dodge_ratio);
}

bool unit_stat::restore_attack(int in_id) { return remove_buff(attack_buffs_, in_id, &unit_stat::recompute_attack); }

bool unit_stat::restore_attack_speed(int in_id) {
    return remove_buff(attack_speed_buffs_, in_id, &unit_stat::recompute_attack_speed);
}

bool unit_stat::restore_defence(int in_id) { return remove_buff(defence_buffs_, in_id, &unit_stat::recompute_defence); }

bool unit_stat::restore_critical_ratio(int in_id) {
    return remove_buff(critical_ratio_buffs_, in_id, &unit_stat::recompute_critical_ratio);
}

bool unit_stat::restore_dodge_ratio(int in_id) {
    return remove_buff(dodge_ratio_buffs_, in_id, &unit_stat::recompute_dodge_ratio);
}

bool unit_stat::reset() {
    if (is_cleared_) return false;
    for (buff_vec* buffs :
         {&attack_speed_buffs_, &attack_buffs_, &defence_buffs_, &critical_ratio_buffs_, &dodge_ratio_buffs_})
        buffs->clear();
    recompute_attack_speed();
    recompute_attack();
    recompute_defence();
    recompute_critical_ratio();
    recompute_dodge_ratio();
    return true;
}

bool unit_stat::buff_origin(int in_stat_index, double in_value) {
    return change_origin(in_stat_index, in_value, false);
}

bool unit_stat::buff_origin_ratio(int in_stat_index, double in_value) {
    return change_origin(in_stat_index, in_value, true);
}

bool unit_stat::change_origin(int in_stat_index, double in_value, bool in_is_ratio) {
    if (is_cleared_ || in_value == 0) return false;
    const double before = value_of(in_stat_index);
    const auto raised = [&](double in_amount) {
        return engine::to_int(in_amount + (in_is_ratio ? in_amount * in_value : in_value));
    };
    switch (in_stat_index) {
    case stat_enum::INDEX_ATTACK: set_origin_attack(raised(attack())); break;
    case stat_enum::INDEX_DEFENCE: set_origin_defence(raised(defence())); break;
    case stat_enum::INDEX_HP: hp = raised(hp); break;
    case stat_enum::INDEX_MP: mp = raised(mp); break;
    case stat_enum::INDEX_ATTACK_SPEED: set_origin_attack_speed(shorten_interval(attack_speed(), in_value)); break;
    case stat_enum::INDEX_DODGE_RATIO: set_origin_dodge_ratio(dodge_ratio() + in_value); break;
    case stat_enum::INDEX_CRITICAL_RATIO: set_origin_critical_ratio(critical_ratio() + in_value); break;
    case stat_enum::INDEX_CRITICAL_DAMAGE: return true; // nothing changes, so there is nothing to trace
    default: return false;
    }
    if (conf::is_debug())
        logic::log::log::getInstance().print_trace(
            "unit_stat", "stat " + std::to_string(in_stat_index) + " raised by " + std::to_string(in_value) + ": " +
                             std::to_string(before) + " -> " + std::to_string(value_of(in_stat_index)));
    return true;
}

double unit_stat::value_of(int in_stat_index) const {
    switch (in_stat_index) {
    case stat_enum::INDEX_ATTACK: return attack();
    case stat_enum::INDEX_DEFENCE: return defence();
    case stat_enum::INDEX_HP: return hp;
    case stat_enum::INDEX_MP: return mp;
    case stat_enum::INDEX_ATTACK_SPEED: return attack_speed();
    case stat_enum::INDEX_DODGE_RATIO: return dodge_ratio();
    case stat_enum::INDEX_CRITICAL_RATIO: return critical_ratio();
    default: return 0;
    }
}

} // namespace packbound::obj
