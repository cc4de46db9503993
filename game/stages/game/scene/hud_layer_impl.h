/*
 * Gives the bodies of the shared HUD templates, to be instantiated by a layer with its own set of
 * fields. Each widget is added over those before it and kept in a field, so the order of the calls
 * decides what covers what. The skills' field also marks the layer as built. The gold counter,
 * boss panel and banner are made by separate calls, so the steps that touch them allow for null.
 */
#pragma once

// The shared HUD steps, for a layer that holds its widgets in an order of its own.

#include "game/logic/enums.h"
#include "game/stages/game/game_ui/boss_info/boss_info.h"
#include "game/stages/game/game_ui/gain_reward/gain_reward.h"
#include "game/stages/game/game_ui/hud/gold_ui.h"
#include "game/stages/game/game_ui/hud/hud_btm.h"
#include "game/stages/game/game_ui/minimap/minimap.h"
#include "game/stages/game/game_ui/pet_pic/pet_pic.h"
#include "game/stages/game/game_ui/potion/potion.h"
#include "game/stages/game/game_ui/potion_select/potion_select.h"
#include "game/stages/game/game_ui/skill/skill.h"
#include "game/stages/game/game_ui/word/revival_time.h"
#include "game/stages/game/game_ui/word/word.h"
#include "game/stages/game/scene/hud_layer.h"
#include "game/ui/common/buff_doll/buff_doll_list.h"
#include "game/ui/util/vexel/util.h"

