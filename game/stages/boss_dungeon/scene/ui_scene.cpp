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
// The word's band fills its upper 76 units, so at half size the plate and number end above the boss panel's title,
// which begins 50 down.
constexpr double SMALL_ACT_SCALE = 0.5;
constexpr double SMALL_ACT_TOP = 6;

template <class Fields> constexpr bool has_small_act = requires(const Fields& in_fields) { in_fields.act_small_; };

} // namespace

// Where the fields have it, the small act word lies just above the bottom HUD, under the buttons and the potion's
// picker. The title and the act word come after the potion's picker, under the win and clear words.
template <class Fields> void act_ui_scene_of<Fields>::init(const engine::texture_atlas* in_atlas) {
    this->add_gain_reward();
    this->hud_btm_ = this->template add<stages::game_ui::hud_btm>();
    if constexpr (has_small_act<Fields>) {
        this->act_small_ = this->template add<game_ui::word::act>(in_atlas);
        // At half size, in the middle at the top, above the boss panel's title.
        this->act_small_->set_scale(SMALL_ACT_SCALE);
        this->act_small_->set_position((enums::WIDTH() - this->act_small_->width() * SMALL_ACT_SCALE) / 2,
                                       SMALL_ACT_TOP);
    }
    this->add_team_widgets();
    this->title_ = this->template add<game_ui::word::title>(in_atlas);
    this->act_ = this->template add<game_ui::word::act>(in_atlas);
    this->act_->set_position((enums::WIDTH() - this->act_->width()) / 2,
                             (enums::HEIGHT() - this->act_->height()) / 2 - ACT_ABOVE_MIDDLE);
    this->add_result_words();
}

// The words hear the HUD's showing or hiding after the other pieces; they show only when their states show them.
template <class Fields> void act_ui_scene_of<Fields>::set_visible_ui(bool in_is_visible) {
    if (!this->follow_controls(in_is_visible)) return;
    this->follow_act_widgets(in_is_visible);
    this->act_->set_visible(in_is_visible);
    if constexpr (has_small_act<Fields>) this->act_small_->set_visible(in_is_visible);
    this->title_->set_visible(in_is_visible);
    this->follow_boss_words(in_is_visible);
}

template <class Fields> bool act_ui_scene_of<Fields>::reset() {
    if (!this->reset_controls()) return false;
    if (this->gold_ui_) this->gold_ui_->reset();
    this->hide_all({this->revival_time_, this->result_win_, this->result_clear_});
    this->gain_reward_->reset();
    this->pet_pic_->reset();
    this->act_->hide();
    if constexpr (has_small_act<Fields>) this->act_small_->hide();
    this->title_->hide();
    // This mode has no stage repeat.
    this->hud_btm_->repeat_hide();
    this->reset_boss_words();
    return true;
}

// The pieces go in the order they were made.
template <class Fields> void act_ui_scene_of<Fields>::on_dispose() {
    const auto release = [](auto& io_piece) { io_piece = ui_util::clear_sprite(io_piece.get()); };
    release(this->gain_reward_);
    release(this->hud_btm_);
    if constexpr (has_small_act<Fields>) release(this->act_small_);
    release(this->revival_time_);
    release(this->pet_pic_);
    release(this->skill_);
    release(this->potion_);
    release(this->potion_select_);
    release(this->title_);
    release(this->act_);
    release(this->result_win_);
    release(this->result_clear_);
    release(this->boss_stage_);
    release(this->boss_info_);
    release(this->gold_ui_);
    engine::sprite::on_dispose();
}

} // namespace packbound::stages::boss_dungeon::scene

namespace packbound::stages::game::scene {
using boss_dungeon::scene::act_ui_scene;
template class hud_layer_of<boss_dungeon::scene::act_ui_scene_fields, act_ui_scene>;
template class hud_layer_with_boss_panel_of<boss_dungeon::scene::act_ui_scene_fields, act_ui_scene>;
template class with_boss_stage<hud_layer_with_boss_panel_of<boss_dungeon::scene::act_ui_scene_fields, act_ui_scene>>;
template class hud_layer_of<boss_dungeon::scene::small_act_ui_scene_fields, act_ui_scene>;
template class hud_layer_with_boss_panel_of<boss_dungeon::scene::small_act_ui_scene_fields, act_ui_scene>;
template class with_boss_stage<
    hud_layer_with_boss_panel_of<boss_dungeon::scene::small_act_ui_scene_fields, act_ui_scene>>;
} // namespace packbound::stages::game::scene

namespace packbound::stages::boss_dungeon::scene {
template class act_ui_scene_of<act_ui_scene_fields>;
template class act_ui_scene_of<small_act_ui_scene_fields>;
} // namespace packbound::stages::boss_dungeon::scene
