#include "game/stages/dungeon/scene/ui_scene.h"

#include "game/logic/dungeon/dungeon_manager.h"
#include "game/logic/enums.h"
#include "game/obj/item/logic/item_enum.h"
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
#include "game/ui/common/buff_doll/buff_doll_list.h"

namespace packbound::stages::dungeon {
namespace {

// Above the hero's head, where the team stands at the middle of the screen, clear of it through its walk.
constexpr double ACT_ABOVE_CENTER = 214;
// The word's band fills its upper 76 units, so at half size the plate and number end above the boss panel's title,
// which begins 50 down.
constexpr double SMALL_ACT_SCALE = 0.5;
constexpr double SMALL_ACT_TOP = 6;

} // namespace

// The small act word stands under the team's panels, the title and the large act word under the win words.
void ui_scene::init(const engine::texture_atlas* in_atlas) {
    add_gain_reward();
    hud_btm_ = add<stages::game_ui::hud_btm>();
    buff_doll_list_ = add_at<buff_doll_list>(BUFF_DOLL_LIST_PLACE);
    act_small_ = add<act_word>(in_atlas);
    // At half size, in the middle at the top, above the boss panel's title.
    act_small_->set_scale(SMALL_ACT_SCALE);
    act_small_->set_position((enums::WIDTH() - act_small_->width() * SMALL_ACT_SCALE) / 2, SMALL_ACT_TOP);
    add_team_widgets();
    title_ = add<dungeon::title>(in_atlas, logic::dungeon::dungeon_manager::getInstance().dungeon_index);
    act_ = add<act_word>(in_atlas);
    act_->set_position((enums::WIDTH() - act_->width()) / 2, (enums::HEIGHT() - act_->height()) / 2 - ACT_ABOVE_CENTER);
    add_result_words();
}

// The act words and the title only follow the HUD out; their moments show them.
void ui_scene::set_visible_ui(bool in_visible) {
    if (!follow_controls(in_visible)) return;
    follow_act_widgets(in_visible);
    follow(act_, in_visible);
    follow(act_small_, in_visible);
    follow(title_, in_visible);
    follow(buff_doll_list_, in_visible);
    follow_boss_words(in_visible);
}

bool ui_scene::reset() {
    if (!reset_controls()) return false;
    hide_all({revival_time_, result_win_, result_clear_});
    if (gold_ui_) gold_ui_->reset();
    gain_reward_->reset();
    pet_pic_->reset();
    hide_all({act_, act_small_, title_});
    buff_doll_list_->refresh(obj::item_enum::BUFF_DOLL_TYPE_ALL);
    // The dungeon has no stage repeat.
    hud_btm_->repeat_hide();
    reset_boss_words();
    return true;
}

} // namespace packbound::stages::dungeon

template class packbound::stages::game::scene::hud_layer_of<packbound::stages::dungeon::ui_scene_fields>;
template class packbound::stages::game::scene::hud_layer_with_boss_panel_of<
    packbound::stages::dungeon::ui_scene_fields>;
template class packbound::stages::game::scene::with_boss_stage<
    packbound::stages::game::scene::hud_layer_with_boss_panel_of<packbound::stages::dungeon::ui_scene_fields>>;
