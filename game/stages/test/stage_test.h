#pragma once

#include "engine/vexel/image.h"
#include "engine/vexel/text_input.h"
#include "engine/vexel/texture.h"
#include "game/common_lib/stage/stage_abstract.h"
#include "game/logic/game/game_event_data.h"
#include "game/stages/ingame_abstract/battle_parts.h"

namespace packbound {
class text_button;
} // namespace packbound

namespace packbound::stages {

namespace game::scene {
class effect_scene;
} // namespace game::scene
using game::scene::effect_scene;
} // namespace packbound::stages

namespace packbound::stages::test {

namespace controller {
class monster_controller;
class character_controller;
} // namespace controller
struct field_steps;

/// A developer's sandbox: any hero, pets and monsters on one field, to play single animations or a free battle.
/// The game never enters it by itself.
class stage_test : public stage_abstract {
public:
    void show() override;
    void hide() override;
    /// Whether a test battle runs; there is one sandbox, and anyone may ask.
    static bool is_battle_ing() { return is_battle_ing_; }

protected:
    void init() override;
    void on_dispose() override;

private:
    // The sandbox's steps, written once for the operations that share them.
    friend struct field_steps;

    engine::ref<engine::image> img_bg_;
    engine::ref<text_button> btn_battle_;
    engine::ref<text_button> btn_reset_;
    engine::ref<engine::text_field> txt_level_;
    engine::ref<engine::text_input> level_input_;
    /// The monsters' panel at the top, the hero's and pets' near the foot.
    engine::ref<controller::monster_controller> monster_controller_;
    engine::ref<controller::character_controller> character_controller_;
    /// The field.
    engine::ref<character_layer> character_layer_;
    engine::ref<obj::monster_list> monster_list_;
    engine::ref<obj::pet_list> pet_list_;
    engine::ref<obj::hero::hero> hero_;
    engine::ref<obj::bullet_list> bullet_list_;
    engine::ref<obj::skill_obj_list> skill_obj_list_;
    engine::ref<effect_scene> effect_scene_;
    static inline bool is_battle_ing_ = false;
};

} // namespace packbound::stages::test
