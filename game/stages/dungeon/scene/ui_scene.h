#pragma once

#include "game/stages/game/game_ui/word/word.h"
#include "game/stages/game/scene/ui_scene.h"

namespace engine {
class texture_atlas;
class text_field;
} // namespace engine

namespace packbound::stages::dungeon {

/// A word from the dungeon's atlas, with a number beside it where it counts something. Only `show` brings it up.
class atlas_word : public game_ui::word {
public:
    atlas_word(const engine::texture_atlas* in_atlas, std::string in_frame, bool in_has_number, double in_lift)
        : atlas_(in_atlas), frame_(std::move(in_frame)), has_number_(in_has_number), lift_(in_lift) {}

    void set_info(int in_number);

protected:
    void init() override;

private:
    const engine::texture_atlas* const atlas_;
    const std::string frame_;
    const bool has_number_;
    const double lift_;
    engine::ref<engine::text_field> number_;
};

/// The dungeon's HUD: the campaign's, without the minimap and the repeat button, and with the act and the title.
class ui_scene : public stages::ui_scene {
public:
    ui_scene(const engine::texture_atlas* in_atlas, int in_dungeon_index)
        : stages::ui_scene({.has_repeat_btn = false, .has_minimap = false}), atlas_(in_atlas),
          dungeon_index_(in_dungeon_index) {}

    void set_visible_ui(bool in_visible) override;
    void reset(bool in_is_boss_stage) override;

    atlas_word* act() const { return act_; }
    atlas_word* act_small() const { return act_small_; }
    atlas_word* title() const { return title_; }

protected:
    void init() override;

private:
    const engine::texture_atlas* const atlas_;
    const int dungeon_index_;
    engine::ref<atlas_word> act_small_;
    engine::ref<atlas_word> title_;
    engine::ref<atlas_word> act_;
};

} // namespace packbound::stages::dungeon
