#include "game/stages/boss_dungeon/scene/ui_scene.h"

#include "game/logic/enums.h"
#include "game/stages/game/game_ui/boss_info/boss_info.h"
#include "game/stages/game/game_ui/gain_reward/gain_reward.h"
#include "game/stages/game/game_ui/hud/gold_ui.h"
#include "game/stages/game/game_ui/hud/hud_btm.h"
#include "game/stages/game/game_ui/pet_pic/pet_pic.h"
#include "game/stages/game/game_ui/potion/potion.h"
#include "game/stages/game/game_ui/potion_select/potion_select.h"
#include "game/stages/game/game_ui/skill/skill.h"
#include "game/stages/game/game_ui/word/revival_time.h"
#include "game/stages/game/scene/hud_layer_impl.h"
#include "game/ui/util/vexel/util.h"

namespace packbound::stages::boss_dungeon::scene {
namespace {

// A little above the middle of the screen.
constexpr double ACT_ABOVE_MIDDLE = 160;

} // namespace

// The title and the act word come after the potion's picker, under the win and clear words.
void act_ui_scene::init(const engine::texture_atlas* in_atlas) {
    add_gain_reward();
    hud_btm_ = add<stages::game_ui::hud_btm>();
    add_over_bottom_bar(in_atlas);
    add_team_widgets();
    title_ = add<game_ui::word::title>(in_atlas);
    act_ = add<game_ui::word::act>(in_atlas);
    act_->set_position((enums::WIDTH() - act_->width()) / 2, (enums::HEIGHT() - act_->height()) / 2 - ACT_ABOVE_MIDDLE);
    add_result_words();
}

void act_ui_scene::set_visible_ui(bool in_is_visible) {
    if (!follow_controls(in_is_visible)) return;
    follow_act_widgets(in_is_visible);
    follow_words(in_is_visible);
    follow_boss_words(in_is_visible);
}

bool act_ui_scene::reset() {
    if (!reset_controls()) return false;
    if (gold_ui_) gold_ui_->reset();
    hide_all({revival_time_, result_win_, result_clear_});
    gain_reward_->reset();
    pet_pic_->reset();
    hide_words();
    // This mode has no stage repeat.
    hud_btm_->repeat_hide();
    reset_boss_words();
    return true;
}

// The pieces go in the order they were made.
void act_ui_scene::on_dispose() {
    const auto release = [](auto& io_piece) { io_piece = ui_util::clear_sprite(io_piece.get()); };
    release(gain_reward_);
    release(hud_btm_);
    release_over_bottom_bar();
    release(revival_time_);
    release(pet_pic_);
    release(skill_);
    release(potion_);
    release(potion_select_);
    release(title_);
    release(act_);
    release(result_win_);
    release(result_clear_);
    release(boss_stage_);
    release(boss_info_);
    release(gold_ui_);
    sprite::on_dispose();
}

void act_ui_scene::follow_words(bool in_is_visible) {
    act_->set_visible(in_is_visible);
    title_->set_visible(in_is_visible);
}

void act_ui_scene::hide_words() {
    act_->hide();
    title_->hide();
}

} // namespace packbound::stages::boss_dungeon::scene

template class packbound::stages::game::scene::hud_layer_of<
    packbound::stages::boss_dungeon::scene::act_ui_scene_fields>;
template class packbound::stages::game::scene::hud_layer_with_boss_panel_of<
    packbound::stages::boss_dungeon::scene::act_ui_scene_fields>;
template class packbound::stages::game::scene::with_boss_stage<
    packbound::stages::game::scene::hud_layer_with_boss_panel_of<
        packbound::stages::boss_dungeon::scene::act_ui_scene_fields>>;
