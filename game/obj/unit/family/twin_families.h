#pragma once

#include <utility>

#include "game/logic/game/game_manager.h"
#include "game/obj/game_obj/logic/game_obj_enum.h"
#include "game/obj/unit/ability/ability_triggers.h"
#include "game/obj/unit/battlefield.h"
#include "game/obj/unit/family/obj_slime.h"
#include "game/obj/unit/model/unit_model.h"
#include "game/obj/unit/util/util_skill.h"
#include "game/obj/unit/util/util_summon.h"

// The ways of fighting that a pet shares with its twin on the enemy side. `Base` is `pet` or `monster`.
namespace packbound::obj {

/// Its skill calls field objects, and so needs no target.
template <class Base> class summoner : public Base {
public:
    using Base::Base;

    bool ani_skill() override { return this->model_->ani_skill(); }

protected:
    virtual void summon() = 0;
    bool use_skill() override {
        if (!this->is_dead()) summon();
        return true;
    }
};

template <class Base> class tower_builder : public summoner<Base> {
public:
    using summoner<Base>::summoner;

protected:
    void summon() override { util_summon::build_towers(*this); }
};

template <class Base> class ghost_caller : public summoner<Base> {
public:
    using summoner<Base>::summoner;

protected:
    void summon() override { util_summon::call_ghosts(*this); }
};

/// It raises skeletons as it first sets off, and archers with its skill.
template <class Base> class skeleton_master : public summoner<Base> {
public:
    using summoner<Base>::summoner;

    bool ani_skill() override { return Base::ani_skill(); }
    bool reset() override {
        did_make_skeleton_ = false;
        return Base::reset();
    }
    bool start_move() override {
        if (!std::exchange(did_make_skeleton_, true)) ability_triggers::use_ability_skeleton_appear(*this);
        return Base::start_move();
    }

protected:
    void summon() override { util_summon::raise_archers(*this); }
    void on_dispose() override {
        did_make_skeleton_ = false;
        Base::on_dispose();
    }

private:
    bool did_make_skeleton_ = false;
};

/// She hits nobody herself: her attack throws the slime that she carries, and her skill a pack of red ones.
template <class Base> class slime_thrower : public summoner<Base> {
public:
    using summoner<Base>::summoner;

    bool attack(unit* in_target) override {
        if (!in_target || in_target->is_dead()) return false;
        this->start_attack({});
        return true;
    }
    bool show_back() override {
        if (!Base::show_back()) return false;
        take_slime();
        return true;
    }
    bool show_front() override {
        if (!Base::show_front()) return false;
        slime_->show_front();
        return true;
    }

protected:
    void init() override {
        Base::init();
        slime_ = this->add_child(engine::make<obj_slime>());
        game_manager::getInstance().add_event_listener(game_enum::EVENT_GAME_OBJ_DEAD, this,
                                                       &slime_thrower::on_game_obj_dead);
    }
    bool attack_internal(bool, int) override {
        if (!util_summon::throw_slime(*this, hand())) return false;
        slime_->hide();
        return true;
    }
    void summon() override {
        util_summon::throw_red_slimes(*this, hand());
        slime_->hide();
    }
    void on_dispose() override {
        if (slime_) slime_.dispose_and_reset();
        Base::on_dispose();
    }

private:
    // A pet throws from where her companion's back view stands on the screen; the enemy twin from her own side.
    engine::point hand() const {
        const std::optional<engine::point> root = slime_->back_root_pos();
        if (!this->is_monster() && root) return *root;
        return {this->x() + slime_->x(), this->y() + slime_->y()};
    }
    // An enemy fights facing the player.
    void take_slime() { this->is_monster() ? slime_->show_front() : slime_->show_back(); }
    void on_game_obj_dead(int in_index) {
        if (!game_obj_enum::is_slime(in_index) || util_summon::has_living_slime(*this)) return;
        take_slime();
        this->add_cooltime_attack(true);
    }

    engine::ref<obj_slime> slime_;
};

/// Its every attack is a bullet at each fighter of the other side.
template <class Base> class volley_shooter : public Base {
public:
    using Base::Base;

protected:
    bool attack_internal(bool in_need_remove_target, int) override {
        if (this->attack_targets().empty()) return false;
        unit_vec targets = this->is_monster() ? battlefield::my_side() : battlefield::enemy_side();
        // The enemy's volley passes over the dead and the cloaked only; the pet also over the hidden.
        const bool is_monster = this->is_monster();
        std::erase_if(targets, [is_monster](const unit* in_unit) {
            return is_monster ? in_unit->is_dead() || in_unit->is_clocking() : !util_skill::is_targetable(*in_unit);
        });
        // The pet holds its fire when nobody is left to take it; the enemy's volley goes off all the same.
        if (targets.empty() && !is_monster) return false;
        return this->attack_spread(targets, BULLET_INTERVAL, in_need_remove_target);
    }

private:
    static constexpr double BULLET_INTERVAL = 0.05;
};

/// While it has uses left, it takes every hit of a skill that is aimed at its whole side.
template <class Base> class decoy : public Base {
public:
    using Base::Base;

    bool has_enough_skill_count() const override { return skill_remain_count_ >= 1; }
    bool is_decoy() const override { return has_enough_skill_count(); }

protected:
    static constexpr int SKILL_COUNT = 2;

    void refill_skill_count(int in_extra) { skill_remain_count_ = SKILL_COUNT + in_extra; }
    void empty_skill_count() { skill_remain_count_ = 0; }
    /// False when none was left.
    bool spend_skill_count() { return has_enough_skill_count() && skill_remain_count_-- > 0; }

private:
    int skill_remain_count_ = 0;
};

} // namespace packbound::obj
