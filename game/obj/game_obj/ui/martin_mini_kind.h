#pragma once

#include <optional>

#include "game/obj/game_obj/ui/game_obj.h"
#include "game/obj/monster/ui/type/martin_mini/unit_model_martin_mini.h"
#include "game/obj/unit/battlefield.h"

namespace packbound::obj {

namespace martin_mini {
/// How long it crouches before it runs, in the battle's seconds.
inline constexpr double CROUCH_SECONDS = 0.6;
/// What it hits with when its summoner has no attack.
inline constexpr int LEAST_ATTACK = 10;
} // namespace martin_mini

/// Crouches, runs at an opponent and bursts on its first hit. The monsters' side has one too.
template <class Base> class martin_mini_kind : public Base {
public:
    martin_mini_kind(int in_id, int in_index, int in_attack, int in_defence, int in_hp,
                     const game_obj_additional_info& in_info)
        : Base(in_id, in_index, in_attack, in_defence, in_hp), target_obj_(in_info.target) {}

protected:
    /// Its timer comes first, then the field object's set-up.
    void init() override {
        timeout_obj_.emplace();
        Base::init();
    }
    engine::ref<unit_model> init_model() const override { return engine::make<unit_model_martin_mini>(); }
    bool reset_stat() override {
        Base::reset_stat();
        if (this->stat_.attack() == 0) this->stat_.set_origin_attack(martin_mini::LEAST_ATTACK);
        return true;
    }
    // It arrives in a puff, and once the field has heard it loaded, it takes the one it was given.
    void onLoadedArmatureSet() override {
        battlefield::make_effect(effect_enum::TYPE_DEAD, this->x(), this->y());
        Base::onLoadedArmatureSet();
        if (this->disposed()) return;
        const unit::unit* const target = target_obj_;
        if (target && !target->is_dead() && (is_monster_side(*this) ? !is_monster_side(*target) : is_monster(*target)))
            this->set_attack_target(target);
    }
    bool start_move() override {
        if (this->is_dead()) return false;
        this->model_->start_ani(unit_model_martin_mini::ANI_RUN_READY);
        if (timeout_obj_)
            after_battle_seconds(*timeout_obj_, martin_mini::CROUCH_SECONDS, {this, &unit::unit::set_move});
        return true;
    }
    bool attack_internal(bool in_need_remove_target, int in_skill_index) override {
        const bool did_hit = Base::attack_internal(in_need_remove_target, in_skill_index);
        battlefield::make_effect_at_center(effect_enum::TYPE_BOMB, *this);
        this->dead();
        return did_hit;
    }

    void on_dispose() override {
        if (timeout_obj_) timeout_obj_->clear_timeout();
        timeout_obj_.reset();
        target_obj_.reset();
        Base::on_dispose();
    }

    std::optional<timeout_obj> timeout_obj_;
    /// Whom it runs at first, while that lives.
    engine::weak<unit::unit> target_obj_;
};

} // namespace packbound::obj
