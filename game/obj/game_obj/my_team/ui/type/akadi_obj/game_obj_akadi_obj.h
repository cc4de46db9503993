#pragma once

#include "game/obj/game_obj/my_team/ui/game_obj_my.h"
#include "game/obj/game_obj/my_team/ui/type/akadi_obj/model_game_obj_akadi_obj.h"

namespace packbound::obj {

/// A tower, which unfolds before it shoots. The monsters' side has one too.
template <class Base> class akadi_obj_kind : public Base {
public:
    using Base::Base;

protected:
    engine::ref<unit_model> init_model() const override { return engine::make<model_game_obj_akadi_obj>(); }
    // It unfolds before it acts: no reset and no move until its ready motion ends.
    void onLoadedArmatureSet() override {
        this->model_->init_body(this);
        this->set_idle();
        this->ani_ready();
        this->show_hp_gauge();
        this->did_init_ = true;
        this->dispatch_event(unit_enum::EVENT_LOADED, this);
    }
};

class game_obj_akadi_obj : public akadi_obj_kind<game_obj_my> {
public:
    using akadi_obj_kind::akadi_obj_kind;
};

} // namespace packbound::obj
