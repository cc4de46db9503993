#pragma once

#include "game/obj/monster/ui/type/hero_types.h"
#include "game/obj/unit/data/unit_inventory_data.h"

namespace packbound::obj {

class stat_gauge;

/// The duel's opponent: another player's hero, rebuilt from a loadout. It pays for its skill with mana.
class monster_varid : public monster::monster {
public:
    /// The duel service owns the opponent's record.
    monster_varid(int in_id, int in_level, int in_type, monster_list* in_owner,
                  const unit_inventory_data* in_inventory_data);

    const unit_inventory_data* inventory_data() const { return inventory_data_; }

protected:
    /// A hero's skeleton, from the characters' folder.
    bool init_armature_set(const std::string& in_file, double in_offset_x, double in_offset_y) override;
    engine::ref<unit_model> init_model() const override;
    void init() override;

public:
    bool reset() override;

protected:
    bool reset_stat() override;
    bool refresh_mp_gauge() override;

public:
    /// False without the mana gauge.
    bool hide_mp_gauge();
    bool set_skill_state() override;

protected:
    bool use_skill() override;
    /// Dressed in the loadout once the monster's own load handling is done.
    void onLoadedArmatureSet() override;
    void on_dispose() override;

private:
    /// The mana one cast costs; -1 until a skill sets it.
    int need_mp() const { return need_mp_; }
    /// A negative cost is ignored.
    void need_mp(int in_value) {
        if (in_value >= 0) need_mp_ = in_value;
    }

    /// The duel service's record: the unit only refers to it.
    const unit_inventory_data* inventory_data_ = nullptr;
    /// Under the hit-point gauge.
    engine::ref<stat_gauge> mp_gauge_;
    int need_mp_ = -1;
};

} // namespace packbound::obj
