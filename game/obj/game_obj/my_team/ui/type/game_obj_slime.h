/*
 * Lets a slime of the enemy's side redirect its opponents once it has loaded, and gives the
 * player's slime a shock ability. The shock's numbers are copied out at construction, turned into
 * an ability at each reset of the stats and wiped on disposal.
 */
#pragma once

#include <cmath>

#include "game/obj/game_obj/my_team/ui/game_obj_my.h"

namespace packbound::obj {

/// The enemy's slimes draw all attacks at once.
template <class Base> class slime_kind : public Base {
public:
    using Base::Base;

protected:
    void onLoadedArmatureSet() override {
        Base::onLoadedArmatureSet();
        if (!this->disposed() && is_monster_side(*this)) this->reset_opponent_target();
    }
};

/// The player's slimes may shock what they hit, as their summoner's ability gives.
class game_obj_slime : public slime_kind<game_obj_my> {
public:
    game_obj_slime(int in_id, int in_index, int in_attack, int in_defence, int in_hp,
                   const game_obj_additional_info& in_slime_shock_attack_info)
        : slime_kind(in_id, in_index, in_attack, in_defence, in_hp) {
        if (const auto& shock = in_slime_shock_attack_info.shock) {
            // The fraction is cut off, not rounded: a duration of 2.7 is kept as 2, and 0.9
            // becomes 0, which reset_stat takes as no shock.
            slime_shock_atk_duration_ = static_cast<int>(std::trunc(shock->duration()));
            slime_shock_atk_prob_ = shock->probability();
            slime_shock_atk_ratio_ = shock->ratio();
        }
    }

protected:
    bool reset_stat() override {
        if (!slime_kind::reset_stat()) return false;
        // Without a shock the duration is still -1, so this one test covers both a missing and a
        // too short one.
        if (slime_shock_atk_duration_ >= 1)
            ability_data_.refresh_ability_internal({ability_enum::TYPE_SHOCK, slime_shock_atk_ratio_,
                                                    slime_shock_atk_prob_, -1,
                                                    static_cast<double>(slime_shock_atk_duration_)});
        return true;
    }
    void on_dispose() override {
        slime_shock_atk_duration_ = -1;
        slime_shock_atk_prob_ = 0;
        slime_shock_atk_ratio_ = 0;
        slime_kind::on_dispose();
    }

private:
    int slime_shock_atk_duration_ = -1;
    double slime_shock_atk_prob_ = 0;
    double slime_shock_atk_ratio_ = 0;
};

} // namespace packbound::obj
