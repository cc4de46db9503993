#pragma once

#include "engine/vexel/container.h"
#include "game/stages/game/game_ui/names.h"
#include "game/stages/game/game_ui/skill/skill.h"
#include "game/stages/game/game_ui/ui_sprite.h"
#include "game/stages/game/game_ui/word/word.h"
#include "game/stages/pvp_hero/game_ui/word/word.h"
#include "game/ui/util/scale9_image.h"

namespace engine {
class gauge;
class image;
class text_field;
class texture_atlas;
} // namespace engine

namespace packbound::stages::pvp_hero {

/// One duellist's panel: a name line with level and record over a hit points' bar.
class character_info : public engine::sprite {
public:
    /// Makes its pictures, bar and line from the duel's atlas.
    explicit character_info(const engine::texture_atlas* in_atlas);

    void reset();
    void set_info(const std::string& in_name, int in_level, int in_win, int in_lose);
    void set_hp_ratio(double in_ratio);
    /// The line's colour.
    void color(std::uint32_t in_color);

protected:
    void on_dispose() override;

private:
    engine::ref<engine::image> img_bg_;
    engine::ref<engine::image> img_gauge_bg_;
    engine::ref<engine::gauge> gauge_;
    engine::ref<engine::text_field> txt_;
};

} // namespace packbound::stages::pvp_hero

namespace packbound::stages::pvp_hero::game_ui::hud {
class btn_pause;
} // namespace packbound::stages::pvp_hero::game_ui::hud

namespace packbound::stages::pvp_hero {

/// The duel's panels: the opponent's at the top, the player's at the bottom, and the pause button.
class hud : public ui_sprite {
public:
    /// Makes the pause button and both panels, the panels from the duel's atlas.
    explicit hud(const engine::texture_atlas* in_atlas);

    bool reset();
    bool hp_refresh_my(double in_ratio);
    bool hp_refresh_enemy(double in_ratio);
    bool character_info_set_my(const std::string& in_name, int in_level, int in_win, int in_lose);
    bool character_info_set_enemy(const std::string& in_name, int in_level, int in_win, int in_lose);

protected:
    void on_dispose() override;

private:
    engine::ref<game_ui::hud::btn_pause> btn_pause_;
    engine::ref<character_info> enemy_;
    engine::ref<character_info> my_;
};

/// The 3-2-1 before the fight.
class ready_time : public ui_sprite {
public:
    /// Makes its number's box and places itself.
    ready_time();
    void time(int in_seconds);
    double width() const override { return SIZE; }
    double height() const override { return SIZE; }
    void set_visible(bool in_shown) override {
        if (!in_shown) hide();
    }

protected:
    void on_dispose() override;

private:
    static constexpr double SIZE = 250;

    engine::ref<engine::text_field> txt_;
};

/// The opponent's skill: it shows its cooltime and takes no touch.
class monster_skill_item : public stages::game_ui::skill_item_abstract {
public:
    using skill_item_abstract::skill_item_abstract;
    bool start_cooltime(bool in_is_half) override;
    bool refresh(bool in_is_skill_enable_state) override;
    /// Runs the cooltime down as the hero's does; at its end the button is refreshed as usable.
    bool update(double in_elapsed_time) override;
};

/// The opponent's skill button, the mirror of the hero's at the top of the screen.
/// Its button is made only by `make`; a reset just empties the row.
class monster_skill : public stages::game_ui::skill_abstract {
public:
    /// Makes the button of that skill in place of the last one; none for -1 or a skill the table lacks.
    bool make(int in_skill_index);
};

} // namespace packbound::stages::pvp_hero

namespace packbound::stages::pvp_hero::scene {

/// The duel's HUD: the duellists' panels, the hero's skill and the opponent's, and the duel's words. It builds them
/// once it first joins the screen; before that it does nothing.
class ui_scene : public engine::sprite {
public:
    explicit ui_scene(const engine::texture_atlas* in_atlas) : atlas_(in_atlas) {}

    /// Shown, the panels and both skills fade in; hidden, every widget fades out.
    void set_visible_ui(bool in_visible);
    /// Readies every widget for a new duel; false before the build.
    bool reset();
    /// Ticks both skills' cooltimes; false before the build.
    bool update(double in_elapsed_time, bool in_need_update_cooltime);

    pvp_hero::hud* hud() const { return hud_; }
    stages::game_ui::skill* skill() const { return skill_; }
    pvp_hero::monster_skill* monster_skill() const { return monster_skill_; }
    stages::game_ui::result_win* result_win() const { return result_win_; }
    game_ui::word::result_fail* result_fail() const { return result_fail_; }
    game_ui::word::title* title() const { return title_; }
    pvp_hero::ready_time* ready_time() const { return ready_time_; }

protected:
    void made() override;
    void init() override;
    void on_dispose() override;

private:
    const engine::texture_atlas* atlas_;
    engine::ref<pvp_hero::hud> hud_;
    engine::ref<stages::game_ui::skill> skill_;
    engine::ref<pvp_hero::monster_skill> monster_skill_;
    engine::ref<pvp_hero::ready_time> ready_time_;
    engine::ref<game_ui::word::title> title_;
    engine::ref<stages::game_ui::result_win> result_win_;
    engine::ref<game_ui::word::result_fail> result_fail_;
};

} // namespace packbound::stages::pvp_hero::scene
