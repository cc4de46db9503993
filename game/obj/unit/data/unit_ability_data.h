#pragma once

#include <array>
#include <map>
#include <optional>
#include <variant>

#include "engine/runtime/numbers.h"
#include "game/logic/ability/ability_enum.h"
#include "game/logic/ability/data/ability_stat_data.h"
#include "game/obj/unit/unit_fwd.h"

namespace packbound::logic::equipment::info {
class equipment_info;
}
namespace packbound::logic::cube::info {
class cube_info;
}

namespace packbound::obj {

class unit_equipment_info;
struct unit_inventory_data;
struct ability_table_probe;
namespace ability_triggers {
struct table_access;
}

/// The abilities in force on one fighter, by id. By its effect type an id holds a summed number, a flag, or a record
/// whose probabilities add up. Reading an id that is absent, or of another kind, gives 0, false or null.
class unit_ability_data {
public:
    using ability_stat_data = logic::ability::data::ability_stat_data;
    using equipment_info = logic::equipment::info::equipment_info;

    /// Starts over from the pieces worn, with their set bonuses.
    bool refresh_ability(const unit_equipment_info& in_worn);
    bool refresh_ability_using_equipment_info(const equipment_info* in_weapon, const equipment_info* in_shield,
                                              const equipment_info* in_accessory, const equipment_info* in_accessory2,
                                              const equipment_info* in_armor);

    /// Adds a pet's own ability, when it is one of the few that act through this table.
    bool refresh_ability_using_ability_data(const std::optional<ability_stat_data>& in_data);
    /// Adds a cube's abilities; false when there are none.
    bool refresh_ability_using_cube(const logic::cube::info::cube_info* in_cube);
    /// Adds one ability in the way of its effect type; false for an id that the ability table lacks.
    bool refresh_ability_internal(const ability_stat_data& in_data);
    /// Sets the ability's flag whatever its effect type; false for an id that has no flag here.
    bool init_item_using_etc(const ability_stat_data& in_data);
    bool attack_skill_damage_add_ratio_add(double in_ratio);
    bool attack_damage_add_ratio_add(double in_ratio);
    /// Spends the revival flag; false when it is not set.
    bool use_revival();
    /// Always true.
    bool reset_after_revival() {
        remove_item(logic::ability::ability_enum::TYPE_REVIVAL);
        return true;
    }
    /// Ends the table: every reader answers empty and every adder refuses; always true.
    bool clear() {
        dic_.reset();
        temp_berserker_mode_ability_data_.reset();
        return true;
    }

    // The triggers of the abilities, each told the fighter that holds this set; each answers whether it fired.
    /// After a hit that the fighter survived: its own answers, then those of the attacker's abilities.
    bool use_ability_when_hurt(unit::unit& in_unit, unit::unit* in_from, int in_damage, int in_skill_index) const;
    bool use_ability_blood_sucking(unit::unit& in_to, const unit::unit& in_from, int in_damage) const;
    /// The effect that rides on an ordinary attack this time, if any.
    optional_effect use_ability_attack(const unit::unit& in_unit) const;
    bool use_ability_heal_when_shield_use(unit::unit& in_caster, const unit_vec& in_targets) const;
    bool use_ability_skill_dragons_claw_all(unit::unit& in_unit) const;
    bool use_ability_skill_sword_judge_all(unit::unit& in_unit) const;
    bool use_ability_berserker_mode(unit::unit& in_unit) const;
    bool use_ability_martin_mini_appear(unit::unit& in_unit) const;
    bool use_ability_skill_sonata(unit::unit& in_unit) const;
    bool use_ability_skill_bleeding_all(unit::unit& in_unit) const;
    bool use_ability_skill_heal_wood(unit::unit& in_unit) const;
    bool use_ability_skill_dragons_claw(unit::unit& in_unit) const;
    bool use_ability_martin_appear(unit::unit& in_unit) const;
    bool use_ability_heal_self_cooltime(unit::unit& in_unit) const;
    bool use_ability_skill_dragon_fire_varid(unit::unit& in_unit) const;
    bool use_ability_skill_time_slow(unit::unit& in_unit) const;
    bool use_ability_skeleton_appear(unit::unit& in_unit) const;
    bool use_ability_varid_ghost_appear(unit::unit& in_unit) const;
    bool use_ability_skill_time_stop_all(unit::unit& in_unit) const;
    bool use_ability_skill_fireball(unit::unit& in_unit) const;
    bool use_ability_skill_pink_plare(unit::unit& in_unit) const;
    bool use_ability_skeleton_berserker_mode(unit::unit& in_unit) const;
    bool use_ability_bomb_appear(unit::unit& in_unit) const;
    bool use_ability_heal_self_cooltime2(unit::unit& in_unit) const;
    bool use_ability_judice_appear(unit::unit& in_unit) const;
    bool use_ability_elly_berserker_mode(unit::unit& in_unit) const;
    bool use_ability_skill_bubble_prison(unit::unit& in_unit) const;
    bool use_ability_skill_attack_speed_up_all(unit::unit& in_unit) const;

