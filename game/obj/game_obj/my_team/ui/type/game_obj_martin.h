/*
 * Gives a decoy a fixed life: once loaded it makes the other side choose targets anew, shows an
 * effect and starts the timer that ends in its death.
 */
#pragma once

#include "game/obj/game_obj/my_team/ui/type/game_obj_my_monster.h"
#include "game/obj/unit/battlefield.h"

namespace packbound::obj {

/// A decoy that walks up to an opponent and only stands there.
template <class Base> class martin_kind : public Base {
public:
    using Base::Base;

protected:
    bool attack(unit::unit*) override { return false; }
    void onLoadedArmatureSet() override {
        Base::onLoadedArmatureSet();
        // The base step tells listeners that it has loaded, and one of them may dispose it; a
        // timer started then would outlast the clearing in on_dispose.
        if (this->disposed()) return;
        this->reset_opponent_target();
        battlefield::make_effect(effect_enum::TYPE_DEAD, this->x(), this->y());
        after_battle_seconds(timeout_obj_, LIFE_SECONDS, {this, &unit::unit::dead});
    }
    void on_dispose() override {
        timeout_obj_.clear_timeout();
        Base::on_dispose();
    }

    timeout_obj timeout_obj_;

private:
    static constexpr double LIFE_SECONDS = 15;
};

class game_obj_martin : public martin_kind<game_obj_my_monster> {
public:
    using martin_kind::martin_kind;
};

} // namespace packbound::obj
