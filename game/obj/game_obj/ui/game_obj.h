#pragma once

#include "game/logic/util/timeout_obj.h"
#include "game/obj/game_obj/ui/game_obj_list_abstract.h"
#include "game/obj/unit/model/unit_model.h"
#include "game/obj/unit/unit.h"

namespace packbound::obj {
class game_obj_data;
} // namespace packbound::obj

namespace packbound::obj::game_obj {

/// A unit that a fighter of either side has summoned. It takes its stats from its summoner and cannot be touched.
class game_obj : public unit::unit {
public:
    /// Keeps its summoner's attack, defence and hit points for its whole life; the rest starts when it joins the
    /// display.
    game_obj(int in_id, int in_index, int in_summoner_attack, int in_summoner_defence, int in_summoner_hp);

    bool reset() override;

protected:
    /// Asks for its skeleton by its row's file and offsets, with whose arrival it starts to act.
    void load();
    /// Its row of the field-object table; null for an index the table lacks.
    const game_obj_data* row() const;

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
    void onLoadedArmatureSet() override;
    /// Forgets its summoner.
    void on_dispose() override;

    /// Loads the skeleton of that file from the field-object folder, drawn at those offsets in its body box; false
    /// when nothing is loaded. The kinds and sides choose other folders or looks.
    virtual bool init_armature_set(const std::string& in_file, double in_offset_x, double in_offset_y);
    bool load_look(const look& in_look);
    /// The hero's back view in its current outfit, the look of its black doubles; no look without an outfit.
    static look hero_back_look();
    /// Its first step on the field.
    virtual void appear();
    /// What a kind does once the field has heard that it loaded.
    virtual void after_loaded() {}

    /// Its side's hit-point gauge; none here.
    virtual void init_hp_gauge() {}
    using unit::unit::init_hp_gauge;
    /// Has everyone on the other side choose a target anew, with this newcomer among the first choices; false here,
    /// where there is no side.
    virtual bool reset_opponent_target() const { return false; }
    void puff() const;
    /// Has the timer call back after that many seconds of battle at the present speed. The timer is real, so a pause
    /// does not stop it.
    static void after_battle_seconds(timeout_obj& in_timer, double in_seconds, engine::callback<> in_callback);
    void add_damage_ratio(double in_ratio);

    int summoner_attack_;
    int summoner_defence_;
    int summoner_hp_;
};

} // namespace packbound::obj::game_obj
