#pragma once

#include "game/obj/game_obj/ui/field_look.h"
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

protected:
    /// Its side's hit-point gauge; none here.
    virtual void init_hp_gauge() {}
    /// Loads the skeleton of that file from the field-object folder, drawn at those offsets in its body box; false
    /// when nothing is loaded. The kinds and sides choose other folders or looks.
    virtual bool init_armature_set(const std::string& in_file, double in_offset_x, double in_offset_y);
    /// Has everyone on the other side choose a target anew, with this newcomer among the first choices; false here,
    /// where there is no side.
    virtual bool reset_opponent_target() const { return false; }

    void init() override;
    bool reset_stat() override;
    /// Builds its body, resets, starts to move, shows its gauge and tells its list.
    void onLoadedArmatureSet() override;

public:
    bool reset() override;

protected:
    bool end_cooltime(int in_type, int in_id) override;

public:
    /// Its side's moving state.
    bool start_move() override { return set_move(); }

protected:
    bool add_touch_event() override { return true; }
    /// Forgets its summoner.
    void on_dispose() override;

    int summoner_attack_;
    int summoner_defence_;
    int summoner_hp_;
};

} // namespace packbound::obj::game_obj
