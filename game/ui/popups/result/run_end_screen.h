#pragma once

#include <optional>
#include <string>

#include "game/ui/popups/result/result_gold.h"
#include "game/ui/popups/result/reward_list/reward_list.h"
#include "game/ui/popups/result/reward_take_queue.h"
#include "game/ui/screen.h"
#include "game/ui/tween/tween_scale.h"

namespace packbound {
class buff_doll_list;
class decoration;
} // namespace packbound

namespace packbound::ui::popups {

/// Which parts a result screen has, and how fast they pop in one after another.
struct run_end_layout {
    /// Without the way down the arrow up stands alone.
    bool has_down = true;
    /// Without the panel there is no gold or reward list, and the choices follow the title.
    bool has_panel = true;
    /// Without the title the panel opens the screen.
    bool has_title = true;
    bool has_buff_dolls = true;
    /// The buttons to the characters and the cards, below the world button.
    bool has_menus = true;
    /// Whether the buttons below the world button end with the one to the cards.
    bool has_card_btn = true;
    double pop_interval = 0.2;
    /// The nearly clear ground under every part takes the touches that reach it, so that none reaches the field.
    bool ground_takes_touches = false;
    /// The ground reaches the whole screen's height, centred on the parts' 1024, rather than their 1024 alone.
    bool ground_fills_screen = false;
    /// Whether hiding the parts also stops the arrows' animations.
    bool stops_hidden_arrows = true;
    /// Whether an arrow starts its idle animation when its pop-in ends.
    bool plays_popped_arrows = true;
};

/// What the campaign's clear and fail screens share: a title, a panel of gold and rewards, an arrow up and an arrow
/// down with their texts, and buttons to the hub, the characters and the cards. Its parts pop in one after another.
class run_end_screen : public popup_base {
public:
    bool hide(bool in_use_tween = true) override;

protected:
    /// Where the screen's atlas lies under the image folder.
    static constexpr const char* PATH = "popups/result_success/";
    /// What the arrows play once they have popped in.
    static constexpr const char* ANI_NAME_NORMAL = "normal";

    const run_end_layout& layout() const { return layout_; }
    /// One of the two ways on.
    struct offer {
        engine::ref<engine::sprite> arrow;
        engine::ref<decoration> deco;
        engine::ref<engine::text_field> text;
    };

    run_end_screen(bool in_is_success, double in_bg_alpha, run_end_layout in_layout = {})
        : popup_base(true, true, in_bg_alpha), is_success_(in_is_success), layout_(in_layout) {}

