#pragma once

#include "game/stages/game/scene/hud_layer.h"
#include "game/stages/ingame_abstract/stage_with_hud.h"

#include <type_traits>

namespace packbound::stages {

template <class Hud> game_ui::pet_pic* stage_with_hud<Hud>::pet_pic() const {
    return ui_scene_ ? ui_scene_->pet_pic() : nullptr;
}
template <class Hud> game_ui::revival_time* stage_with_hud<Hud>::revival_time() const {
    return ui_scene_ ? ui_scene_->revival_time() : nullptr;
}
template <class Hud> game_ui::skill* stage_with_hud<Hud>::skill() const {
    return ui_scene_ ? ui_scene_->skill() : nullptr;
}
template <class Hud> game_ui::potion* stage_with_hud<Hud>::potion() const {
    return ui_scene_ ? ui_scene_->potion() : nullptr;
}
template <class Hud> game_ui::potion_select* stage_with_hud<Hud>::potion_select() const {
    return ui_scene_ ? ui_scene_->potion_select() : nullptr;
}
template <class Hud> game_ui::gain_reward* stage_with_hud<Hud>::gain_reward() const {
    return ui_scene_ ? ui_scene_->gain_reward() : nullptr;
}
template <class Hud> game_ui::gold_ui* stage_with_hud<Hud>::gold_ui() const {
    if constexpr (std::is_base_of_v<hud_layer_with_boss_panel, Hud>) return ui_scene_ ? ui_scene_->gold_ui() : nullptr;
    return nullptr;
}
template <class Hud> game_ui::boss_info* stage_with_hud<Hud>::boss_info() const {
    if constexpr (std::is_base_of_v<hud_layer_with_boss_panel, Hud>)
        return ui_scene_ ? ui_scene_->boss_info() : nullptr;
    return nullptr;
}
template <class Hud> bool stage_with_hud<Hud>::update_ui_scene(double in_elapsed_time, bool in_need_update_cooltime) {
    if (ui_scene_) ui_scene_->update(in_elapsed_time, in_need_update_cooltime);
    return true;
}
template <class Hud> hud_layer* stage_with_hud<Hud>::shared_hud() const { return ui_scene_; }

} // namespace packbound::stages
