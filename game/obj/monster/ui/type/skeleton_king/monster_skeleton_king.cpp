/*
 * Ties the monster's attack to the end of its idle animation. The figure reports that end, and the
 * listener either opens the attack through a flag in the figure or plays the idle again, which
 * closes it.
 */
#include "game/obj/monster/ui/type/skeleton_king/monster_skeleton_king.h"

#include "game/obj/monster/ui/type/skeleton_king/unit_model_skeleton_king.h"

namespace packbound::obj {
namespace {

unit_model_skeleton_king& figure_of(unit_model& in_model) { return static_cast<unit_model_skeleton_king&>(in_model); }

} // namespace

engine::ref<unit_model> monster_skeleton_king::init_model() const { return engine::make<unit_model_skeleton_king>(); }

bool monster_skeleton_king::add_event_model() {
    if (!monster::monster::add_event_model()) return false;
    // Its idle has come to rest: it may strike now, or else it plays its idle again.
    model_->add_event_listener(unit_model_skeleton_king::EVENT_STCK_STOP, this, [this] {
        if (!model_) return;
        // The common check is named outright because this class's own also wants the flag, which
        // the idle has cleared. Calling that one here would repeat the idle forever.
        if (monster::monster::is_attack_cooltime_ok())
            figure_of(*model_).is_attack_enable_motion(true);
        else
            ani_idle();
    });
    return true;
}

bool monster_skeleton_king::remove_event_model() {
    if (!monster::monster::remove_event_model()) return false;
    model_->remove_event_listener(unit_model_skeleton_king::EVENT_STCK_STOP, this);
    return true;
}

bool monster_skeleton_king::is_attack_cooltime_ok() const {
    // A cooltime that runs out in the middle of the idle has to wait for the idle's end.
    return model_ && figure_of(*model_).is_attack_enable_motion() && monster::monster::is_attack_cooltime_ok();
}

} // namespace packbound::obj
