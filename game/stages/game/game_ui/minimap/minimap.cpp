/*
 * Shows progress through a floor by tweening the x of one marker along a bar, with a boss picture
 * that is shown or hidden beside it. Reset puts the marker at the start, set_wave walks it to that
 * wave's stop and set_stage_clear walks it to the end. Each of them first kills the running tween,
 * so two walks never pull at the marker together.
 */
#include "game/stages/game/game_ui/minimap/minimap.h"

#include "engine/tween/tween.h"
#include "game/logic/game/save_data.h"
#include "game/stages/game/game_ui/hud_kit.h"
#include "game/ui/util/vexel/util.h"

namespace packbound::stages::game::game_ui::minimap {

// The HUD's kit.
using namespace stages::game_ui;

namespace {

constexpr engine::point BOSS_PLACE{213, -11};
// The marker stands here from init until the first reset moves it to START_X.
constexpr double MADE_X = -12;
constexpr double START_X = -17;
constexpr double WAVE_X[game_enum::MAX_WAVE] = {58, 134, 216};
constexpr double END_X = 250;
constexpr double WALK_SECONDS = 3;

// Guards the index into WAVE_X, which is the wave less one: wave 2 walks to 134, while wave 0
// would read before the array.
bool is_wave(int in_wave) { return in_wave >= 1 && in_wave <= game_enum::MAX_WAVE; }

} // namespace

void minimap::init() {
    img_map_ = add_frame(this, frames::minimap_bg);
    img_boss_ = add_frame(this, frames::minimap_boss, BOSS_PLACE.x, BOSS_PLACE.y);
    img_hero_ = add_frame(this, frames::minimap_hero, MADE_X, CHARACTER_POS_Y);
}

bool minimap::set_wave(int in_wave) {
    if (!is_wave(in_wave)) return false;
    if (img_hero_) {
        engine::kill_tweens_of(img_hero_);
        // The walk takes the same time whatever its distance; at game speed 2 it lasts 3 / 2 = 1.5
        // seconds.
        engine::tween_to(img_hero_, WALK_SECONDS / logic::game::save_data::getInstance().game_speed())
            .x(WAVE_X[in_wave - 1])
            .ease(engine::easing::linear);
    }
    return true;
}

bool minimap::set_wave_clear(int in_wave) {
    if (in_wave == game_enum::MAX_WAVE && img_boss_) img_boss_->set_visible(false);
    return is_wave(in_wave);
}

bool minimap::set_stage_clear() {
    if (img_boss_) img_boss_->set_visible(false);
    if (img_hero_) {
        engine::kill_tweens_of(img_hero_);
        engine::tween_to(img_hero_, WALK_SECONDS / logic::game::save_data::getInstance().game_speed())
            .x(END_X)
            .ease(engine::easing::linear);
    }
    return true;
}

void minimap::reset(bool in_is_boss_stage) {
    if (img_hero_) {
        // A walk left running would carry the marker away from START_X again.
        engine::kill_tweens_of(img_hero_);
        img_hero_->set_x(START_X);
    }
    if (img_boss_) img_boss_->set_visible(in_is_boss_stage);
}

void minimap::on_dispose() {
    if (img_hero_) engine::kill_tweens_of(img_hero_);
    img_map_ = ui_util::clear_img(img_map_, false);
    img_boss_ = ui_util::clear_img(img_boss_, false);
    img_hero_ = ui_util::clear_img(img_hero_, false);
    ui_sprite::on_dispose();
}

} // namespace packbound::stages::game::game_ui::minimap
