#include "game/stages/cube_dungeon/scene/cube_dungeon_scenery.h"

#include "game/stages/game/game_ui/gain_reward/gain_reward.h"
#include "game/stages/game/game_ui/hud/hud_btm.h"

#include "game/logic/enums.h"
#include "game/ui/util/kinemo/util.h"
#include "game/ui/util/vexel/util.h"

namespace packbound::stages::cube_dungeon::scene {

namespace {

constexpr double CIRCLE_BELOW_CENTER = 57;

} // namespace

void deco_btm_scene::init() {
    set_touchable(false);
    ui_util::on_first_joining(this, {this, &deco_btm_scene::build});
}

void deco_btm_scene::build() {
    circle_ = add_child(engine::make<cube_dungeon_circle>().get());
    circle_->set_rect_info((enums::WIDTH() - CIRCLE_WIDTH) / 2,
                           (enums::HEIGHT() - CIRCLE_HEIGHT) / 2 + CIRCLE_BELOW_CENTER);
    circle_->init();
    skill_bg_effect_ = add_child(engine::make<stages::skill_bg_effect>());
}

namespace {
/// With no gold counter above it.
constexpr engine::point GAIN_REWARD_PLACE{5, 120};
} // namespace

ui_scene::ui_scene(const engine::texture_atlas* in_atlas)
    : stages::ui_scene({.has_repeat_btn = false,
                        .has_minimap = false,
                        .has_buff_dolls = true,
                        .has_start_word = false,
                        .has_win_word = false,
                        .own_parts_first = true}),
      atlas_(in_atlas) {}

void ui_scene::init() {
    stages::ui_scene::init();
    gain_reward()->set_position(GAIN_REWARD_PLACE.x, GAIN_REWARD_PLACE.y);
}

void ui_scene::add_own_parts(build_step in_step) {
    // Over the potion's picker, under the clear word.
    if (in_step == build_step::before_words) title_ = add_child(engine::make<game_ui::word::title>(atlas_, 0));
}

void ui_scene::set_visible_own_parts(bool in_visible) {
    if (!in_visible) title_->hide();
}

void ui_scene::reset_own_parts() { title_->hide(); }

} // namespace packbound::stages::cube_dungeon::scene
