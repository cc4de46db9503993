#pragma once

#include "engine/vexel/container.h"
#include "engine/vexel/geometry.h"

#include "game/stages/game/game_ui/names.h"
#include "game/stages/ingame_abstract/battle_parts.h"
#include <initializer_list>

namespace packbound {
class buff_doll_list;
}

namespace packbound::stages::game::scene {

/// The HUD's widgets, as every mode names them.
namespace game_ui = stages::game_ui;

/// What every battle's HUD answers, whichever mode it is: its widgets under the same names, shown, reset and ticked
/// in the mode's own order. The widgets themselves are held by each mode's layer, in the order its fields give.
class hud_layer : public engine::sprite {
public:
    /// Passes the flag to every widget; nothing before the build.
    virtual void set_visible_ui(bool in_visible) = 0;
    /// Puts every widget back for a new run; false before the build.
    virtual bool reset() = 0;
    /// With the flag, the skills' cooltimes move on, then the potions' (each only while shown). False before the
    /// build.
    bool update(double in_time_elapsed, bool in_need_update_cooltime);

    virtual game_ui::hud_btm* hud_btm() const = 0;
    virtual game_ui::skill* skill() const = 0;
    virtual game_ui::potion* potion() const = 0;
    virtual game_ui::potion_select* potion_select() const = 0;
    virtual game_ui::revival_time* revival_time() const = 0;
    virtual game_ui::result_clear* result_clear() const = 0;
    virtual game_ui::gain_reward* gain_reward() const = 0;
    virtual game_ui::pet_pic* pet_pic() const = 0;

protected:
    /// Adds a widget on top of what was built before it.
    template <class Widget, class... Args> Widget* add(Args&&... in_args) {
        return add_child(engine::make<Widget>(std::forward<Args>(in_args)...));
    }
    template <class Widget, class... Args> Widget* add_at(engine::point in_place, Args&&... in_args) {
        Widget* const widget = add<Widget>(std::forward<Args>(in_args)...);
        widget->set_position(in_place.x, in_place.y);
        return widget;
    }
    /// Passes the flag on; a word only follows it out.
    static void follow(ui_sprite* in_widget, bool in_visible);
    static void follow(game_ui::potion_select* in_picker, bool in_visible);
    /// Hides each, in the order given.
    static void hide_all(std::initializer_list<ui_sprite*> in_widgets);
    /// Disposes and forgets each, in the order given.
    template <class... Widgets> static void dispose_all(Widgets&... in_widgets) {
        (in_widgets.dispose_and_reset(), ...);
    }
};

/// The widgets of every HUD: the bottom bar, the skills, the potions and their picker, the revival countdown, the
/// clear word, the rewards gained and the pets' portraits.
struct hud_fields {
    engine::ref<game_ui::hud_btm> hud_btm_;
    engine::ref<game_ui::skill> skill_;
    engine::ref<game_ui::potion> potion_;
    engine::ref<game_ui::potion_select> potion_select_;
    engine::ref<game_ui::revival_time> revival_time_;
    engine::ref<game_ui::result_clear> result_clear_;
    engine::ref<game_ui::gain_reward> gain_reward_;
    engine::ref<game_ui::pet_pic> pet_pic_;
};

/// Those of a HUD that also counts the gold picked up and has a win word and a boss panel.
struct boss_panel_hud_fields : hud_fields {
    engine::ref<game_ui::result_win> result_win_;
    engine::ref<game_ui::gold_ui> gold_ui_;
    engine::ref<game_ui::boss_info> boss_info_;
};

/// Those of a HUD of waves, with the wave bar, the start word and the buff dolls too.
struct wave_hud_fields : boss_panel_hud_fields {
    engine::ref<buff_doll_list> buff_doll_list_;
    engine::ref<game_ui::minimap> minimap_;
    engine::ref<game_ui::game_start> game_start_;
};

/// The shared steps over a mode's widgets, which `Fields` holds in the mode's order. `Layer` is the HUD that the mode's
/// stage sees, the plain one unless the stage asks more of it.
template <class Fields, class Layer = hud_layer> class hud_layer_of : public Layer, protected Fields {
public:
    game_ui::hud_btm* hud_btm() const override { return this->hud_btm_; }
    game_ui::skill* skill() const override { return this->skill_; }
    game_ui::potion* potion() const override { return this->potion_; }
    game_ui::potion_select* potion_select() const override { return this->potion_select_; }
    game_ui::revival_time* revival_time() const override { return this->revival_time_; }
    game_ui::result_clear* result_clear() const override { return this->result_clear_; }
    game_ui::gain_reward* gain_reward() const override { return this->gain_reward_; }
    game_ui::pet_pic* pet_pic() const override { return this->pet_pic_; }

protected:
    /// The rewards gained, under the gold counter at the top left.
    void add_gain_reward();
    /// In this order: the revival countdown, the pets' portraits along the bottom, the skills, the potions and the
    /// potions' picker.
    void add_team_widgets();
    /// The bottom bar, the skills, the potions and the picker follow the flag, in that order; false, doing nothing,
    /// before the build.
    bool follow_controls(bool in_visible);
    /// The bottom bar is reset, the skills and the potions rebuilt unusable, the picker hidden; false, doing nothing,
    /// before the build.
    bool reset_controls();
};

/// A HUD that also counts the gold picked up, has a word for a won wave and a panel for the boss.
template <class Fields, class Layer = hud_layer>
class hud_layer_with_boss_panel_of : public hud_layer_of<Fields, Layer> {
public:
    /// Makes the gold counter on top, once.
    void init_gold_ui();
    /// Makes the boss panel on top, hidden, once.
    void init_boss_info();

