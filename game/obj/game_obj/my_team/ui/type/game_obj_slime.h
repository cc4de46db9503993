#pragma once

#include <cmath>
#include <optional>

#include "game/obj/game_obj/my_team/ui/game_obj_my.h"

namespace packbound::obj {

/// The player's slimes may shock; the enemy's draw all attacks at once.
template <class Base> class slime_kind : public Base {
public:
    using Base::Base;

protected:
    bool reset_stat() override {
        if (!Base::reset_stat()) return false;
        const std::optional<ability_stat_data>& shock = this->info_.shock;
        if (!this->is_monster_side() && shock && shock->duration() >= 1)
            this->ability_data_.refresh_ability_internal(
                {ability_enum::TYPE_SHOCK, shock->ratio(), shock->probability(), -1, std::trunc(shock->duration())});
        return true;
    }
    void after_loaded() override {
        if (this->is_monster_side()) this->reset_opponent_target();
    }
};

class game_obj_slime : public slime_kind<game_obj_my> {
public:
    using slime_kind::slime_kind;
};

} // namespace packbound::obj
