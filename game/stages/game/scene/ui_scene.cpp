/*
 * Makes, shows, resets and disposes the widgets that lie over a campaign battle. The constructor
 * only keeps the stage; the widgets are built in init, once the layer first joins the screen, and
 * reset and on_dispose then work through the same fields. Reset asks the stage's run record
 * whether a boss lies ahead, so the record must already describe the new run, or the stage has to
 * correct the minimap afterwards.
 */
#include "game/stages/game/scene/ui_scene.h"
#include "game/stages/game/scene/hud_layer_impl.h"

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

template class hud_layer_of<field_hud_fields>;
template class hud_layer_with_boss_panel_of<field_hud_fields>;
template class wave_hud_layer_of<field_hud_fields>;
template class with_boss_stage<wave_hud_layer_of<field_hud_fields>>;

ui_scene::ui_scene(stage_field* in_stage_field) : stage_field_(in_stage_field) {}

void ui_scene::made() { kit::on_first_joining(this, {this, &ui_scene::init}); }

void ui_scene::init() {
    add_gain_reward();
    hud_btm_ = add<game_ui::hud_btm>();
    buff_doll_list_ = add_at<buff_doll_list>(BUFF_DOLL_LIST_PLACE);
    add_minimap();
    add_team_widgets();
    add_result_words();
    game_start_ = add_start_word();
}

void ui_scene::set_visible_ui(bool in_visible) {
    // The panels fade with the HUD; the words and the picker only follow it out, since their moments show them.
    if (!follow_controls(in_visible)) return;
    follow_wave_widgets(in_visible);
    follow_boss_words(in_visible);
}

void ui_scene::on_dispose() {
    dispose_all(buff_doll_list_, hud_btm_, skill_, potion_, potion_select_, minimap_, gold_ui_, revival_time_,
                boss_stage_, boss_info_, result_win_, result_clear_, game_start_, gain_reward_, pet_pic_);
    stage_field_.reset();
    sprite::on_dispose();
}

// The shared controls go first: if they refuse, the widgets below are not touched and the caller
// gets false.
bool ui_scene::reset() {
    if (!reset_controls()) return false;
    // The stage is held weakly, so once it has gone the minimap is reset as for a stage without a
    // boss.
    minimap_->reset(stage_field_ && stage_field_->game_data()->is_boss_stage());
    // The stage has this one made by a separate call after the ground has loaded, so it may still
    // be null here.
    if (gold_ui_) gold_ui_->reset();
    revival_time_->hide();
    revival_time_->reset();
    hide_all({result_win_, result_clear_, game_start_});
    gain_reward_->reset();
    pet_pic_->reset();
    buff_doll_list_->refresh(obj::item_enum::BUFF_DOLL_TYPE_ALL);
    reset_boss_words();
    return true;
}

} // namespace packbound::stages::game::scene
