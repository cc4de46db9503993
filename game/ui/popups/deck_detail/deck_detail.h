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

using deck_data = logic::deck::data::deck_data;
/// A deck screen's places, in the deck's card order.
using deck_card_list = std::vector<engine::ref<deck_place>>;

/// The atlas that both deck screens are drawn from.
inline constexpr const char* DECK_DETAIL_ATLAS = "popups/deck_detail/deck_detail";

/// Makes the reward box, then the title block, on the panel's night board.
void add_deck_header(engine::container* in_group, const engine::texture_atlas* in_atlas,
                     engine::ref<obj_reward>& out_reward, engine::ref<info_stat>& out_title);
/// Drops the old places, then makes one for each card of the deck, over the parchment: up to four in a row, five as
/// two above three. An owned deck's places go grey until their cards are in.
void add_deck_cards(engine::container* in_group, deck_card_list& io_cards, const deck_data& in_deck, bool in_has_deck);

/// A deck that the player does not own, with its price while the shop offers it.
class deck_detail : public popup_with<deck_detail_arg, panel_popup> {
public:
    /// Takes the deck's index from the argument, shows, subscribes once, then draws the deck; false for a deck it
    /// cannot draw, which closes it.
    bool show(popup_arg in_arg = {}) override;
    bool hide(bool in_use_tween = true) override;

private:
    /// Only the loading circle and the atlas.
    void init() override;
    /// The fixed parts, once: the ground, the reward box and the title block, the close button, then the buy and take
    /// buttons in one place, both hidden.
    void init_contents() override;
    bool claims_close_before_sound() const override { return true; }
    /// For a missing row, or one without cards, it closes the screen at once and answers false.
    bool set_info(const deck_data* in_deck);
    /// Shows the one that suits a deck on offer, and neither for another deck.
    void refresh_btn(const deck_data& in_deck);
    void buy();
    void on_take(int in_deck_index);

    int deck_index_ = -1;
    /// The deck is on offer but still locked.
    bool is_locked_ = false;
    /// Its places, always in colour.
    deck_card_list card_vec_;
    engine::ref<obj_reward> obj_reward_;
    engine::ref<info_stat> info_stat_;
    engine::weak<buy_btn> btn_buy_;
    engine::weak<take_btn> btn_take_;
    engine::ref<engine::button> btn_close_;

protected:
    /// Unsubscribes when the fade out has ended.
    void onHide() override;
    /// Frees the slots, the buttons, the reward box and the title block, then what the base holds, the atlas last.
    void on_dispose() override;
};

} // namespace packbound::ui::popups::deck_detail