    // Readers by name, one line for each: the getter and the id it reads. An absent entry gives 0, false or null;
    // a roll draws anew at every read.
#define ABILITY_NUMBER(name, id)                                                                                       \
    double name() const { return get_stat_value(ability_enum::id); }
#define ABILITY_WHOLE(name, id)                                                                                        \
    int name() const { return engine::to_int(get_stat_value(ability_enum::id)); }
#define ABILITY_FLAG(name, id)                                                                                         \
    bool name() const { return get_bool_value(ability_enum::id); }
#define ABILITY_ROLL(name, id)                                                                                         \
    bool name() const {                                                                                                \
        const ability_stat_data* ability = get_ability_stat_data(ability_enum::id);                                    \
        return ability && ability->is_enable_use(1, false);                                                            \
    }
#define ABILITY_ROLLED_RATIO(name, id)                                                                                 \
    double name() const {                                                                                              \
        const ability_stat_data* ability = get_ability_stat_data(ability_enum::id);                                    \
        return ability && ability->is_enable_use(1, false) ? ability->ratio() : 0;                                     \
    }
#define ABILITY_RECORD(name, id)                                                                                       \
    const ability_stat_data* name() const { return get_ability_stat_data(ability_enum::id); }
    ABILITY_NUMBER(skill_damage_reduce_ratio, TYPE_SKILL_DAMAGE_REDUCE)
    ABILITY_NUMBER(skill_cooltime_reduce_ratio, TYPE_SKILL_COOLTIME_REDUCE)
    ABILITY_NUMBER(revival_time_reduce_ratio, TYPE_REVIVAL_TIME_REDUCE)
    ABILITY_NUMBER(skill_blizzard_cooltime_reduce_ratio, TYPE_SKILL_BLIZZARD_COOLTIME_REDUCE)
    ABILITY_NUMBER(berserker_mode_duration_add_time, TYPE_BERSERKER_MODE_DURATION_ADD)
    ABILITY_NUMBER(berserker_mode_damage_add_ratio, TYPE_BERSERKER_MODE_DAMAGE_ADD)
    ABILITY_NUMBER(attack_skill_damage_add_ratio, TYPE_ATTACK_SKILL_DAMAGE_ADD)
    ABILITY_NUMBER(dodge_add_ratio, TYPE_DODGE_RATIO_ADD)
    ABILITY_NUMBER(berserker_mode_prob_add_ratio, TYPE_BERSERKER_MODE_PROB_ADD)
    ABILITY_NUMBER(skill_shield_duration_add_time, TYPE_SKILL_SHIELD_DURATION_ADD)
    ABILITY_NUMBER(skill_shield_cooltime_reduce_ratio, TYPE_SKILL_SHIELD_COOLTIME_REDUCE)
    ABILITY_NUMBER(def_add_ratio, TYPE_DEF_ADD_ALL)
    ABILITY_NUMBER(atk_add_ratio, TYPE_ATK_ADD_ALL)
    ABILITY_NUMBER(exp_all_add_ratio, TYPE_EXP_ALL_ADD)
    ABILITY_NUMBER(atk_and_skill_damage_add_ratio_in_fire_mountain, TYPE_ATTACK_AND_SKILL_DAMAGE_ADD_IN_FIRE_MOUNTAIN)
    ABILITY_NUMBER(attack_damage_add_ratio, TYPE_ATTACK_DAMAGE_ADD)
    ABILITY_NUMBER(atk_add_ratio_at_boss, TYPE_ATK_ADD_AT_BOSS)
    ABILITY_NUMBER(skill_judge_sword_damage_add, TYPE_SKILL_JUDGE_SWORD_DAMAGE_ADD)
    ABILITY_NUMBER(skill_judge_sword_all_and_damage_add, TYPE_SKILL_JUDGE_SWORD_ALL_AND_DAMAGE_ADD)
    ABILITY_NUMBER(skill_heal_ratio_add, TYPE_SKILL_HEAL_RATIO_ADD)
    ABILITY_NUMBER(attack_damage_add_ratio_at_boss, TYPE_ATTACK_DAMAGE_ADD_AT_BOSS)
    ABILITY_NUMBER(akadi_skill_tower_add_and_atk_add, TYPE_AKADI_SKILL_TOWER_ADD)
    ABILITY_NUMBER(equipment_sub_arrow_add_and_atk_add, TYPE_EQUIPMENT_SUB_ARROW_ADD)
    ABILITY_NUMBER(ghost_def_add_ratio, TYPE_GHOST_DEF_ADD)
    ABILITY_NUMBER(ghost_atk_add_ratio, TYPE_GHOST_ATK_ADD)
    ABILITY_WHOLE(skill_cooltime_reduce_sec_all, TYPE_SKILL_COOLTIME_REDUCE_SEC_ALL)
    ABILITY_WHOLE(revival_time_reduce_time, TYPE_REVIVAL_TIME_REDUCE_TIME)
    ABILITY_NUMBER(critical_ratio_add_ratio, TYPE_CRITICAL_RATIO_ADD)
    ABILITY_NUMBER(all_stat_add_ratio, TYPE_ALL_STAT_ADD)
    ABILITY_WHOLE(mumu_skill_count_add, TYPE_MUMU_SKILL_COUNT_ADD)
    ABILITY_WHOLE(skill_reflect_100_percent_count, TYPE_SKILL_REFLECT_100_PERCENT)
    ABILITY_NUMBER(all_attack_damage_reduce_ratio, TYPE_ALL_ATTACK_DAMAGE_REDUCE)
    ABILITY_WHOLE(skill_reflect_50_percent_count, TYPE_SKILL_REFLECT_50_PERCENT)
    ABILITY_NUMBER(skill_fireball_damage_add, TYPE_SKILL_FIREBALL_DAMAGE_ADD)
    ABILITY_NUMBER(def_mid_range_add, TYPE_DEF_MID_RANGE_ADD)
    ABILITY_NUMBER(def_long_range_add, TYPE_DEF_LONG_RANGE_ADD)
    ABILITY_NUMBER(def_mid_long_range_add, TYPE_DEF_MID_LONG_RANGE_ADD)
    ABILITY_NUMBER(skeleton_def_add_ratio, TYPE_SKELETON_DEF_ADD)
    ABILITY_NUMBER(skeleton_archer_attack_damage_add_ratio, TYPE_SKELETON_ARCHER_ATTACK_DAMAGE_ADD)
    ABILITY_WHOLE(skeleton_archer_count_add, TYPE_SKELETON_ARCHER_COUNT_ADD)
    ABILITY_NUMBER(skill_thunder_black_bleeding_prob_add, TYPE_SKILL_THUNDER_BLACK_BLEEDING_PROB_ADD)
    ABILITY_NUMBER(target_attack_damage_add_when_bleeding, TYPE_TARGET_ATTACK_DAMAGE_ADD_WHEN_BLEEDING)
    ABILITY_NUMBER(skill_thunder_black_damage_add_when_blood_4set, TYPE_SKILL_THUNDER_BLACK_DAMAGE_ADD_WHEN_BLOOD_4SET)
    ABILITY_NUMBER(slime_red_stat_add_ratio, TYPE_SLIME_RED_STAT_ADD)
    ABILITY_WHOLE(slime_red_count_add, TYPE_SLIME_RED_COUNT_ADD)
    ABILITY_WHOLE(skill_cooltime_reduce_sec, TYPE_SKILL_COOLTIME_REDUCE_SEC)
    ABILITY_NUMBER(skill_blizzard_damage_add, TYPE_SKILL_BLIZZARD_SKILL_DAMAGE_ADD)
    ABILITY_NUMBER(ice_attack, TYPE_ICE_ATTACK)
    ABILITY_NUMBER(skill_gunbear_damage_add, TYPE_SKILL_GUNBEAR_DAMAGE_ADD)
    ABILITY_NUMBER(skill_shock_damage_add, TYPE_SKILL_SHOCK_DAMAGE_ADD)
    ABILITY_NUMBER(fireball_type_skill_damage_reduce, TYPE_FIREBALL_TYPE_SKILL_DAMAGE_REDUCE)
    ABILITY_NUMBER(hero_berserker_100_percent_when_lene_skill, TYPE_HERO_BERSERKER_100_PERCENT_WHEN_LENE_SKILL)
    ABILITY_NUMBER(berserker_prob_add_when_lene_skill, TYPE_BERSERKER_PROB_ADD_WHEN_LENE_SKILL)
    ABILITY_NUMBER(attack_damage_reduce_ratio, TYPE_ATTACK_DAMAGE_REDUCE)
    ABILITY_NUMBER(attack_damage_reduce_ratio_at_boss, TYPE_ATTACK_DAMAGE_REDUCE_AT_BOSS)
    ABILITY_NUMBER(berserker_mode_attack_damage_add_ratio, TYPE_BERSERKER_MODE_ATTACK_DAMAGE_ADD)
    ABILITY_NUMBER(elly_skill_all_and_damage_add, TYPE_ELLY_SKILL_ALL_AND_DAMAGE_ADD)
    ABILITY_NUMBER(kill_monster, TYPE_KILL_MONSTER)
    ABILITY_NUMBER(unbeatable_after_revival, TYPE_UNBEATABLE_AFTER_REVIVAL)
    ABILITY_NUMBER(reflect_attack_when_shield, TYPE_REFLECT_ATTACK_WHEN_SHIELD)
    double counter_attack_prob() const;
    ABILITY_FLAG(is_status_immunity, TYPE_STATUS_IMMUNITY)
    ABILITY_FLAG(is_agro, TYPE_AGRO)
    ABILITY_ROLL(is_skill_immunity, TYPE_SKILL_IMMUNITY)
    ABILITY_ROLLED_RATIO(skill_miu_cube_hp_ratio, TYPE_SKILL_MIU_CUBE_HP)
    ABILITY_ROLL(is_enable_use_time_trap_all, TYPE_SKILL_TIME_TRAP_ALL)
    ABILITY_ROLL(is_enable_use_pink_flare_all, TYPE_SKILL_PINK_FLARE_ALL)
    ABILITY_ROLL(is_enable_use_shock_all, TYPE_SKILL_SHOCK_ALL)
    ABILITY_ROLL(is_enable_use_heal_all, TYPE_SKILL_HEAL_ALL)
    ABILITY_ROLLED_RATIO(skill_pring_cube_hp_ratio, TYPE_SKILL_PRING_CUBE_HP)
    ABILITY_ROLL(is_momo_live_after_use_skill, TYPE_MOMO_LIVE_AFTER_SKILL_USE)
    ABILITY_ROLL(is_momo_kill_monster_after_use_skill, TYPE_MOMO_KILL_MONSTER_AFTER_SKILL_USE)
    ABILITY_ROLL(is_elly_skill_backstep, TYPE_ELLY_SKILL_BACKSTEP)
    ABILITY_RECORD(ability_skill_dragons_claw_all, TYPE_SKILL_DRAGONS_CLAW_ALL)
    ABILITY_RECORD(ability_skill_sword_judge_all, TYPE_SKILL_SWORD_JUDGE_ALL)
    ABILITY_RECORD(ability_berserker_mode, TYPE_BERSERKER_MODE)
    ABILITY_RECORD(ability_skill_silhouette, TYPE_SKILL_SILHOUETTE)
    ABILITY_RECORD(ability_martin_mini_appear, TYPE_MARTIN_MINI_APPEAR)
    ABILITY_RECORD(ability_skill_heal_wood, TYPE_SKILL_HEAL_WOOD)
    ABILITY_RECORD(ability_skill_bleeding, TYPE_SKILL_BLEEDING)
    ABILITY_RECORD(ability_skill_sonata, TYPE_SKILL_SONATA)
    ABILITY_RECORD(ability_skill_dragons_claw, TYPE_SKILL_DRAGONS_CLAW)
    ABILITY_RECORD(ability_martin_appear, TYPE_MARTIN_APPEAR)
    ABILITY_RECORD(ability_heal_self_cooltime, TYPE_HEAL_SELF_COOLTIME)
    ABILITY_RECORD(ability_skill_dragon_fire_varid, TYPE_SKILL_DRAGON_FIRE_VARID)
    ABILITY_RECORD(ability_skill_time_slow, TYPE_SKILL_TIME_SLOW)
    ABILITY_RECORD(ability_skeleton_appear, TYPE_SKELETON_APPEAR)
    ABILITY_RECORD(ability_varid_ghost_appear, TYPE_VARID_GHOST_APPEAR)
    ABILITY_RECORD(ability_skill_time_stop_all, TYPE_SKILL_TIME_STOP_ALL)
    ABILITY_RECORD(ability_skill_fireball, TYPE_SKILL_FIREBALL)
    ABILITY_RECORD(ability_skill_pink_flare, TYPE_SKILL_PINK_FLARE)
    ABILITY_RECORD(ability_skeleton_berserker_mode, TYPE_SKELETON_BERSERKER_MODE)
    ABILITY_RECORD(ability_slime_shock_attack_info, TYPE_SLIME_SHOCK_ATTACK_INFO)
    ABILITY_RECORD(blizzard_skill_stun, TYPE_BLIZZARD_SKILL_STUN)
    ABILITY_RECORD(ability_bomb_appear, TYPE_BOMB_APPEAR)
    ABILITY_RECORD(ability_bomb_a_unit, TYPE_BOMB_A_UNIT)
    ABILITY_RECORD(ability_judice_appear, TYPE_JUDICE_APPEAR)
    ABILITY_RECORD(ability_heal_self_cooltime2, TYPE_HEAL_SELF_COOLTIME2)
    ABILITY_RECORD(ability_elly_berserker_mode, TYPE_ELLY_BERSERKER_MODE)
    ABILITY_RECORD(ability_skill_bubble_prison, TYPE_SKILL_BUBBLE_PRISON)
    ABILITY_RECORD(ability_skill_attack_speed_up_all, TYPE_SKILL_ATTACK_SPEED_UP_ALL)
#undef ABILITY_NUMBER
#undef ABILITY_WHOLE
#undef ABILITY_FLAG
#undef ABILITY_ROLL
#undef ABILITY_ROLLED_RATIO
#undef ABILITY_RECORD

private:
    // The trigger steps read and spend entries that no named reader gives.
    friend struct ability_triggers::table_access;
    friend struct ability_table_probe;

