#pragma once

#include "game/stages/game/bg/scrolling_strip.h"
#include "game/stages/game/deco/magic_print.h"
#include "game/stages/game/deco/side_pieces.h"
#include "game/stages/game/effect/skill_bg_effect.h"
#include "game/stages/game/scene/boss_scenery.h"

namespace packbound::stages {
class scene;
}

namespace packbound::stages::dungeon {

using stages::magic_print;

/// The dungeon's picture as the team first sees it: the copies hang downward from the top one.
class intro_picture : public picture_stack {
public:
    void set_picture(const std::string& in_path) { load({in_path, in_path, in_path}); }
    void move(double in_step) {
        if (visible()) set_y(std::floor(y() + in_step + 0.5));
    }

private:
    void init() override { set_touchable(false); }
    void arrange(const std::vector<engine::image*>& in_pictures) override;
};

/// Everything of a dungeon that is neither a fighter nor the HUD, spread over three layers of the scene.
class dungeon_scenery : public boss_scenery {
public:
    /// Sent whenever one of its pictures has loaded.
    static constexpr engine::event<> EVENT_COMPLETE_LOAD{"event_complete_load"};

    dungeon_scenery(scene* in_scene, int in_dungeon_index, const engine::texture_atlas* in_atlas)
        : scene_(in_scene), dungeon_index_(in_dungeon_index), atlas_(in_atlas) {}

    // The background layer, bottom first; the boss's room, the gateway, its door and the gate are the base's.
    engine::ref<intro_picture> intro;
    engine::ref<scrolling_strip> bg;
    // Beneath the fighters.
    engine::ref<skill_bg_effect> ground_effects;
    // Over them.
    engine::ref<stages::dungeon::magic_print> print;

    bool is_loaded() const {
        return intro->is_loaded() && bg->is_loaded() && boss_room->is_loaded() && gateway->is_loaded();
    }
    void init_boss_gate(const engine::texture_atlas* in_atlas);

    /// For a new run: the ground at its beginning, the gateway and the boss's room away, the shadows gone.
    void reset();
    /// Moves the ground that waits above the screen up, by less than a picture, to where it goes on from the
    /// entrance's pictures as one more copy of them, so that no seam shows once both scroll together.
    void line_up_ground();
    /// Scrolls the ground, and the shadows more slowly.
    void update_bg(double in_move, bool in_need_make_new_item = true);
    /// Moves the gateway, its door and the magic print down.
    void move_result(double in_move);
    /// The magic print moves with the boss's pieces.
    void move_boss_pieces(double in_move) override;

protected:
    void init() override;

private:
    void report_load() { dispatch_event(EVENT_COMPLETE_LOAD); }

    scene* const scene_;
    const int dungeon_index_;
    const engine::texture_atlas* const atlas_;
    engine::ref<shadow_list> shadows_;
};

} // namespace packbound::stages::dungeon
