#pragma once

#include "engine/vexel/container.h"
#include "game/stages/game/game_ui/names.h"
#include "game/stages/ingame_abstract/battle_parts.h"

namespace packbound {
class buff_doll_list;
}

namespace packbound::stages {
class stage_field;
}

namespace packbound::stages::game::scene {

/// The HUD's widgets, as every mode names them.
namespace game_ui = stages::game_ui;

/// What differs between the modes' HUDs; the defaults are the campaign's.
struct hud_options {
    bool has_repeat_btn = true;
    bool has_minimap = true;
    bool has_buff_dolls = true;
    /// The floor's number as a run begins.
    bool has_start_word = true;
    /// The word between two waves; a mode of one wave has none.
    bool has_win_word = true;
    /// The mode's own parts show, hide and reset before the buff dolls; at a reset its revival timer is only hidden
    /// and a repeat button it lacks is hidden last.
    bool own_parts_first = false;
    /// At a reset the gold counter goes back to nothing only once the timer and the words are hidden.
    bool resets_gold_after_words = false;
};

/// The top layer of a battle: it makes, orders, shows, resets and ticks the HUD's widgets.
/// Make it once the "ingame" and "effect" atlases are in.
class ui_scene : public engine::sprite {
public:
    explicit ui_scene(hud_options in_options = {}) : options_(in_options) {}
    /// The field's own HUD keeps its stage, whose run record says at each reset whether a boss lies ahead.
    explicit ui_scene(stage_field* in_stage_field);

    // Widgets that are added on top when they are wanted. Asking twice makes one.
    void init_gold_ui();
    void init_boss_stage();
    void init_boss_info();
    /// False when there is none.
    bool clear_boss_stage();
    bool clear_boss_info();

    /// Fades the panels in or out. Words, the potion picker and the boss panel are only ever hidden by it.
    virtual void set_visible_ui(bool in_visible);
    /// Prepares every widget for a new run, and leaves the panels shown or hidden as they are.
    virtual bool reset();
    /// Both are false before the build.
    virtual bool update(double in_elapsed_time, bool in_need_update_cooltime);
    /// Tells the skills, the potions and the pets' portraits whether they may be used now.
    virtual void refresh_usable(bool in_is_enable_state);

    game_ui::hud_btm* hud_btm() const { return hud_btm_; }
    game_ui::skill* skill() const { return skill_; }
    game_ui::potion* potion() const { return potion_; }
    game_ui::potion_select* potion_select() const { return potion_select_; }
    game_ui::revival_time* revival_time() const { return revival_time_; }
    game_ui::result_win* result_win() const { return result_win_; }
    game_ui::result_clear* result_clear() const { return result_clear_; }
    game_ui::game_start* game_start() const { return game_start_; }
    game_ui::gain_reward* gain_reward() const { return gain_reward_; }
    game_ui::pet_pic* pet_pic() const { return pet_pic_; }
    // These may be null.
    game_ui::minimap* minimap() const { return minimap_; }
    game_ui::gold_ui* gold_ui() const { return gold_ui_; }
    game_ui::boss_stage* boss_stage() const { return boss_stage_; }
    game_ui::boss_info* boss_info() const { return boss_info_; }

protected:
    /// The places in the build where a mode puts its own parts, each drawn above what was built before it.
    enum class build_step { after_bottom_bar, after_minimap, before_words };

    /// Made, it builds its widgets once it first joins the screen.
    void made() override;
    void init() override;
    void on_dispose() override;
    virtual void add_own_parts(build_step /*in_step*/) {}
    /// A mode's own words follow the HUD's visibility here, after the pet pictures and before the boss's panels.
    virtual void set_visible_own_parts(bool /*in_visible*/) {}
    /// A mode's own parts are reset here, after the pet pictures and before the messages and the boss's panels.
    virtual void reset_own_parts() {}

private:
    template <class Widget> Widget* add();
    template <class Widget> Widget* add(engine::point in_place);

    hud_options options_;
    engine::weak<stage_field> stage_field_;
    engine::ref<game_ui::gain_reward> gain_reward_;
    engine::ref<game_ui::hud_btm> hud_btm_;
    engine::ref<buff_doll_list> buff_doll_list_;
    engine::ref<game_ui::minimap> minimap_;
    engine::ref<game_ui::revival_time> revival_time_;
    engine::ref<game_ui::pet_pic> pet_pic_;
    engine::ref<game_ui::skill> skill_;
    engine::ref<game_ui::potion> potion_;
    engine::ref<game_ui::potion_select> potion_select_;
    engine::ref<game_ui::result_win> result_win_;
    engine::ref<game_ui::result_clear> result_clear_;
    engine::ref<game_ui::game_start> game_start_;
    engine::ref<game_ui::gold_ui> gold_ui_;
    engine::ref<game_ui::boss_stage> boss_stage_;
    engine::ref<game_ui::boss_info> boss_info_;
};

} // namespace packbound::stages::game::scene

namespace packbound::stages {
using game::scene::hud_options;
using game::scene::ui_scene;
} // namespace packbound::stages