    game_ui::gold_ui* gold_ui() const { return this->gold_ui_; }
    game_ui::result_win* result_win() const { return this->result_win_; }
    game_ui::boss_info* boss_info() const { return this->boss_info_; }

protected:
    /// The win word, then the clear word.
    void add_result_words();
    /// The panel follows the flag; it shows itself only where it has a boss.
    void follow_boss_info(bool in_visible);
    /// The gold counter, the revival countdown, the rewards, the win and clear words and the portraits follow the
    /// flag, in that order.
    void follow_act_widgets(bool in_visible);
};

/// A HUD of waves: it also has the wave bar, the start word and the buff dolls.
template <class Fields> class wave_hud_layer_of : public hud_layer_with_boss_panel_of<Fields> {
public:
    game_ui::minimap* minimap() const { return this->minimap_; }
    game_ui::game_start* game_start() const { return this->game_start_; }

protected:
    /// The wave bar at the top left.
    void add_minimap();
    /// Adds the start word, centred across, 100 above the middle of the screen.
    game_ui::game_start* add_start_word();
    /// The wave bar, the gold counter, the countdown, the start word, the rewards, the win and clear words, the
    /// portraits and the dolls follow the flag, in that order.
    void follow_wave_widgets(bool in_visible);
};

/// A HUD that has the boss stage's banner; the banner and the boss panel may be let go and made anew.
class boss_stage_holder {
public:
    virtual game_ui::boss_stage* boss_stage() const = 0;
    virtual void init_boss_stage() = 0;
    virtual bool clear_boss_stage() = 0;
    virtual bool clear_boss_info() = 0;

protected:
    ~boss_stage_holder() = default;
};

/// A HUD that also has the boss stage's banner.
template <class Base> class with_boss_stage : public Base, public virtual boss_stage_holder {
public:
    game_ui::boss_stage* boss_stage() const override { return this->boss_stage_; }
    /// Makes the banner on top, once.
    void init_boss_stage() override;
    /// False when there is none.
    bool clear_boss_stage() override;
    bool clear_boss_info() override;

protected:
    /// Whether a banner or panel let go is taken down as each piece of a disposed layer is (its listeners, its
    /// children, off the layer, itself) and then forgotten; elsewhere it is forgotten and disposed.
    virtual bool takes_down_boss_words() const { return false; }
    /// The banner only follows the HUD out; the boss's entrance shows it. Then the panel.
    void follow_boss_words(bool in_visible);
    /// The banner hidden and the panel reset, where they exist.
    void reset_boss_words();
};

/// The HUD of a run of waves without a boss stage.
using wave_hud_layer = wave_hud_layer_of<wave_hud_fields>;
/// A HUD of the widgets every mode has, and no more.
using plain_hud_layer = hud_layer_of<hud_fields>;

extern template class hud_layer_of<hud_fields>;
extern template class hud_layer_of<wave_hud_fields>;
extern template class hud_layer_with_boss_panel_of<wave_hud_fields>;
extern template class wave_hud_layer_of<wave_hud_fields>;

} // namespace packbound::stages::game::scene

namespace packbound::stages {
using game::scene::boss_stage_holder;
using game::scene::hud_layer;
using game::scene::plain_hud_layer;
using game::scene::wave_hud_layer;
} // namespace packbound::stages