    using item = std::variant<double, bool, ability_stat_data>;

    /// The raw entry of an index, of whichever kind.
    const item* get_item(int in_index) const;
    /// Valid until the ability is removed or the table is rebuilt.
    const ability_stat_data* get_ability_stat_data(int in_index) const;
    /// The summed ratio, count or seconds of a passive ability.
    double get_stat_value(int in_index) const;
    bool get_bool_value(int in_index) const;
    /// False when the index holds nothing.
    bool remove_item(int in_index) { return dic_ && dic_->erase(in_index) > 0; }
    void reset_ability() { dic_.emplace(); }
    /// The table keeps a copy of its own, never the item's record.
    static ability_stat_data clone_data(const ability_stat_data& in_data);
    /// Holds a share within 0..1.
    static double check_exception_ratio(double in_ratio);

    void init_item_using_data(const ability_stat_data& in_data);
    bool init_item_using_stat(int in_index, double in_ratio);
    /// Takes the base indexes of weapon, shield, accessory and armour.
    void check_set_ability(const std::array<int, 4>& in_base_indexes);
    /// Applies the held-back berserker bonus of a set.
    void set_berserker_mode();
    /// Read by a set's berserker only.
    double berserker_mode_cooltime_reduce_ratio() const {
        return get_stat_value(ability_enum::TYPE_BERSERKER_MODE_COOLTIME_REDUCE);
    }

    /// Dropped for good by `clear`.
    std::optional<std::map<int, item>> dic_{std::in_place};
    /// A set's berserker bonus, held back while the other bonuses of a set pass are added; empty otherwise.
    std::optional<ability_stat_data> temp_berserker_mode_ability_data_;
};

/// Starts a fighter's abilities over from a duel or keeper loadout, with its set bonuses.
bool refresh_ability_using_loadout(unit_ability_data& io_abilities, const unit_inventory_data& in_loadout);

} // namespace packbound::obj
