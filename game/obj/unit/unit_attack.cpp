/*
 * Carries an ordinary attack from the choice of a target to its bullets. attack() lists the
 * target, starts the wait for the next attack and begins the swing; attack_internal() turns the
 * list into bullets, directly when there is no swing to wait for. A counter raised with each new
 * list tells a shot whether its list is still the current one. attack_spread() stands apart: it
 * takes its targets from the caller and touches neither list nor wait.
 */
#include "game/obj/monster/ui/monster.h"
#include <utility>

#include "engine/runtime/random.h"
#include "game/logic/util/chance.h"
#include "game/obj/bullet/bullet_manager.h"
#include "game/obj/unit/data/ability_triggers.h"
#include "game/obj/unit/model/unit_model.h"
#include "game/obj/unit/unit.h"
#include "game/sound/sound_manager.h"

// How a fighter makes an ordinary attack.
namespace packbound::obj {
namespace {

/// Seconds between the bullets of one shot.
constexpr double VOLLEY_INTERVAL = 0.2;

} // namespace

// True only when the target changes. A missing or dead one clears the current target, and the same
// one again changes nothing, not even the facing.
bool unit::unit::set_attack_target(const unit* in_target) {
    if (!in_target || in_target->is_dead()) {
        data_.reset_target();
        return false;
    }
    if (in_target->id() == data_.target_id) return false;
    data_.target_id = in_target->id();
    face(*this, *in_target);
    return true;
}

// Equal centres count as right: a fighter at 300 turns left for a target at 120, but right for one
// at 300 or 420.
void unit::face(unit& io_unit, const unit& in_target) {
    io_unit.data().target_dir = io_unit.center_x() > in_target.center_x() ? unit_enum::DIR_LEFT : unit_enum::DIR_RIGHT;
}

bool unit::unit::reset_target() {
    if (is_dead()) return false;
    data_.reset_target();
    return true;
}

bool unit::unit::attack(unit* in_target) {
    if (!in_target || in_target->is_dead() || disposed()) return false;
    attack_target_vec_.clear();
    attack_target_vec_.emplace_back(in_target);
    // List and counter must be renewed before the swing starts, since ani_attack_start() may shoot
    // from within.
    ++attack_target_generation_;
    add_cooltime_attack(false);
    // Without a figure to swing it shoots at once.
    if (!ani_attack_start()) {
        attack_internal(true, -1);
        ani_idle();
    }
    return true;
}

bool unit::unit::add_cooltime_attack(bool in_need_reset) {
    if (disposed()) return false;
    if (in_need_reset) remove_cooltime(cooltime_enum::TYPE_ATTACK);
    add_cooltime(cooltime_enum::TYPE_ATTACK, stat_.attack_speed(), false, true);
    return true;
}

bool unit::unit::ani_attack_start() {
    if (!model_) return false;
    if (!is_clocking_and_no_motion()) return model_->ani_attack_start();
    // Shoots without a swing and still answers true, or attack() would shoot a second time.
    attack_internal(true, -1);
    return true;
}

bool unit::unit::ani_attack_point() { return model_ && model_->ani_attack_point(); }

bool unit::unit::attack_internal(bool in_need_remove_target, int in_skill_index) {
    // A hit may land at once and provoke an attack of this fighter's own that replaces the list: the shot walks a
    // copy, and leaves a list made meanwhile to that attack.
    const unit_vec targets(attack_target_vec_.begin(), attack_target_vec_.end());
    if (targets.empty()) return false;
    const unsigned walked = attack_target_generation_;

    const std::vector<unit_bullet_info> bullets = std::as_const(stat_).bullet_info_vec();
    // One draw for the whole shot: every target gets the same effect.
    const optional_effect effect = in_skill_index == -1 ? ability_data_.use_ability_attack(*this) : std::nullopt;
    // A drawn effect brings its own skill index; an index from the caller other than -1 prevents
    // the draw and is kept.
    const int skill_index = effect ? effect->index() : in_skill_index;
    const double add_ratio = ability_data_.attack_damage_add_ratio();
    const double boss_ratio = ability_data_.attack_damage_add_ratio_at_boss();
    const double berserker_ratio = ability_data_.berserker_mode_attack_damage_add_ratio();
    for (unit* target : targets) {
        // An earlier blow of this same shot may have felled a later target.
        if (!target || target->is_dead()) continue;
        const int attack = calc_atk(*target);
        // Starts afresh for each target, so that a boss's bonus does not carry over. With ratios
        // of 0.1 in general, 0.2 for bosses and 0.3 for the berserker mode, a boss gets 0.6 and an
        // ordinary monster beside it 0.4.
        double ratio = add_ratio;
        if (const auto* const monster = monster::monster_of(target); monster && monster->is_origin_boss_type())
            ratio += boss_ratio;
        if (is_berserker_mode()) ratio += berserker_ratio;
        if (bullets.empty()) {
            // Without bullets of its own, a fighter lands one blow from which nothing flies.
            bullet_manager::getInstance().make_bullet(this, target, attack, is_critical(), buff_enum::TYPE_NONE, -1, 0,
                                                      0, skill_index, effect, 0, ratio);
        } else {
            attack_internal_multiple(*target, bullets, attack, ratio, skill_index, effect);
        }
    }
    // If the counter went from 4 to 5 during the walk, the list belongs to the newer attack and
    // stays.
    if (in_need_remove_target && attack_target_generation_ == walked) attack_target_reset();
    attack_sound();
    return true;
}

bool unit::unit::attack_internal_multiple(unit& in_target, const std::vector<unit_bullet_info>& in_bullets,
                                          int in_attack, double in_ratio, int in_skill_index,
                                          const optional_effect& in_effect) {
    // Only the first bullet carries the skill or the effect.
    double delay = 0;
    int skill_index = in_skill_index;
    optional_effect effect = in_effect;
    for (const unit_bullet_info& info : in_bullets) {
        bullet_manager::getInstance().make_bullet(this, &in_target, in_attack, is_critical(), buff_enum::TYPE_NONE,
                                                  info.bullet_type, info.attack_pos_x(), info.attack_pos_y(),
                                                  skill_index, effect, delay, in_ratio);
        // Three bullets get delays of 0, 0.2 and 0.4 seconds, each with a critical draw of its
        // own.
        delay += VOLLEY_INTERVAL;
        skill_index = -1;
        effect.reset();
    }
    return true;
}

// One bullet per target, with the plain attack value and an added ratio of 0, so the ability
// bonuses of attack_internal() play no part.
bool unit::attack_spread(unit& io_shooter, const unit_vec& in_targets, double in_interval) {
    const std::vector<unit_bullet_info> kinds = std::as_const(io_shooter.stat()).bullet_info_vec();
    if (kinds.empty()) return false;
    for (std::size_t shot = 0; shot < in_targets.size(); ++shot) {
        // The kinds take turns: with two kinds, five targets get kinds 0, 1, 0, 1, 0.
        const unit_bullet_info& kind = kinds[shot % kinds.size()];
        bullet_manager::getInstance().make_bullet(&io_shooter, in_targets[shot], io_shooter.stat().attack(),
                                                  io_shooter.is_critical(), buff_enum::TYPE_NONE, kind.bullet_type,
                                                  kind.attack_pos_x(), kind.attack_pos_y(), -1, std::nullopt,
                                                  static_cast<double>(shot) * in_interval, 0);
    }
    return true;
}

int unit::unit::calc_atk(const unit&) const { return disposed() ? 0 : stat_.attack(); }

// Draws anew at each call: a ratio of 0.25 lets a draw of 0.2 pass and one of 0.3 fail.
bool unit::unit::is_critical() const { return !disposed() && engine::random() <= stat_.critical_ratio(); }

bool unit::unit::attack_sound() const {
    // Both ends count, hence the added one; the attack sounds must be numbered without a gap.
    constexpr int SOUND_COUNT = sound_enum::SOUND_ATTACK_5 - sound_enum::SOUND_ATTACK_1 + 1;
    sound_manager::getInstance().play_effect(sound_enum::SOUND_ATTACK_1 +
                                             static_cast<int>(chance::position(SOUND_COUNT)));
    return true;
}

} // namespace packbound::obj
