/*
 * Runs the screen of an owned deck from opening to disposal. A show stores the argument,
 * subscribes, looks up the deck's row, and then draws the cards, the take button and the header.
 * While it is open, an equip event refreshes one card and the button, whereas a take or a received
 * reward closes it. The subscriptions last until onHide, and deck_index_ ties the events, the
 * button and the tutorial to the deck shown.
 */
#include "game/ui/popups/deck_detail_have/deck_detail_have.h"

#include <algorithm>
#include <utility>

#include "game/logic/deck/data/local_data.h"
#include "game/logic/deck/deck_manager.h"
#include "game/logic/deck/info/deck_info_manager.h"
#include "game/logic/game/game_etc_manager.h"
#include "game/logic/shop/shop_manager.h"
#include "game/tutorial/logic/tutorial_manager.h"
#include "game/ui/popup/vexel/popup_manager.h"
#include "game/ui/screen.h"

namespace packbound::ui::popups::deck_detail {
namespace {

using logic::deck::deck_manager;
using logic::deck::info::deck_info_manager;
using logic::shop::shop_manager;
using tutorial::tutorial_enum;
using tutorial::tutorial_manager;
using deck_table = logic::deck::data::local_data;

} // namespace

void deck_detail_have::set_arg(const deck_detail_have_arg& in_arg) {
    deck_index_ = in_arg.deck_index;
    is_auto_equip_ = in_arg.is_auto_equip;
}

bool deck_detail_have::show(popup_arg in_arg) {
    // The base hands the argument to set_arg, so deck_index_ and is_auto_equip_ are current only
    // after this call. When the base refuses, nothing is subscribed or drawn.
    if (!popup_taking::show(in_arg)) return false;
    // The exchange sets the flag and answers its old value, so a second show before onHide adds no
    // second set of listeners. onHide clears it again.
    if (!std::exchange(did_add_event_, true)) {
        deck_manager& decks = deck_manager::getInstance();
        decks.add_event_listener(deck_manager::EVENT_TAKE, this, [this] { hide(); });
        decks.add_event_listener(deck_manager::EVENT_EQUIP_CARD, this, [this](int in_deck_index, int in_card_index) {
            refresh_after_equip(in_deck_index, in_card_index);
        });
        decks.add_event_listener(deck_manager::EVENT_RECEIVE_REWARD, this, [this] { hide(); });
        tutorial_manager::getInstance().add_event_listener(tutorial_manager::EVENT_CHANGE_TUTORIAL_STATE, this,
                                                           &deck_detail_have::tuto_equip_btn_find);
    }
    const bool is_paid = deck_info_manager::getInstance().is_complete(deck_index_);
    // A completed deck is turned into null here, so it takes the same way out through set_info as
    // a missing row.
    const deck_data* const deck = is_paid ? nullptr : deck_table::getInstance().get_data_using_index(deck_index_);
    // Past this line the deck is not null and has at least one card, which the dereference below
    // relies on.
    if (!set_info(deck)) return false;
    refresh_card(*deck);
    refresh_btn();
    obj_reward_->set_info(deck);
    info_stat_->set_info(deck);
    // Has to follow refresh_card, because it walks the places made there. The listeners and the
    // button are also ready by now, should an equip raise its event at once.
    check_auto_equip();
    popup_manager::getInstance().show(popup_enums::POPUP_STAT);
    return true;
}

void deck_detail_have::init() {
    show_loading_circle(*this);
    make_named_atlas(*this, DECK_DETAIL_ATLAS);
}

void deck_detail_have::init_contents() {
    // The panel has no title of its own; its close button comes after the header.
    builds_close_later_ = true;
    init_panel({});
    add_deck_header(group_, atlas_.get(), obj_reward_, info_stat_);
    btn_close_ = add_panel_close();
    btn_take_reward_ =
        kit::init_text_btn(group_, atlas_->get_texture("btn_receive"),
                           {this,
                            [this] {
                                if (did_click_) return;
                                play_click();
                                // The guard is set only when the manager accepts the take, so
                                // after a refusal the button can be pressed again. The button need
                                // not close the screen itself: the EVENT_RECEIVE_REWARD listener
                                // does that.
                                if (deck_manager::getInstance().receive_reward(deck_index_)) did_click_ = true;
                                tutorial::advance_tutorial(tutorial_enum::TYPE_CARD_TAKE);
                            }},
                           lang_text(lang_enum::REWARD_TAKE), BUTTON_BOX.x, BUTTON_BOX.y, {.size = theme::SIZE_BODY});
    complete_init();
}

bool deck_detail_have::set_info(const deck_data* in_deck) {
    if (!in_deck || in_deck->card_count() == 0) {
        // This is the screen's own hide, without the tween, so a deck that cannot be drawn still
        // lets the next reward popup be announced.
        hide(false);
        return false;
    }
    return true;
}

void deck_detail_have::refresh_card(const deck_data& in_deck) { add_deck_cards(group_, card_vec_, in_deck, true); }

void deck_detail_have::check_auto_equip() {
    if (is_auto_equip_)
        for (deck_place* const card : card_vec_) card->equip();
}

void deck_detail_have::refresh_btn() {
    // Without a button there is nothing to update. Otherwise touch and visibility follow one
    // answer, so the button is never seen while it cannot be used.
    if (!btn_take_reward_) return;
    const bool can_take = deck_manager::getInstance().is_enable_receive_reward(deck_index_, false);
    btn_take_reward_->enabled(can_take);
    btn_take_reward_->set_visible(can_take);
}

void deck_detail_have::refresh_after_equip(int in_deck_index, int in_card_index) {
    // The event carries the deck it concerns, and one for another deck must not touch these
    // places.
    if (in_deck_index != deck_index_) return;
    const auto found = std::find_if(card_vec_.begin(), card_vec_.end(), [in_card_index](deck_place* in_card) {
        return in_card->card_index() == in_card_index;
    });
    if (found == card_vec_.end()) return;
    (*found)->refresh_equip();
    // The card just put in may be the one that was lacking: with two of three cards in, the third
    // can make the reward takeable, and the button then appears without a new show.
    refresh_btn();
}

void deck_detail_have::tuto_equip_btn_find(int in_state) {
    tutorial_manager& guide = tutorial_manager::getInstance();
    // Other tutorial states, and this state during another tutorial, leave the pointer as it is.
    if (in_state != tutorial_enum::STATE_REWARD_BTN_FIND || !guide.is_playing(tutorial_enum::TYPE_CARD_TAKE)) return;
    // The button of a deck that still lacks a card never appears, and the player could touch nothing else.
    const bool will_appear = deck_manager::getInstance().is_enable_receive_reward(deck_index_, is_auto_equip_);
    tutorial::point_tutorial_at(will_appear ? btn_take_reward_.get() : nullptr);
}

bool deck_detail_have::hide(bool in_use_tween) {
    // When the base refuses the hide, neither step below runs, so the reward popup is not
    // announced for it.
    if (!popup_taking::hide(in_use_tween)) return false;
    shop_manager::getInstance().check_hide_stat();
    game_etc_manager::getInstance().dispatch_show_reward_take_popup();
    return true;
}

void deck_detail_have::onHide() {
    if (std::exchange(did_add_event_, false)) {
        deck_manager::getInstance().remove_event_listeners(this);
        tutorial_manager::getInstance().remove_event_listeners(this);
    }
    popup_taking::onHide();
    // This comes last because the manager may drop the screen here; no member should be touched
    // after it.
    popup_manager::getInstance().remove_item(id_of(*this));
}

void deck_detail_have::on_dispose() {
    // The parts go before the base's share, since the button's texture comes from the atlas that
    // the base frees.
    for (engine::ref<deck_place>& card : card_vec_) card.dispose_and_reset();
    card_vec_.clear();
    obj_reward_.dispose_and_reset();
    info_stat_.dispose_and_reset();
    btn_take_reward_.dispose_and_reset();
    btn_close_.dispose_and_reset();
    popup_taking::on_dispose();
}

} // namespace packbound::ui::popups::deck_detail
