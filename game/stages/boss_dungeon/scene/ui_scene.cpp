#include "game/stages/boss_dungeon/scene/ui_scene.h"

#include "game/logic/enums.h"

namespace packbound::stages::boss_dungeon::scene {
namespace {

// A little above the middle of the screen.
constexpr double ACT_ABOVE_MIDDLE = 160;

} // namespace

void ui_scene::add_own_parts(build_step in_step) {
    // The title and the act word come after the potion's picker, under the win and clear words.
    if (in_step != build_step::before_words) return;
    title_ = add_child(engine::make<game_ui::word::title>(atlas_));
    act_ = add_child(engine::make<game_ui::word::act>(atlas_));
    act_->set_position((enums::WIDTH() - game_ui::word::act::WIDTH) / 2,
                       (enums::HEIGHT() - game_ui::word::act::HEIGHT) / 2 - ACT_ABOVE_MIDDLE);
}

void ui_scene::set_visible_own_parts(bool in_visible) {
    if (!in_visible) hide_words();
}

void ui_scene::reset_own_parts() { hide_words(); }

void ui_scene::hide_words() {
    act_->hide();
    title_->hide();
}

} // namespace packbound::stages::boss_dungeon::scene
