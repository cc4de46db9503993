/*
 * Takes a hit through the fighter's defences to the loss of health, and runs statuses from start
 * to end. hurt() asks the shield first, then immunity and dodge, and only then lets
 * hurt_internal() lower the health and call on the abilities of both sides. A timed status has a
 * timer with an id: do_skill_effect() starts it, cooltime_1sec_passed() deals damage for those
 * that hurt, and end_cooltime() has it undone. Stat boosts are filed under that id, so it has to
 * travel with them.
 */
#include <algorithm>

#include "engine/runtime/numbers.h"
#include "game/logic/game/game_etc_manager.h"
#include "game/logic/game/game_manager.h"
#include "game/obj/buff/buff_list.h"
#include "game/obj/unit/data/ability_triggers.h"
#include "game/obj/unit/model/unit_model.h"
#include "game/obj/unit/ui/ui_scene.h"
#include "game/obj/unit/unit.h"
#include "game/obj/unit/util/util_hurt.h"
#include "game/obj/unit/util/util_skill.h"
#include "game/sound/sound_manager.h"

// How a fighter takes hits, and how statuses start, tick and end on it.
namespace packbound::obj {
namespace {

constexpr double CLOAKED_ALPHA = 0.2;

/// Stat boosts add up when applied again; every other status restarts its one timer.
constexpr bool is_stacking(int in_type) {
    // Holds only while the boosts are numbered in one unbroken run, from attack speed to defence.
    return in_type >= cooltime_enum::TYPE_ATTACK_SPEED_UP && in_type <= cooltime_enum::TYPE_DEFENCE_UP;
}

} // namespace

// True only when health was lost. A blow caught by the shield may still be reflected, a dodge or
// immunity shows a miss, and a blow worked out to less than 1 shows nothing.
bool unit::unit::hurt(unit* in_from, int in_damage, int in_damage_type, double in_damage_add_ratio, int in_skill_index,
                      int in_dps_buff_type, bool in_is_enable_reflect) {
    if (buff_shield_hurt()) {
        check_reflect_attack_when_shield(in_from, in_damage, in_damage_type, in_damage_add_ratio, in_skill_index,
                                         in_dps_buff_type, in_is_enable_reflect);
        return false;
    }
    if (is_skill_immunity(in_skill_index) || util_hurt::getInstance().is_dodge(this, in_damage_type)) {
        hurt_effect(0, unit_enum::DAMAGE_TYPE_NORMAL, -1, -1, -1);
        return false;
    }
    if (!hurt_internal(in_damage, in_damage_type, in_damage_add_ratio, in_skill_index, in_from, in_dps_buff_type,
                       in_is_enable_reflect))
        return false;
    refresh_hp_gauge();
    ani_hurt(is_moving(), in_damage_type);
    return true;
}

// The shield protects for as long as its icon shows, which outlasts its timer by the fade.
buff_abstract* unit::unit::buff_get(int in_type) const {
    return ui_ && ui_->buff_list() ? ui_->buff_list()->get_buff(in_type) : nullptr;
}

bool unit::unit::buff_shield_hurt() {
    // Casting a null pointer gives null, so a missing overlay, icon list or shield icon all end in
    // the same refusal.
    auto* bubble = dynamic_cast<buff_shield*>(buff_get(buff_enum::TYPE_SHIELD));
    if (!bubble) return false;
    bubble->hurt_ani();
    sound_manager::getInstance().play_effect(sound_enum::SOUND_BUFF_WATER_SHIELD);
    return true;
}

bool unit::unit::is_skill_immunity(int in_skill_index) const {
    // These two skills are their casters' ordinary attacks.
    const bool is_ordinary = in_skill_index == -1 || in_skill_index == skill_enum::INDEX_FIREBALL_ANDURIEL ||
                             in_skill_index == skill_enum::INDEX_FIREBALL_MELISA;
    return !is_ordinary && ability_data_.is_skill_immunity();
}

bool unit::unit::hurt_internal(int in_damage, int in_damage_type, double in_damage_add_ratio, int in_skill_index,
                               unit* in_from, int in_dps_buff_type, bool in_is_enable_reflect) {
    if (is_dead()) return false;
    double ratio = in_damage_add_ratio;
    // The bonus comes from the attacker's abilities but depends on this fighter's bleeding: 0.2
    // from the caller and 0.1 from the attacker make 0.3.
    if (in_from && get_cooltime(cooltime_enum::TYPE_BLEEDING))
        ratio += in_from->ability_data_.target_attack_damage_add_when_bleeding();
    const int damage = util_hurt::getInstance().calc_damage(this, in_damage, in_damage_type, ratio, in_from);
    if (damage < 1) return false;

    // Health falls before the abilities run, so one that looks at it sees the state after the
    // blow. They are given the worked-out damage, not the raw figure.
    stat_.hp -= damage;
    hurt_effect(damage, in_damage_type, in_skill_index, in_dps_buff_type,
                in_from ? in_from->unit_type() : NO_UNIT_TYPE);
    ability_data_.use_ability_when_hurt(*this, in_from, damage, in_skill_index);
    if (in_is_enable_reflect) check_skill_reflect(in_skill_index, damage, in_from);
    if (in_from) in_from->ability_data_.use_ability_blood_sucking(*in_from, *this, damage);
    return true;
}

// A damage of 0 shows as a miss.
bool unit::unit::hurt_effect(int in_damage, int in_damage_type, int in_skill_index, int in_dps_buff_type,
                             int in_from_unit_type) const {
    game_etc_manager& requests = game_etc_manager::getInstance();
    // A miss makes no impact effect, but its text is still asked for below.
    if (in_damage > 0) {
        const int type = effect_enum::get_hurt_effect_type(in_damage_type, in_skill_index, hurt_effect_default_type());
        requests.make_effect(type, center_x(), center_y(), in_from_unit_type);
    }
    requests.make_effect_string(in_damage, in_damage_type, center_x(), center_y(), in_dps_buff_type);
    return true;
}

bool unit::unit::ani_hurt(bool in_is_moving, int in_damage_type) {
    // hurt() calls this after health has fallen, so a fighter killed by the blow does not flinch.
    return !is_dead() && model_ && !is_clocking_and_no_motion() && model_->ani_hurt(in_is_moving, in_damage_type);
}

bool unit::unit::add_hp(int in_value) {
    if (in_value < 1 || is_dead() || is_max_hp()) return false;
    // Fills up to the maximum at most: at 90 of 100, healing 25 adds 10.
    stat_.hp += std::min(in_value, stat_.max_hp - stat_.hp);
    refresh_hp_gauge();
    return true;
}

bool unit::unit::revival_hp(double in_hp_ratio) {
    // Sets the health instead of adding to it, and unlike add_hp() does not refuse the dead. With
    // a maximum of 200, a ratio of 0.5 gives 100, and 1.5 stops at 200.
    stat_.hp = std::min(engine::to_int(stat_.max_hp * in_hp_ratio), stat_.max_hp.get());
    show_hp_gauge();
    refresh_hp_gauge();
    return true;
}

bool unit::unit::dispatch_refresh_hp_gauge() const {
    game_manager::getInstance().dispatch_event(game_enum::EVENT_HP_GAUGE_REFRESH,
                                               {unit_type(), index_, hp_ratio(*this)});
    return true;
}

bool unit::unit::do_skill_effect(const skill_effect_data& in_effect) {
    if (in_effect.buff_index() == buff_enum::TYPE_NONE ||
        !util_skill::getInstance().is_skill_effect_enable(*this, in_effect))
        return false;
    const int type = cooltime_enum::convert_cooltime_type_from_buff_type(in_effect.buff_index());
    int id = -1;
    // A buff without a timer type skips timer and icon, and reaches status_change() with the id
    // -1.
    if (type != -1) {
        // While one slow runs, a second is refused: it neither deepens nor prolongs the first.
        if (type == cooltime_enum::TYPE_ATTACK_SPEED_DOWN && get_cooltime(type)) return false;
        id = add_cooltime(type, in_effect.duration(), true, !is_stacking(type));
        if (id == -1) return false;
        if (buff_list* const icons = ui_ ? ui_->buff_list() : nullptr) icons->show_buff(in_effect.buff_index());
    }
    util_skill::getInstance().status_change(*this, in_effect, id);
    return true;
}

bool unit::unit::skill_stat_change(int in_buff_type, double in_ratio, double in_duration, int in_cooltime_id) {
    if (disposed()) return false;
    const int type = cooltime_enum::convert_cooltime_type_from_buff_type(in_buff_type);
    // A caller that has already started the timer hands in its id, so that boost and timer end
    // together. Otherwise a timer that stacks with those running is started here.
    const int id = in_cooltime_id != -1 ? in_cooltime_id : add_cooltime(type, in_duration, true, false);
    if (id == -1) return false;
    switch (in_buff_type) {
    case buff_enum::TYPE_ATTACK_SPEED_UP:
    case buff_enum::TYPE_TIME_SLOW:
        // Time slow shares this path with its sign turned: 0.3 is filed as -0.3.
        stat_.buff_attack_speed(in_buff_type == buff_enum::TYPE_TIME_SLOW ? -in_ratio : in_ratio, id);
        // Drops the wait already running, which was measured at the old speed, and starts one at
        // the new.
        add_cooltime_attack(true);
        break;
    case buff_enum::TYPE_ATTACK_SPEED_DOWN: stat_.buff_attack_speed(in_ratio, id); break;
    case buff_enum::TYPE_ATTACK_UP: stat_.buff_attack(in_ratio, id); break;
    case buff_enum::TYPE_CRITICAL_RATIO_UP: stat_.buff_critical_ratio(in_ratio, id); break;
    case buff_enum::TYPE_DEFENCE_UP: stat_.buff_defence(in_ratio, id); break;
    default: return false;
    }
    return true;
}

bool unit::unit::end_cooltime(int in_type, int in_id) {
    // Abilities first, then mana, then statuses.
    for (const auto& ability : ability_triggers::timed_abilities()) {
        // The first ability whose timer type matches takes the call, and nothing below the loop
        // runs for it.
        if (ability_enum::convert_to_cooltime_type(ability.index) != in_type) continue;
        // A try that did not fire still gets its next timer below, or the ability would fall
        // silent.
        const bool did_fire = ability_triggers::use_timed_ability(*this, ability.index);
        // The next rage is counted from the end of this one.
        const bool is_raging = did_fire && ability.index == ability_enum::TYPE_BERSERKER_MODE;
        if (!is_raging)
            check_add_ability_cooltime(ability_triggers::table_access::record(ability_data_, ability.index));
        return true;
    }
    const int buff_type = cooltime_enum::convert_buff_type_from_cooltime_type(in_type);
    switch (in_type) {
    case cooltime_enum::TYPE_BERSERKER_MODE:
        // Its icon fades with the mode, or it would stay over the fighter for good.
        hide_buff(buff_type);
        berserker_mode_end(in_id);
        return true;
    case cooltime_enum::TYPE_ELLY_BERSERKER_MODE: elly_berserker_mode_end(in_id); return true;
    case cooltime_enum::TYPE_MP_AUTO_ADD:
        // Each end of this timer gives one point and starts the next round.
        add_mp(1);
        start_mp_auto_add();
        return true;
    default:
        if (buff_type != buff_enum::TYPE_NONE) hide_buff(buff_type);
        return util_skill::getInstance().status_restore(*this, buff_type, in_id);
    }
}

bool unit::unit::cooltime_1sec_passed(int in_type, double) {
    if (!buff_enum::is_dps_attack(cooltime_enum::convert_buff_type_from_cooltime_type(in_type))) return false;
    if (is_dead()) return true;
    // With no attacker and the skill index -1, neither an attacker's bonus nor skill immunity
    // touches the tick, but shield and dodge are still asked. The figure handed in is at least 1,
    // so a stored 0.4 goes in as 1.
    hurt(nullptr, std::max(1, engine::to_int(data_.hurt_skill_dps())), unit_enum::DAMAGE_TYPE_SKILL_DPS, 0, -1,
         data_.hurt_skill_dps_buff_type, false);
    return true;
}

bool unit::unit::recover_status() {
    if (is_dead()) return false;
    for (const int buff_type : {buff_enum::TYPE_SONATA, buff_enum::TYPE_SHOCK, buff_enum::TYPE_POISON}) {
        // Does by hand what the end of the timer would do; -1 is passed because no particular
        // timer is meant.
        remove_cooltime(cooltime_enum::convert_cooltime_type_from_buff_type(buff_type));
        hide_buff(buff_type);
        util_skill::getInstance().status_restore(*this, buff_type, -1);
    }
    return true;
}

bool unit::unit::unbeatable_start(double in_duration) {
    // A duration of 0.5 gives no shield. From 1 upwards the answer is true, whatever became of the
    // effect.
    if (in_duration < 1) return false;
    do_skill_effect({skill_enum::INDEX_SHIELD, in_duration, 1, 1, buff_enum::TYPE_SHIELD, 0});
    return true;
}

bool unit::unit::reset_buff() {
    // A fighter not yet built has no overlay to clear, and keeps its stats as they are.
    if (disposed() || !ui_) return false;
    stat_.reset();
    // The status whose timer was dropped never ends: its damage would tick again under the next stun.
    data_.reset_hurt_skill_dps();
    // A fighter still cloaked keeps its faint look; any other with a model is made opaque again.
    if (!is_clocking()) unclocking();
    return ui_->buff_list() && ui_->buff_list()->reset();
}

bool unit::unit::hide_buff(int in_type) { return ui_ && ui_->buff_list() && ui_->buff_list()->hide_buff(in_type); }
bool unit::unit::clocking() {
    if (!model_) return false;
    model_->set_alpha(CLOAKED_ALPHA);
    return true;
}

bool unit::unit::unclocking() {
    if (!model_) return false;
    model_->set_alpha(1);
    return true;
}

} // namespace packbound::obj
