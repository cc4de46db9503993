#pragma once

#include "game/logic/enums.h"
#include "game/stages/boss_dungeon/scene/scenes.h"
#include "game/stages/boss_dungeon/scene/ui_scene.h"
#include "game/stages/fire_mountain/bg/bg.h"
#include "game/stages/fire_mountain/deco/magic_print.h"
#include "game/ui/util/vexel/util.h"

// The fire mountain's layers: twins of the boss dungeon's, class for class, making the mountain's own pieces.
namespace packbound::stages::fire_mountain {

namespace scene {

class bg_scene : public boss_dungeon::scene::act_bg_scene {
protected:
    engine::ref<boss_dungeon::bg::bridge_list> make_list() const override { return engine::make<bg::bg_list>(); }
};

/// The ten-act HUD with a small act word at the top, made right after the bottom HUD, that keeps the act's number up
/// through the battle.
class ui_scene : public boss_dungeon::scene::act_ui_scene {
public:
    boss_dungeon::game_ui::word::act* act_small() const { return act_small_; }

protected:
    // It lies just above the bottom HUD, under the buttons and the potion's picker.
    void add_over_bottom_bar(const engine::texture_atlas* in_atlas) override {
        act_small_ = add<boss_dungeon::game_ui::word::act>(in_atlas);
        // At half size, in the middle at the top, above the boss panel's title.
        act_small_->set_scale(SMALL_ACT_SCALE);
        act_small_->set_position((enums::WIDTH() - act_small_->width() * SMALL_ACT_SCALE) / 2, SMALL_ACT_TOP);
    }
    // Right after the act word, before the title word.
    void hide_words() override {
        act()->hide();
        act_small_->hide();
        title()->hide();
    }
    void follow_words(bool in_is_visible) override {
        act()->set_visible(in_is_visible);
        act_small_->set_visible(in_is_visible);
        title()->set_visible(in_is_visible);
    }
    // The small word goes right after the bottom HUD, where it was made.
    void release_over_bottom_bar() override { act_small_ = ui_util::clear_sprite(act_small_.get()); }

private:
    // The word's band fills its upper 76 units, so at half size the plate and number end above the boss panel's
    // title, which begins 50 down.
    static constexpr double SMALL_ACT_SCALE = 0.5;
    static constexpr double SMALL_ACT_TOP = 6;

    engine::ref<boss_dungeon::game_ui::word::act> act_small_;
};

class deco_btm_scene : public boss_dungeon::scene::act_deco_btm_scene {};

class deco_scene : public boss_dungeon::scene::act_deco_scene {
public:
    using boss_dungeon::scene::act_deco_scene::act_deco_scene;

protected:
    engine::ref<boss_dungeon::deco::act_magic_print> make_print() const override {
        return engine::make<deco::magic_print>();
    }
};

} // namespace scene

} // namespace packbound::stages::fire_mountain
