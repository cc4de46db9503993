#pragma once

#include "game/stages/boss_dungeon/game_ui/words.h"
#include "game/stages/dungeon/game_ui/title.h"
#include "game/stages/game/game_ui/word/word.h"
#include "game/stages/game/scene/ui_scene.h"

namespace engine {
class texture_atlas;
} // namespace engine

namespace packbound::stages::dungeon {

/// The act word of the ten-act modes, drawn from the dungeon's atlas.
using act_word = boss_dungeon::game_ui::word::act;

/// The dungeon's HUD: the campaign's, without the minimap and the repeat button, and with the act and the title,
/// which a new run hides before the buff dolls are counted again.
class ui_scene : public stages::ui_scene {
public:
    ui_scene(const engine::texture_atlas* in_atlas, int in_dungeon_index)
        : stages::ui_scene({.has_repeat_btn = false,
                            .has_minimap = false,
                            .has_start_word = false,
                            .own_parts_first = true,
                            .resets_gold_after_words = true}),
          atlas_(in_atlas), dungeon_index_(in_dungeon_index) {}

    act_word* act() const { return act_; }
    act_word* act_small() const { return act_small_; }
    dungeon::title* title() const { return title_; }

protected:
    void add_own_parts(build_step in_step) override;
    void set_visible_own_parts(bool in_visible) override;
    void reset_own_parts() override;

private:
    const engine::texture_atlas* const atlas_;
    const int dungeon_index_;
    engine::ref<act_word> act_small_;
    engine::ref<dungeon::title> title_;
    engine::ref<act_word> act_;
};

} // namespace packbound::stages::dungeon
