#pragma once

#include <optional>
#include <span>
#include <vector>

#include "game/obj/unit/data/unit_bullet_info.h"

namespace packbound::obj {

struct unit_base_stat;

/// One timed buff of a stat, known by the id of the cooltime that times it.
class unit_stat_buff_info {
public:
    /// Without a timer the id is -1.
    unit_stat_buff_info(int in_id = -1, double in_ratio = 0) : id_(in_id), ratio_(in_ratio) {}

    int id() const { return id_; }
    double ratio() const { return ratio_; }

private:
    int id_;
    double ratio_;
};

/// A stat that its record's owner may write until the record is cleared; stores to an integer keep the whole part.
template <class T> class unit_stat_value {
public:
    unit_stat_value(T in_value) : value_(in_value) {}
    unit_stat_value(const unit_stat_value&) = default;
    unit_stat_value& operator=(const unit_stat_value& in_other) { return *this = in_other.value_; }
    unit_stat_value& operator=(double in_value) {
        if (!is_locked_) value_ = static_cast<T>(in_value);
        return *this;
    }
    unit_stat_value& operator+=(double in_value) { return *this = value_ + in_value; }
    unit_stat_value& operator-=(double in_value) { return *this = value_ - in_value; }
    unit_stat_value& operator*=(double in_value) { return *this = value_ * in_value; }
    unit_stat_value& operator++() { return *this += 1; }
    unit_stat_value& operator--() { return *this -= 1; }

    operator T() const { return value_; }
    T get() const { return value_; }

    /// Leaves the value at its neutral reading for good.
    void lock(T in_neutral) {
        value_ = in_neutral;
        is_locked_ = true;
    }

private:
    T value_;
    bool is_locked_ = false;
};

/// A fighter's stats as they stand. Five of them are an origin value changed by a list of timed buffs.
class unit_stat {
private:
    // The record's fields, in their order.
    double attack_speed_ = 0;
    int attack_ = 0;
    int defence_ = 0;
    double critical_ratio_ = 0;
    double dodge_ratio_ = 0;
    double origin_attack_speed_ = 0;
    int origin_attack_ = 0;
    int origin_defence_ = 0;
    double origin_critical_ratio_ = 0;
    double origin_dodge_ratio_ = 0;
    std::vector<unit_stat_buff_info> attack_speed_buffs_;
    std::vector<unit_stat_buff_info> attack_buffs_;
    std::vector<unit_stat_buff_info> defence_buffs_;
    std::vector<unit_stat_buff_info> critical_ratio_buffs_;
    std::vector<unit_stat_buff_info> dodge_ratio_buffs_;

public:
    /// Takes from the base whatever does not grow with the level.
    bool set_using_base_stat(const unit_base_stat& in_base);
    /// Copies every value but keeps this record's own timed buffs.
    bool clone(const unit_stat& in_source);

private:
    /// Anew from the source, each entry through `push_bullet_info`.
    void copy_bullet_info(const std::vector<unit_bullet_info>& in_source);

public:
    /// Refuses the bullet type -1.
    bool push_bullet_info(int in_bullet_type, double in_attack_pos_x, double in_attack_pos_y);

    // A buff is refused for a negative id and for an id that the stat already has.
    bool buff_attack(double in_ratio, int in_id);
    bool buff_attack_speed(double in_ratio, int in_id);
    bool buff_defence(double in_ratio, int in_id);
    bool buff_critical_ratio(double in_ratio, int in_id);
    bool buff_dodge_ratio(double in_ratio, int in_id);

    bool restore_attack(int in_id);
    bool restore_attack_speed(int in_id);
    bool restore_defence(int in_id);
    bool restore_critical_ratio(int in_id);
    bool restore_dodge_ratio(int in_id);

    /// Drops every timed buff.
    bool reset();

    /// Raises a stat for good by a flat amount. False for a value of 0 or an unknown stat.
    bool buff_origin(int in_stat_index, double in_value);
    /// The same, but attack, defence, hit points and mana grow by that share of themselves.
    bool buff_origin_ratio(int in_stat_index, double in_value);

    // These set the origin and the current value alike; running buffs show again at the next recomputation.
    bool set_origin_attack(int in_value);
    bool set_origin_defence(int in_value);
    bool set_origin_attack_speed(double in_value);
    bool set_origin_critical_ratio(double in_value);
    bool set_origin_dodge_ratio(double in_value);

    /// Ends the record: it reads neutral values (-1 for the skill's cooltime, duration and index and for three
    /// origins) and its operations change nothing.
    bool clear();

    /// Seconds between two attacks.
    double attack_speed() const { return attack_speed_; }
    int attack() const { return attack_; }
    int defence() const { return defence_; }
    double critical_ratio() const { return critical_ratio_; }
    double dodge_ratio() const { return dodge_ratio_; }
    double origin_attack_speed() const { return origin_attack_speed_; }
    int origin_attack() const { return origin_attack_; }
    int origin_defence() const { return origin_defence_; }
    double origin_critical_ratio() const { return origin_critical_ratio_; }
    double origin_dodge_ratio() const { return origin_dodge_ratio_; }
    // The running timed buffs of each stat, in the order they came.
    const std::vector<unit_stat_buff_info>& attack_speed_buffs() const { return attack_speed_buffs_; }
    const std::vector<unit_stat_buff_info>& attack_buffs() const { return attack_buffs_; }
    const std::vector<unit_stat_buff_info>& defence_buffs() const { return defence_buffs_; }
    const std::vector<unit_stat_buff_info>& critical_ratio_buffs() const { return critical_ratio_buffs_; }
    const std::vector<unit_stat_buff_info>& dodge_ratio_buffs() const { return dodge_ratio_buffs_; }

    unit_stat_value<int> hp = 0;
    unit_stat_value<int> max_hp = 0;
    /// 0 short, 1 middle, 2 long.
    unit_stat_value<int> range = 0;
    unit_stat_value<double> move_speed = 0;
    unit_stat_value<double> range_offset = 0;
    unit_stat_value<int> skill_index = -1;
    unit_stat_value<int> skill_cooltime = 0;
    unit_stat_value<int> skill_duration = 0;
    unit_stat_value<double> skill_ratio = 0;
    unit_stat_value<double> skill_probability = 0;
    unit_stat_value<int> mp = 0;
    unit_stat_value<int> max_mp = 0;
    /// The list itself is read only; entries go in through `push_bullet_info`, and each entry keeps its own access.
    /// A cleared record has none, which reads as empty.
    std::span<unit_bullet_info> bullet_info_vec() {
        return bullet_info_vec_ ? std::span<unit_bullet_info>(*bullet_info_vec_) : std::span<unit_bullet_info>();
    }
    const std::vector<unit_bullet_info>& bullet_info_vec() const;
    bool is_max_hp() const { return hp >= max_hp; }

private:
    /// Absent once the record is cleared, which leaves it inert.
    std::optional<std::vector<unit_bullet_info>> bullet_info_vec_{std::in_place};
};

} // namespace packbound::obj
