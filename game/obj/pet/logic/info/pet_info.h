#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/runtime/object.h"
#include "game/obj/unit/data/unit_ability_data.h"
#include "game/obj/unit/info/unit_equipment_info.h"
#include "game/obj/unit/stat/unit_rebirth_info.h"
#include "game/obj/unit/stat/unit_stat.h"
#include "game/obj/unit/unit_enum.h"

namespace packbound::obj {

class pet_data;

/// One pet that the player owns: its experience, two accessories, cube and rebirth stats, and the stats they make.
class pet_info : public engine::object {
public:
    explicit pet_info(const pet_data& in_data);

    engine::json save() const;
    /// The bag must be loaded first. False for null.
    bool load(const engine::json& in_data);

    double exp() const { return exp_; }
    /// Stops at the start of the last level. The caller saves.
    void exp(double in_exp) {
        prev_exp_ = exp_;
        exp_ = std::min<double>(in_exp, unit_enum::MAX_EXP);
    }
    double prev_exp() const { return prev_exp_; }
    int level() const;

    /// Valid after refresh_stat.
    const unit_stat& stat() const { return stat_; }
    /// Without `in_ability_data` the pet's own is used.
    bool refresh_stat(const unit_ability_data* in_ability_data = nullptr);
    /// The stats of the pet's level, before anything worn.
    std::optional<unit_stat> base_stat(bool in_include_rebirth = true) const;
    bool rebirth_buff(unit_stat& in_stat) const;
    /// The abilities of the accessories and the cube.
    unit_ability_data ability_data() const;

    /// Answers one of equipment_enum::EQUIP_RESULT_*.
    unsigned equip_equipment(unsigned in_slot, int in_inventory_index);
    bool unequip_equipment(unsigned in_slot);
    /// Answers one of equipment_enum::EQUIP_RESULT_*.
    unsigned cube_equip(int in_inventory_index);
    bool cube_unequip();

    int get_inventory_index(unsigned in_slot) const { return equipment_.get_inventory_index(in_slot); }
    /// The equipment table index of the piece in a slot, or -1.
    int get_equipment_index(unsigned in_slot) const;
    bool is_equipped_equipment(int in_inventory_index) const;

    /// Takes off whatever the equip rules no longer allow.
    bool check_equip_exception();

    bool rebirth_stat_add(const logic::rebirth_piece_use::rebirth_piece_use_info* in_piece, bool in_need_refresh);
    bool rebirth_stat_reset(bool in_need_refresh);
    int rebirth_point() const { return rebirth_.point; }
    const std::vector<stat_data>& rebirth_stat_vec() const { return rebirth_.stat_vec(); }

    const unit_equipment_info& equipment_info() const { return equipment_; }
    int cube_index() const { return cube_index_; }
    int index() const { return index_; }

    /// Back to a pet just taken: no experience, nothing worn.
    void reset();

private:
    int index_;
    double exp_ = 0;
    double prev_exp_ = 0;
    unit_equipment_info equipment_;
    unit_rebirth_info rebirth_;
    int cube_index_ = -1;
    unit_stat stat_;
};

/// The cube that the pet wears, or null.
logic::cube::info::cube_info* worn_cube(const pet_info& in_pet);
/// The first ability with that id on the cube that the pet wears, or null.
const logic::ability::data::ability_stat_data* worn_cube_ability(const pet_info& in_pet, int in_ability_index);

} // namespace packbound::obj
