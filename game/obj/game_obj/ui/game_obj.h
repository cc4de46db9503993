#pragma once

#include "game/logic/util/timeout_obj.h"
#include "game/obj/game_obj/ui/game_obj_list_abstract.h"
#include "game/obj/unit/model/unit_model.h"
#include "game/obj/unit/unit.h"

namespace packbound::obj {

class game_obj_data;

/// Everything from which a field object is made.
struct summons {
    int id = 0;
    const game_obj_data* row = nullptr;
    bool is_monster_side = false;
    summoner_stat summoner;
    game_obj_additional_info info;
};

/// A unit that a fighter of either side has summoned. It takes its stats from its summoner and cannot be touched.
class game_obj : public unit {
public:
    explicit game_obj(const summons& in_summons);

    /// Asks for its skeleton, with whose arrival it starts to act.
    void load();

    bool is_monster_side() const override { return summons_.is_monster_side; }
    bool reset() override;
    bool set_idle() override;
    bool set_move() override;
    bool set_skill_state() override;

protected:
    /// No name: there is nothing to load.
    struct look {
        const char* folder = "";
        std::string name;
        model_box box;
    };

    void init() override;
    bool add_touch_event() override { return true; }
    bool reset_stat() override;
    bool end_cooltime(int in_type, int in_id) override;
    void on_loaded_armature_set() override;

    virtual look choose_look() const;
    /// Its first step on the field.
    virtual void appear();

    /// Has everyone on the other side choose a target anew, with this newcomer among the first choices.
    bool reset_opponent_target() const;
    void puff() const;
    /// Calls back after that many seconds of battle at the present speed. The timer is real, so a pause does not stop
    /// it.
    void after_battle_seconds(double in_seconds, engine::callback<> in_callback);
    void add_damage_ratio(double in_ratio);

    const summons summons_;
    timeout_obj timeout_obj_;
};

} // namespace packbound::obj