namespace packbound::stages::game::scene {

namespace hud_places {

inline constexpr engine::point GAIN_REWARD_PLACE{10, 116};
inline constexpr engine::point MINIMAP_PLACE{22, 22};
inline constexpr double PET_PIC_X = 226;
// Counted up from the screen's bottom edge: on a screen 1000 high the portraits' y would be 871.
inline constexpr double PET_PIC_ABOVE_BOTTOM = 129;
inline constexpr double REVIVAL_TIME_Y = 80;
inline constexpr double START_WORD_ABOVE_CENTER = 100;

} // namespace hud_places

template <class Fields, class Layer> void hud_layer_of<Fields, Layer>::add_gain_reward() {
    this->gain_reward_ = this->template add_at<game_ui::gain_reward>(hud_places::GAIN_REWARD_PLACE);
}

// The bottom bar is not made here, so a mode's layer has to add it itself.
template <class Fields, class Layer> void hud_layer_of<Fields, Layer>::add_team_widgets() {
    this->revival_time_ = this->template add<game_ui::revival_time>();
    // The width comes from the widget, so it must be made before it can be placed. A countdown 200
    // wide on a screen 640 wide gets x = 220.
    this->revival_time_->set_position((enums::WIDTH() - this->revival_time_->width()) / 2, hud_places::REVIVAL_TIME_Y);
    this->pet_pic_ = this->template add_at<game_ui::pet_pic>(
        {hud_places::PET_PIC_X, enums::HEIGHT() - hud_places::PET_PIC_ABOVE_BOTTOM});
    this->skill_ = this->template add<game_ui::skill>();
    this->potion_ = this->template add<game_ui::potion>();
    // Added last, so that the open picker lies over the skills and the potions.
    this->potion_select_ = this->template add<game_ui::potion_select>();
}

template <class Fields, class Layer> bool hud_layer_of<Fields, Layer>::follow_controls(bool in_visible) {
    if (!this->skill_) return false;
    this->follow(this->hud_btm_, in_visible);
    this->follow(this->skill_, in_visible);
    this->follow(this->potion_, in_visible);
    // This goes to the overload without a null test; it relies on add_team_widgets having made the
    // picker along with the skills tested above.
    this->follow(this->potion_select_, in_visible);
    return true;
}

template <class Fields, class Layer> bool hud_layer_of<Fields, Layer>::reset_controls() {
    if (!this->skill_) return false;
    // The bar is used untested, so a layer that has its skills must have its bottom bar too.
    this->hud_btm_->reset();
    this->skill_->reset(false);
    this->potion_->reset(false);
    this->potion_select_->hide();
    return true;
}

template <class Fields, class Layer> void hud_layer_with_boss_panel_of<Fields, Layer>::init_gold_ui() {
    // The test makes repeated calls harmless: the counter already there keeps its state and its
    // place in the stack.
    if (!this->gold_ui_)
        this->gold_ui_ = this->template add_at<game_ui::gold_ui>({game_ui::gold_ui::POS_X, game_ui::gold_ui::POS_Y});
}

template <class Fields, class Layer> void hud_layer_with_boss_panel_of<Fields, Layer>::init_boss_info() {
    if (this->boss_info_) return;
    this->boss_info_ = this->template add<game_ui::boss_info>();
    this->boss_info_->hide();
}

template <class Fields, class Layer> void hud_layer_with_boss_panel_of<Fields, Layer>::add_result_words() {
    // The clear word is added second and so covers the win word where the two overlap.
    this->result_win_ = this->template add<game_ui::result_win>();
    this->result_clear_ = this->template add<game_ui::result_clear>();
}

template <class Fields, class Layer>
void hud_layer_with_boss_panel_of<Fields, Layer>::follow_boss_info(bool in_visible) {
    if (this->boss_info_) this->boss_info_->set_visible(in_visible);
}

template <class Fields, class Layer>
void hud_layer_with_boss_panel_of<Fields, Layer>::follow_act_widgets(bool in_visible) {
    // The counter is null until init_gold_ui has run; follow passes over it then, and the rest
    // still get the flag.
    this->follow(this->gold_ui_, in_visible);
    this->follow(this->revival_time_, in_visible);
    this->follow(this->gain_reward_, in_visible);
    this->follow(this->result_win_, in_visible);
    this->follow(this->result_clear_, in_visible);
    this->follow(this->pet_pic_, in_visible);
}

template <class Fields> void wave_hud_layer_of<Fields>::add_minimap() {
    this->minimap_ = this->template add_at<game_ui::minimap>(hud_places::MINIMAP_PLACE);
}

// Only returns the word: the caller must store it in game_start_, or follow_wave_widgets will find
// null there and leave the word as it is.
template <class Fields> game_ui::game_start* wave_hud_layer_of<Fields>::add_start_word() {
    game_ui::game_start* const word = this->template add<game_ui::game_start>();
    // With a screen 1000 high and a word 200 high, y is (1000 - 200) / 2 - 100 = 300, which puts
    // the word's middle at 400, 100 above the screen's.
    word->set_position((enums::WIDTH() - word->width()) / 2,
                       (enums::HEIGHT() - word->height()) / 2 - hud_places::START_WORD_ABOVE_CENTER);
    return word;
}

template <class Fields> void wave_hud_layer_of<Fields>::follow_wave_widgets(bool in_visible) {
    this->follow(this->minimap_, in_visible);
    this->follow(this->gold_ui_, in_visible);
    this->follow(this->revival_time_, in_visible);
    this->follow(this->game_start_, in_visible);
    this->follow(this->gain_reward_, in_visible);
    this->follow(this->result_win_, in_visible);
    this->follow(this->result_clear_, in_visible);
    this->follow(this->pet_pic_, in_visible);
    // The dolls are not made by any shared step; a mode that adds none leaves the field null and
    // is passed over.
    this->follow(this->buff_doll_list_, in_visible);
}

template <class Base> void with_boss_stage<Base>::init_boss_stage() {
    if (!this->boss_stage_) this->boss_stage_ = this->template add<game_ui::boss_stage>();
}

// Either way the field ends up empty, which lets init_boss_stage make a new banner for a later
// boss stage. Pointers taken earlier from boss_stage() must not be used after this.
template <class Base> bool with_boss_stage<Base>::clear_boss_stage() {
    if (!this->boss_stage_) return false;
    if (takes_down_boss_words())
        this->boss_stage_ = ui_util::clear_sprite(this->boss_stage_.get());
    else
        this->boss_stage_.dispose_and_reset();
    return true;
}

// Works as clear_boss_stage does, for the panel; init_boss_info can then make a new one, again
// hidden and on top.
template <class Base> bool with_boss_stage<Base>::clear_boss_info() {
    if (!this->boss_info_) return false;
    if (takes_down_boss_words())
        this->boss_info_ = ui_util::clear_sprite(this->boss_info_.get());
    else
        this->boss_info_.dispose_and_reset();
    return true;
}

template <class Base> void with_boss_stage<Base>::follow_boss_words(bool in_visible) {
    if (this->boss_stage_) this->boss_stage_->set_visible(in_visible);
    this->follow_boss_info(in_visible);
}

// Keeps both widgets for the next run, where the clear calls would let them go. Either may be
// missing, so this can run before they are made or after they are cleared.
template <class Base> void with_boss_stage<Base>::reset_boss_words() {
    if (this->boss_stage_) this->boss_stage_->hide();
    if (this->boss_info_) this->boss_info_->reset();
}

} // namespace packbound::stages::game::scene
