#include "game/obj/monster/ui/type/skeleton_king/monster_skeleton_king.h"

#include "game/obj/monster/ui/type/skeleton_king/unit_model_skeleton_king.h"

namespace packbound::obj {

engine::ref<unit_model> monster_skeleton_king::init_model() const { return engine::make<unit_model_skeleton_king>(); }

unit_model_skeleton_king& monster_skeleton_king::figure() const {
    return static_cast<unit_model_skeleton_king&>(*model_);
}

bool monster_skeleton_king::add_event_model() {
    if (!monster::monster::add_event_model()) return false;
    model_->add_event_listener(unit_model_skeleton_king::EVENT_STCK_STOP, this, &monster_skeleton_king::on_stick_stop);
    return true;
}

bool monster_skeleton_king::remove_event_model() {
    if (!monster::monster::remove_event_model()) return false;
    model_->remove_event_listener(unit_model_skeleton_king::EVENT_STCK_STOP, this,
                                  &monster_skeleton_king::on_stick_stop);
    return true;
}

void monster_skeleton_king::on_stick_stop() {
    if (!model_) return;
    if (monster::monster::is_attack_cooltime_ok())
        figure().is_attack_enable_motion(true);
    else
        ani_idle();
}

bool monster_skeleton_king::is_attack_cooltime_ok() const {
    return model_ && figure().is_attack_enable_motion() && monster::monster::is_attack_cooltime_ok();
}

} // namespace packbound::obj
