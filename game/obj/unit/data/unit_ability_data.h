#pragma once

#include <array>
#include <map>
#include <optional>
#include <variant>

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

/// The abilities in force on one fighter, by id. By its effect type an id holds a summed number, a flag, or a record
/// whose probabilities add up. Reading an id that is absent, or of another kind, gives 0, false or null.
class unit_ability_data {
public:
    using ability_stat_data = logic::ability::data::ability_stat_data;
    using equipment_info = logic::equipment::info::equipment_info;

    // The triggers of the abilities, each told the fighter that holds this set; each answers whether it fired.
    /// After a hit that the fighter survived: its own answers, then those of the attacker's abilities.
    bool use_ability_when_hurt(unit& in_unit, unit* in_from, int in_damage, int in_skill_index) const;
    bool use_ability_blood_sucking(unit& in_to, const unit& in_from, int in_damage) const;
    /// The effect that rides on an ordinary attack this time, if any.
    optional_effect use_ability_attack(const unit& in_unit) const;
    bool use_ability_heal_when_shield_use(unit& in_caster, const unit_vec& in_targets) const;
    bool use_ability_skill_dragons_claw_all(unit& in_unit) const;
    bool use_ability_skill_sword_judge_all(unit& in_unit) const;
    bool use_ability_berserker_mode(unit& in_unit) const;
    bool use_ability_martin_mini_appear(unit& in_unit) const;
    bool use_ability_skill_sonata(unit& in_unit) const;
    bool use_ability_skill_bleeding_all(unit& in_unit) const;
    bool use_ability_skill_heal_wood(unit& in_unit) const;
    bool use_ability_skill_dragons_claw(unit& in_unit) const;
    bool use_ability_martin_appear(unit& in_unit) const;
    bool use_ability_heal_self_cooltime(unit& in_unit) const;
    bool use_ability_skill_dragon_fire_varid(unit& in_unit) const;
    bool use_ability_skill_time_slow(unit& in_unit) const;
    bool use_ability_skeleton_appear(unit& in_unit) const;
    bool use_ability_varid_ghost_appear(unit& in_unit) const;
    bool use_ability_skill_time_stop_all(unit& in_unit) const;
    bool use_ability_skill_fireball(unit& in_unit) const;
    bool use_ability_skill_pink_plare(unit& in_unit) const;
    bool use_ability_skeleton_berserker_mode(unit& in_unit) const;
    bool use_ability_bomb_appear(unit& in_unit) const;
    bool use_ability_heal_self_cooltime2(unit& in_unit) const;
    bool use_ability_judice_appear(unit& in_unit) const;
    bool use_ability_elly_berserker_mode(unit& in_unit) const;
    bool use_ability_skill_bubble_prison(unit& in_unit) const;
    bool use_ability_skill_attack_speed_up_all(unit& in_unit) const;

    /// Starts over from the pieces worn, with their set bonuses.
    bool refresh_ability(const unit_equipment_info& in_worn);
    bool refresh_ability(const unit_inventory_data& in_loadout);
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

    /// The summed ratio, count or seconds of a passive ability.
    double get_stat_value(int in_index) const;
    int whole(int in_index) const;
    bool get_bool_value(int in_index) const;
    /// Valid until the ability is removed or the table is rebuilt.
    const ability_stat_data* get_ability_stat_data(int in_index) const;
    /// Rolls a record's probability anew at every call.
    bool roll(int in_index) const;
    /// The record's ratio when its roll succeeds, else 0.
    double rolled_ratio(int in_index) const { return roll(in_index) ? get_ability_stat_data(in_index)->ratio() : 0; }
    double counter_attack_prob() const;

