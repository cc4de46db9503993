/*
 * Adds exploding to any field object type through two stacked templates. The first blows up when a
 * hit kills the object; the second also lights a fuse once the armature has loaded, and whichever
 * comes first sets off the blast. Splash helper and timer live in optionals, made during start-up
 * and dropped on disposal before the base is torn down.
 */
#pragma once

#include <algorithm>
#include <optional>

#include "game/obj/game_obj/logic/game_obj_enum.h"
#include "game/obj/game_obj/monster/ui/game_obj_monster.h"
#include "game/obj/game_obj/ui/of_index.h"
#include "game/obj/unit/battlefield.h"
#include "game/obj/unit/util/util_splash.h"

namespace packbound::obj {

/// Blows up when it is hit, and hurts both sides.
template <class Base> class bomb_kind : public Base {
public:
    using Base::Base;

protected:
    bool hurt(unit::unit* in_from, int in_damage, int in_damage_type, double in_damage_add_ratio, int in_skill_index,
              int in_dps_buff_type, bool in_is_enable_reflect) override {
        const bool did_hurt = Base::hurt(in_from, in_damage, in_damage_type, in_damage_add_ratio, in_skill_index,
                                         in_dps_buff_type, in_is_enable_reflect);
        // The base must take the damage first, as only then does is_dead tell whether this hit was
        // the last. A hit it survives, or one the base refuses, sets off nothing.
        if (did_hurt && this->is_dead()) explode();
        return did_hurt;
    }
    void explode() const {
        battlefield::make_effect_at_center(effect_enum::TYPE_BOMB, *this);
        // The helper exists only between init and on_dispose; outside that span the effect shows
        // but nobody is hurt.
        if (util_splash_) util_splash_->splash_attack(*this);
    }
    void init() override {
        Base::init();
        util_splash_.emplace();
    }
    void on_dispose() override {
        util_splash_.reset();
        Base::on_dispose();
    }

    std::optional<util_splash> util_splash_;
};

// Blows up by itself after a short fuse, or earlier if a hit kills it.
template <class Base> class bomb_auto_explode_kind : public bomb_kind<Base> {
public:
    bomb_auto_explode_kind(int in_id, int in_index, int in_attack, int in_defence, int in_hp,
                           const game_obj_additional_info& in_info)
        : bomb_kind<Base>(in_id, in_index, in_attack, in_defence, in_hp),
          atk_damage_add_ratio_(std::max(0.0, in_info.damage_add_ratio)) {}

protected:
    void init() override {
        bomb_kind<Base>::init();
        // The timer may already be running if loading finished inside the base's init; making a
        // new one here would lose that fuse.
        if (!timeout_obj_) timeout_obj_.emplace();
    }
    bool reset_stat() override {
        if (!Base::reset_stat()) return false;
        // The bonus is put on after the base's reset has succeeded, and a ratio of 0 adds no entry
        // at all.
        if (atk_damage_add_ratio_ > 0)
            this->ability_data_.refresh_ability_internal(
                {ability_enum::TYPE_ATTACK_DAMAGE_ADD, atk_damage_add_ratio_, 1, -1, -1});
        return true;
    }
    // The fuse starts once the field has heard it loaded. A skeleton already held answers inside the start-up, before
    // the timer is made there: it is made here then, or the bomb would never go off.
    void onLoadedArmatureSet() override {
        Base::onLoadedArmatureSet();
        // The base's handler may end with the object disposed, and a fuse lit then would outlive
        // its owner's clean-up.
        if (this->disposed()) return;
        if (!timeout_obj_) timeout_obj_.emplace();
        timeout_obj_->set_timeout({this, &bomb_auto_explode_kind::on_fuse_end}, FUSE_MS);
    }
    void on_dispose() override {
        // The callback holds a bare pointer to this object, so it is cancelled before the timer
        // goes.
        if (timeout_obj_) timeout_obj_->clear_timeout();
        timeout_obj_.reset();
        atk_damage_add_ratio_ = 0;
        bomb_kind<Base>::on_dispose();
    }

    std::optional<timeout_obj> timeout_obj_;
    double atk_damage_add_ratio_;

private:
    static constexpr double FUSE_MS = 500;

    void on_fuse_end() {
        // A bomb killed by a hit within these 500 ms has already exploded in hurt, so the fuse
        // must not set off a second blast.
        if (this->is_dead()) return;
        this->dead();
        this->explode();
    }
};

class game_obj_monster_bomb : public of_index<bomb_kind<game_obj_monster>, game_obj_enum::INDEX_BOMB> {
public:
    using of_index::of_index;
};

class game_obj_monster_bomb_auto_explode
    : public of_index<bomb_auto_explode_kind<game_obj_monster>, game_obj_enum::INDEX_BOMB_AUTO_EXPLODE> {
public:
    using of_index::of_index;
};

} // namespace packbound::obj
