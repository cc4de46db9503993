#pragma once

#include "game/stages/game/scene/hud_layer.h"
#include "game/stages/ingame_abstract/stage_with_hud.h"

#include <type_traits>

namespace packbound::stages {

template <class Hud, class Holder> game_ui::pet_pic* stage_with_hud<Hud, Holder>::pet_pic() const {
    Hud* const hud = ui_scene();
    return hud ? hud->pet_pic() : nullptr;
}
template <class Hud, class Holder> game_ui::revival_time* stage_with_hud<Hud, Holder>::revival_time() const {
    Hud* const hud = ui_scene();
    return hud ? hud->revival_time() : nullptr;
}
template <class Hud, class Holder> game_ui::skill* stage_with_hud<Hud, Holder>::skill() const {
    Hud* const hud = ui_scene();
    return hud ? hud->skill() : nullptr;
}
template <class Hud, class Holder> game_ui::potion* stage_with_hud<Hud, Holder>::potion() const {
    Hud* const hud = ui_scene();
    return hud ? hud->potion() : nullptr;
}
template <class Hud, class Holder> game_ui::potion_select* stage_with_hud<Hud, Holder>::potion_select() const {
    Hud* const hud = ui_scene();
    return hud ? hud->potion_select() : nullptr;
}
template <class Hud, class Holder> game_ui::gain_reward* stage_with_hud<Hud, Holder>::gain_reward() const {
    Hud* const hud = ui_scene();
    return hud ? hud->gain_reward() : nullptr;
}
template <class Hud, class Holder> game_ui::gold_ui* stage_with_hud<Hud, Holder>::gold_ui() const {
    if constexpr (std::is_base_of_v<hud_layer_with_boss_panel, Hud>) {
        Hud* const hud = ui_scene();
        return hud ? hud->gold_ui() : nullptr;
    }
    return nullptr;
}
template <class Hud, class Holder> game_ui::boss_info* stage_with_hud<Hud, Holder>::boss_info() const {
    if constexpr (std::is_base_of_v<hud_layer_with_boss_panel, Hud>) {
        Hud* const hud = ui_scene();
        return hud ? hud->boss_info() : nullptr;
    }
    return nullptr;
}
template <class Hud, class Holder>
bool stage_with_hud<Hud, Holder>::update_ui_scene(double in_elapsed_time, bool in_need_update_cooltime) {
    if (Hud* const hud = ui_scene()) hud->update(in_elapsed_time, in_need_update_cooltime);
    return true;
}
template <class Hud, class Holder> hud_layer* stage_with_hud<Hud, Holder>::shared_hud() const { return ui_scene(); }

} // namespace packbound::stages