    // Readers by name. An absent entry gives 0, false or null.
    double skill_damage_reduce_ratio() const { return get_stat_value(ability_enum::TYPE_SKILL_DAMAGE_REDUCE); }
    double skill_cooltime_reduce_ratio() const { return get_stat_value(ability_enum::TYPE_SKILL_COOLTIME_REDUCE); }
    double revival_time_reduce_ratio() const { return get_stat_value(ability_enum::TYPE_REVIVAL_TIME_REDUCE); }
    double skill_blizzard_cooltime_reduce_ratio() const {
        return get_stat_value(ability_enum::TYPE_SKILL_BLIZZARD_COOLTIME_REDUCE);
    }
    double berserker_mode_duration_add_time() const {
        return get_stat_value(ability_enum::TYPE_BERSERKER_MODE_DURATION_ADD);
    }
    double berserker_mode_damage_add_ratio() const {
        return get_stat_value(ability_enum::TYPE_BERSERKER_MODE_DAMAGE_ADD);
    }
    double attack_skill_damage_add_ratio() const { return get_stat_value(ability_enum::TYPE_ATTACK_SKILL_DAMAGE_ADD); }
    double dodge_add_ratio() const { return get_stat_value(ability_enum::TYPE_DODGE_RATIO_ADD); }
    double berserker_mode_prob_add_ratio() const { return get_stat_value(ability_enum::TYPE_BERSERKER_MODE_PROB_ADD); }
    double skill_shield_duration_add_time() const {
        return get_stat_value(ability_enum::TYPE_SKILL_SHIELD_DURATION_ADD);
    }
    double skill_shield_cooltime_reduce_ratio() const {
        return get_stat_value(ability_enum::TYPE_SKILL_SHIELD_COOLTIME_REDUCE);
    }
    double def_add_ratio() const { return get_stat_value(ability_enum::TYPE_DEF_ADD_ALL); }
    double atk_add_ratio() const { return get_stat_value(ability_enum::TYPE_ATK_ADD_ALL); }
    double exp_all_add_ratio() const { return get_stat_value(ability_enum::TYPE_EXP_ALL_ADD); }
    double atk_and_skill_damage_add_ratio_in_fire_mountain() const {
        return get_stat_value(ability_enum::TYPE_ATTACK_AND_SKILL_DAMAGE_ADD_IN_FIRE_MOUNTAIN);
    }
    double attack_damage_add_ratio() const { return get_stat_value(ability_enum::TYPE_ATTACK_DAMAGE_ADD); }
    double atk_add_ratio_at_boss() const { return get_stat_value(ability_enum::TYPE_ATK_ADD_AT_BOSS); }
    double skill_judge_sword_damage_add() const {
        return get_stat_value(ability_enum::TYPE_SKILL_JUDGE_SWORD_DAMAGE_ADD);
    }
    double skill_judge_sword_all_and_damage_add() const {
        return get_stat_value(ability_enum::TYPE_SKILL_JUDGE_SWORD_ALL_AND_DAMAGE_ADD);
    }
    double skill_heal_ratio_add() const { return get_stat_value(ability_enum::TYPE_SKILL_HEAL_RATIO_ADD); }
    double attack_damage_add_ratio_at_boss() const {
        return get_stat_value(ability_enum::TYPE_ATTACK_DAMAGE_ADD_AT_BOSS);
    }
    double akadi_skill_tower_add_and_atk_add() const {
        return get_stat_value(ability_enum::TYPE_AKADI_SKILL_TOWER_ADD);
    }
    double equipment_sub_arrow_add_and_atk_add() const {
        return get_stat_value(ability_enum::TYPE_EQUIPMENT_SUB_ARROW_ADD);
    }
    double ghost_def_add_ratio() const { return get_stat_value(ability_enum::TYPE_GHOST_DEF_ADD); }
    double ghost_atk_add_ratio() const { return get_stat_value(ability_enum::TYPE_GHOST_ATK_ADD); }
    int skill_cooltime_reduce_sec_all() const { return whole(ability_enum::TYPE_SKILL_COOLTIME_REDUCE_SEC_ALL); }
    int revival_time_reduce_time() const { return whole(ability_enum::TYPE_REVIVAL_TIME_REDUCE_TIME); }
    double critical_ratio_add_ratio() const { return get_stat_value(ability_enum::TYPE_CRITICAL_RATIO_ADD); }
    double all_stat_add_ratio() const { return get_stat_value(ability_enum::TYPE_ALL_STAT_ADD); }
    int mumu_skill_count_add() const { return whole(ability_enum::TYPE_MUMU_SKILL_COUNT_ADD); }
    int skill_reflect_100_percent_count() const { return whole(ability_enum::TYPE_SKILL_REFLECT_100_PERCENT); }
    double all_attack_damage_reduce_ratio() const {
        return get_stat_value(ability_enum::TYPE_ALL_ATTACK_DAMAGE_REDUCE);
    }
    int skill_reflect_50_percent_count() const { return whole(ability_enum::TYPE_SKILL_REFLECT_50_PERCENT); }
    double skill_fireball_damage_add() const { return get_stat_value(ability_enum::TYPE_SKILL_FIREBALL_DAMAGE_ADD); }
    double def_mid_range_add() const { return get_stat_value(ability_enum::TYPE_DEF_MID_RANGE_ADD); }
    double def_long_range_add() const { return get_stat_value(ability_enum::TYPE_DEF_LONG_RANGE_ADD); }
    double def_mid_long_range_add() const { return get_stat_value(ability_enum::TYPE_DEF_MID_LONG_RANGE_ADD); }
    double skeleton_def_add_ratio() const { return get_stat_value(ability_enum::TYPE_SKELETON_DEF_ADD); }
    double skeleton_archer_attack_damage_add_ratio() const {
        return get_stat_value(ability_enum::TYPE_SKELETON_ARCHER_ATTACK_DAMAGE_ADD);
    }
    int skeleton_archer_count_add() const { return whole(ability_enum::TYPE_SKELETON_ARCHER_COUNT_ADD); }
    double skill_thunder_black_bleeding_prob_add() const {
        return get_stat_value(ability_enum::TYPE_SKILL_THUNDER_BLACK_BLEEDING_PROB_ADD);
    }
    double target_attack_damage_add_when_bleeding() const {
        return get_stat_value(ability_enum::TYPE_TARGET_ATTACK_DAMAGE_ADD_WHEN_BLEEDING);
    }
    double skill_thunder_black_damage_add_when_blood_4set() const {
        return get_stat_value(ability_enum::TYPE_SKILL_THUNDER_BLACK_DAMAGE_ADD_WHEN_BLOOD_4SET);
    }
    double slime_red_stat_add_ratio() const { return get_stat_value(ability_enum::TYPE_SLIME_RED_STAT_ADD); }
    int slime_red_count_add() const { return whole(ability_enum::TYPE_SLIME_RED_COUNT_ADD); }
    int skill_cooltime_reduce_sec() const { return whole(ability_enum::TYPE_SKILL_COOLTIME_REDUCE_SEC); }
    double skill_blizzard_damage_add() const {
        return get_stat_value(ability_enum::TYPE_SKILL_BLIZZARD_SKILL_DAMAGE_ADD);
    }
    double ice_attack() const { return get_stat_value(ability_enum::TYPE_ICE_ATTACK); }
    double skill_gunbear_damage_add() const { return get_stat_value(ability_enum::TYPE_SKILL_GUNBEAR_DAMAGE_ADD); }
    double skill_shock_damage_add() const { return get_stat_value(ability_enum::TYPE_SKILL_SHOCK_DAMAGE_ADD); }
    double fireball_type_skill_damage_reduce() const {
        return get_stat_value(ability_enum::TYPE_FIREBALL_TYPE_SKILL_DAMAGE_REDUCE);
    }
    double hero_berserker_100_percent_when_lene_skill() const {
        return get_stat_value(ability_enum::TYPE_HERO_BERSERKER_100_PERCENT_WHEN_LENE_SKILL);
    }
    double berserker_prob_add_when_lene_skill() const {
        return get_stat_value(ability_enum::TYPE_BERSERKER_PROB_ADD_WHEN_LENE_SKILL);
    }
    double attack_damage_reduce_ratio() const { return get_stat_value(ability_enum::TYPE_ATTACK_DAMAGE_REDUCE); }
    double attack_damage_reduce_ratio_at_boss() const {
        return get_stat_value(ability_enum::TYPE_ATTACK_DAMAGE_REDUCE_AT_BOSS);
    }
    double berserker_mode_attack_damage_add_ratio() const {
        return get_stat_value(ability_enum::TYPE_BERSERKER_MODE_ATTACK_DAMAGE_ADD);
    }
    double elly_skill_all_and_damage_add() const {
        return get_stat_value(ability_enum::TYPE_ELLY_SKILL_ALL_AND_DAMAGE_ADD);
    }
    double kill_monster() const { return get_stat_value(ability_enum::TYPE_KILL_MONSTER); }
    double unbeatable_after_revival() const { return get_stat_value(ability_enum::TYPE_UNBEATABLE_AFTER_REVIVAL); }
    double reflect_attack_when_shield() const { return get_stat_value(ability_enum::TYPE_REFLECT_ATTACK_WHEN_SHIELD); }
    bool is_status_immunity() const { return get_bool_value(ability_enum::TYPE_STATUS_IMMUNITY); }
    bool is_agro() const { return get_bool_value(ability_enum::TYPE_AGRO); }
    // Each of these rolls anew at every read.
    bool is_skill_immunity() const { return roll(ability_enum::TYPE_SKILL_IMMUNITY); }
    double skill_miu_cube_hp_ratio() const { return rolled_ratio(ability_enum::TYPE_SKILL_MIU_CUBE_HP); }
    bool is_enable_use_time_trap_all() const { return roll(ability_enum::TYPE_SKILL_TIME_TRAP_ALL); }
    bool is_enable_use_pink_flare_all() const { return roll(ability_enum::TYPE_SKILL_PINK_FLARE_ALL); }
    bool is_enable_use_shock_all() const { return roll(ability_enum::TYPE_SKILL_SHOCK_ALL); }
    bool is_enable_use_heal_all() const { return roll(ability_enum::TYPE_SKILL_HEAL_ALL); }
    double skill_pring_cube_hp_ratio() const { return rolled_ratio(ability_enum::TYPE_SKILL_PRING_CUBE_HP); }
    bool is_momo_live_after_use_skill() const { return roll(ability_enum::TYPE_MOMO_LIVE_AFTER_SKILL_USE); }
    bool is_momo_kill_monster_after_use_skill() const {
        return roll(ability_enum::TYPE_MOMO_KILL_MONSTER_AFTER_SKILL_USE);
    }
    bool is_elly_skill_backstep() const { return roll(ability_enum::TYPE_ELLY_SKILL_BACKSTEP); }
    const ability_stat_data* ability_skill_dragons_claw_all() const {
        return get_ability_stat_data(ability_enum::TYPE_SKILL_DRAGONS_CLAW_ALL);
    }
    const ability_stat_data* ability_skill_sword_judge_all() const {
        return get_ability_stat_data(ability_enum::TYPE_SKILL_SWORD_JUDGE_ALL);
    }
    const ability_stat_data* ability_berserker_mode() const {
        return get_ability_stat_data(ability_enum::TYPE_BERSERKER_MODE);
    }
    const ability_stat_data* ability_skill_silhouette() const {
        return get_ability_stat_data(ability_enum::TYPE_SKILL_SILHOUETTE);
    }
    const ability_stat_data* ability_martin_mini_appear() const {
        return get_ability_stat_data(ability_enum::TYPE_MARTIN_MINI_APPEAR);
    }
    const ability_stat_data* ability_skill_heal_wood() const {
        return get_ability_stat_data(ability_enum::TYPE_SKILL_HEAL_WOOD);
    }
    const ability_stat_data* ability_skill_bleeding() const {
        return get_ability_stat_data(ability_enum::TYPE_SKILL_BLEEDING);
    }
    const ability_stat_data* ability_skill_sonata() const {
        return get_ability_stat_data(ability_enum::TYPE_SKILL_SONATA);
    }
    const ability_stat_data* ability_skill_dragons_claw() const {
        return get_ability_stat_data(ability_enum::TYPE_SKILL_DRAGONS_CLAW);
    }
    const ability_stat_data* ability_martin_appear() const {
        return get_ability_stat_data(ability_enum::TYPE_MARTIN_APPEAR);
    }
    const ability_stat_data* ability_heal_self_cooltime() const {
        return get_ability_stat_data(ability_enum::TYPE_HEAL_SELF_COOLTIME);
    }
    const ability_stat_data* ability_skill_dragon_fire_varid() const {
        return get_ability_stat_data(ability_enum::TYPE_SKILL_DRAGON_FIRE_VARID);
    }
    const ability_stat_data* ability_skill_time_slow() const {
        return get_ability_stat_data(ability_enum::TYPE_SKILL_TIME_SLOW);
    }
    const ability_stat_data* ability_skeleton_appear() const {
        return get_ability_stat_data(ability_enum::TYPE_SKELETON_APPEAR);
    }
    const ability_stat_data* ability_varid_ghost_appear() const {
        return get_ability_stat_data(ability_enum::TYPE_VARID_GHOST_APPEAR);
    }
    const ability_stat_data* ability_skill_time_stop_all() const {
        return get_ability_stat_data(ability_enum::TYPE_SKILL_TIME_STOP_ALL);
    }
    const ability_stat_data* ability_skill_fireball() const {
        return get_ability_stat_data(ability_enum::TYPE_SKILL_FIREBALL);
    }
    const ability_stat_data* ability_skill_pink_flare() const {
        return get_ability_stat_data(ability_enum::TYPE_SKILL_PINK_FLARE);
    }
    const ability_stat_data* ability_skeleton_berserker_mode() const {
        return get_ability_stat_data(ability_enum::TYPE_SKELETON_BERSERKER_MODE);
    }
    const ability_stat_data* ability_slime_shock_attack_info() const {
        return get_ability_stat_data(ability_enum::TYPE_SLIME_SHOCK_ATTACK_INFO);
    }
    const ability_stat_data* blizzard_skill_stun() const {
        return get_ability_stat_data(ability_enum::TYPE_BLIZZARD_SKILL_STUN);
    }
    const ability_stat_data* ability_bomb_appear() const {
        return get_ability_stat_data(ability_enum::TYPE_BOMB_APPEAR);
    }
    const ability_stat_data* ability_bomb_a_unit() const {
        return get_ability_stat_data(ability_enum::TYPE_BOMB_A_UNIT);
    }
    const ability_stat_data* ability_judice_appear() const {
        return get_ability_stat_data(ability_enum::TYPE_JUDICE_APPEAR);
    }
    const ability_stat_data* ability_heal_self_cooltime2() const {
        return get_ability_stat_data(ability_enum::TYPE_HEAL_SELF_COOLTIME2);
    }
    const ability_stat_data* ability_elly_berserker_mode() const {
        return get_ability_stat_data(ability_enum::TYPE_ELLY_BERSERKER_MODE);
    }
    const ability_stat_data* ability_skill_bubble_prison() const {
        return get_ability_stat_data(ability_enum::TYPE_SKILL_BUBBLE_PRISON);
    }
    const ability_stat_data* ability_skill_attack_speed_up_all() const {
        return get_ability_stat_data(ability_enum::TYPE_SKILL_ATTACK_SPEED_UP_ALL);
    }

    bool remove_item(int in_index) { return dic_.erase(in_index) > 0; }
    /// Spends the revival flag; false when it is not set.
    bool use_revival();
    /// Always true.
    bool reset_after_revival() {
        remove_item(logic::ability::ability_enum::TYPE_REVIVAL);
        return true;
    }
    /// Ends the table: every reader answers empty and every adder refuses; always true.
    bool clear() {
        reset_ability();
        temp_berserker_mode_ability_data_.reset();
        is_cleared_ = true;
        return true;
    }

private:
    template <typename Kind> const Kind* find(int in_index) const;
    void reset_ability() { dic_ = {}; }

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

    std::map<int, std::variant<double, bool, ability_stat_data>> dic_;
    /// A set's berserker bonus, held back while the other bonuses of a set pass are added; empty otherwise.
    std::optional<ability_stat_data> temp_berserker_mode_ability_data_;
    bool is_cleared_ = false;
};

} // namespace packbound::obj
