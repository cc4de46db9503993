#include "game/stages/boss_dungeon/scene/ui_scene.h"

#include "game/logic/enums.h"
#include "game/stages/game/game_ui/hud/hud_btm.h"

namespace packbound::stages::boss_dungeon {
namespace {

// A little above the middle of the screen.
constexpr double ACT_ABOVE_MIDDLE = 160;

} // namespace

void ui_scene::init() {
    stages::ui_scene::init();
    // The small act word lies just above the bottom HUD, under the buttons and the potion's picker; the title and
    // the act word lie under the win and clear words.
    if (has_small_act_word_) {
        act_small_ = engine::make<game_ui::act>(atlas_);
        add_child_at(act_small_, child_index(hud_btm()) + 1);
        act_small_->place_small();
    }
    title_ = engine::make<game_ui::title>(atlas_);
    add_child_at(title_, child_index(result_win()));
    act_ = engine::make<game_ui::act>(atlas_);
    add_child_at(act_, child_index(result_win()));
    act_->set_position((enums::WIDTH - game_ui::act::WIDTH) / 2,
                       (enums::HEIGHT() - game_ui::act::HEIGHT) / 2 - ACT_ABOVE_MIDDLE);
}

void ui_scene::set_visible_ui(bool in_visible) {
    stages::ui_scene::set_visible_ui(in_visible);
    if (!in_visible) hide_words();
}

bool ui_scene::reset(bool in_is_boss_stage) {
    if (!stages::ui_scene::reset(in_is_boss_stage)) return false;
    hide_words();
    // This mode has no stage repeat.
    hud_btm()->repeat_hide();
    return true;
}

void ui_scene::hide_words() {
    act_->hide();
    if (act_small_) act_small_->hide();
    title_->hide();
}

} // namespace packbound::stages::boss_dungeon
