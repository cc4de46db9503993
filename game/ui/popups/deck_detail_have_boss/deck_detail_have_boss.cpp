/*
 * Adds taking the reward to the wanted poster. The button is built once in the deck's layer, and
 * each draw then picks the deck, stores it in deck_ and sets the button to match; take_reward
 * works from that stored deck.
 */
#include "game/ui/popups/deck_detail_have_boss/deck_detail_have_boss.h"

#include "game/logic/deck/deck_manager.h"
#include "game/obj/reward/logic/reward_enum.h"
#include "game/ui/popup/vexel/popup_manager.h"
#include "game/ui/screen.h"

namespace packbound::ui::popups {
namespace {

using logic::deck::deck_manager;

// Shares the layer's origin with the boss card, which spans 274 to 414 across, so the button
// starts 78 units to its right.
constexpr engine::point TAKE_BUTTON{492, 200};
constexpr double DISABLED_ALPHA = 0.5;

} // namespace

void deck_detail_have_boss::init_deck_layer() {
    btn_take_ =
        kit::init_text_btn(contents_, atlas_->get_texture("btn_receive"), {this, &deck_detail_have_boss::take_reward},
                           lang_text(lang_enum::REWARD_TAKE), TAKE_BUTTON.x, TAKE_BUTTON.y);
    if (btn_take_) btn_take_->alphaWhenDisabled(DISABLED_ALPHA);
}

void deck_detail_have_boss::draw() {
    // The guard belongs to one showing, so it is cleared before the next deck is drawn.
    did_take_ = false;
    // Null means set_info has already closed the screen; take_reward then does nothing.
    deck_ = set_info(arg_.deck_index, true, lang_enum::BOSS_DECK_TAKE);
    const deck_data* const deck = deck_;
    if (!deck || !btn_take_) return;
    // Hidden and disabled once the reward cannot be taken, a completed deck's among them.
    const bool can_take = deck_manager::getInstance().is_enable_receive_reward(deck->index(), false);
    btn_take_->set_visible(can_take);
    btn_take_->enabled(can_take);
}

void deck_detail_have_boss::take_reward() {
    if (!deck_ || did_take_) return;
    play_click();
    const bool shows_detail = deck_->reward_type() == obj::reward_enum::TYPE_EQUIPMENT;
    // Only an accepted take sets the guard, so a refused one can be tried again.
    if (deck_manager::getInstance().receive_reward(deck_->index(), shows_detail)) did_take_ = true;
}

void deck_detail_have_boss::onHide() {
    popup_with::onHide();
    popup_manager::getInstance().remove_item(id_of(*this));
}

} // namespace packbound::ui::popups
