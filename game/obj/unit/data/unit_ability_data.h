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
    void refresh_ability(const unit_equipment_info& in_worn);
    void refresh_ability(const unit_inventory_data& in_loadout);
    void refresh_ability_using_equipment_info(const equipment_info* in_weapon, const equipment_info* in_shield,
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
    double number(int in_index) const;
    int whole(int in_index) const;
    bool flag(int in_index) const;
    /// Valid until the ability is removed or the table is rebuilt.
    const ability_stat_data* record(int in_index) const;
    /// Rolls a record's probability anew at every call.
    bool roll(int in_index) const;
    /// The record's ratio when its roll succeeds, else 0.
    double rolled_ratio(int in_index) const { return roll(in_index) ? record(in_index)->ratio() : 0; }
    double counter_attack_prob() const;

    bool remove_item(int in_index) { return dic_.erase(in_index) > 0; }
    /// Spends the revival flag; false when it is not set.
    bool use_revival();
    bool reset_after_revival() { return remove_item(logic::ability::ability_enum::TYPE_REVIVAL); }
    void clear() { dic_.clear(); }

private:
    template <typename Kind> const Kind* find(int in_index) const;

    void add_record(const ability_stat_data& in_data);
    bool add_number(int in_index, double in_ratio);
    /// Takes the base indexes of weapon, shield, accessory and armour.
    void check_set_ability(const std::array<int, 4>& in_base_indexes);
    void set_berserker_mode(ability_stat_data in_bonus);

    std::map<int, std::variant<double, bool, ability_stat_data>> dic_;
};

} // namespace packbound::obj
