#pragma once

#include "game/obj/monster/ui/monster.h"

// The monsters that change their form in the middle of a fight.
namespace packbound::obj {

class unit_model_angry;
class unit_model_dust_king;

/// The judice's figure: an angry idle, and two hits to a swing.
class unit_model_judice;
/// The knife bear's figure, the same as the judice's.
class unit_model_knife_bear;

/// A monster that changes once a hit has left it at half its hit points.
class monster_form_changer : public monster::monster {
public:
    using monster::monster;

    bool hurt(unit* in_from, int in_damage, int in_damage_type, double in_damage_add_ratio, int in_skill_index,
              int in_dps_buff_type, bool in_is_enable_reflect) override;

protected:
    /// It has a form left to take at half its hit points.
    virtual bool has_next_form() const = 0;
    /// Halts the battle and backs off; `change_mode` follows.
    virtual void start_change();
    bool is_due_to_change() const;
    /// Lets the battle go on after a pause.
    void resume_battle();
};

/// The judice and the knife bear alike: at half their hit points they turn angry, with twice the attacks and half
/// again the pace.
class monster_angry : public monster_form_changer {
public:
    /// The share of its hit points at which it turns angry.
    static constexpr double START_ANGRY_MODE_RATIO = 0.5;
    /// How much shorter its attack interval and faster its walk become.
    static constexpr double FAST_RATIO = 0.5;

    using monster_form_changer::monster_form_changer;

    bool change_mode() override;

protected:
    bool has_next_form() const override { return !is_angry_mode_; }
    void on_dispose() override;

private:
    unit_model_angry* figure() const;

    bool is_angry_mode_ = false;
};

/// It turns angry on the spot, the fight going on around it.
class monster_knife_bear : public monster_angry {
public:
    monster_knife_bear(int in_id, int in_level, int in_type, monster_list* in_owner)
        : monster_angry(in_id, monster_enum::INDEX_KNIFE_BEAR, in_level, in_type, in_owner) {}

protected:
    engine::ref<unit_model> init_model() const override;
    /// It changes inside the hit, without holding the battle.
    void start_change() override { change_mode(); }
};

/// It turns angry while the battle stands still to watch.
class monster_judice : public monster_angry {
public:
    using monster_angry::monster_angry;

protected:
    engine::ref<unit_model> init_model() const override;

public:
    bool change_mode() override;
};

/// The dust king or the slime king. It grows as the fight begins and again at half its hit points, and its skill calls
/// two of its small kin.
class monster_king : public monster_form_changer {
public:
    /// The share of its hit points at which it grows the second time.
    static constexpr double START_BIG_BIG_RATIO = 0.5;

    using monster_form_changer::monster_form_changer;

protected:
    engine::ref<unit_model> init_model() const override;

public:
    bool reset() override;

protected:
    bool add_event_model() override;
    bool remove_event_model() override;

public:
    bool show_hp_gauge() override;
    bool start_move() override;
    bool change_mode() override;

protected:
    bool use_skill() override;

public:
    /// One of unit_model_dust_king::STATE_*; 0 without a king's figure.
    unsigned state() const;
    void state(unsigned in_state);

protected:
    bool has_next_form() const override;

private:
    unit_model_dust_king* figure() const;
    void on_big_complete();
};

/// Calls two dusts a level below its own.
class monster_dust_king : public monster_king {
public:
    monster_dust_king(int in_id, int in_level, int in_type, monster_list* in_owner)
        : monster_king(in_id, monster_enum::INDEX_DUST_KING, in_level, in_type, in_owner) {}
};

/// Calls two slimes of any of the six kinds, at its own level.
class monster_slime_king : public monster_king {
public:
    monster_slime_king(int in_id, int in_level, int in_type, monster_list* in_owner)
        : monster_king(in_id, monster_enum::INDEX_SLIME_KING, in_level, in_type, in_owner) {}
};

/// Its first death only breaks the machine: a skeleton climbs out with full hit points.
class monster_skeleton_robot : public monster::monster {
public:
    monster_skeleton_robot(int in_id, int in_level, int in_type, monster_list* in_owner)
        : monster(in_id, monster_enum::INDEX_SKELETON_ROBOT, in_level, in_type, in_owner) {}

    bool hurt(unit* in_from, int in_damage, int in_damage_type, double in_damage_add_ratio, int in_skill_index,
              int in_dps_buff_type, bool in_is_enable_reflect) override;

protected:
    void on_dispose() override;

private:
    void on_remade();

    bool did_revive_ = false;
    /// Its own listener for the new skeleton's arrival is on.
    bool did_add_revival_event_ = false;
};

} // namespace packbound::obj