    void init() override {
        show_loading_circle(*this);
        if (rescales_on_init()) ui_util::set_origin_scale3(this);
        make_named_atlas(*this, std::string(PATH) + "result_success");
    }
    /// Whether `init` keeps the screens' usual rescale between the loading circle and the atlas.
    virtual bool rescales_on_init() const { return true; }
    void init_contents() final;
    /// Builds the parts, later ones over earlier ones. The clear screens' order: the title and the panel, the gold,
    /// the buff dolls, the buttons, the arrow up and the arrow down, then `init_own_contents`.
    virtual void build_parts();
    /// Adds what only this screen has.
    virtual void init_own_contents() {}
    // The parts, one step each, for a screen whose order differs.
    void add_title();
    void add_panel();
    void add_gold_line();
    void add_buff_dolls();
    /// The world button, then the inventory and card buttons where the screen has them.
    void add_buttons();
    /// A way on's text is put over its arrow unless `in_text_first`.
    void add_up(bool in_text_first = false);
    /// The way up's text alone, in its own colour and with its own words where the screen gives them, and its arrow
    /// alone, for a screen that builds other parts between them.
    void add_up_text(std::optional<theme::color> in_color = std::nullopt, const std::string& in_text = {});
    void add_up_arrow();
    void add_down(bool in_text_first = false);
    /// The same for the way down.
    void add_down_text();
    void add_down_arrow();
    /// Fills and hides every part, then, after the first delay, pops in the title, the panel and the gold, which
    /// counts up.
    void present(const std::vector<obj::reward_data>& in_rewards, double in_first_delay = 0);
    /// `present` without the pop-in, which the screen starts later with `pop_first`, and without hearing the tutorial.
    void present_hidden(const std::vector<obj::reward_data>& in_rewards);
    // Its steps, for a screen that puts its own steps between them: the rewards and the buff dolls filled in and
    // every part hidden; the tutorial heard; the end's sound.
    void fill_hidden(const std::vector<obj::reward_data>& in_rewards);
    /// The rewards and the buff dolls filled in, the parts left as they are.
    void fill(const std::vector<obj::reward_data>& in_rewards);
    /// The gold that the gold line counts up to once it has popped in, from the screen's own fields.
    virtual int counted_gold() const = 0;
    void hear_tutorial();
    void play_end_sound();
    /// Pops in the title, the panel and the gold, which counts up.
    void pop_first(double in_delay = 0);
    /// Runs when the gold begins to count.
    virtual void pop_choices() = 0;
    /// Runs when a part that was given to `pop` has arrived.
    virtual void on_popped(engine::display_object* in_part) = 0;
    void pop(const std::vector<engine::display_object*>& in_parts, double in_delay);
    /// The choices pop in as the gold's count-up ends.
    static constexpr double CHOICES_DELAY = 2;
    virtual void hide_parts();
    /// One part gone at once, with its pop-in; nothing for none.
    static void hide_part(engine::display_object* in_part);
    /// The way's arrow stops moving.
    static void stop_arrow(const offer& in_way);
    engine::image* result_picture() const { return img_result_.get(); }
    buff_doll_list* buff_dolls() const { return buff_doll_list_.get(); }
    /// The title goes at once, with its pop-in.
    void hide_title();
    /// Shows the currency bar and the buff dolls, where the screen has them; the bar first unless asked otherwise.
    void show_status(bool in_dolls_first = false);
    /// A part that loads by itself, such as a skeleton: the screen completes only once the callback has run too.
    virtual engine::callback<> awaited_load();
    /// Runs once every part has been built on the loaded atlas; the screen completes once nothing is awaited.
    virtual void on_parts_built() { on_arrow_loaded(); }
    /// The end of the build: the framework's completion, then the reward list and the buff dolls' y.
    void finish_build();
    // The arrows and the world button are ignored, without a sound, once a choice has been made and while the
    // screen does not take choices yet.
    virtual bool takes_choices() const { return true; }
    /// A screen whose choices play their sound at a step of their own; elsewhere the sound comes first.
    virtual bool plays_choice_sound_itself() const { return false; }
    /// Whether hiding stops hearing the game's events and the tutorial; a screen that hears neither leaves them be.
    virtual bool forgets_listeners_on_hide() const { return true; }
    /// Whether the screen hears the game's events at all; one that does not has none to forget.
    virtual bool hears_game_events() const { return true; }
    virtual void on_up() = 0;
    virtual void on_down() = 0;
    virtual void on_world() = 0;
    virtual void on_screen_opened(unsigned /*in_popup_id*/) {}
    /// Answers a tutorial that wants to point at a button.
    virtual void on_tutorial_state(int in_state) = 0;

    result_gold* gold_line() const { return result_gold_.get(); }
    /// Lets go of the pictures, the ways' labels and arrows, the three buttons, the gold line and the rewards, for a
    /// screen that frees them before its own state; a text of the screen's own goes after the labels, and a part of
    /// its own after the rewards.
    void release_parts(engine::object* in_own_text = nullptr, engine::object* in_own_part = nullptr);
    /// The nearly clear ground under every part, which gives the group its size.
    engine::image* ground() const { return ground_.get(); }

