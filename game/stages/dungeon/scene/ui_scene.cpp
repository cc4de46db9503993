#include "game/stages/dungeon/scene/ui_scene.h"

#include "game/logic/enums.h"
#include "game/logic/util/text_format.h"

namespace packbound::stages::dungeon {
namespace {

// Above the hero's head, where the team stands at the middle of the screen, clear of it through its walk.
constexpr double ACT_ABOVE_CENTER = 214;

} // namespace

// The small act word stands under the team's panels, the title and the large act word under the win words.
void ui_scene::add_own_parts(build_step in_step) {
    if (in_step == build_step::after_minimap) {
        act_small_ = add_child(engine::make<act_word>(atlas_).get());
        boss_dungeon::game_ui::word::place_small(*act_small_);
        return;
    }
    if (in_step != build_step::before_words) return;
    title_ = add_child(engine::make<dungeon::title>(atlas_, dungeon_index_).get());
    act_ = add_child(engine::make<act_word>(atlas_).get());
    act_->set_position((enums::WIDTH() - act_word::WIDTH) / 2,
                       (enums::HEIGHT() - act_word::HEIGHT) / 2 - ACT_ABOVE_CENTER);
}

// The act words and the title only follow the HUD out; their moments show them.
void ui_scene::set_visible_own_parts(bool in_visible) {
    if (in_visible) return;
    act_->set_visible(false);
    act_small_->set_visible(false);
    title_->set_visible(false);
}

void ui_scene::reset_own_parts() {
    act_->hide();
    act_small_->hide();
    title_->hide();
}

} // namespace packbound::stages::dungeon
