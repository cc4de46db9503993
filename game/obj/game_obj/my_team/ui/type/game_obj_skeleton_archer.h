/*
 * Keeps the summoner's damage bonus from construction until disposal and adds it as an ability
 * whenever the stats are reset. The row index is fixed by the base, so the constructor takes none.
 */
#pragma once

#include <algorithm>

#include "game/obj/game_obj/logic/game_obj_enum.h"
#include "game/obj/game_obj/my_team/ui/type/game_obj_my_monster.h"
#include "game/obj/game_obj/ui/of_index.h"

namespace packbound::obj {

/// The player's archer, whose shots carry its summoner's damage bonus.
class game_obj_skeleton_archer : public of_index<game_obj_my_monster, game_obj_enum::INDEX_SKELETON_ARCHER> {
public:
    game_obj_skeleton_archer(int in_id, int in_attack, int in_defence, int in_hp,
                             const game_obj_additional_info& in_info)
        : of_index(in_id, in_attack, in_defence, in_hp),
          atk_damage_add_ratio_(std::max(0.0, in_info.damage_add_ratio)) {}

protected:
    bool reset_stat() override {
        if (!of_index::reset_stat()) return false;
        // A negative bonus was raised to 0 in the constructor, so 0 means no bonus and adds no
        // ability; 0.25 is handed over as it is.
        if (atk_damage_add_ratio_ > 0)
            ability_data_.refresh_ability_internal(
                {ability_enum::TYPE_ATTACK_DAMAGE_ADD, atk_damage_add_ratio_, 1, -1, -1});
        return true;
    }
    void on_dispose() override {
        // Forgotten before the base disposal, so a later reset of the stats would add nothing.
        atk_damage_add_ratio_ = 0;
        of_index::on_dispose();
    }

private:
    double atk_damage_add_ratio_;
};

} // namespace packbound::obj