    offer up_;
    offer down_;
    engine::ref<engine::button> btn_world_;
    engine::ref<engine::button> btn_inventory_;
    engine::ref<engine::button> btn_card_;
    engine::ref<result::reward_list::reward_list> reward_list_;

private:
    offer add_offer(const char* in_skeleton, engine::point in_arrow_place, const engine::rect& in_text_box,
                    void (run_end_screen::*in_action)(), bool in_text_first);
    engine::text_field* add_offer_text(const engine::rect& in_text_box,
                                       std::optional<theme::color> in_color = std::nullopt,
                                       const std::string& in_text = {});
    /// The arrow and its skeleton, into the offer.
    void add_offer_arrow(offer& io_offer, const char* in_skeleton, engine::point in_arrow_place,
                         void (run_end_screen::*in_action)());
    engine::button* add_menu_button(engine::texture* in_face, int in_row, engine::callback<> in_action);
    engine::callback<> choice(void (run_end_screen::*in_action)());
    engine::callback<> opener(unsigned in_popup_id);
    void on_arrow_loaded();
    void on_part_popped(engine::display_object* in_part);

    bool is_success_;
    run_end_layout layout_;
    int arrows_loading_ = 0;
    // Only a screen that listened to the tutorial stops listening to it.
    bool hears_tutorial_ = false;
    engine::ref<engine::image> ground_;
    engine::ref<engine::image> img_title_;
    engine::ref<engine::image> img_result_;
    engine::ref<result_gold> result_gold_;
    engine::ref<buff_doll_list> buff_doll_list_;
};

/// What the screens that close a cleared run share: the team stands on the field beneath them, where a touch turns
/// the hero or a pet to face the player, and the rewards that deserve a popup of their own open one at a time.
class clear_screen : public run_end_screen {
public:
    /// The team stops taking touches as well.
    bool hide(bool in_use_tween = true) override;

protected:
    using run_end_screen::run_end_screen;

    /// Lets a touch turn the hero or a pet on the field to face the player, and back, until the screen hides.
    void let_team_turn();
    // Its two steps, for a screen that hears other events between them.
    void hear_team_touches();
    void make_team_touchable();
    /// Runs when a touch has turned someone to the front.
    virtual void on_unit_faced() {}
    /// Opens the popups of the rewards that deserve one, one at a time and the last first, then `on_takes_done`.
    /// The screen has listened for their ends since it showed (`listen_for_takes`).
    void present_takes(const std::vector<obj::reward_data>& in_rewards);
    /// From now on, a reward's popup that is done brings the next one, or `on_takes_done` when none is left.
    void listen_for_takes();
    virtual void on_takes_done() {}
    /// The rewards into which the queue points.
    virtual const std::vector<obj::reward_data>& take_rewards() const = 0;

    reward_take_queue takes_;

    /// Forgets the queue and the one turned to the front.
    void on_dispose() override;

    /// The places in the run's rewards of those still waiting for their popup, served from the end, and the one whom
    /// a touch has turned to face the player, wherever the screen keeps them (`clear_fields_of`).
    virtual std::vector<int>& reward_take_queue_field() = 0;
    virtual engine::weak<obj::unit::unit>& select_unit_field() = 0;

private:
    void on_touch_unit(obj::unit::unit* in_unit);
    /// Queues the rewards that deserve a popup of their own.
    void make_reward_take_popup(const std::vector<obj::reward_data>& in_rewards);
    /// The last one queued, or `on_takes_done` when none is left.
    void show_reward_take_popup();

    bool does_team_turn_ = false;
};

/// Gives a clear screen the reward queue and the turned unit of its fields.
template <class Base, class Fields> class clear_fields_of : public Base, protected Fields {
protected:
    using Base::Base;
    std::vector<int>& reward_take_queue_field() final { return this->reward_take_popup_index_vec_; }
    engine::weak<obj::unit::unit>& select_unit_field() final { return this->select_unit_; }
};

/// The queue, then the one turned to the front: the order of a screen whose own fields do not place them.
struct clear_fields {
    std::vector<int> reward_take_popup_index_vec_;
    engine::weak<obj::unit::unit> select_unit_;
};

} // namespace packbound::ui::popups
