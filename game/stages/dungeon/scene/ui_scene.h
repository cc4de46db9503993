#pragma once

#include "game/stages/boss_dungeon/game_ui/words.h"
#include "game/stages/dungeon/game_ui/title.h"
#include "game/stages/game/game_ui/word/word.h"
#include "game/stages/game/scene/hud_layer.h"

namespace engine {
class texture_atlas;
} // namespace engine

namespace packbound {
class buff_doll_list;
}

namespace packbound::stages::dungeon {

/// The act word of the ten-act modes, drawn from the dungeon's atlas.
using act_word = boss_dungeon::game_ui::word::act;

/// The dungeon's widgets, in the order in which they are added, the later drawn over the earlier.
struct ui_scene_fields {
    engine::ref<game_ui::gain_reward> gain_reward_;
    engine::ref<game_ui::hud_btm> hud_btm_;
    engine::ref<buff_doll_list> buff_doll_list_;
    engine::ref<act_word> act_small_;
    engine::ref<game_ui::revival_time> revival_time_;
    engine::ref<game_ui::pet_pic> pet_pic_;
    engine::ref<game_ui::skill> skill_;
    engine::ref<game_ui::potion> potion_;
    engine::ref<game_ui::potion_select> potion_select_;
    engine::ref<dungeon::title> title_;
    engine::ref<act_word> act_;
    engine::ref<game_ui::result_win> result_win_;
    engine::ref<game_ui::result_clear> result_clear_;
    engine::ref<game_ui::boss_stage> boss_stage_;
    engine::ref<game_ui::boss_info> boss_info_;
    engine::ref<game_ui::gold_ui> gold_ui_;
};

/// The dungeon's HUD: the battle's widgets with the dolls, the act words and the dungeon's title, which a new run
/// hides before the buff dolls are counted again.
class ui_scene : public game::scene::with_boss_stage<game::scene::hud_layer_with_boss_panel_of<ui_scene_fields>> {
public:
    /// Makes the widgets up to the clear word, the words from the dungeon's atlas; the title is the chosen dungeon's.
    void init(const engine::texture_atlas* in_atlas);
    bool reset() override;
    void set_visible_ui(bool in_visible) override;

    act_word* act() const { return act_; }
    act_word* act_small() const { return act_small_; }
    dungeon::title* title() const { return title_; }
};

} // namespace packbound::stages::dungeon
