#include "game/stages/game/scene/hud_layer.h"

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
#include "game/ui/common/buff_doll/buff_doll_list.h"
#include "game/ui/util/vexel/util.h"

namespace packbound::stages::game::scene {

namespace {

constexpr engine::point GAIN_REWARD_PLACE{10, 116};
constexpr engine::point MINIMAP_PLACE{22, 22};
constexpr double PET_PIC_X = 226;
constexpr double PET_PIC_ABOVE_BOTTOM = 129;
constexpr double REVIVAL_TIME_Y = 80;
constexpr double START_WORD_ABOVE_CENTER = 100;

} // namespace

bool hud_layer::update(double in_time_elapsed, bool in_need_update_cooltime) {
    if (!skill_) return false;
    if (!in_need_update_cooltime) return true;
    skill_->update(in_time_elapsed);
    potion_->update(in_time_elapsed);
    return true;
}

void hud_layer::add_gain_reward() { gain_reward_ = add_at<game_ui::gain_reward>(GAIN_REWARD_PLACE); }

void hud_layer::add_team_widgets() {
    revival_time_ = add<game_ui::revival_time>();
    revival_time_->set_position((enums::WIDTH() - revival_time_->width()) / 2, REVIVAL_TIME_Y);
    pet_pic_ = add_at<game_ui::pet_pic>({PET_PIC_X, enums::HEIGHT() - PET_PIC_ABOVE_BOTTOM});
    skill_ = add<game_ui::skill>();
    potion_ = add<game_ui::potion>();
    potion_select_ = add<game_ui::potion_select>();
}

void hud_layer::follow(ui_sprite* in_widget, bool in_visible) {
    if (in_widget) in_widget->set_visible(in_visible);
}

void hud_layer::follow(game_ui::potion_select* in_picker, bool in_visible) { in_picker->set_visible(in_visible); }

void hud_layer::hide_all(std::initializer_list<ui_sprite*> in_widgets) {
    for (ui_sprite* const widget : in_widgets) widget->hide();
}

bool hud_layer::follow_controls(bool in_visible) {
    if (!skill_) return false;
    follow(hud_btm_, in_visible);
    follow(skill_, in_visible);
    follow(potion_, in_visible);
    follow(potion_select_, in_visible);
    return true;
}

bool hud_layer::reset_controls() {
    if (!skill_) return false;
    hud_btm_->reset();
    skill_->reset(false);
    potion_->reset(false);
    potion_select_->hide();
    return true;
}

void hud_layer_with_boss_panel::init_gold_ui() {
    if (!gold_ui_) gold_ui_ = add_at<game_ui::gold_ui>({game_ui::gold_ui::POS_X, game_ui::gold_ui::POS_Y});
}

void hud_layer_with_boss_panel::init_boss_info() {
    if (boss_info_) return;
    boss_info_ = add<game_ui::boss_info>();
    boss_info_->hide();
}

void hud_layer_with_boss_panel::add_result_words() {
    result_win_ = add<game_ui::result_win>();
    result_clear_ = add<game_ui::result_clear>();
}

void hud_layer_with_boss_panel::follow_boss_info(bool in_visible) {
    if (boss_info_) boss_info_->set_visible(in_visible);
}

void hud_layer_with_boss_panel::follow_act_widgets(bool in_visible) {
    follow(gold_ui_, in_visible);
    follow(revival_time_, in_visible);
    follow(gain_reward_, in_visible);
    follow(result_win_, in_visible);
    follow(result_clear_, in_visible);
    follow(pet_pic_, in_visible);
}

void wave_hud_layer::add_minimap() { minimap_ = add_at<game_ui::minimap>(MINIMAP_PLACE); }

game_ui::game_start* wave_hud_layer::add_start_word() {
    game_ui::game_start* const word = add<game_ui::game_start>();
    word->set_position((enums::WIDTH() - word->width()) / 2,
                       (enums::HEIGHT() - word->height()) / 2 - START_WORD_ABOVE_CENTER);
    return word;
}

void wave_hud_layer::follow_wave_widgets(bool in_visible) {
    follow(minimap_, in_visible);
    follow(gold_ui_, in_visible);
    follow(revival_time_, in_visible);
    follow(game_start_, in_visible);
    follow(gain_reward_, in_visible);
    follow(result_win_, in_visible);
    follow(result_clear_, in_visible);
    follow(pet_pic_, in_visible);
    follow(buff_doll_list_, in_visible);
}

template <class Base> void with_boss_stage<Base>::init_boss_stage() {
    if (!boss_stage_) boss_stage_ = this->template add<game_ui::boss_stage>();
}

template <class Base> bool with_boss_stage<Base>::clear_boss_stage() {
    if (!boss_stage_) return false;
    if (takes_down_boss_words())
        boss_stage_ = ui_util::clear_sprite(boss_stage_.get());
    else
        boss_stage_.dispose_and_reset();
    return true;
}

template <class Base> bool with_boss_stage<Base>::clear_boss_info() {
    if (!this->boss_info_) return false;
    if (takes_down_boss_words())
        this->boss_info_ = ui_util::clear_sprite(this->boss_info_.get());
    else
        this->boss_info_.dispose_and_reset();
    return true;
}

template <class Base> void with_boss_stage<Base>::follow_boss_words(bool in_visible) {
    if (boss_stage_) boss_stage_->set_visible(in_visible);
    this->follow_boss_info(in_visible);
}

template <class Base> void with_boss_stage<Base>::reset_boss_words() {
    if (boss_stage_) boss_stage_->hide();
    if (this->boss_info_) this->boss_info_->reset();
}

template class with_boss_stage<hud_layer_with_boss_panel>;
template class with_boss_stage<wave_hud_layer>;

} // namespace packbound::stages::game::scene
