#pragma once

#include "game/logic/deck/data/deck_data.h"
#include "game/ui/common/panel_popup.h"
#include "game/ui/popup/args/deck_detail_boss_arg.h"
#include "game/ui/user_pic/user_pic.h"

namespace packbound::ui::popups {

/// What a boss deck pays, under the title "Boss": gold and rubies as their picture and amount, anything else by name,
/// and a button that explains the reward.
class info_reward : public engine::sprite {
public:
    explicit info_reward(const engine::texture_atlas* in_atlas) : atlas_(in_atlas) {}

    /// False for no row.
    bool set_info(const logic::deck::data::deck_data* in_data);

private:
    void init() override;
    void set_value();
    void show_detail();

    const engine::texture_atlas* atlas_;
    engine::ref<engine::display_object> btn_;
    engine::ref<user_pic> pic_reward_;
    engine::ref<engine::text_field> txt_title_;
    engine::ref<engine::text_field> txt_value_;
    int reward_type_ = -1;
    int reward_index_ = -1;
    double reward_value_ = -1;
};

/// A boss deck as a wanted poster, with its bounty.
class boss_poster : public panel_popup {
public:
    /// Subscribes, once per opening, to what closes the screen; then draws the deck.
    bool show(popup_arg in_arg = {}) override;
    /// Always true. The result behind hears of a hide once between two shows, one before the first show too; what
    /// the screen itself does after a hide follows every hide.
    bool hide(bool in_use_tween = true) final;

protected:
    using deck_data = logic::deck::data::deck_data;

    void init() override {
        show_loading_circle(*this);
        if (rescales_on_init()) ui_util::set_origin_scale3(this);
        make_named_atlas(*this, "popups/deck_detail_boss/deck_detail_boss");
    }
    /// Whether the screen takes the resolution's scale as it starts loading; one that only shows its loading circle
    /// and loads its atlas answers false.
    virtual bool rescales_on_init() const { return true; }
    void init_contents() override;
    /// Unsubscribes when the fade out has ended.
    void onHide() override;
    /// The deck manager's events that close the screen while it shows.
    virtual void add_event();
    virtual void draw() = 0;
    /// After the reward-take event, at every hide.
    virtual void after_hide() {}
    /// Whether the deck's boss card and button stand in a layer of their own above the fixed parts; without it the
    /// card goes straight onto the panel.
    virtual bool has_deck_layer() const { return true; }
    /// Builds what stands in the deck's layer beside the boss card, once with the rest of the screen.
    virtual void init_deck_layer() {}

    /// Draws the deck anew, with a text about its boss. For a missing one it closes the screen at once and answers
    /// null.
    const deck_data* set_info(int in_deck_index, bool in_is_caught, int in_desc_id);

    /// What belongs to the deck shown: the boss card, and the take button; none without a layer of its own.
    engine::ref<engine::sprite> contents_;
    /// For a screen that takes the deck's index from its argument as the show begins.
    void keep_deck_index(int in_deck_index) { deck_index_ = in_deck_index; }
    int deck_index() const { return deck_index_; }

private:
    /// -1 while unset.
    int deck_index_ = -1;
    engine::ref<engine::image> img_title_;
    engine::ref<engine::text_field> txt_title_;
    engine::ref<engine::image> img_wanted_;
    /// The boss card, made anew for every deck.
    engine::ref<engine::display_object> slot_;
    engine::ref<engine::text_field> txt_desc_;
    engine::ref<info_reward> info_reward_;
    engine::ref<engine::button> btn_close_;
    /// Hidden since its last show: a further hide tells nobody.
    bool is_put_away_ = false;
};

/// A boss whose card is still missing.
class deck_detail_boss : public popup_with<deck_detail_boss_arg, boss_poster> {
private:
    bool rescales_on_init() const override { return false; }
    /// Takes the deck's index from the argument as the show begins.
    void set_arg(const deck_detail_boss_arg& in_arg) override;
    /// Its close button takes the guard, then clicks and hides.
    bool claims_close_before_sound() const override { return true; }
    void after_hide() override;
    /// Only the boss card is the deck's: it goes onto the panel after the fixed parts.
    bool has_deck_layer() const override { return false; }
    void add_event() override;
    void draw() override;

protected:
    void onHide() override;
};

} // namespace packbound::ui::popups
