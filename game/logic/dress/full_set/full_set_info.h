#pragma once

#include <algorithm>
#include <array>
#include <vector>

#include "engine/runtime/object.h"
#include "game/obj/unit/data/unit_inventory_data.h"
#include "game/obj/unit/info/unit_equipment_info.h"
#include "game/obj/unit/stat/unit_rebirth_info.h"
#include "game/obj/unit/unit_enum.h"

namespace packbound::logic::dress::full_set {

/// The hero's skill slots.
inline constexpr int SKILL_SLOT_COUNT = 3;

inline bool is_skill_slot(int in_slot) { return in_slot >= 0 && in_slot < SKILL_SLOT_COUNT; }

/// The hero's record for one owned full set: experience, skills, equipment, rebirth stats and the duel loadout.
/// Its changes are saved by whoever asks for them.
class full_set_info : public engine::object {
public:
    explicit full_set_info(int in_index) : index_(in_index) {}

    engine::json save() const;
    /// The inventory must be loaded first. False for null.
    bool load(const engine::json& in_data);

    /// Refuses a skill that is unknown, above the hero's level or equipped already.
    bool equip_skill(int in_slot, int in_skill_index);
    /// False only for a number that is no slot.
    bool unequip_skill_using_slot(int in_slot);
    bool unequip_skill_using_skill_index(int in_skill_index);
    int get_skill_index(int in_slot) const { return is_skill_slot(in_slot) ? skills_[in_slot] : -1; }
    int get_skill_slot_index(int in_skill_index) const;
    bool is_equipped_skill(int in_skill_index) const;
    /// The slot for a skill when the caller names none: the first while it is empty, else the second.
    int find_proper_slot_index() const { return skills_[0] < 0 ? 0 : 1; }

    /// Answers one of equipment_enum::EQUIP_RESULT_*.
    unsigned equip_equipment(unsigned in_slot, int in_inventory_index);
    /// False only for a number that is no slot.
    bool unequip_equipment(unsigned in_slot);
    int get_inventory_index(unsigned in_slot) const { return equipment_.get_inventory_index(in_slot); }
    bool is_equipped_equipment(int in_inventory_index) const {
        return equipment_.is_equipped_equipment(in_inventory_index);
    }

    bool rebirth_stat_add(const rebirth_piece_use::rebirth_piece_use_info* in_piece, bool in_need_refresh);
    bool rebirth_stat_reset(bool in_need_refresh);

    int index() const { return index_; }
    double exp() const { return exp_; }
    double prev_exp() const { return prev_exp_; }
    const obj::unit_equipment_info& equipment_info() const { return equipment_; }
    int rebirth_point() const { return rebirth_.point; }
    const std::vector<obj::stat_data>& rebirth_stat_vec() const { return rebirth_.stat_vec(); }
    /// The duel loadout, which lives in memory only.
    obj::unit_inventory_data& pvp_data() { return pvp_data_; }
    const obj::unit_inventory_data& pvp_data() const { return pvp_data_; }
    /// Stops at the start of the last level; the value before is kept for the result screen's gauge.
    void exp(double in_exp) {
        prev_exp_ = exp_;
        exp_ = std::min<double>(in_exp, obj::unit_enum::MAX_EXP);
    }

private:
    int index_;
    double exp_ = 0;
    double prev_exp_ = 0;
    std::array<int, SKILL_SLOT_COUNT> skills_{-1, -1, -1};
    obj::unit_equipment_info equipment_;
    obj::unit_rebirth_info rebirth_;
    obj::unit_inventory_data pvp_data_;
};

} // namespace packbound::logic::dress::full_set
