/*
 * Builds, shows, resets and releases the vault's floor decoration and its HUD. The floor layer
 * waits until it has joined the field before making its circle and the skill effects, while the
 * HUD makes its widgets as soon as init is called, so the atlas must be at hand by then. Both
 * layers drop their own children before handing disposal to the base class.
 */
#include "game/stages/cube_dungeon/scene/cube_dungeon_scenery.h"

#include "game/obj/item/logic/item_enum.h"
#include "game/stages/game/game_ui/gain_reward/gain_reward.h"
#include "game/stages/game/game_ui/hud/hud_btm.h"
#include "game/stages/game/game_ui/pet_pic/pet_pic.h"
#include "game/stages/game/game_ui/potion/potion.h"
#include "game/stages/game/game_ui/potion_select/potion_select.h"
#include "game/stages/game/game_ui/skill/skill.h"
#include "game/stages/game/game_ui/word/revival_time.h"
#include "game/ui/common/buff_doll/buff_doll_list.h"

#include "game/logic/enums.h"
#include "game/ui/util/kinemo/util.h"
#include "game/ui/util/vexel/util.h"

namespace packbound::stages::cube_dungeon::scene {

namespace {

constexpr double CIRCLE_BELOW_CENTER = 57;

} // namespace

// Until the layer has joined, skill_bg_effect() returns null, so callers must allow for that.
void deco_btm_scene::init() { kit::on_first_joining(this, {this, &deco_btm_scene::build}); }

void deco_btm_scene::build() {
    // Placed before it joins the layer: its size is fixed, so its skeleton need not be in.
    const engine::ref<cube_dungeon_circle> circle = engine::make<cube_dungeon_circle>();
    // Centres the circle across the screen and sets it 57 below the middle. On a screen of 480 by
    // 800, the 127 by 107 circle would stand at x 176.5 and y 403.5.
    circle->set_rect_info((enums::WIDTH() - circle->width()) / 2,
                          (enums::HEIGHT() - circle->height()) / 2 + CIRCLE_BELOW_CENTER, 1, 1);
    circle_ = add_child(circle.get());
    circle_->init();
    skill_bg_effect_ = add_child(engine::make<stages::skill_bg_effect>());
}

// The circle's skeleton goes with the layer.
void deco_btm_scene::on_dispose() {
    deco_util::clear_deco(circle_);
    circle_.reset();
    skill_bg_effect_.reset();
    sprite::on_dispose();
}

namespace {

/// With no gold counter above it.
constexpr engine::point GAIN_REWARD_PLACE{5, 120};

} // namespace

void ui_scene::init(const engine::texture_atlas* in_atlas) {
    gain_reward_ = add_at<stages::game_ui::gain_reward>(GAIN_REWARD_PLACE);
    hud_btm_ = add<stages::game_ui::hud_btm>();
    buff_doll_list_ = add_at<buff_doll_list>(BUFF_DOLL_LIST_PLACE);
    add_team_widgets();
    // Over the potion's picker, under the clear word.
    title_ = add<game_ui::word::title>(in_atlas, 0);
    result_clear_ = add<stages::game_ui::result_clear>();
}

void ui_scene::set_visible_ui(bool in_visible) {
    // When the shared controls do not follow, the widgets below are left as they are too, so the
    // HUD does not change by halves.
    if (!follow_controls(in_visible)) return;
    follow(revival_time_, in_visible);
    follow(gain_reward_, in_visible);
    follow(result_clear_, in_visible);
    follow(pet_pic_, in_visible);
    follow(title_, in_visible);
    follow(buff_doll_list_, in_visible);
}

bool ui_scene::reset() {
    if (!reset_controls()) return false;
    hide_all({revival_time_, result_clear_});
    gain_reward_->reset();
    pet_pic_->reset();
    title_->hide();
    buff_doll_list_->refresh(obj::item_enum::BUFF_DOLL_TYPE_ALL);
    hud_btm_->repeat_hide();
    return true;
}

void ui_scene::on_dispose() {
    // Taking the member by reference lets the result of kit::clear overwrite it, whatever type of
    // widget it holds. A widget added to this class needs its own release here, before the base
    // disposal.
    const auto release = [](auto& io_widget) { io_widget = kit::clear(io_widget.get()); };
    release(hud_btm_);
    release(skill_);
    release(potion_);
    release(potion_select_);
    release(revival_time_);
    release(result_clear_);
    release(gain_reward_);
    release(pet_pic_);
    release(title_);
    release(buff_doll_list_);
    hud_layer::on_dispose();
}

} // namespace packbound::stages::cube_dungeon::scene
