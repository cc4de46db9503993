/*
 * Builds the bridge's HUD when it first joins the screen, and switches it between three looks.
 * reset() puts away the words, the title, the reserved floor and the rebirth icon for a new start,
 * set_visible_ui() shows or hides the battle's widgets, and show_ui_when_rebirth_battle() brings
 * up the few that the duel needs. The widgets exist from init() on, so each of these first checks
 * that there is something to work on.
 */
#include "game/stages/infinite_bridge/scene/ui_scene.h"

#include "engine/tween/tween.h"
#include "engine/vexel/texture_atlas.h"
#include "game/logic/enums.h"
#include "game/logic/infinite_bridge/infinite_bridge_info_manager.h"
#include "game/logic/lang/lang_manager.h"
#include "game/obj/item/logic/item_enum.h"
#include "game/stages/game/game_ui/boss_info/boss_info.h"
#include "game/stages/game/game_ui/gain_reward/gain_reward.h"
#include "game/stages/game/game_ui/hud/gold_ui.h"
#include "game/stages/game/game_ui/hud/hud_btm.h"
#include "game/stages/game/game_ui/hud_kit.h"
#include "game/stages/game/game_ui/minimap/minimap.h"
#include "game/stages/game/game_ui/pet_pic/pet_pic.h"
#include "game/stages/game/game_ui/potion/potion.h"
#include "game/stages/game/game_ui/potion_select/potion_select.h"
#include "game/stages/game/game_ui/skill/skill.h"
#include "game/stages/game/game_ui/word/revival_time.h"
#include "game/ui/common/buff_doll/buff_doll_list.h"
#include "game/ui/kit.h"
#include "game/ui/util/kinemo/util.h"
#include "game/ui/util/vexel/util.h"

namespace packbound::stages::infinite_bridge {
namespace {

// Right under the floor's name, as wide as it.
constexpr engine::rect FLOOR_BOX = stages::game_ui::STAGE_TEXT_BOX;
// Its top is the bottom edge of FLOOR_BOX, so it follows when that box is moved or made taller.
constexpr engine::rect RESERVED_BOX{FLOOR_BOX.x, FLOOR_BOX.y + FLOOR_BOX.height, FLOOR_BOX.width, 26};
constexpr theme::color RESERVED_COLOR = 0x07D48E;
constexpr double RESERVED_SIZE = 18;
constexpr engine::point REBIRTH_ICON_PLACE{60, 70};

} // namespace

void ui_scene::made() { kit::on_first_joining(this, {this, &ui_scene::init}); }

void ui_scene::init() {
    add_gain_reward();
    hud_btm_ = add<stages::game_ui::hud_btm>();
    using logic::infinite_bridge::infinite_bridge_info_manager;
    // Read once, as the HUD is built: a floor reserved later does not change the text. With -1 the
    // field is still made, only empty, because set_visible_ui() and reset() use it without a null
    // check.
    const int reserved = infinite_bridge_info_manager::getInstance().reserve_stage();
    txt_reserved_ =
        kit::add_text(this, RESERVED_BOX, reserved == -1 ? std::string() : lang_text(lang_enum::IB_RESERVED, reserved),
                      theme::LABEL.sized(RESERVED_SIZE).colored(RESERVED_COLOR));
    buff_doll_list_ = add_at<buff_doll_list>(BUFF_DOLL_LIST_PLACE);
    add_minimap();
    rebirth_icon_ = add_at<infinite_bridge::rebirth_icon>(REBIRTH_ICON_PLACE);
    rebirth_icon_->set_visible(false);
    add_team_widgets();
    title_ = add<infinite_bridge::title>(atlas_);
    add_result_words();
    game_start_ = add_start_word();
}

// The stage frees the atlas; the HUD only lets go of it.
void ui_scene::on_dispose() {
    dispose_all(hud_btm_, skill_, potion_, potion_select_, minimap_, revival_time_, gold_ui_, boss_info_, result_win_,
                result_clear_, game_start_, gain_reward_, pet_pic_, buff_doll_list_, rebirth_icon_, title_);
    if (txt_reserved_) txt_reserved_->set_text("");
    atlas_ = nullptr;
    sprite::on_dispose();
}

// The rebirth icon keeps its own visibility.
void ui_scene::set_visible_ui(bool in_visible) {
    // The lines below use txt_reserved_ unchecked, so a refusal here has to end the call.
    if (!follow_controls(in_visible)) return;
    follow_wave_widgets(in_visible);
    follow_boss_info(in_visible);
    txt_reserved_->set_visible(in_visible);
    follow(title_, in_visible);
}

bool ui_scene::reset() {
    if (!reset_controls()) return false;
    // The bridge never shows the boss's mark.
    minimap_->reset(false);
    // The stage adds the gold display only when its load is complete, and the boss panel by a call
    // of its own after making the HUD, so both may be missing here.
    if (gold_ui_) gold_ui_->reset();
    hide_all({revival_time_, result_win_, result_clear_, game_start_});
    title_->hide(0, 0);
    gain_reward_->reset();
    pet_pic_->reset();
    buff_doll_list_->refresh(obj::item_enum::BUFF_DOLL_TYPE_ALL);
    rebirth_icon_->hide();
    txt_reserved_->set_visible(false);
    if (boss_info_) boss_info_->reset();
    // Last, so that nothing of the reset offers the repeat again.
    hud_btm_->repeat_hide();
    return true;
}

bool ui_scene::show_ui_when_rebirth_battle() {
    if (!rebirth_icon_) return false;
    // The panels come from the same init() as the icon, so the check above covers them too. The
    // wave bar, the dolls and the title are left as they are.
    for (ui_sprite* const panel : std::initializer_list<ui_sprite*>{hud_btm_.get(), skill_.get(), potion_.get()})
        panel->show(ui_sprite::TWEEN_DURATION);
    rebirth_icon_->show();
    return true;
}

} // namespace packbound::stages::infinite_bridge
