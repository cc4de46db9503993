#pragma once

#include "game/ui/popup/args/deck_detail_have_arg.h"
#include "game/ui/popup/vexel/popup_taking.h"
#include "game/ui/popups/deck_detail/deck_detail.h"
#include "game/ui/util/vexel/text_button.h"

namespace packbound::ui::popups::deck_detail {

/// An owned deck: here cards go in and the reward is taken.
class deck_detail_have : public popup_taking<deck_detail_have_arg, panel_popup> {
public:
    /// Takes the deck from the argument, shows and subscribes once, then draws the deck; false for a deck it cannot
    /// draw, which closes it.
    bool show(popup_arg in_arg = {}) override;
    bool hide(bool in_use_tween = true) override;

private:
    /// Only the loading circle and the atlas.
    void init() override;
    /// The fixed parts, once: the ground, the reward box and the title block, the close button, then the take button.
    void init_contents() override;
    bool claims_close_before_sound() const override { return true; }
    /// The deck and the auto-equip flag are taken as the show hands them over, before the base shows.
    void set_arg(const deck_detail_have_arg& in_arg) override;
    /// For a completed deck (given as none), a missing row or one without cards, it closes the screen at once and
    /// answers false.
    bool set_info(const deck_data* in_deck);
    /// The deck's places, over the panel's fixed parts and its button.
    void refresh_card(const deck_data& in_deck);
    void refresh_btn();
    /// Puts in every card of which a copy is at hand, when the screen was opened for it.
    void check_auto_equip();
    void refresh_after_equip(int in_deck_index, int in_card_index);
    void tuto_equip_btn_find(int in_state);

    /// The deck shown, -1 until one is given, and whether its cards at hand go in at once.
    int deck_index_ = -1;
    bool is_auto_equip_ = false;
    /// Its places, grey until their cards are in.
    deck_card_list card_vec_;
    engine::ref<obj_reward> obj_reward_;
    engine::ref<info_stat> info_stat_;
    engine::ref<text_button> btn_take_reward_;
    engine::ref<engine::button> btn_close_;

protected:
    /// Unsubscribes when the fade out has ended, then lets the manager drop the screen.
    void onHide() override;
    /// Frees the slots, the reward box, the title block and the buttons, then what the base holds, the atlas last.
    void on_dispose() override;
};

} // namespace packbound::ui::popups::deck_detail
