#pragma once

#include <optional>

#include "game/logic/util/timeout_obj.h"
#include "game/obj/monster/ui/monster.h"
#include "game/obj/unit/util/util_splash.h"
#include "game/ui/vexel/decoration.h"

// The martins, and everything on the enemy side that explodes.
namespace packbound::obj {

/// Its skill calls four mini martins.
class monster_martin : public monster::monster {
public:
    using monster::monster;

protected:
    bool use_skill() override;
};

/// It walks in under a warning sign, hits once and dies a moment later.
class monster_martin_bomb : public monster::monster {
public:
    using monster::monster;

protected:
    void init() override;
    bool attack_internal(bool in_need_remove_target, int in_skill_index) override;
    void on_dispose() override;

private:
    engine::ref<decoration> symbol_;
    std::optional<timeout_obj> fuse_;
};

/// It only stands there, and blasts both sides when it is killed.
class monster_bomb : public monster::monster {
public:
    using monster::monster;

protected:
    void init() override;
    /// Its skeleton lies with the field objects'.
    bool init_armature_set(const std::string& in_file, double in_offset_x, double in_offset_y) override {
        return obj::monster::load_skeleton(model_.get(), "game_obj", in_file, in_offset_x, in_offset_y, width(),
                                           height());
    }

public:
    bool hurt(unit* in_from, int in_damage, int in_damage_type, double in_damage_add_ratio, int in_skill_index,
              int in_dps_buff_type, bool in_is_enable_reflect) override;
    bool set_move() override { return false; }

protected:
    void on_dispose() override;

public:
    /// Its shield and cloak still run down, though it never enters a state that runs its timers.
    bool update(double in_elapsed_time, bool in_need_update_cooltime) override;

private:
    std::optional<util_splash> splash_;
};

} // namespace packbound::obj
