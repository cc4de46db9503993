#pragma once

#include <vector>

#include "game/logic/deck/data/deck_data.h"
#include "game/ui/common/buy_btn/buy_btn_fwd.h"
#include "game/ui/common/panel_popup.h"
#include "game/ui/popup/args/deck_detail_arg.h"
#include "game/ui/popups/deck_detail/deck_card.h"

namespace packbound::ui::popups::deck_detail {

/// The place of each screen's button on the panel "bg", under the cards.
inline constexpr engine::rect BUTTON_BOX{192, 706, 320, 88};

/// A deck's reward on its ground; a touch on it shows the reward's detail.
class obj_reward : public engine::sprite {
public:
    /// At its ground's own size, from its own origin: the screen places it.
    explicit obj_reward(engine::texture* in_bg);

    /// False for no row, or when the reward has no slot.
    bool set_info(const logic::deck::data::deck_data* in_deck);

private:
    /// The ground, which takes the touch.
    engine::ref<engine::display_object> img_bg_;
    /// The reward, which takes none.
    engine::weak<engine::display_object> slot_;
    const logic::deck::data::deck_data* data_ = nullptr;
};

/// A deck's title, with the ticket line of a pet choice, over the name of its reward.
class info_stat : public engine::sprite {
public:
    /// Its texts centred across the header's room beside the reward box, from its own origin: the screen places it.
    info_stat();

    /// False for no row.
    bool set_info(const logic::deck::data::deck_data* in_deck);

private:
    engine::ref<engine::text_field> txt_title_;
    engine::ref<engine::text_field> txt_desc_;
};

/// A deck's reward, title and places, above one button.
class deck_detail_abstract : public panel_popup {
public:
    /// Subscribes, once per opening, to the events the screen hears while it shows.
    bool show(popup_arg in_arg = {}) override;

protected:
    using deck_data = logic::deck::data::deck_data;

    /// Only the loading circle and the atlas.
    void init() override {
        show_loading_circle(*this);
        make_named_atlas(*this, "popups/deck_detail/deck_detail");
    }
    void init_contents() override;
    /// Unsubscribes when the fade out has ended.
    void onHide() override;
    bool claims_close_before_sound() const override { return true; }
    /// What an owned deck's screen hears while it shows; the screen of a deck not owned subscribes in its own show.
    virtual void add_events() {}
    /// Lets go of what `add_events` heard: the deck manager here.
    virtual void remove_events();

    /// The screen's own button, made with the panel's fixed parts, after the close button.
    virtual void init_btn() = 0;
    /// For a missing row, or one without cards, it closes the screen at once and answers false.
    bool set_info(const deck_data* in_deck);
    /// Fills the reward box and the title block from the row, once the slots and the button stand.
    void fill_header(const deck_data& in_deck);
    /// The deck's slots, over the panel's fixed parts and its button.
    void refresh_card(const deck_data& in_deck, bool in_has_deck);

    using card_list = std::vector<engine::ref<deck_place>>;
    /// Each screen keeps its slots, its reward box and its title block as its own.
    virtual card_list& cards() = 0;
    virtual engine::ref<obj_reward>& reward_box() = 0;
    virtual engine::ref<info_stat>& title_block() = 0;
    virtual engine::ref<engine::button>& close_button() = 0;

private:
    void add_header(engine::rect in_box);
};

/// A deck that the player does not own, with its price while the shop offers it.
class deck_detail : public popup_with<deck_detail_arg, deck_detail_abstract> {
public:
    /// Takes the deck's index from the argument, shows, subscribes once, then draws the deck; false for a deck it
    /// cannot draw, which closes it.
    bool show(popup_arg in_arg = {}) override;
    bool hide(bool in_use_tween = true) override;

private:
    /// The buy and take buttons in one place, both hidden.
    void init_btn() override;
    /// Shows the one that suits a deck on offer, and neither for another deck.
    void refresh_btn(const deck_data& in_deck);
    void buy();
    void on_take(int in_deck_index);
    card_list& cards() override { return card_vec_; }
    engine::ref<obj_reward>& reward_box() override { return obj_reward_; }
    engine::ref<info_stat>& title_block() override { return info_stat_; }
    engine::ref<engine::button>& close_button() override { return btn_close_; }

    int deck_index_ = -1;
    /// The deck is on offer but still locked.
    bool is_locked_ = false;
    /// Its places, always in colour.
    card_list card_vec_;
    engine::ref<obj_reward> obj_reward_;
    engine::ref<info_stat> info_stat_;
    engine::weak<buy_btn> btn_buy_;
    engine::weak<take_btn> btn_take_;
    engine::ref<engine::button> btn_close_;

protected:
    void onHide() override;
    /// Frees the slots, the buttons, the reward box and the title block, then what the base holds, the atlas last.
    void on_dispose() override;
};

} // namespace packbound::ui::popups::deck_detail
