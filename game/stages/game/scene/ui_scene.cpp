#include "game/stages/game/scene/ui_scene.h"

#include "game/logic/enums.h"
#include "game/obj/item/logic/item_enum.h"
#include "game/stages/game/game_data.h"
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
#include "game/stages/game/stage_field.h"
#include "game/ui/common/buff_doll/buff_doll_list.h"
#include "game/ui/util/vexel/util.h"

namespace packbound::stages::game::scene {

namespace {

constexpr engine::point MINIMAP_PLACE{22, 22};
constexpr engine::point GAIN_REWARD_PLACE{10, 116};
constexpr double PET_PIC_X = 226;
constexpr double PET_PIC_ABOVE_BOTTOM = 129;

} // namespace

template <class Widget> Widget* ui_scene::add(engine::point in_place) {
    Widget* const widget = add<Widget>();
    widget->set_position(in_place.x, in_place.y);
    return widget;
}

template <class Widget> Widget* ui_scene::add() { return add_child(engine::make<Widget>()); }

ui_scene::ui_scene(stage_field* in_stage_field) : stage_field_(in_stage_field) {}

void ui_scene::made() { ui_util::on_first_joining(this, {this, &ui_scene::init}); }

void ui_scene::init() {
    gain_reward_ = add<game_ui::gain_reward>(GAIN_REWARD_PLACE);
    hud_btm_ = add<game_ui::hud_btm>();
    add_own_parts(build_step::after_bottom_bar);
    if (options_.has_buff_dolls) buff_doll_list_ = add<buff_doll_list>(buff_doll_list::SCREEN_PLACE);
    if (options_.has_minimap) minimap_ = add<game_ui::minimap>(MINIMAP_PLACE);
    add_own_parts(build_step::after_minimap);
    revival_time_ = add<game_ui::revival_time>();
    pet_pic_ = add<game_ui::pet_pic>({PET_PIC_X, enums::HEIGHT() - PET_PIC_ABOVE_BOTTOM});
    skill_ = add<game_ui::skill>();
    potion_ = add<game_ui::potion>();
    potion_select_ = add<game_ui::potion_select>();
    add_own_parts(build_step::before_words);
    if (options_.has_win_word) result_win_ = add<game_ui::result_win>();
    result_clear_ = add<game_ui::result_clear>();
    if (options_.has_start_word) game_start_ = add<game_ui::game_start>();
}

void ui_scene::init_gold_ui() {
    if (!gold_ui_) gold_ui_ = add<game_ui::gold_ui>({game_ui::gold_ui::POS_X, game_ui::gold_ui::POS_Y});
}

void ui_scene::init_boss_stage() {
    if (!boss_stage_) boss_stage_ = add<game_ui::boss_stage>();
}

void ui_scene::init_boss_info() {
    if (boss_info_) return;
    boss_info_ = add<game_ui::boss_info>();
    boss_info_->hide();
}

bool ui_scene::clear_boss_stage() {
    if (!boss_stage_) return false;
    boss_stage_.dispose_and_reset();
    return true;
}

bool ui_scene::clear_boss_info() {
    if (!boss_info_) return false;
    boss_info_.dispose_and_reset();
    return true;
}

void ui_scene::set_visible_ui(bool in_visible) {
    // The panels fade with the HUD; the words and the picker only follow it out, since their moments show them.
    const auto panel = [in_visible](ui_sprite* in_panel) {
        if (in_panel) in_panel->set_visible(in_visible);
    };
    const auto word = [in_visible](auto* in_word) {
        if (in_word && !in_visible) in_word->hide();
    };
    panel(hud_btm_);
    panel(skill_);
    panel(potion_);
    word(potion_select_.get());
    panel(minimap_);
    panel(gold_ui_);
    word(revival_time_.get());
    word(game_start_.get());
    panel(gain_reward_);
    word(result_win_.get());
    word(result_clear_.get());
    panel(pet_pic_);
    if (options_.own_parts_first) set_visible_own_parts(in_visible);
    panel(buff_doll_list_);
    if (!options_.own_parts_first) set_visible_own_parts(in_visible);
    word(boss_stage_.get());
    if (boss_info_) boss_info_->set_visible(in_visible);
}

void ui_scene::on_dispose() {
    stage_field_.reset();
    sprite::on_dispose();
}

bool ui_scene::reset() {
    if (!skill_) return false;
    if (hud_btm_) {
        hud_btm_->reset();
        if (!options_.has_repeat_btn && !options_.own_parts_first) hud_btm_->repeat_hide();
    }
    skill_->reset(false);
    if (potion_) potion_->reset(false);
    if (potion_select_) potion_select_->hide();
    if (minimap_) minimap_->reset(stage_field_ && stage_field_->game_data()->is_boss_stage());
    if (gold_ui_ && !options_.resets_gold_after_words) gold_ui_->reset();
    if (revival_time_) {
        revival_time_->hide();
        if (!options_.own_parts_first) revival_time_->reset();
    }
    for (ui_sprite* const word :
         std::initializer_list<ui_sprite*>{result_win_.get(), result_clear_.get(), game_start_.get()})
        if (word) word->hide();
    if (gold_ui_ && options_.resets_gold_after_words) gold_ui_->reset();
    if (gain_reward_) gain_reward_->reset();
    if (pet_pic_) pet_pic_->reset();
    if (options_.own_parts_first) reset_own_parts();
    if (buff_doll_list_) buff_doll_list_->refresh(obj::item_enum::BUFF_DOLL_TYPE_ALL);
    if (!options_.own_parts_first) reset_own_parts();
    if (options_.own_parts_first && !options_.has_repeat_btn && hud_btm_) hud_btm_->repeat_hide();
    if (boss_stage_) boss_stage_->hide();
    if (boss_info_) boss_info_->reset();
    return true;
}

bool ui_scene::update(double in_elapsed_time, bool in_need_update_cooltime) {
    if (!skill_) return false;
    if (!in_need_update_cooltime) return true;
    skill_->update(in_elapsed_time);
    if (potion_) potion_->update(in_elapsed_time);
    return true;
}

void ui_scene::refresh_usable(bool in_is_enable_state) {
    skill_->refresh(in_is_enable_state);
    if (potion_) potion_->refresh(in_is_enable_state);
    if (pet_pic_) pet_pic_->refresh(in_is_enable_state);
}

} // namespace packbound::stages::game::scene
